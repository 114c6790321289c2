// Loading the output control and the two output selections from the installation and the
// component (see output_selection.h), and building their object states.
//
// Module state: the one OutputControl and the print and screen selections. Each is created
// whole or not at all: a definition file that fails to read leaves its selection absent, and
// the control keeps what it read but no application when the choice fails. Nothing here
// looks at the states; they stay -1 until the selection files are read.
//
// The installation's files are found with their letters in either case; every name read
// from a file must be a plain name within its field, and a path longer than the tool layer's
// 260 characters counts as a missing file, never a cut one.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/component_files.h"
#include "base/print_gaps.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/message.h"
#include "resultout/output_selection.h"
#include "resultout/selection_text.h"
#include "resultout/selection_trees.h"

namespace {

struct Selections {
  std::unique_ptr<OutputControl> control;
  std::unique_ptr<OutputSelection> print;
  std::unique_ptr<OutputSelection> screen;
};

Selections& held() {
  static Selections s;
  return s;
}

constexpr int kSerialFromNodes = -999;  // serial / id replaced by the next free serial

template <std::size_t N>
void copy_text(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

const OutputResultType* type_of_number(const OutputControl& control, int number) {
  for (const OutputResultType& t : control.resultTypes)
    if (t.number == number) return &t;
  return nullptr;
}

bool count_in(SelectionText& in, int* count, int limit) {
  return in.Dec(count) && *count >= 0 && *count <= limit;
}

// --- control file and choice file ---------------------------------------------------------

bool read_control_head(SelectionText& in, OutputControl& c) {
  if (!in.Quoted(c.title, sizeof c.title) || !in.Quoted(c.subtitle, sizeof c.subtitle)) return false;
  int types = 0;
  if (!count_in(in, &types, kMaxResultTypes)) return false;
  c.resultTypes.resize(types);
  for (OutputResultType& t : c.resultTypes) {
    t.typeTree = nullptr;
    if (!in.Int(&t.kind) || !in.Int(&t.number) || !in.Dec(&t.defaultFlags) ||
        !in.Quoted(t.name, sizeof t.name) || !in.Quoted(t.text, sizeof t.text))
      return false;
  }
  int applications = 0;
  if (!count_in(in, &applications, kMaxApplications)) return false;
  c.applications.resize(applications);
  for (OutputApplication& a : c.applications) {
    if (!in.Int(&a.value) || !in.Int(&a.key)) return false;
    for (auto [field, size] : {std::pair<char*, int>{a.name, sizeof a.name},
                               {a.printDefinitionFile, sizeof a.printDefinitionFile},
                               {a.printDefaultSelectionFile, sizeof a.printDefaultSelectionFile},
                               {a.screenDefinitionFile, sizeof a.screenDefinitionFile},
                               {a.screenDefaultSelectionFile, sizeof a.screenDefaultSelectionFile},
                               {a.text1, sizeof a.text1},
                               {a.componentPrintAdditions, sizeof a.componentPrintAdditions},
                               {a.componentPrintSelection, sizeof a.componentPrintSelection},
                               {a.text2, sizeof a.text2},
                               {a.componentScreenAdditions, sizeof a.componentScreenAdditions},
                               {a.componentScreenSelection, sizeof a.componentScreenSelection}})
      if (!in.Quoted(field, size)) return false;
  }
  return in.Quoted(c.choiceSuffix, sizeof c.choiceSuffix);
}

// An instance list: its instances are appended to the control as they are read.
bool read_instances(SelectionText& in, OutputControl& c) {
  int count = 0;
  if (!count_in(in, &count, kMaxInstances)) return false;
  for (int i = 0; i < count; ++i) {
    auto instance = std::make_unique<OutputInstance>();
    int result_number = 0;
    if (!in.Int(&instance->id1) || !in.Int(&instance->id2) || !in.Dec(&instance->displayFlags) ||
        !in.Dec(&result_number) || !in.Dec(&instance->number) ||
        !in.Quoted(instance->label, sizeof instance->label))
      return false;
    instance->resultType = type_of_number(c, result_number);
    if (instance->displayFlags < 0)
      instance->displayFlags = instance->resultType ? instance->resultType->defaultFlags : 1;
    if (c.instances.size() >= static_cast<std::size_t>(kMaxInstances)) return false;
    c.instances.push_back(std::move(instance));
  }
  return true;
}

// The component's application choice; a missing or unreadable file is no error.
void read_choice_file(OutputControl& c) {
  OutputFile file(Open_Output_Component_File(c.choiceSuffix, sizeof c.choiceSuffix));
  if (!file) return;
  SelectionText in(file.get());
  int key = 0, value = 0;
  if (in.Dec(&key) && in.Dec(&value) && read_instances(in, c)) {
    c.currentKey = key;
    c.choiceValue = value;
  }
}

bool choose_application(OutputControl& c) {
  for (const OutputApplication& a : c.applications)
    if (a.key == c.currentKey) {
      copy_text(c.title, a.name);
      c.currentApplication = &a;
      return true;
    }
  return false;
}

// --- definition files ----------------------------------------------------------------------

bool read_objects(SelectionText& in, const OutputControl& c, OutputResult& r, int objects,
                  int groups) {
  r.objects.resize(objects);
  for (OutputObjectDef& o : r.objects) {
    int instance_result = 0;
    if (!in.Int(&o.kind) || !in.Int(&o.key) || !in.Dec(&o.displayFlags) ||
        !in.Dec(&instance_result) || !in.Quoted(o.name, sizeof o.name) ||
        !in.Quoted(o.shortName, sizeof o.shortName))
      return false;
    int rest[1 + kOutputNodeIds];
    in.Rest_Of_Line(rest, 1 + kOutputNodeIds);
    o.mask = rest[0] ? rest[0] : 0xFFFF;
    std::copy(rest + 1, rest + 1 + kOutputNodeIds, o.nodeIds);
    o.instanceType = type_of_number(c, instance_result);
  }
  r.groups.resize(groups);
  for (OutputObjectGroup& g : r.groups) {
    int members = 0;
    if (!in.Int(&g.kind) || !in.Int(&g.key) || !count_in(in, &members, kMaxGroupMembers))
      return false;
    for (int m = 0; m < members; ++m) {
      int key = 0;
      if (!in.Int(&key)) return false;
      for (const OutputObjectDef& o : r.objects)
        if (o.key == key && o.kind == g.kind) g.members.push_back(&o);
    }
    if (g.members.empty()) g.kind = g.key = -1;
  }
  return true;
}

// Steps up to the redirects; the node block follows separately.
bool read_definition(SelectionText& in, OutputSelection& s) {
  if (!in.Quoted(s.title, sizeof s.title) || !in.Quoted(s.subtitle, sizeof s.subtitle)) return false;
  int count = 0;
  if (!count_in(in, &count, kMaxResults)) return false;
  struct Counts {
    int objects, groups;
  };
  std::vector<Counts> counts(count);
  for (int i = 0; i < count; ++i) {
    auto r = std::make_unique<OutputResult>();
    if (!in.Int(&r->kind) || !in.Int(&r->number) || !in.Dec(&r->displayFlags) ||
        !count_in(in, &counts[i].objects, kMaxObjects) ||
        !count_in(in, &counts[i].groups, kMaxGroups) || !in.Quoted(r->name, sizeof r->name) ||
        !in.Quoted(r->text, sizeof r->text))
      return false;
    s.results.push_back(std::move(r));
  }
  for (auto& r : s.results)
    if (r->kind > kGroupingKind) {
      auto node = std::make_unique<OutputNode>();
      node->result = r.get();
      node->parent = nullptr;
      copy_text(node->name, r->text);
      node->kind = r->kind;
      node->serial = -1;
      node->id = r->number | kGroupingNodeBit;
      node->displayFlags = r->displayFlags;
      node->mode = -1;
      node->mask = 0xFFFF;
      node->nodeId = 0;
      s.nodes.push_back(std::move(node));
    }
  for (int i = 0; i < count; ++i)
    if (!read_objects(in, *s.control, *s.results[i], counts[i].objects, counts[i].groups))
      return false;
  int redirects = 0;
  if (!count_in(in, &redirects, kMaxRedirects)) return false;
  s.redirects.resize(redirects);
  for (OutputRedirect& d : s.redirects) {
    int ignored = 0;
    if (!in.Dec(&ignored) || !in.Int(&d.fromResult) || !in.Int(&d.fromId) ||
        !in.Int(&d.toResult) || !in.Int(&d.toId) || !in.Dec(&d.pathLength) ||
        d.pathLength > kOutputPathMax)
      return false;
    std::fill(std::begin(d.path), std::end(d.path), 0);
    if (d.pathLength > 0) in.Rest_Of_Line(d.path, d.pathLength);
  }
  return true;
}

int next_serial(const OutputSelection& s, const OutputResult* result) {
  int largest = 0;
  if (result)
    for (const auto& n : s.nodes)
      if (n->result && n->result->number == result->number) largest = std::max(largest, n->serial);
  return largest + 1;
}

bool read_node_block(SelectionText& in, OutputSelection& s, OutputNode* parent, int depth);

bool read_node(SelectionText& in, OutputSelection& s, OutputNode* parent, bool tree, int depth) {
  auto node = std::make_unique<OutputNode>();
  int result_number = 0;
  if (!in.Int(&node->kind) || !in.Int(&node->id) || !in.Dec(&node->displayFlags) ||
      !in.Dec(&result_number) || !in.Dec(&node->serial) || !in.Quoted(node->name, sizeof node->name))
    return false;
  int rest[2];
  in.Rest_Of_Line(rest, 2);
  node->parent = parent;
  node->mask = rest[0] ? rest[0] : 0xFFFF;
  node->nodeId = rest[1];
  node->mode = -1;
  node->result = Output_Result_Of_Number(s, result_number);
  if (tree) {
    if (node->id == kSerialFromNodes) node->id = node->serial;
    node->id |= kTreeNodeBit;
    node->displayFlags = std::max(node->displayFlags, 0);
    if (node->result) ++node->result->treeNodeCount;
  } else {
    if (node->serial == kSerialFromNodes) node->serial = next_serial(s, node->result);
    if (node->id == kSerialFromNodes) node->id = node->serial;
    if (node->displayFlags < 0) node->displayFlags = 1;
  }
  OutputNode* added = node.get();
  s.nodes.push_back(std::move(node));
  return !tree || read_node_block(in, s, added, depth + 1);
}

// A block of tree nodes (each followed by the block of its children) and plain nodes.
bool read_node_block(SelectionText& in, OutputSelection& s, OutputNode* parent, int depth) {
  if (depth > kMaxTreeDepth) return false;
  int plain = 0, tree[1];
  if (!count_in(in, &plain, kMaxNodesPerBlock)) return false;
  in.Rest_Of_Line(tree, 1);
  if (tree[0] < 0 || tree[0] > kMaxNodesPerBlock) return false;
  for (int i = 0; i < tree[0]; ++i)
    if (!read_node(in, s, parent, true, depth)) return false;
  for (int i = 0; i < plain; ++i)
    if (!read_node(in, s, parent, false, depth)) return false;
  return true;
}

// The screen shows the positive-serial print nodes of one print result once under each
// screen result 10 to 13.
void mirror_print_nodes(const OutputSelection& print, OutputSelection& screen, int key) {
  const int source = (key == 1 || key == 1001) ? 2 : (key == 2 || key == 1002) ? 3 : 0;
  if (source == 0) return;
  for (std::size_t i = 0; i < print.nodes.size(); ++i) {
    const OutputNode& from = *print.nodes[i];
    if (!from.result || from.result->number != source || from.serial <= 0) continue;
    for (int number = 10; number <= 13; ++number) {
      OutputResult* result = Output_Result_Of_Number(screen, number);
      if (!result) continue;
      auto copy = std::make_unique<OutputNode>();
      copy->result = result;
      copy->parent = nullptr;
      copy_text(copy->name, from.name);
      copy->kind = from.kind;
      copy->serial = from.serial;
      copy->id = from.id;
      copy->displayFlags = from.displayFlags;
      copy->mode = -1;
      copy->mask = 0xFFFF;
      copy->nodeId = 0;
      screen.nodes.push_back(std::move(copy));
    }
  }
}

struct SelectionTexts {
  const char* missing;
  const char* unopened;
  const char* unreadable;
};

constexpr SelectionTexts kPrintTexts = {"Steuerdatei (Druckausgabe)\nnicht vorhanden !!!",
                                        "Fehler beim Eroeffnen\nder Steuerdatei (Druckausgabe).",
                                        "Fehler beim Lesen\nder Eingabedaten (Druckausgabe)."};
constexpr SelectionTexts kScreenTexts = {
    "Steuerdatei (Bildschirmausgabe)\nnicht vorhanden !!!",
    "Fehler beim Eroeffnen\nder Steuerdatei (Bildschirmausgabe).",
    "Fehler beim Lesen\nder Eingabedaten (Bildschirmausgabe)."};

// Loads one selection; false (with its message) when the loading stops here.
bool load_selection(int screen) {
  Selections& h = held();
  const SelectionTexts& texts = screen ? kScreenTexts : kPrintTexts;
  const std::string name = screen ? screenDefinitionFile() : printDefinitionFile();
  // Without its print selection the document would lack every chapter it selects.
  const auto fail = [&](const char* text) {
    PrintMessage(text);
    if (!screen) Note_Print_Gap(name);
    return false;
  };
  const std::string path = Installed_Output_File(name.c_str(), kOutputFileNameSize);
  if (path.empty()) return fail(texts.missing);
  OutputFile file(std::fopen(path.c_str(), "r"));
  if (!file) return fail(texts.unopened);
  auto s = std::make_unique<OutputSelection>();
  s->screen = screen;
  s->control = h.control.get();
  SelectionText in(file.get());
  bool ok = read_definition(in, *s);
  if (ok && screen) mirror_print_nodes(*h.print, *s, h.control->currentApplication->key);
  if (ok) {
    const char* additions = screen ? componentScreenAdditions() : componentPrintAdditions();
    if (OutputFile more{Open_Output_Component_File(additions, kOutputSuffixSize)}) {
      SelectionText added(more.get());
      read_node_block(added, *s, nullptr, 0);
    }
  }
  ok = ok && read_node_block(in, *s, nullptr, 0);
  if (!ok) return fail(texts.unreadable);
  (screen ? h.screen : h.print) = std::move(s);
  return true;
}

int load_all(const std::string& control_name) {
  Reset_Output_Selections();
  Selections& h = held();
  // Without the control there is no print selection either.
  const auto fail = [&](const char* text) {
    PrintMessage(text);
    Note_Print_Gap(control_name);
    return 0;
  };
  const std::string path = Installed_Output_File(control_name.c_str(), kComponentNameSize);
  if (path.empty()) return fail("Steuerdatei (Ausgabe)\nnicht vorhanden !!!");
  OutputFile file(std::fopen(path.c_str(), "r"));
  if (!file) return fail("Fehler beim Eroeffnen\nder Steuerdatei (Ausgabe).");
  h.control = std::make_unique<OutputControl>();
  OutputControl& c = *h.control;
  SelectionText in(file.get());
  bool ok = read_control_head(in, c);
  if (ok) read_choice_file(c);
  ok = ok && read_instances(in, c) && choose_application(c);
  file.reset();
  if (!ok) return fail("Fehler beim Lesen\nder Eingabedaten (Ausgabesteuerung).");
  if (!load_selection(0)) return 0;
  load_selection(1);
  return h.print != nullptr;
}

// Names of the program directory, formatted with the application number when no
// application is chosen.
using NameOf = const char* (*)(const OutputApplication&);

const char* program_file(NameOf field, const char* format) {
  static char buffer[kOutputFileNameSize];
  const OutputControl* c = held().control.get();
  if (c && c->currentApplication) return field(*c->currentApplication);
  const char* home = CurOb_Programpath();
  buffer[0] = '\0';
  if (home && *home) std::snprintf(buffer, sizeof buffer, format, CurOb_Application_Number());
  return buffer;
}

const char* component_suffix(NameOf field, const char* fallback) {
  const OutputControl* c = held().control.get();
  return c && c->currentApplication ? field(*c->currentApplication) : fallback;
}

}  // namespace

#define OUTPUT_FIELD(name) [](const OutputApplication& a) -> const char* { return a.name; }

const char* printDefinitionFile() {
  return program_file(OUTPUT_FIELD(printDefinitionFile), "L000%4.4d.PSL");
}
const char* screenDefinitionFile() {
  return program_file(OUTPUT_FIELD(screenDefinitionFile), "X000%4.4d.PSL");
}
const char* printDefaultSelectionFile() {
  return program_file(OUTPUT_FIELD(printDefaultSelectionFile), "S000%4.4d.PSL");
}
const char* screenDefaultSelectionFile() {
  return program_file(OUTPUT_FIELD(screenDefaultSelectionFile), "Y000%4.4d.PSL");
}
const char* componentPrintAdditions() {
  return component_suffix(OUTPUT_FIELD(componentPrintAdditions), "L000.PSL");
}
const char* componentScreenAdditions() {
  return component_suffix(OUTPUT_FIELD(componentScreenAdditions), "X000.PSL");
}
const char* componentPrintSelection() {
  return component_suffix(OUTPUT_FIELD(componentPrintSelection), "S000.PSL");
}
const char* componentScreenSelection() {
  return component_suffix(OUTPUT_FIELD(componentScreenSelection), "Y000.PSL");
}

#undef OUTPUT_FIELD

OutputResult* Output_Result_Of_Number(OutputSelection& selection, int number) {
  for (auto& r : selection.results)
    if (r->number == number) return r.get();
  return nullptr;
}

OutputControl* Output_Control() { return held().control.get(); }

OutputSelection* Output_Selection(int which) {
  return which > 0 ? held().screen.get() : held().print.get();
}

int Read_Output_Control_File() {
  char name[32];
  std::snprintf(name, sizeof name, "OBJS%4.4d.PSL", CurOb_Application_Number());
  return load_all(name);
}

int Read_Output_Control_File_Named(const char* name) {
  if (!name || !*name) return Read_Output_Control_File();
  return load_all(name);
}

void Build_Output_Selections() {
  const OutputControl* c = held().control.get();
  for (OutputSelection* s : {held().print.get(), held().screen.get()}) {
    if (!s || !c) continue;
    for (auto& node : s->nodes) {
      if (!node->result || node->result->objects.empty()) continue;
      node->objectStates.clear();
      for (const OutputObjectDef& def : node->result->objects) {
        OutputObjectState state{&def, {}, -1, propsOpsForKind(def.kind), nullptr};
        state.props = state.ops->defaults();
        for (const auto& instance : c->instances)
          if (instance->resultType == def.instanceType)
            state.instances.push_back({instance.get(), 1});
        node->objectStates.push_back(std::move(state));
      }
    }
  }
}

void Reset_Output_Selections() {
  Selections& h = held();
  Destroy_Result_Type_Trees(h.control.get());
  for (OutputSelection* s : {h.print.get(), h.screen.get()})
    if (s)
      for (auto& node : s->nodes)
        for (OutputObjectState& state : node->objectStates)
          if (state.ops) state.ops->release(state.props);
  h = Selections{};
}
