// Table properties tied to a part of a result view: the updates that recompute the value
// range and the automatic grid spacing from the part's values, the value callbacks and the
// tree view of the selection list (see table_props.h). Owns no module state.
#include <algorithm>
#include <cmath>

#include "classlib/tool_error.h"
#include "feview/vertex2d.h"
#include "feview/vertex3d.h"
#include "geometry/geo_group.h"
#include "platform/winlib/numbers.h"
#include "resultout/table_props.h"
#include "resultout/view_list.h"
#include "resultout/view_tree.h"

Point* Standard_Node_Getter(Geometric* object) {
  if (auto* v = dynamic_cast<FEViewAreaVertex2D*>(object)) return v;
  if (auto* v = dynamic_cast<FEViewAreaVertex3D*>(object)) return v;
  return nullptr;
}

void OwnedViewTree::reset() { Delete_Selection_List_Tree(tree_); }

namespace {

struct RangeWalk {
  const TableProps* props;
  Box2D box;
};

bool unite_element(Geometric* element, void* data) {
  auto* walk = static_cast<RangeWalk*>(data);
  const TableProps& p = *walk->props;
  if (p.elementFilter && !p.elementFilter(element, p.callbackData)) return true;
  Box3D b;
  p.elementRange(&b, element, p.callbackData);
  if (!b.empty) walk->box.unite(Box2D{b.xmin, b.ymin, b.xmax, b.ymax, 0});
  return true;
}

// The x and y extent of the values of the group: through elementRange over every element
// when it is set, else the group's box over the children the filter accepts.
Box2D value_box(GeoGroup* group, const TableProps& p) {
  if (p.elementRange) {
    RangeWalk walk{&p, Box2D{}};
    group->visit(unite_element, &walk, true, false);
    return walk.box;
  }
  const Box3D b = group->boundingBoxSelected(p.elementFilter, nullptr, p.callbackData, true);
  if (b.empty) return Box2D{};
  return Box2D{b.xmin, b.ymin, b.xmax, b.ymax, 0};
}

}  // namespace

void TableProps::recompute() {
  if (!valuePart) return;
  const Box2D box = value_box(valuePart, *this);
  if (!(flags & kTableFixedSpacing)) {
    // A twentieth of the diagonal, made tidy.
    const double d = box.empty ? 0.0
                               : 0.05 * std::hypot(double(box.xmax) - box.xmin,
                                                   double(box.ymax) - box.ymin);
    const double s = calcNumberStep(0.0, d, 1);
    spacingX = spacingY = s > 0 ? static_cast<float>(s) : 1.0f;
  }
  if (!(flags & kTableFixedRange)) {
    if (box.empty) {
      range = Box2D{0, 0, 1, 1, 0};
    } else {
      // A margin of a ten-thousandth of the larger extent, at least 0.01, keeps values on
      // the border inside the range.
      const float g = std::max({0.0001f * (box.xmax - box.xmin), 0.0001f * (box.ymax - box.ymin),
                                0.01f});
      range = Box2D{box.xmin - g, box.ymin - g, box.xmax + g, box.ymax + g, 0};
      range.normalize();
      range.empty = 0;
    }
  }
}

void TableProps::zeroSpacingRule() {
  if (spacingX == 0) spacingX = 1.0f;
  if (spacingY == 0 && !(flags & kTableLineTable)) spacingY = 1.0f;
}

void TableProps::takeList(ViewSelectionList* list) {
  if (list != selectionList) tree_.reset();
  selectionList = list;
}

void TableProps::update(GeoGroup* part_, GeoGroup* subPart_) {
  if (!part_) raiseNullError("TableProps::update(...)");
  part = part_;
  subPart = subPart_ ? subPart_ : part_;
  valuePart = valueKind == 1 ? subPart : part;
  clearNew();
  if ((flags & (kTableFixedSpacing | kTableFixedRange)) !=
      (kTableFixedSpacing | kTableFixedRange))
    recompute();
  zeroSpacingRule();
}

void TableProps::updateWithList(GeoGroup* part_, ViewSelectionList* list, GeoGroup* subPart_) {
  takeList(list);
  update(part_, subPart_);
}

void TableProps::setSelectionList(ViewSelectionList* list) {
  takeList(list);
  clearNew();
  recompute();
  zeroSpacingRule();
}

uint32_t TableProps::refresh(bool force) {
  if (!valuePart || !selectionList) return flags;
  if (force || (flags & kTableNew)) clearNew();
  recompute();
  zeroSpacingRule();
  return flags;
}

void TableProps::recalculate() {
  recompute();
  zeroSpacingRule();
}

void TableProps::setValueCallbacks(NodeGetter node, TableGridGetter grid,
                                   TableGridRangeGetter gridRange, TableElementFilter filter,
                                   TableElementRange elementRange_, void* writerArg_,
                                   void* callbackData_) {
  nodeGetter = node ? node : Standard_Node_Getter;
  gridGetter = grid ? grid : Standard_Grid_Getter;
  gridRangeGetter = gridRange ? gridRange : Standard_Grid_Range_Getter;
  elementFilter = filter;
  elementRange = elementRange_;
  writerArg = writerArg_;
  callbackData = callbackData_;
}

ViewTree* TableProps::selectionTree() {
  if (!tree_.get() && selectionList)
    tree_.set(Selection_List_Tree(selectionList, kListShortNames | kListTexts));
  return tree_.get();
}

void TableProps::elementBox(Box3D* out, Geometric* element) const {
  if (!out) return;
  if (elementRange) elementRange(out, element, callbackData);
  else *out = element ? element->boundingBox() : Box3D{};
}
