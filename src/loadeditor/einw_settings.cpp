// Editor settings, the assistant's scheme switches, the state block and lookups by identity
// (see einw_settings.h).
#include "loadeditor/einw_settings.h"

#include <algorithm>
#include <cstring>

#include "base/console.h"
#include "base/text_file.h"
#include "loadeditor/einw_model.h"

namespace {

// Copies at most max characters of the text, terminated.
void copy_cut(char* field, const char* text, int max) {
  const std::size_t n = std::min(std::strlen(text), static_cast<std::size_t>(max));
  std::memcpy(field, text, n);
  field[n] = '\0';
}

// Position of a slot among the switched-on slots up to it, minus one.
int position_of(const int* switches, int slot) {
  int on = 0;
  for (int i = 0; i <= slot; ++i)
    if (switches[i] != 0) ++on;
  return on - 1;
}

// A framed text into a field of max characters; a missing text is no error.
void read_quoted(std::FILE* file, char* field, int max) {
  char buffer[256];
  const int n = Read_Quoted_Chunk(file, buffer);
  if (n < 0) return;
  buffer[n] = '\0';
  copy_cut(field, buffer, max);
}

}  // namespace

int Set_Einw_Mode(int mode, int imperf_types) {
  Einw_Mode = mode;
  Einw_Imperf_Types = imperf_types;
  return imperf_types;
}

void Set_Einw_Help_Key(const char* text) {
  if (text != nullptr) copy_cut(Einw_Help_Key, text, kHelpKeyMax);
}

void Set_Einw_Notes_Allowed(int einw, int ordner, int lastf, int imperf) {
  Einw_Notes_Allowed[0] = einw;
  Einw_Notes_Allowed[1] = ordner;
  Einw_Notes_Allowed[2] = lastf;
  Einw_Notes_Allowed[3] = imperf;
}

void Set_Einw_Show_Fatigue(int on) { Einw_Show_Fatigue = on; }
void Set_Einw_Show_Kled(int on) { Einw_Show_Kled = on; }

void Set_Einw_Lastf_Limit(int limit, const char* program_name) {
  Einw_Lastf_Limit = limit;
  copy_cut(Einw_Program_Name, program_name != nullptr ? program_name : "", kProgramNameMax);
}

void Set_Einw_Import_Hook(void (*hook)()) { Einw_Import_Hook = hook; }

void Set_Load_Schemes(const int* switches, int default_slot, int count) {
  if (switches == nullptr || count <= 0) return;
  const int n = std::min(count, kLoadSchemes);
  for (int i = 0; i < n; ++i) {
    Load_Scheme_Enabled[i] = switches[i];
    if (i == default_slot) Load_Scheme_Choice = position_of(Load_Scheme_Enabled, i);
  }
}

void Get_Load_Schemes(int* switches, int* default_slot, int* count, int max) {
  const int n = std::min(max, kLoadSchemes);
  int slot = 0;
  for (int i = 0; i < n; ++i) {
    if (switches != nullptr) switches[i] = Load_Scheme_Enabled[i];
    if (position_of(Load_Scheme_Enabled, i) == Load_Scheme_Choice) slot = i;
  }
  if (default_slot != nullptr) *default_slot = slot;
  if (count != nullptr) *count = kLoadSchemes;
}

int Get_Einw_Args(EinwState* state) {
  if (state == nullptr) return 0;
  state->mode = Einw_Mode;
  state->imperf_types = Einw_Imperf_Types;
  Get_Load_Schemes(state->schemes, &state->scheme_choice, &state->n_schemes, kStateSchemes);
  std::copy(Einw_Notes_Allowed, Einw_Notes_Allowed + 4, state->notes);
  state->show_fatigue = Einw_Show_Fatigue;
  state->show_kled = Einw_Show_Kled;
  copy_cut(state->help_key, Einw_Help_Key, kHelpKeyMax);
  state->lastf_limit = Einw_Lastf_Limit;
  copy_cut(state->program_name, Einw_Program_Name, kProgramNameMax);
  return 1;
}

