// Writers of "EINWIRK-2003" and "EINWIRK-ARGS" (layouts in einw_block.h).
#include <cstdarg>

#include "base/text_block.h"
#include "base/text_buffers.h"
#include "loadeditor/einw_block.h"
#include "loadeditor/einw_edit.h"
#include "loadeditor/einw_model.h"

int Einw_Keyless_Blocks = 0;
int Einw_Keyless_Version = kEinwBlockVersion;

namespace {

bool print(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

bool print(std::FILE* file, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int written = std::vfprintf(file, format, args);
  va_end(args);
  return written >= 0;
}

bool keyword_line(std::FILE* file, const char* keyword) {
  return Einw_Keyless_Blocks || print(file, "\n%s %d\n", keyword, kEinwBlockVersion);
}

// A user text is written as it is: names never become a format.
bool name(std::FILE* file, const char* text, int length) {
  return print(file, "\xAE%s\xAF\n", Pad_Text(text, length));
}

bool end_of_list(std::FILE* file) { return print(file, " -1\n"); }

bool annotation(std::FILE* file, int kind, int pos, const char* text) {
  return text == nullptr || (print(file, " %d %d ", kind, pos) && Write_Text_Block(file, text) == 0);
}

bool write_records(std::FILE* file) {
  for (const Einw* e = Einw_Head; e != nullptr; e = e->next)
    if (!print(file, " %d %d %d %d %d %d %d %d ", e->id, e->nr, e->kind, e->category, e->fatigue,
               e->kled, e->kled_auto, e->tree_flags) ||
        !name(file, e->name, kEinwNameLength))
      return false;
  if (!end_of_list(file)) return false;
  for (const Ordner* o = Ordner_Head; o != nullptr; o = o->next)
    if (!print(file, " %d %d 0 0 %d %d %d ", o->kind, o->bridge_kind,
               o->parent != nullptr ? o->parent->pos : 0, Einw_Position(o->einw), o->tree_flags) ||
        !name(file, o->name, kOrdnerNameLength))
      return false;
  if (!end_of_list(file)) return false;
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next)
    if (!print(file, " %d %d %d %d %d %d ", l->id, l->nr, l->type, l->group, Einw_Position(l->einw),
               l->ordner != nullptr ? l->ordner->pos : 0) ||
        !name(file, l->name, kEinwNameLength))
      return false;
  if (!end_of_list(file)) return false;
  for (const Imperf* i = Imperf_Head; i != nullptr; i = i->next) {
    if (!print(file, " %d %d %d %d %d %d %f %f ", i->id, i->nr, i->type,
               static_cast<int>(i->pairs.size()), i->param, i->eigenform, i->ausmitte,
               i->kriechzahl) ||
        !name(file, i->name, kEinwNameLength))
      return false;
    for (const ImperfPair& pair : i->pairs)
      if (!print(file, "     %d %f\n", pair.lastf_nr, pair.factor)) return false;
  }
  return end_of_list(file);
}

bool write_group_names(std::FILE* file) {
  for (int g = 0; g < kAltGroups; ++g) {
    const char* text = Alt_Group_Names[g] + 3;
    if (*text != '\0' && !print(file, " %d \xAE%s\xAF\n", g, text)) return false;
  }
  return end_of_list(file);
}

bool write_annotations(std::FILE* file) {
  int pos = 0;
  for (const Einw* e = Einw_Head; e != nullptr; e = e->next, ++pos)
    if (!annotation(file, 1, pos, e->text)) return false;
  pos = 0;
  for (const Ordner* o = Ordner_Head; o != nullptr; o = o->next, ++pos)
    if (!annotation(file, 2, pos, o->text)) return false;
  pos = 0;
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next, ++pos)
    if (!annotation(file, 3, pos, l->text)) return false;
  pos = 0;
  for (const Imperf* i = Imperf_Head; i != nullptr; i = i->next, ++pos)
    if (!annotation(file, 4, pos, i->text)) return false;
  return end_of_list(file);
}

bool write_list(std::FILE* file, const std::vector<int>& list) {
  for (int value : list)
    if (!print(file, "%d\n", value)) return false;
  return true;
}

}  // namespace

void Set_Einw_Keyless_Blocks(int on, int version) {
  Einw_Keyless_Blocks = on;
  Einw_Keyless_Version = version;
}

int Write_Einw_2003(std::FILE* file) {
  if (file == nullptr) return 0;
  Update_Auto_Kled();
  Number_Ordner_Positions();
  const bool written =
      keyword_line(file, "EINWIRK-2003") &&
      print(file, " %d %d %d %d %d %d %d %d\n", Einw_Count, Einw_Last_Id, Lastf_Count,
            Lastf_Last_Id, Imperf_Count, Imperf_Last_Id, Ordner_Count, Einw_Mode) &&
      write_records(file) && write_group_names(file) && write_annotations(file);
  return written && !std::ferror(file) ? 1 : 0;
}

int Write_Einw_Args(std::FILE* file, const EinwArgs* args) {
  if (file == nullptr) return 0;
  const EinwArgs builtin;
  const EinwArgs& a = args != nullptr ? *args : builtin;
  const bool written =
      keyword_line(file, "EINWIRK-ARGS") &&
      print(file, "%d %d %d\n", static_cast<int>(a.modes.size()),
            static_cast<int>(a.lastf_types.size()), static_cast<int>(a.ordner_kinds.size())) &&
      print(file, "%d\n", a.flags) &&
      print(file, "%d %d %d\n", a.cur_einw, a.cur_lastf, a.cur_imperf) &&
      print(file, "%d %d %d\n", a.given_einw, a.given_lastf, a.given_imperf) &&
      write_list(file, a.modes) && write_list(file, a.lastf_types) &&
      write_list(file, a.ordner_kinds);
  return written && !std::ferror(file) ? 1 : 0;
}
