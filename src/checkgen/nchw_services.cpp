// The check editor's services (see nchw_services.h).
#include "checkgen/nchw_services.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/console.h"
#include "base/file_replace.h"
#include "base/text_file.h"
#include "base/tokens.h"
#include "checkgen/checkgen_state.h"
#include "checkgen/lkom_limits.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_settings.h"
#include "checkgen/nw_katalog.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/message.h"

namespace {

constexpr const char* kDefaultDefName = "nachweis.def";
constexpr const char* kDefaultValName = "nachweis.val";

char (&def_name)[kNchwFileNameMax + 1] = Checkgen_State.nchw_services.def_name;
char (&val_name)[kNchwFileNameMax + 1] = Checkgen_State.nchw_services.val_name;
int (*&extr_page_redraw)() = Checkgen_State.nchw_services.extr_page_redraw;
NchwIconPicture& icon_picture = Checkgen_State.nchw_services.icon_picture;

// Copies at most `max` characters of a text (null: empty) into a field of max + 1 bytes.
void copy_cut(char* field, const char* text, int max) {
  Copy_String(text != nullptr ? text : "", field, max + 1, 0);
}

void set_name(char* field, const char* name, const char* fallback) {
  copy_cut(field, name != nullptr ? name : fallback, kNchwFileNameMax);
}

// A framed text of at most `max` characters; false when no frame follows.
bool read_framed(std::FILE* file, char* field, int max) {
  char buffer[256];
  const int n = Read_Quoted_Chunk(file, buffer);
  if (n < 0) return false;
  buffer[n] = '\0';
  copy_cut(field, buffer, max);
  return true;
}

// The catalogue, read on first need; null when it cannot be read or lacks the type.
const NchwTyp* catalogue_type(int typ_id) {
  if (!Nw_Katalog_Loaded && !Read_Nachweis_Def()) return nullptr;
  return Find_NchwTyp(typ_id);
}

// The first button below `k` that carries the value of parameter p, or -1.
int button_of_parameter(const NchwTyp* t, int k, int p) {
  for (int j = 0; j < k; ++j) {
    const NchwTypButton& b = t->IndivNachweisPropsButtons[j];
    if (b.id == p && (b.kind == 1 || b.kind == 2)) return j;
  }
  return -1;
}

void zero(int* values, int n) {
  for (int i = 0; i < n && values != nullptr; ++i) values[i] = 0;
}

}  // namespace

void Set_Nachweis_Def_Name(const char* name) { set_name(def_name, name, kDefaultDefName); }
void Set_Nachweis_Val_Name(const char* name) { set_name(val_name, name, kDefaultValName); }
const char* Nachweis_Def_Name() { return def_name; }
const char* Nachweis_Val_Name() { return val_name; }

int Get_Nchw_State(NchwState* s) {
  if (s == nullptr) return 0;
  s->flags = Nchw_Flags;
  Get_Lkom_Limits(&s->limits[0], &s->limits[1], &s->limits[2], &s->limits[3]);
  s->annotations = Nchw_Annotation_Hook;
  int* d = s->lkomgen_defaults;
  Get_LkomGen_Defaults(&d[0], &d[1], &d[2], &d[3], &d[4]);
  s->auto_lkomgen = Nchw_Auto_LkomGen;
  copy_cut(s->def_name, def_name, int(sizeof s->def_name) - 1);
  copy_cut(s->val_name, val_name, int(sizeof s->val_name) - 1);
  s->use_extr = Nchw_Use_Extr;
  copy_cut(s->help_key, Nchw_Help_Key, int(sizeof s->help_key) - 1);
  s->lkom_total_limit = Lkom_Total_Limit;
  copy_cut(s->program_name, Lkom_Limit_Program, int(sizeof s->program_name) - 1);
  return 1;
}

