#include "resultout/xy_plot_props.h"

#include "classlib/tool_error.h"
#include "geometry/geometric.h"
#include "resultout/view_list.h"
#include "resultout/view_tree.h"

namespace {

bool single_has_data(const Geometric* geometry, const XYPlotCurve* curve) {
  std::int32_t status = 0;
  geometry->valueRange(&status, curve->valueId, 0);
  return status == 1;
}

}  // namespace

bool curveHasData(const Geometric* geometry, const XYPlotCurve* curve) {
  if (!geometry || !curve) return false;
  if (!(curve->flags & kXYCurveGroup)) return single_has_data(geometry, curve);
  if (!curve->subCurves) return false;
  for (std::int32_t i = 0; i < curve->subCount; ++i)
    if (curve->subCurves[i] && single_has_data(geometry, curve->subCurves[i])) return true;
  return false;
}

int countDescriptorCurvesWithData(const Geometric* geometry, const XYPlotDescriptor* descriptor) {
  if (!geometry || !descriptor || !descriptor->curves) return 0;
  int n = 0;
  for (std::int32_t i = 0; i < descriptor->curveCount; ++i)
    if (curveHasData(geometry, descriptor->curves[i])) ++n;
  return n;
}

int countCurvesWithData(const Geometric* collection, const ViewSelectionListRow* resultRow) {
  if (!resultRow) return 0;
  return countDescriptorCurvesWithData(collection,
                                       static_cast<const XYPlotDescriptor*>(resultRow->data));
}

XYPlotProps::XYPlotProps(const XYPlotProps& other)
    : name(other.name), flags(other.flags), userValue(other.userValue),
      collection(other.collection), valueSource(other.valueSource), filter(other.filter),
      filterData(other.filterData) {}

XYPlotProps& XYPlotProps::operator=(const XYPlotProps& other) {
  if (this == &other) return *this;
  dropTree();
  name = other.name;
  flags = other.flags;
  userValue = other.userValue;
  collection = other.collection;
  valueSource = other.valueSource;
  filter = other.filter;
  filterData = other.filterData;
  return *this;
}

XYPlotProps::~XYPlotProps() { dropTree(); }

void XYPlotProps::init(const char* newName, int newFlags, int newUserValue) {
  dropTree();
  name = newName ? newName : "";
  flags = newFlags;
  userValue = newUserValue;
  collection = nullptr;
  valueSource = nullptr;
  filter = nullptr;
  filterData = nullptr;
}

void XYPlotProps::setName(const char* newName) { name = newName ? newName : ""; }

void XYPlotProps::update(Geometric* newCollection, ViewSelectionList* newSource) {
  if (!newCollection || !newSource) {
    raiseNullError("XYPlotProps::update(...)");
    return;
  }
  collection = newCollection;
  update(newSource);
}

void XYPlotProps::update(Geometric* newCollection) {
  if (!newCollection) {
    raiseNullError("XYPlotProps::update(...)");
    return;
  }
  collection = newCollection;
  clearFlag();
}

void XYPlotProps::update(ViewSelectionList* newSource) {
  if (!newSource) {
    raiseNullError("XYPlotProps::update(...)");
    return;
  }
  if (newSource != valueSource) dropTree();
  valueSource = newSource;
  clearFlag();
}

void XYPlotProps::refresh(bool force) {
  if (!collection || !valueSource) return;
  if (force || (flags & kXYPlotPropsPending)) clearFlag();
}

int XYPlotProps::applyFilter(int argument) const {
  return filter ? filter(argument, filterData) : 1;
}

ViewTree* XYPlotProps::selectionTree() {
  if (!valueSource) return nullptr;
  if (!tree_) tree_ = Selection_List_Tree(valueSource, kListShortNames | kListTexts);
  return tree_;
}

void XYPlotProps::dropTree() { Delete_Selection_List_Tree(tree_); }

void XYPlot_Module_Open() {}
void XYPlot_Module_Close() {}
int XYPlot_Module_State() { return 0; }
