// Readers of "EINWIRK-2003" (versions 1 to 7 and "EINWIRK-2001") and "EINWIRK-ARGS"
// (layouts in einw_block.h).
//
// Every block read here comes from another program or an old file, so nothing in it is
// trusted: counts only bound loops that also stop at a list's " -1", lists grow as their
// entries arrive, a damaged line ends the reading with what was read so far, and a folder
// parent link that would close a cycle is dropped (every folder walk recurses along them).
#include <cmath>
#include <cctype>
#include <new>

#include "base/text_block.h"
#include "base/text_file.h"
#include "loadeditor/einw_block.h"
#include "loadeditor/einw_edit.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_texts.h"
#include "platform/text/cp850.h"
#include "platform/winlib/message.h"

namespace {

class Reader {
 public:
  Reader(std::FILE* file, int version) : f_(file), v_(version) {}

  bool run() {
    return header() && actions() && (v_ < 2 || folders()) && load_cases() && imperfections() &&
           group_names() && (v_ < 7 || annotations());
  }

 private:
  bool number(int& value) { return std::fscanf(f_, "%d", &value) == 1; }

  bool numbers(int* values, int n) {
    for (int i = 0; i < n; ++i)
      if (!number(values[i])) return false;
    return true;
  }

  bool real(double& value) { return std::fscanf(f_, "%lf", &value) == 1 && std::isfinite(value); }

  // The framed name cut and padded to the field's length.
  bool name(char* field, int length) {
    char buffer[256];
    const int n = Read_Quoted_Chunk(f_, buffer);
    if (n < 0) return false;
    buffer[n] = '\0';
    Set_Padded_Name(field, length, buffer);
    return true;
  }

  // First number of an entry; false at the list's end or a line that cannot be read. The
  // end of the list is remembered for end_of_list.
  bool entry_start(int& value) {
    if (!number(value)) return false;
    if (value == -1) {
      at_end_ = true;
      return false;
    }
    return true;
  }

  bool end_of_list() {
    if (at_end_) {
      at_end_ = false;
      return true;
    }
    int value = 0;
    return number(value) && value == -1;
  }

