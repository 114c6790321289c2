// XY plots along a chain of line pieces (for the wall: its beam): the plot descriptor that a
// result row carries, the settings record of a plot, and the count of the descriptor's
// curves that have values on a geometry. The writer of the print-list block asks that count
// before it writes a plot.
//
// An XY-plot result row carries its descriptor in the row's `data`.
#pragma once

#include <cstdint>
#include <string>

class Geometric;
struct ViewSelectionList;
struct ViewSelectionListRow;
struct ViewTree;

// Bits of XYPlotCurve::flags.
inline constexpr std::uint32_t kXYCurveFillMin = 0x1;       // locator 0: the minimum
inline constexpr std::uint32_t kXYCurveFillMax = 0x2;       // locator 1: the maximum
inline constexpr std::uint32_t kXYCurveFillIntegral = 0x4;  // locator 3: the integral
inline constexpr std::uint32_t kXYCurveFillMean = 0x8;      // locator 2: the mean
inline constexpr std::uint32_t kXYCurveStyle20 = 0x20;
inline constexpr std::uint32_t kXYCurveStyle40 = 0x40;
inline constexpr std::uint32_t kXYCurveFromZero = 0x800;        // (0, largest magnitude)
inline constexpr std::uint32_t kXYCurveNegated = 0x1000;        // (-largest magnitude, -0)
inline constexpr std::uint32_t kXYCurveStyle10000 = 0x10000;
inline constexpr std::uint32_t kXYCurveStyle20000 = 0x20000;
inline constexpr std::uint32_t kXYCurveWithZero = 0x40000;      // the range includes 0
inline constexpr std::uint32_t kXYCurveSymmetric = 0x80000;     // symmetric about 0
inline constexpr std::uint32_t kXYCurveLower = 0x100000;        // down at least to `lower`
inline constexpr std::uint32_t kXYCurveUpper = 0x200000;        // up at least to `upper`
inline constexpr std::uint32_t kXYCurveStyle400000 = 0x400000;
inline constexpr std::uint32_t kXYCurveSharedRange = 0x800000;  // union over the groupId
inline constexpr std::uint32_t kXYCurveSharedSpan = 0x1000000;  // one width over the groupId
inline constexpr std::uint32_t kXYCurveGroup = 0x40000000;      // subCurves on one axis

// One curve, or a group of curves drawn on one axis.
struct XYPlotCurve {
  std::int32_t valueId = 0;            // the value set asked of the view object
  const char* formatName = nullptr;    // the curve's table format
  std::uint32_t flags = 0;
  float lower = 0, upper = 0;          // fixed range bounds
  XYPlotCurve* const* subCurves = nullptr;  // entries may be null
  std::int32_t subCount = 0;
  std::int32_t groupId = 0;            // curves that share a scale
};

struct XYPlotDescriptor {
  const char* formatName = nullptr;    // the plot's table format; may be null or unregistered
  XYPlotCurve* const* curves = nullptr;  // entries may be null
  std::int32_t curveCount = 0;
  std::uint32_t plotFlags = 0;         // written unchanged
};

// Whether the curve has values on the geometry: the geometry's value range of its value id
// answers status 1; a group when one of its sub-curves has. False for a null geometry or curve.
bool curveHasData(const Geometric* geometry, const XYPlotCurve* curve);
// How many curves of the descriptor have values on the geometry (null entries count nothing);
// 0 for a null geometry or descriptor.
int countDescriptorCurvesWithData(const Geometric* geometry, const XYPlotDescriptor* descriptor);
// The same for the descriptor of a result row; 0 for a null row or a row without one.
int countCurvesWithData(const Geometric* collection, const ViewSelectionListRow* resultRow);

// Bit of XYPlotProps::flags that every change of collection or value source clears.
inline constexpr int kXYPlotPropsPending = 0x1;

using XYPlotFilter = int (*)(int argument, void* data);

// The settings of an XY plot. The collection and the value source are the caller's; the
// selection tree is built on demand and owned.
struct XYPlotProps {
  std::string name;
  int flags = 0;
  int userValue = 0;
  Geometric* collection = nullptr;
  ViewSelectionList* valueSource = nullptr;
  XYPlotFilter filter = nullptr;
  void* filterData = nullptr;

  XYPlotProps() = default;
  XYPlotProps(const char* name, int flags, int userValue) { init(name, flags, userValue); }
  // Copies every setting but the selection tree, which the copy builds anew.
  XYPlotProps(const XYPlotProps& other);
  XYPlotProps& operator=(const XYPlotProps& other);
  ~XYPlotProps();

  void init(const char* name, int flags, int userValue);
  void setName(const char* name);
  // A null argument is the class library's null-pointer error. A new value source drops
  // the selection tree.
  void update(Geometric* collection, ViewSelectionList* valueSource);
  void update(Geometric* collection);
  void update(ViewSelectionList* valueSource);
  // With a collection and a value source: clears the pending bit (when forced or set).
  void refresh(bool force);
  void clearFlag() { flags &= ~kXYPlotPropsPending; }
  // The filter's answer for the argument; 1 without a filter.
  int applyFilter(int argument) const;
  // The tree of the value source (short names and texts), built on first use; none
  // without a value source.
  ViewTree* selectionTree();

 private:
  ViewTree* tree_ = nullptr;
  void dropTree();
};

// Module hooks that nothing calls: two do nothing, one answers 0.
void XYPlot_Module_Open();
void XYPlot_Module_Close();
int XYPlot_Module_State();
