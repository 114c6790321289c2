// What the output writers ask of the selections: whether an object is output, whether it
// applies to a node and to a view object, and the properties kind of an object.
//
// Owns the default properties kind: one shared constant instance, written as "0" and read
// back from one number. The other kinds are rows of kPropsKinds, added by the properties
// they belong to. No module state beyond those constants.
#include <array>
#include <utility>
#include <vector>

#include "resultout/contour_props.h"
#include "resultout/output_selection.h"
#include "resultout/selection_text.h"
#include "resultout/table_props.h"

namespace {

// The default kind's one instance: it holds nothing, and is never freed or changed.
const int kDefaultProps = 0;

void* default_props() { return const_cast<int*>(&kDefaultProps); }
void* default_release(void*) { return default_props(); }
void* default_read(std::FILE* file, void*) {
  int value = 0;
  return SelectionText(file).Int(&value) ? default_props() : nullptr;
}
int default_write(std::FILE* file, const void*) { return std::fputc('0', file) != EOF; }
void* default_copy(void*, const void*) { return default_props(); }
void default_reset(void*) {}

constexpr PropsOps kDefaultKind = {default_props, default_release, default_read, default_write,
                                   default_copy,  default_reset,   nullptr};

struct PropsKindRow {
  int kind;
  const PropsOps* ops;
};

constexpr int kSwitchLevelShift = 24;

int switch_level(const OutputObjectDef& def) { return (def.mask >> kSwitchLevelShift) & 0xF; }

}  // namespace

const PropsOps* propsOpsForKind(int kind) {
  // Kinds with properties of their own; every other kind takes kDefaultKind.
  static const std::array<PropsKindRow, 3> kPropsKinds{
      {{1, Table_Props_Ops()}, {2, Line_Table_Props_Ops()}, {30, Contour_Props_Ops()}}};
  for (const PropsKindRow& row : kPropsKinds)
    if (row.kind == kind) return row.ops;
  return &kDefaultKind;
}

bool Output_Object_Applies(const OutputObjectDef* object, const OutputNode* node) {
  if ((object->mask & node->mask) == 0) return false;
  if (object->nodeIds[0] == 0 || node->nodeId == 0) return true;
  bool listed = false;
  for (int id : object->nodeIds) listed = listed || id == node->nodeId;
  return (object->mask & kInvertNodeIdsBit) ? !listed : listed;
}

int Is_Output_Selected(int which, int key) {
  const OutputSelection* s = Output_Selection(which);
  if (!s) return 0;
  if (s->nodes.empty()) return 1;
  for (const auto& node : s->nodes) {
    // A switch gates the objects after it in its node, up to the next switch of its level or
    // a lower one; a switch itself lies under the last switch of a lower level, so two
    // switches of one level are independent. A switch of level 0 gates nothing.
    std::vector<std::pair<int, int>> gates;  // (level, gate) of the enclosing switches
    for (const OutputObjectState& state : node->objectStates) {
      const bool is_switch = state.def->kind < 0;
      const int level = is_switch ? switch_level(*state.def) : 16;
      while (!gates.empty() && gates.back().first >= level) gates.pop_back();
      const int gate = gates.empty() ? 1 : gates.back().second;
      if (state.def->key == key) return gate == 1 && state.state != 0;
      if (is_switch && level > 0) gates.emplace_back(level, gate == 1 && state.state != 0);
    }
  }
  return 1;
}

void Set_Output_Selected(int which, int key, int on) {
  OutputSelection* s = Output_Selection(which);
  if (!s) return;
  for (auto& node : s->nodes)
    for (OutputObjectState& state : node->objectStates)
      if (state.def->key == key) {
        state.state = on ? 1 : 0;
        return;
      }
}

int Is_Instance_Selected(int objectNumber, const OutputObjectState* objectState,
                         const std::function<bool(const OutputInstance&)>& match) {
  const OutputInstanceState* last_unnumbered = nullptr;
  for (const OutputInstanceState& is : objectState->instances) {
    if (match) {
      if (match(*is.instance)) return is.on != 0;
    } else if (objectNumber != 0) {
      if (is.instance->id2 == objectNumber) return is.on != 0;
    } else if (is.on != 0) {
      return 1;
    }
    if (is.instance->id2 == 0) last_unnumbered = &is;
  }
  return last_unnumbered ? last_unnumbered->on != 0 : 1;
}