  bool header() {
    int h[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    const int n = v_ >= 3 ? 8 : v_ == 2 ? 7 : 6;
    if (!numbers(h, n)) return false;
    einw_count_ = h[0];
    Einw_Last_Id = h[1];
    lastf_count_ = h[2];
    Lastf_Last_Id = h[3];
    imperf_count_ = h[4];
    Imperf_Last_Id = h[5];
    ordner_count_ = h[6];
    Einw_Mode = h[7];
    return true;
  }

  bool actions() {
    for (int i = 0; i < einw_count_; ++i) {
      int id = 0;
      if (!entry_start(id)) break;
      // nr kind category [fatigue [kled [kled_auto]]] tree_flags
      int x[7] = {0, 0, 0, 0, 0, 0, 0};
      const int extra = v_ >= 6 ? 3 : v_ == 5 ? 2 : v_ == 4 ? 1 : 0;
      if (!numbers(x, 3 + extra + 1)) break;
      char text[kEinwNameLength + 1];
      if (!name(text, kEinwNameLength)) break;
      Einw* e = Create_Einw();  // kled 0 for the first action, 2 for the others
      if (e == nullptr) return false;
      e->id = id;
      e->nr = x[0];
      e->kind = x[1];
      e->category = x[2];
      e->fatigue = extra >= 1 ? x[3] : 0;
      if (extra >= 2) e->kled = x[4];
      e->kled_auto = extra >= 3 ? x[5] : 0;
      e->tree_flags = x[3 + extra];
      Set_Padded_Name(e->name, kEinwNameLength, text);
    }
    Update_Auto_Kled();
    return end_of_list();
  }

  bool folders() {
    std::vector<int> parents;
    for (int i = 0; i < ordner_count_; ++i) {
      int kind = 0;
      if (!entry_start(kind)) break;
      int x[6];  // bridge kind, two zeros, parent position, action position, tree flags
      char text[kOrdnerNameLength + 1];
      if (!numbers(x, 6) || !name(text, kOrdnerNameLength)) break;
      Ordner* o = Create_Ordner();
      if (o == nullptr) return false;
      o->kind = kind;
      o->bridge_kind = x[0];
      o->pos = x[3];  // the parent's position until the list is complete
      o->einw = Einw_At_Position(x[4]);
      o->tree_flags = x[5];
      Set_Padded_Name(o->name, kOrdnerNameLength, text);
    }
    if (!end_of_list()) return false;
    for (Ordner* o = Ordner_Head; o != nullptr; o = o->next) ordner_.push_back(o);
    for (Ordner* o : ordner_) {
      const int p = o->pos;
      Ordner* parent = p >= 1 && p <= static_cast<int>(ordner_.size()) ? ordner_[p - 1] : nullptr;
      for (const Ordner* up = parent; up != nullptr; up = up->parent)
        if (up == o) {
          parent = nullptr;  // the link would close a cycle
          break;
        }
      o->parent = parent;
    }
    Number_Ordner_Positions();
    return true;
  }

  Ordner* folder_at(int p) const {
    return p >= 1 && p <= static_cast<int>(ordner_.size()) ? ordner_[p - 1] : nullptr;
  }

  bool load_cases() {
    for (int i = 0; i < lastf_count_; ++i) {
      int id = 0;
      if (!entry_start(id)) break;
      int x[5] = {0, 0, 0, 0, 0};  // nr type group action [folder]
      char text[kEinwNameLength + 1];
      if (!numbers(x, v_ >= 2 ? 5 : 4) || !name(text, kEinwNameLength)) break;
      Lastf* l = Create_Lastf();
      if (l == nullptr) break;
      l->id = id;
      l->nr = x[0];
      l->type = x[1];
      l->group = x[2];
      l->einw = Einw_At_Position(x[3]);
      l->ordner = folder_at(x[4]);
      Set_Padded_Name(l->name, kEinwNameLength, text);
    }
    return end_of_list();
  }

  // One pair line "nr factor"; anything else is left for the next reader.
  bool pair(ImperfPair& p) {
    int c;
    do c = std::getc(f_);
    while (c != EOF && std::isspace(c));
    if (c == EOF) return false;
    std::ungetc(c, f_);
    const long at = std::ftell(f_);
    char line[512];
    int used = 0;
    if (Read_Text_Line(line, sizeof line, f_) != nullptr &&
        std::sscanf(line, "%d %lf %n", &p.lastf_nr, &p.factor, &used) == 2 && line[used] == '\0' &&
        std::isfinite(p.factor))
      return true;
    if (at >= 0) std::fseek(f_, at, SEEK_SET);
    return false;
  }

  bool imperfections() {
    for (int i = 0; i < imperf_count_; ++i) {
      int id = 0;
      if (!entry_start(id)) break;
      int x[5];  // nr type n_pairs param eigenform
      double ausmitte = 0.0, kriechzahl = 0.0;
      char text[kEinwNameLength + 1];
      if (!numbers(x, 5) || !real(ausmitte) || !real(kriechzahl) || !name(text, kEinwNameLength))
        break;
      Imperf* m = Create_Imperf();
      if (m == nullptr) break;
      m->id = id;
      m->nr = x[0];
      m->type = x[1];
      m->param = x[3];
      m->eigenform = x[4];
      m->ausmitte = ausmitte;
      m->kriechzahl = kriechzahl;
      Set_Padded_Name(m->name, kEinwNameLength, text);
      for (int k = 0; k < x[2]; ++k) {
        ImperfPair p{};
        if (!pair(p)) break;
        try {
          m->pairs.push_back(p);
        } catch (const std::bad_alloc&) {
          m->pairs.clear();
          return false;
        }
      }
    }
    return end_of_list();
  }

  bool group_names() {
    for (;;) {
      int g = -1;
      if (!number(g) || g < 0 || g >= kAltGroups) return true;
      char buffer[256];
      const int n = Read_Quoted_Chunk(f_, buffer);
      if (n < 0) return false;
      buffer[n] = '\0';
      Set_Alt_Group_Name(g, buffer);
    }
  }

  bool annotations() {
    for (;;) {
      int kind = -1, pos = -1;
      if (!number(kind)) return false;
      if (kind < 0) return true;
      if (!number(pos)) return false;
      char** text = text_of(kind, pos);
      if (text == nullptr) return false;  // the text block stays unread
      char* read = Read_Text_Block(f_);
      Free_Text_Block(*text);
      *text = read;
    }
  }

  template <class T>
  static char** text_in(T* head, int pos) {
    for (T* r = head; r != nullptr && pos >= 0; r = r->next, --pos)
      if (pos == 0) return &r->text;
    return nullptr;
  }

  static char** text_of(int kind, int pos) {
    switch (kind) {
      case 1:
        return text_in(Einw_Head, pos);
      case 2:
        return text_in(Ordner_Head, pos);
      case 3:
        return text_in(Lastf_Head, pos);
      case 4:
        return text_in(Imperf_Head, pos);
      default:
        return nullptr;
    }
  }

  std::FILE* f_;
  int v_;
  bool at_end_ = false;
  int einw_count_ = 0, lastf_count_ = 0, imperf_count_ = 0, ordner_count_ = 0;
  std::vector<Ordner*> ordner_;
};

void warn_newer_version() {
  Init_Message();
  Set_Message_Title("Warnung");
  Fill_Message("Die das System beschreibende Datei wurde mit");
  Fill_Message("einer jüngeren Version des Eingabemoduls erzeugt."_cp);
  Fill_Message("Der Versuch, die Struktur von Einwirkungen und");
  Fill_Message("Lastfällen einzulesen, kann hierbei fehlschlagen!"_cp);
  Draw_Message();
}

// The block's version: the caller's for keyless blocks, else found by keyword; -1 without.
int locate(std::FILE* file, const char* keyword, const char* old_keyword) {
  if (Einw_Keyless_Blocks) return Einw_Keyless_Version;
  int version = 0;
  if (Find_Keyword_Line(keyword, file, &version)) return version;
  if (old_keyword != nullptr && Find_Keyword_Line(old_keyword, file, nullptr)) return 1;
  return -1;
}

bool read_list(std::FILE* file, int n, std::vector<int>& list) {
  for (int i = 0; i < n; ++i) {
    int value = 0;
    if (std::fscanf(file, "%d", &value) != 1) return false;
    list.push_back(value);
  }
  return true;
}

}  // namespace

int Read_Einw_2003(std::FILE* file) {
  Free_All_Einw();
  if (file == nullptr) return 0;
  int version = locate(file, "EINWIRK-2003", "EINWIRK-2001");
  if (version < 0) {
    Einw_App_Hooks().no_block();
    return 0;
  }
  if (version > kEinwBlockVersion) {
    warn_newer_version();
    version = kEinwBlockVersion;
  }
  return Reader(file, version).run() ? 1 : 0;
}

std::unique_ptr<EinwArgs> Read_Einw_Args(std::FILE* file) {
  if (file == nullptr || locate(file, "EINWIRK-ARGS", nullptr) < 0) return nullptr;
  int n[3];
  if (std::fscanf(file, " %d%d%d", &n[0], &n[1], &n[2]) != 3 || n[0] < 0 || n[1] < 0 || n[2] < 0)
    return nullptr;
  auto args = std::make_unique<EinwArgs>();
  const bool read =
      std::fscanf(file, "%d", &args->flags) == 1 &&
      std::fscanf(file, "%d%d%d", &args->cur_einw, &args->cur_lastf, &args->cur_imperf) == 3 &&
      std::fscanf(file, "%d%d%d", &args->given_einw, &args->given_lastf, &args->given_imperf) ==
          3 &&
      read_list(file, n[0], args->modes) && read_list(file, n[1], args->lastf_types) &&
      read_list(file, n[2], args->ordner_kinds);
  return read ? std::move(args) : nullptr;
}