int Set_Nchw_State(const NchwState* s) {
  if (s == nullptr) return 0;
  Nchw_Flags = s->flags;
  Set_Lkom_Limits(s->limits[0], s->limits[1], s->limits[2], s->limits[3]);
  Nchw_Annotation_Hook = s->annotations;
  const int* d = s->lkomgen_defaults;
  Set_LkomGen_Defaults(d[0], d[1], d[2], d[3], d[4]);
  Nchw_Auto_LkomGen = s->auto_lkomgen;
  copy_cut(def_name, s->def_name, kNchwStateFileNameMax);
  copy_cut(val_name, s->val_name, kNchwStateFileNameMax);
  Nchw_Use_Extr = s->use_extr;
  copy_cut(Nchw_Help_Key, s->help_key, kNchwHelpKeyMax);
  Lkom_Total_Limit = s->lkom_total_limit;
  copy_cut(Lkom_Limit_Program, s->program_name, kLkomProgramNameMax);
  return 1;
}

int Write_Nchw_State(std::FILE* file, const NchwState* s) {
  if (file == nullptr || s == nullptr) return 0;
  const int* l = s->limits;
  const int* d = s->lkomgen_defaults;
  Fprintf_If_File(file, "\nNACHWEISE-STATE %d\n", 0);
  Fprintf_If_File(file, "%d\n", s->flags);
  Fprintf_If_File(file, "%d %d %d %d\n", l[0], l[1], l[2], l[3]);
  Fprintf_If_File(file, "%d\n", s->annotations);
  Fprintf_If_File(file, "%d %d %d %d %d\n", d[0], d[1], d[2], d[3], d[4]);
  Fprintf_If_File(file, "%d\n", s->auto_lkomgen);
  Fprintf_If_File(file, "\xAE%s\xAF\n", s->def_name);
  Fprintf_If_File(file, "\xAE%s\xAF\n", s->val_name);
  Fprintf_If_File(file, "%d\n", s->use_extr);
  Fprintf_If_File(file, "\xAE%s\xAF\n", s->help_key);
  Fprintf_If_File(file, "%d\n", s->lkom_total_limit);
  Fprintf_If_File(file, "\xAE%s\xAF\n", s->program_name);
  return std::ferror(file) ? 0 : 1;
}

int Read_Nchw_State(std::FILE* file, NchwState* s) {
  if (file == nullptr || s == nullptr) return 0;
  int version = 0;
  if (!Find_Keyword_Line("NACHWEISE-STATE", file, &version)) return 0;
  int* l = s->limits;
  int* d = s->lkomgen_defaults;
  if (std::fscanf(file, " %d", &s->flags) != 1 ||
      std::fscanf(file, " %d%d%d%d", &l[0], &l[1], &l[2], &l[3]) != 4 ||
      std::fscanf(file, " %d", &s->annotations) != 1 ||
      std::fscanf(file, " %d%d%d%d%d", &d[0], &d[1], &d[2], &d[3], &d[4]) != 5 ||
      std::fscanf(file, " %d", &s->auto_lkomgen) != 1)
    return 0;
  read_framed(file, s->def_name, int(sizeof s->def_name) - 1);
  read_framed(file, s->val_name, int(sizeof s->val_name) - 1);
  if (std::fscanf(file, " %d", &s->use_extr) != 1) return 0;
  read_framed(file, s->help_key, int(sizeof s->help_key) - 1);
  if (std::fscanf(file, " %d", &s->lkom_total_limit) != 1) return 0;
  read_framed(file, s->program_name, int(sizeof s->program_name) - 1);
  return 1;
}

int Nchw_Options_To_Editor(int typ_id, const int* values, int n_values, int* slots, int n_slots) {
  zero(slots, n_slots);
  const NchwTyp* t = catalogue_type(typ_id);
  if (t == nullptr || slots == nullptr) return 0;
  const int k = std::min(t->n_buttons, n_slots);
  for (int p = 1; values != nullptr && p <= n_values; ++p)
    if (const int j = button_of_parameter(t, k, p); j >= 0) slots[j] = values[p - 1];
  return k;
}

int Nchw_Options_From_Editor(int typ_id, const int* slots, int n_slots, int* values, int n_values) {
  zero(values, n_values);
  const NchwTyp* t = catalogue_type(typ_id);
  if (t == nullptr || values == nullptr) return 0;
  const int k = std::min(t->n_buttons, n_slots);
  for (int p = 1; slots != nullptr && p <= n_values; ++p)
    if (const int j = button_of_parameter(t, k, p); j >= 0) values[p - 1] = slots[j];
  return k;
}

