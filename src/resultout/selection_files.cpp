// The user's on/off choices of the output selections in selection files: writing, reading
// back, clearing and defaulting the states, and the component's two selection files.
//
// A selection file is a sequence of parent-path lines ("1 <ids> -1"), object lines
// ("0 <result> <node id> <key> <flags> <count>") each followed by the object's properties,
// "\n#\n" and its instance lines, and the end line "-1". The first line that reaches a state
// decides it; later lines for the same state only consume their text. Each read starts from
// cleared states and the defaults fill whatever no line reached.
//
// The component's files are replaced whole through the tool layer's checked replacement, so
// a failed save never leaves the engineer's choices cut; a file that could not be read is
// copied to "<file>.bak" before its replacement. No module state of its own.
#include <algorithm>
#include <cstdio>
#include <string>

#include "base/component_files.h"
#include "base/file_replace.h"
#include "base/print_gaps.h"
#include "platform/winlib/message.h"
#include "resultout/output_selection.h"
#include "resultout/selection_text.h"

namespace {

constexpr int kFlagOn = 0x2;
constexpr int kFlagMode1 = 0x4;
constexpr int kFlagMode2 = 0x8;
constexpr int kPathLine = 1;

// --- writing --------------------------------------------------------------------------

bool write_path(std::FILE* f, const OutputNode* parent) {
  bool ok = std::fputs("1", f) != EOF;
  for (const OutputNode* p = parent; p; p = p->parent)
    ok = ok && std::fprintf(f, " %d", p->id & ~kTreeNodeBit) > 0;
  return ok && std::fputs(" -1\n", f) != EOF;
}

bool all_instances_on(const OutputObjectState& state) {
  return std::all_of(state.instances.begin(), state.instances.end(),
                     [](const OutputInstanceState& i) { return i.on != 0; });
}

bool has_unnumbered_off(const OutputObjectState& state) {
  return std::any_of(state.instances.begin(), state.instances.end(),
                     [](const OutputInstanceState& i) { return i.on == 0 && i.instance->id2 == 0; });
}

bool write_object(std::FILE* f, const OutputResult& r, const OutputNode& n,
                  const OutputObjectState& state, bool short_form) {
  int flags = n.mode == 1 ? kFlagMode1 : n.mode == 2 ? kFlagMode2 : 0;
  if (state.state != 0 && state.def && Output_Object_Applies(state.def, &n)) flags |= kFlagOn;
  const bool full_list = !short_form && !all_instances_on(state);
  const int last = short_form ? (has_unnumbered_off(state) ? 1 : 0)
                              : (full_list ? static_cast<int>(state.instances.size()) : 0);
  bool ok = std::fprintf(f, "0 %d %d %d 0x%x %d\n", r.number, n.id & ~kGroupingNodeBit,
                         state.def ? state.def->key : -1, flags, last) > 0;
  if (ok && state.ops) ok = state.ops->write(f, state.props) != 0;
  ok = ok && std::fputs("\n#\n", f) != EOF;
  if (short_form && last) ok = ok && std::fputs("0 0 0\n", f) != EOF;
  if (full_list)
    for (const OutputInstanceState& i : state.instances)
      ok = ok && std::fprintf(f, "%d 0x%x %d\n", i.instance->id2, i.on != 0 ? 1 : 0,
                              i.instance->id1) > 0;
  return ok;
}

// --- reading --------------------------------------------------------------------------

// The tree node named by the ids, innermost first; null when none are given or a level
// is not found.
OutputNode* resolve_path(OutputSelection& s, const int* ids, int count) {
  OutputNode* at = nullptr;
  for (int level = count - 1; level >= 0; --level) {
    OutputNode* next = nullptr;
    for (auto& n : s.nodes)
      if ((n->id & kTreeNodeBit) && n->parent == at && (n->id & ~kTreeNodeBit) == ids[level]) {
        next = n.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return at;
}

OutputNode* find_node(OutputSelection& s, const OutputResult* r, int id, const OutputNode* parent) {
  for (auto& n : s.nodes)
    if (n->result == r && n->parent == parent && !(n->id & kGroupingNodeBit) && n->id == id)
      return n.get();
  return nullptr;
}

OutputObjectState* state_of_key(OutputNode& n, int key) {
  for (OutputObjectState& st : n.objectStates)
    if (st.def && st.def->key == key) return &st;
  return nullptr;
}

OutputObjectState* state_of_def(OutputNode& n, const OutputObjectDef* def) {
  for (OutputObjectState& st : n.objectStates)
    if (st.def == def) return &st;
  return nullptr;
}

const OutputObjectGroup* group_of_key(const OutputResult& r, int key) {
  for (const OutputObjectGroup& g : r.groups)
    if (g.key == key) return &g;
  return nullptr;
}

void replace_props(OutputObjectState& st, void* props) {
  if (props != st.props) st.ops->release(st.props);
  st.props = props;
}

struct InstanceLine {
  int id2, on, id1;
};

bool read_instance_line(SelectionText& in, InstanceLine* line) {
  if (!in.Int(&line->id2) || !in.Int(&line->on)) return false;
  in.Rest_Of_Line(&line->id1, 1);
  return true;
}

// An object line that reaches no state: its properties and instance lines are passed over.
bool skip_object(SelectionText& in, int count) {
  if (!in.Skip_Past_Hash()) return false;
  InstanceLine line;
  for (int i = 0; i < count; ++i)
    if (!read_instance_line(in, &line)) return false;
  return true;
}

// A state still unset in node `n` takes the found state (when the object applies there,
// else off), and its unset instances take the found ones by position.
void take_state(OutputNode& n, const OutputObjectDef* def, const OutputObjectState& found) {
  OutputObjectState* st = state_of_def(n, def);
  if (!st || st == &found) return;
  if (st->state == -1) {
    if (Output_Object_Applies(def, &n)) {
      st->state = found.state;
      replace_props(*st, st->ops->copy(st->props, found.props));
    } else {
      st->state = 0;
    }
  }
  const std::size_t both = std::min(st->instances.size(), found.instances.size());
  for (std::size_t k = 0; k < both; ++k)
    if (st->instances[k].on == -1) st->instances[k].on = found.instances[k].on;
}

struct ObjectLine {
  int lead, result, node_id, key, flags, count;
};

bool apply_to_node(SelectionText& in, std::FILE* file, OutputSelection& s, OutputNode& node,
                   const ObjectLine& line) {
  if (node.mode == -1)
    node.mode = (line.flags & kFlagMode2) ? 2 : (line.flags & kFlagMode1) ? 1 : 0;
  OutputObjectState* st = state_of_key(node, line.key);
  std::vector<const OutputObjectDef*> others;
  if (!st && node.result)
    if (const OutputObjectGroup* g = group_of_key(*node.result, line.key); g && !g->members.empty()) {
      OutputObjectState* first = state_of_def(node, g->members.front());
      if (first && Output_Object_Applies(g->members.front(), &node)) {
        st = first;
        others.assign(g->members.begin() + 1, g->members.end());
      }
    }
  if (!st) return skip_object(in, line.count);
  if (st->state == -1) {
    st->state = (line.flags & kFlagOn) ? 1 : 0;
    void* props = st->ops->read(file, st->props);
    if (!props) return false;
    replace_props(*st, props);
  }
  if (!in.Skip_Past_Hash()) return false;
  for (int i = 0; i < line.count; ++i) {
    InstanceLine il;
    if (!read_instance_line(in, &il)) return false;
    for (OutputInstanceState& is : st->instances)
      if (is.on == -1 && is.instance->id2 == il.id2 && (il.id1 == 0 || is.instance->id1 == il.id1))
        is.on = il.on & 1;
  }
  if (line.count == 0)
    for (OutputInstanceState& is : st->instances)
      if (is.on == -1) is.on = 1;
  // Node id 0 stands for every node of the result; group members follow the found state.
  for (const OutputObjectDef* m : others) take_state(node, m, *st);
  if (line.node_id == 0)
    for (auto& n : s.nodes) {
      if (n->result != node.result || n.get() == &node) continue;
      if (n->mode == -1) n->mode = node.mode;
      take_state(*n, st->def, *st);
      for (const OutputObjectDef* m : others) take_state(*n, m, *st);
    }
  return true;
}

bool read_object_line(SelectionText& in, std::FILE* file, OutputSelection& s, OutputNode* parent,
                      const ObjectLine& line, bool short_form) {
  int number = line.result, id = line.node_id;
  const OutputNode* search_under = parent;
  bool redirected = false;
  for (;;) {
    OutputResult* r = Output_Result_Of_Number(s, number);
    const bool through_redirects =
        short_form && !redirected && r && r->kind > kGroupingKind && id > 0;
    if (r && !through_redirects)
      if (OutputNode* node = find_node(s, r, id, search_under))
        return apply_to_node(in, file, s, *node, line);
    if (line.lead != 0 || redirected || s.redirects.empty()) break;
    const auto d = std::find_if(s.redirects.begin(), s.redirects.end(), [&](const OutputRedirect& x) {
      return x.fromResult == number && x.fromId == id;
    });
    if (d == s.redirects.end()) break;
    if (d->pathLength > 0) {
      search_under = resolve_path(s, d->path, d->pathLength);
      if (!search_under) break;
    }
    number = d->toResult;
    id = d->toId;
    redirected = true;
  }
  return skip_object(in, line.count);
}

struct SelectionFileTexts {
  const char* unreadable;
  const char* unwritable;
};

// The damaged component file is kept under its name with this added.
constexpr char kKeptAsideSuffix[] = ".bak";

constexpr SelectionFileTexts kSelectionFileTexts[2] = {
    {"Fehler beim Lesen\nder Auswahldatei (Druckausgabe) !!!",
     "Fehler beim Schreiben\nder Auswahldatei (Druckausgabe) !!!"},
    {"Fehler beim Lesen\nder Auswahldatei (Bildschirmausgabe) !!!",
     "Fehler beim Schreiben\nder Auswahldatei (Bildschirmausgabe) !!!"}};

// The box of a default selection file that is not installed, as for the other files of
// the print control.
constexpr const char* kDefaultsMissing[2] = {"Steuerdatei (Druckausgabe)\nnicht vorhanden !!!",
                                             "Steuerdatei (Bildschirmausgabe)\nnicht vorhanden !!!"};

}  // namespace

int Write_Selection_File(std::FILE* file, const OutputSelection* selection, int shortForm) {
  if (!file || !selection) return 0;
  bool ok = true;
  const OutputNode* last_parent = nullptr;
  for (const auto& r : selection->results)
    for (const auto& n : selection->nodes) {
      if (n->result != r.get() || n->objectStates.empty()) continue;
      if (r->kind > kGroupingKind &&
          ((n->id & kGroupingNodeBit) || (shortForm && (n->id & ~kGroupingNodeBit) >= 1)))
        continue;
      if (n->parent != last_parent) {
        ok = ok && write_path(file, n->parent);
        last_parent = n->parent;
      }
      for (const OutputObjectState& st : n->objectStates)
        ok = ok && write_object(file, *r, *n, st, shortForm != 0);
    }
  ok = ok && std::fputs("-1\n", file) != EOF;
  return ok && !std::ferror(file);
}

int Read_Selection_States(std::FILE* file, OutputSelection* selection, int shortForm) {
  if (!file || !selection) return 0;
  SelectionText in(file);
  OutputNode* parent = nullptr;
  for (;;) {
    int lead = 0;
    if (!in.Int(&lead)) return 0;
    if (lead < 0) return 1;
    if (lead == kPathLine) {
      int ids[kOutputPathMax];
      int count = 0;
      for (int id = 0;;) {
        if (!in.Dec(&id)) return 0;
        if (id < 0) break;
        if (count == kOutputPathMax) return 0;
        ids[count++] = id;
      }
      parent = resolve_path(*selection, ids, count);
      continue;
    }
    ObjectLine line{lead, 0, 0, 0, 0, 0};
    if (!in.Int(&line.result) || !in.Int(&line.node_id) || !in.Int(&line.key) ||
        !in.Int(&line.flags) || !in.Int(&line.count) || line.count < 0 ||
        line.count > kMaxInstanceLines)
      return 0;
    if (!read_object_line(in, file, *selection, parent, line, shortForm != 0)) return 0;
  }
}

void Clear_Selection_States(OutputSelection* selection) {
  if (!selection) return;
  for (auto& n : selection->nodes) {
    n->mode = -1;
    for (OutputObjectState& st : n->objectStates) {
      st.state = -1;
      for (OutputInstanceState& i : st.instances) i.on = -1;
    }
  }
}

void Default_Selection_States(OutputSelection* selection) {
  if (!selection) return;
  for (auto& n : selection->nodes) {
    if (n->mode == -1) n->mode = 1;
    for (OutputObjectState& st : n->objectStates) {
      if (st.state == -1) {
        st.state = 0;
        if (st.ops) st.ops->reset(st.props);
      }
      for (OutputInstanceState& i : st.instances)
        if (i.on == -1) i.on = 1;
    }
  }
}

int Read_Output_Selection_Files(int defaultsOnly) {
  int result = 1;
  for (int which : {0, 1}) {
    OutputSelection* s = Output_Selection(which);
    if (!s) continue;
    Clear_Selection_States(s);
    const char* suffix = which ? componentScreenSelection() : componentPrintSelection();
    OutputFile file;
    if (!defaultsOnly) file.reset(Open_Output_Component_File(suffix, kOutputSuffixSize));
    const bool own = file != nullptr;
    if (own) s->fileDamaged = false;
    // Without the installation's defaults every output would stay off: the print would
    // lack its chapters (a note for the print) and the screen its views.
    const std::string defaults =
        which ? screenDefaultSelectionFile() : printDefaultSelectionFile();
    if (!file) {
      const std::string path = Installed_Output_File(defaults.c_str(), kOutputFileNameSize);
      if (!path.empty()) file.reset(std::fopen(path.c_str(), "r"));
      if (!file) {
        PrintMessage((std::string(kDefaultsMissing[which]) + "\n" + defaults).c_str());
        if (which == 0) Note_Print_Gap(defaults);
        result = 0;
      }
    }
    if (file && !Read_Selection_States(file.get(), s, 0)) {
      if (!own && which == 0) Note_Print_Gap(defaults);
      std::string text = kSelectionFileTexts[which].unreadable;
      // The engineer's own file: what was not read is switched off, and a save would make
      // that the file; the damaged file is kept for the engineer to look at.
      if (own) {
        s->fileDamaged = true;
        text += "\nNicht gelesene Ausgaben sind ausgeschaltet.\n"
                "Die bisherige Datei wird beim Speichern aufbewahrt als\n  ";
        const char* name = Component_Filename(suffix);
        text += std::string(name ? name : suffix) + kKeptAsideSuffix;
      }
      PrintMessage(text.c_str());
      result = 0;
    }
    Default_Selection_States(s);
  }
  return result;
}

int Write_Output_Selection_Files() {
  int result = 1;
  for (int which : {0, 1}) {
    OutputSelection* s = Output_Selection(which);
    if (!s) continue;
    const char* suffix = which ? componentScreenSelection() : componentPrintSelection();
    char name[kComponentNameSize];
    bool ok = Plain_File_Name(suffix, kOutputSuffixSize) &&
              Make_Component_Filename(name, suffix, sizeof name) != nullptr;
    if (ok && s->fileDamaged && Component_File_Exists(suffix)) {
      ok = Copy_Component_File(suffix, (std::string(suffix) + kKeptAsideSuffix).c_str(), 0) != 0;
      s->fileDamaged = !ok;
    }
    ok = ok && Replace_File_Checked(name, [s](std::FILE* f) {
                 return Write_Selection_File(f, s, 0) ? 0 : 1;
               }) == 0;
    if (!ok) {
      PrintMessage(kSelectionFileTexts[which].unwritable);
      result = 0;
    }
  }
  return result;
}