int Set_Einw_Args(const EinwState* state) {
  if (state == nullptr) return 0;
  Set_Einw_Mode(state->mode, state->imperf_types);
  Set_Load_Schemes(state->schemes, state->scheme_choice, std::min(state->n_schemes, kStateSchemes));
  Set_Einw_Notes_Allowed(state->notes[0], state->notes[1], state->notes[2], state->notes[3]);
  Einw_Show_Fatigue = state->show_fatigue;
  Einw_Show_Kled = state->show_kled;
  copy_cut(Einw_Help_Key, state->help_key, kHelpKeyMax);
  Einw_Lastf_Limit = state->lastf_limit;
  copy_cut(Einw_Program_Name, state->program_name, kProgramNameMax);
  return 1;
}

int Write_Einw_State(std::FILE* file, const EinwState* state) {
  if (file == nullptr || state == nullptr) return 0;
  const int n = std::clamp(state->n_schemes, 0, kStateSchemes);
  Fprintf_If_File(file, "\nEINWIRK-STATE %d\n", 0);
  Fprintf_If_File(file, "%d %d\n", state->mode, state->imperf_types);
  Fprintf_If_File(file, "%d %d\n", state->scheme_choice, n);
  for (int i = 0; i < n; ++i) Fprintf_If_File(file, "%d\n", state->schemes[i]);
  const int* notes = state->notes;
  Fprintf_If_File(file, "%d %d %d %d\n", notes[0], notes[1], notes[2], notes[3]);
  Fprintf_If_File(file, "%d\n", state->show_fatigue);
  Fprintf_If_File(file, "%d\n", state->show_kled);
  Fprintf_If_File(file, "\xAE%s\xAF\n", state->help_key);
  Fprintf_If_File(file, "%d\n", state->lastf_limit);
  Fprintf_If_File(file, "\xAE%s\xAF\n", state->program_name);
  return std::ferror(file) ? 0 : 1;
}

int Read_Einw_State(std::FILE* file, EinwState* state) {
  if (file == nullptr || state == nullptr) return 0;
  int version = 0;
  if (!Find_Keyword_Line("EINWIRK-STATE", file, &version)) return 0;
  if (std::fscanf(file, " %d%d", &state->mode, &state->imperf_types) != 2) return 0;
  if (std::fscanf(file, " %d%d", &state->scheme_choice, &state->n_schemes) != 2) return 0;
  for (int i = 0; i < state->n_schemes; ++i) {
    int value = 0;
    if (std::fscanf(file, " %d", &value) != 1) return 0;
    if (i < kStateSchemes) state->schemes[i] = value;
  }
  state->n_schemes = std::clamp(state->n_schemes, 0, kStateSchemes);
  int* notes = state->notes;
  if (std::fscanf(file, " %d%d%d%d", &notes[0], &notes[1], &notes[2], &notes[3]) != 4 ||
      std::fscanf(file, " %d", &state->show_fatigue) != 1 ||
      std::fscanf(file, " %d", &state->show_kled) != 1)
    return 0;
  read_quoted(file, state->help_key, kHelpKeyMax);
  if (std::fscanf(file, " %d", &state->lastf_limit) != 1) return 0;
  read_quoted(file, state->program_name, kHelpKeyMax);
  return 1;
}

const char* Get_Einw_Text(int id) {
  const Einw* e = Find_Record_By_Id(Einw_Head, id);
  return e != nullptr ? e->text : nullptr;
}

const char* Get_Lastf_Text(int id) {
  const Lastf* l = Find_Record_By_Id(Lastf_Head, id);
  return l != nullptr ? l->text : nullptr;
}

const char* Get_Imperf_Text(int id) {
  const Imperf* m = Find_Record_By_Id(Imperf_Head, id);
  return m != nullptr ? m->text : nullptr;
}

int Get_Lastf_Einw_Id(int id) {
  const Lastf* l = Find_Record_By_Id(Lastf_Head, id);
  return l != nullptr && l->einw != nullptr ? l->einw->id : 0;
}

int Get_Einw_Info(int id, int* nr, int* kind, int* category) {
  const Einw* e = Find_Record_By_Id(Einw_Head, id);
  if (e == nullptr) return 0;
  if (nr != nullptr) *nr = e->nr;
  if (kind != nullptr) *kind = e->kind;
  if (category != nullptr) *category = e->category;
  return 1;
}

Einw* Get_Einw_At(int pos) { return Einw_At_Position(pos); }