int Nchw_Option_Value(const Nchw* check, int p) {
  if (check == nullptr || check->typ == nullptr) return 0;
  const int k = std::min(check->typ->n_buttons, kNchwOptions);
  const int j = button_of_parameter(check->typ, k, p);
  return j >= 0 ? check->options[j] : 0;
}

int Count_Active_Nchw_Of_Type(int typ_id) {
  int n = 0;
  for (const Nchw* c = Nchw_Head; c != nullptr; c = c->next)
    if (c->typ != nullptr && c->typ->id == typ_id && c->flags != 0) ++n;
  return n;
}

void Count_Nchw_By_Rechenmodus(int* n_linear, int* n_nonlinear) {
  int linear = 0, nonlinear = 0;
  for (const Nchw* c = Nchw_Head; c != nullptr; c = c->next) {
    if (c->typ == nullptr) continue;
    const int mode = c->typ->rechenmodus;
    if (mode == 1 || mode == 3) ++linear;
    if (mode == 2 || mode == 3) ++nonlinear;
  }
  if (n_linear != nullptr) *n_linear = linear;
  if (n_nonlinear != nullptr) *n_nonlinear = nonlinear;
}

void Set_Lkom_Total_Limit(int limit, const char* program_name) {
  Lkom_Total_Limit = limit;
  copy_cut(Lkom_Limit_Program, program_name, kLkomProgramNameMax);
}

void Warn_Lkom_Total_Limit() {
  if (Lkom_Total_Limit < 0 || Nchw_Head == nullptr) return;
  // A rule whose generation stopped at the limit stores its count negated ("more than
  // -n"); its size counts all the same.
  long total = 0;
  for (const Nchw* c = Nchw_Head; c != nullptr; c = c->next) {
    total += c->n_lkom + 1;
    if (c->n_lkomgen != 0)
      for (const LkomGen* g = c->gen_first; g != nullptr; g = g->next)
        total += std::labs(long(g->n_result));
  }
  if (total <= Lkom_Total_Limit) return;
  char line[160];
  Init_Message();
  Set_Message_Title("Warnung");
  Set_Message_Symbol(2, 0, 0, 0);
  std::snprintf(line, sizeof line,
                "Das Programm %s beschränkt die mögliche Anzahl der Lastkollektive"_cp,
                Lkom_Limit_Program);
  Fill_Message(line);
  std::snprintf(line, sizeof line,
                "auf insgesamt %d. Es sind aktuell %ld Lastkollektive definiert."_cp,
                Lkom_Total_Limit, total);
  Fill_Message(line);
  Fill_Message("Bitte reduzieren Sie die Anzahl der Lastkollektive, um einen");
  Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gewährleisten."_cp);
  Draw_Message();
}

void Warn_Lkom_Gen_Limit(const Nchw* check, int count) {
  char line[160];
  Init_Message();
  Set_Message_Title("Warnung");
  Set_Message_Symbol(2, 0, 0, 0);
  Fill_Message("Die Generierung der Lastkollektive zum Nachweis");
  // The name field is padded with blanks.
  char name[sizeof check->name];
  Copy_String(check != nullptr ? check->name : "", name, static_cast<int>(sizeof name),
              kTrimTrailing);
  std::snprintf(line, sizeof line, "\"%s\" wurde bei %d Lastkollektiven abgebrochen,", name,
                count);
  Fill_Message(line);
  std::snprintf(line, sizeof line, "die Anzahl ist auf %d beschränkt."_cp, Lkom_Limit_Gen);
  Fill_Message(line);
  Fill_Message("Der Nachweis wird nicht geführt (n.e.)."_cp);
  Fill_Message("Bitte reduzieren Sie die Anzahl der Lastkollektive.");
  Draw_Message();
}

void Set_Nchw_Flags(int value) { Nchw_Flags = value; }
void Set_Nchw_Use_Extr(int value) { Nchw_Use_Extr = value; }
void Set_Nchw_Auto_LkomGen(int value) { Nchw_Auto_LkomGen = value; }

void Get_Holz_Gamma_M(double* persistent, double* earthquake, double* accidental) {
  if (persistent != nullptr) *persistent = Holz_Gamma_M;
  if (earthquake != nullptr) *earthquake = Holz_Gamma_M_Erdbeben;
  if (accidental != nullptr) *accidental = Holz_Gamma_M_Sonderlast;
}

