// Writers of "EINWIRK-2003" and "EINWIRK-ARGS" (layouts in einw_block.h).
#include "base/console.h"
#include "base/text_block.h"
#include "base/text_buffers.h"
#include "loadeditor/einw_block.h"
#include "loadeditor/einw_edit.h"
#include "loadeditor/einw_model.h"

namespace {

// Writes go on after a failure; the stream's error state decides at the end.

void keyword_line(std::FILE* file, const char* keyword) {
  // With keyless blocks on, the line with keyword and version is left out, so the block then
  // starts directly with its numbers and a reader has to get the version elsewhere.
  if (!Einw_Keyless_Blocks) Fprintf_If_File(file, "\n%s %d\n", keyword, kEinwBlockVersion);
}

// A user text is written as it is: names never become a format.
void name(std::FILE* file, const char* text, int length) {
  Fprintf_If_File(file, "\xAE%s\xAF\n", Pad_Text(text, length));
}

void end_of_list(std::FILE* file) { Fprintf_If_File(file, " -1\n"); }

void annotation(std::FILE* file, int kind, int pos, const char* text) {
  if (text == nullptr) return;
  Fprintf_If_File(file, " %d %d ", kind, pos);
  Write_Text_Block(file, text);
}

// Four lists in a fixed order, each closed by -1. Records refer to one another by position instead
// of pointer; a folder without parent and a load case without folder write 0 there.
void write_records(std::FILE* file) {
  for (const Einw* e = Einw_Head; e != nullptr; e = e->next) {
    Fprintf_If_File(file, " %d %d %d %d %d %d %d %d ", e->id, e->nr, e->kind, e->category,
                    e->fatigue, e->kled, e->kled_auto, e->tree_flags);
    name(file, e->name, kEinwNameLength);
  }
  end_of_list(file);
  for (const Ordner* o = Ordner_Head; o != nullptr; o = o->next) {
    Fprintf_If_File(file, " %d %d 0 0 %d %d %d ", o->kind, o->bridge_kind,
                    o->parent != nullptr ? o->parent->pos : 0, Einw_Position(o->einw),
                    o->tree_flags);
    name(file, o->name, kOrdnerNameLength);
  }
  end_of_list(file);
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next) {
    Fprintf_If_File(file, " %d %d %d %d %d %d ", l->id, l->nr, l->type, l->group,
                    Einw_Position(l->einw), l->ordner != nullptr ? l->ordner->pos : 0);
    name(file, l->name, kEinwNameLength);
  }
  end_of_list(file);
  for (const Imperf* i = Imperf_Head; i != nullptr; i = i->next) {
    // The number of pairs stands in the fourth field, so the pair lines that follow need no
    // closing -1 of their own.
    Fprintf_If_File(file, " %d %d %d %d %d %d %f %f ", i->id, i->nr, i->type,
                    static_cast<int>(i->pairs.size()), i->param, i->eigenform, i->ausmitte,
                    i->kriechzahl);
    name(file, i->name, kEinwNameLength);
    for (const ImperfPair& pair : i->pairs)
      Fprintf_If_File(file, "     %d %f\n", pair.lastf_nr, pair.factor);
  }
  end_of_list(file);
}

// Skips the first three characters of the stored name and leaves out groups with nothing behind
// them. The index written counts from 0, while the group of a load case counts from 1: the name of
// group 3 is written with a 2.
void write_group_names(std::FILE* file) {
  for (int g = 0; g < kAltGroups; ++g) {
    const char* text = Alt_Group_Names[g] + 3;
    if (*text != '\0') Fprintf_If_File(file, " %d \xAE%s\xAF\n", g, text);
  }
  end_of_list(file);
}

// The position counts every record of its list from 0, with or without text, because pos++ takes
// place before annotation() looks at the pointer. Texts at the first and third action alone give
// "1 0" and "1 2".
void write_annotations(std::FILE* file) {
  int pos = 0;
  for (const Einw* e = Einw_Head; e != nullptr; e = e->next) annotation(file, 1, pos++, e->text);
  pos = 0;
  for (const Ordner* o = Ordner_Head; o != nullptr; o = o->next)
    annotation(file, 2, pos++, o->text);
  pos = 0;
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next) annotation(file, 3, pos++, l->text);
  pos = 0;
  for (const Imperf* i = Imperf_Head; i != nullptr; i = i->next)
    annotation(file, 4, pos++, i->text);
  end_of_list(file);
}

// No closing -1 here: the lengths of the three lists are in the first number line of the block.
void write_list(std::FILE* file, const std::vector<int>& list) {
  for (int value : list) Fprintf_If_File(file, "%d\n", value);
}

}  // namespace

void Set_Einw_Keyless_Blocks(int on, int version) {
  Einw_Keyless_Blocks = on;
  Einw_Keyless_Version = version;
}

int Write_Einw_2003(std::FILE* file) {
  if (file == nullptr) return 0;
  // Both calls must come before the records are written: the first brings kled up to date, the
  // second the folder positions that subfolders and load cases are written with. So writing also
  // changes the lists in memory.
  Update_Auto_Kled();
  Number_Ordner_Positions();
  keyword_line(file, "EINWIRK-2003");
  Fprintf_If_File(file, " %d %d %d %d %d %d %d %d\n", Einw_Count, Einw_Last_Id, Lastf_Count,
                  Lastf_Last_Id, Imperf_Count, Imperf_Last_Id, Ordner_Count, Einw_Mode);
  write_records(file);
  write_group_names(file);
  write_annotations(file);
  // The error state of a stream stays set, so a failure before this block also gives 0.
  return std::ferror(file) ? 0 : 1;
}

int Write_Einw_Args(std::FILE* file, const EinwArgs* args) {
  if (file == nullptr) return 0;
  // Without args the block is still written, from the default values of EinwArgs.
  const EinwArgs builtin;
  const EinwArgs& a = args != nullptr ? *args : builtin;
  keyword_line(file, "EINWIRK-ARGS");
  Fprintf_If_File(file, "%d %d %d\n", static_cast<int>(a.modes.size()),
                  static_cast<int>(a.lastf_types.size()), static_cast<int>(a.ordner_kinds.size()));
  Fprintf_If_File(file, "%d\n", a.flags);
  Fprintf_If_File(file, "%d %d %d\n", a.cur_einw, a.cur_lastf, a.cur_imperf);
  Fprintf_If_File(file, "%d %d %d\n", a.given_einw, a.given_lastf, a.given_imperf);
  write_list(file, a.modes);
  write_list(file, a.lastf_types);
  write_list(file, a.ordner_kinds);
  return std::ferror(file) ? 0 : 1;
}
