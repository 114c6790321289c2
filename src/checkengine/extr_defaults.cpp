// Default set-up callbacks, filter, suppression, counts and record fillers of the
// check-group run (see extr_defaults.h).
#include "checkengine/extr_defaults.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "checkengine/calc_progress.h"
#include "checkengine/extr_callbacks.h"
#include "checkengine/nachweis_info.h"
#include "loads/check_data.h"

namespace {

// A progress text of at most kExtrProgressText - 1 characters. It is made for every
// collective of every check run, so it is put together piece by piece rather than through
// a formatted print: the same characters, cut where the text is full.
class ProgressText {
 public:
  // Appends "<word> <id>" and ": <name>" when the name is not empty; what does not fit is
  // cut.
  void add(const char* word, const ZEPParamHead& head) {
    char id[16];
    const char* id_end = std::to_chars(id, id + sizeof id, head.id).ptr;
    put(word, std::strlen(word));
    put(" ", 1);
    put(id, static_cast<std::size_t>(id_end - id));
    if (head.name && *head.name) {
      put(": ", 2);
      put(head.name, std::strlen(head.name));
    }
  }
  const char* c_str() const { return text_; }

 private:
  void put(const char* piece, std::size_t n) {
    const std::size_t room = std::size_t(kExtrProgressText) - 1 - used_;
    if (n > room) n = room;
    std::memcpy(text_ + used_, piece, n);
    used_ += n;
    text_[used_] = '\0';
  }
  char text_[kExtrProgressText] = {};
  std::size_t used_ = 0;
};

// Level 2 to the points of the check's layout.
void set_point_range(const Nachweis* check) {
  const NwDataTypeHead* layout = Get_Nachweis_Data_Type(check);
  const int points = layout && layout->points > 0 ? layout->points : 0;
  Calc_Progress().set_range(2, 0.0f, static_cast<float>(points));
}

void set_level_1(const ProgressText& text) { Calc_Progress().set_text(1, text.c_str()); }

int init_extremierung(Nachweis* check, Lastkollektiv* extremierung) {
  set_point_range(check);
  ProgressText text;
  if (extremierung) text.add("Extremierung", extremierung->head);
  set_level_1(text);
  return 1;
}

template <std::size_t N>
void fill_part(int32_t (&part)[N], const int32_t* source, int count) {
  const std::size_t n = source ? std::min<std::size_t>(std::max(count, 0), N) : 0;
  if (n) std::memcpy(part, source, n * sizeof(int32_t));
  std::fill(part + n, part + N, 0);
}

template <std::size_t N>
void fill_part(unsigned char (&part)[N], const unsigned char* source, int count) {
  const std::size_t n = source ? std::min<std::size_t>(std::max(count, 0), N) : 0;
  if (n) std::memcpy(part, source, n);
  std::fill(part + n, part + N, static_cast<unsigned char>(0));
}

template <typename Record>
int fill_record(Record* record, const int32_t* ints1, int count1, const int32_t* ints2,
                int count2, const unsigned char* bytes, int count3) {
  if (!record) return 1;
  fill_part(record->ints1, ints1, count1);
  fill_part(record->ints2, ints2, count2);
  fill_part(record->bytes, bytes, count3);
  return 1;
}

}  // namespace

int Extr_Default_Init_Extremierung(NwData*, Nachweis* check, Lastkollektiv* extremierung,
                                   void*, int32_t) {
  if (extremierung && extremierung->parent) return 1;
  return init_extremierung(check, extremierung);
}

int Extr_Default_Init_ExtremierungTotal(NwData*, Nachweis* check, Lastkollektiv* extremierung,
                                        void*, int32_t) {
  return init_extremierung(check, extremierung);
}

int Extr_Default_Init_Lastkollektiv(NwData*, Nachweis* check,
                                    LastkollektivGruppe* lastkollektiv, void*, int32_t) {
  set_point_range(check);
  ProgressText text;
  if (lastkollektiv) text.add("Lastkollektiv", lastkollektiv->head);
  set_level_1(text);
  return 1;
}

int Extr_Default_Init_LastkollektivGruppe(NwData*, Nachweis* check, Extremierung*, void*,
                                          int32_t) {
  set_point_range(check);
  return 1;
}

int Extr_Default_Init_LastkollektivGruppenLastkollektiv(NwData*, Nachweis* check,
                                                        Extremierung* gruppe,
                                                        LastkollektivGruppe* lastkollektiv,
                                                        void*, int32_t) {
  set_point_range(check);
  ProgressText text;
  if (gruppe) text.add("Lastkollektivgruppe", gruppe->head);
  if (lastkollektiv) text.add(gruppe ? ", Lk" : "Lk", lastkollektiv->head);
  set_level_1(text);
  return 1;
}

int Nachweis_Filter_Default(Nachweis* check, int32_t) {
  const auto filter = Extr_Callbacks().check_filter;
  return filter ? filter(check) : 1;
}

int Suppress_Extr_Output(Nachweis*, int, int) { return 1; }

int Count_ExtrDetail_Punkte() { return Get_Nachweis_Info().points.extr_count; }
int Count_ExtrDetail_Knoten() { return Get_Nachweis_Info().nodes.extr_count; }

int Fill_Record_A(ExtrRecordA* record, const int32_t* ints1, int count1, const int32_t* ints2,
                  int count2, const unsigned char* bytes, int count3) {
  return fill_record(record, ints1, count1, ints2, count2, bytes, count3);
}

int Fill_Record_B(ExtrRecordB* record, const int32_t* ints1, int count1, const int32_t* ints2,
                  int count2, const unsigned char* bytes, int count3) {
  return fill_record(record, ints1, count1, ints2, count2, bytes, count3);
}