int Write_BOP_EIN(const char* prefix) {
  if (!(Nchw_Flags & kNchwFlagDin1045)) return 0;
  const std::string head = std::string(prefix != nullptr ? prefix : "").substr(0, 4);
  // The file belongs in the working directory: a prefix that names another place is no
  // prefix of this program's files.
  if (head.find_first_of("\\/") != std::string::npos) return 0;
  const std::string name = head + "_BOP.EIN";
  const int result = Replace_File_Checked(name.c_str(), [](std::FILE* file) {
    std::fprintf(file, "V%d\n", 2);
    for (int i = 0; i < kMaterialGammas; ++i)
      std::fprintf(file, i + 1 < kMaterialGammas ? " %.2f" : " %.2f\n", Material_Gamma[i]);
    return std::ferror(file) ? 1 : 0;
  });
  return result == 0 ? 1 : 0;
}

void Set_Nchw_Print_Parts(int options, int rules, int objects) {
  Nchw_Print_Options = options;
  Nchw_Print_Rules = rules;
  Nchw_Print_Objects = objects;
}

void Set_Nchw_Print_Lkom_Table(int value) { Nchw_Print_Lkom_Table = value; }

void Set_Nchw_Print_Bookmarks(int value, const char* prefix) {
  Nchw_Print_Bookmarks = value;
  copy_cut(Nchw_Print_Prefix, prefix, kNchwPrintPrefixMax);
}

void Add_Nchw_Extra_Button(const char* picture, const char* label, void (*handler)()) {
  if (Nchw_Extra_Button_Count >= kNchwExtraButtons) return;
  NchwExtraButton& b = Nchw_Extra_Buttons[Nchw_Extra_Button_Count++];
  copy_cut(b.picture, picture, int(sizeof b.picture) - 1);
  copy_cut(b.label, label, int(sizeof b.label) - 1);
  b.handler = handler;
}

void Set_Extr_Page_Redraw(int (*redraw)()) { extr_page_redraw = redraw; }

int Refresh_Extr_Page() {
  if (Extr_Page == nullptr || extr_page_redraw == nullptr) return 0;
  return extr_page_redraw();
}

const NchwIconPicture* Init_Nchw_Icon_Colours() {
  if (!icon_picture.filled) {
    icon_picture.palette[0] = Nearest_Color_Index(0, 0, 0);
    icon_picture.palette[1] = Nearest_Color_Index(192, 192, 192);
    icon_picture.palette[2] = Nearest_Color_Index(128, 128, 128);
    icon_picture.palette[3] = Nearest_Color_Index(255, 0, 0);
    icon_picture.palette[4] = -1;
    icon_picture.palette[5] = Nearest_Color_Index(255, 255, 255);
    icon_picture.filled = 1;
  }
  return &icon_picture;
}

void Renumber_Nchw_Scope_Ids(int old_id, int new_id, int finish, int kind) {
  for (Nchw* c = Nchw_Head; c != nullptr; c = c->next) {
    if (c->typ == nullptr) continue;
    for (int i = 0; i < c->typ->n_scopes && i < kNchwMaxScopes; ++i) {
      std::vector<int>& list = c->scope_list[i];
      if (c->scope[i] != 2 || list.empty()) continue;
      if (kind >= 0 && c->typ->scope_kind[i] != kind) continue;
      // The first entry is the count; the object numbers follow.
      const std::size_t n = std::min(list.size() - 1, std::size_t(std::max(list[0], 0)));
      for (std::size_t k = 1; k <= n; ++k) {
        if (finish == 0 && list[k] == old_id) list[k] = -new_id;
        if (finish == 1) list[k] = std::abs(list[k]);
      }
    }
  }
}

int Nchw_Has_Auto_Extr(const Nchw* nchw) {
  if (nchw == nullptr || nchw->typ == nullptr) return 0;
  const NchwTyp* t = nchw->typ;
  const bool excluded = t->id == 81 || t->id == 82 || t->id == 43 || t->id == 224;
  return (Nchw_Flags & kNchwFlagEurocode) && t->kinds == 1 && t->rules == 2 &&
                 (t->rechenmodus & 1) && !excluded && Auto_Extr_Mask != 0
             ? 1
             : 0;
}

void Free_Nw_Katalog() {
  Free_Nchw_List();
  Free_Nw_Katalog_Types();
}
