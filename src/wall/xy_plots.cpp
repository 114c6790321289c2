// The wall's XY plots (see xy_plots.h): one table row per plot, the curves beside it.
#include "wall/xy_plots.h"

#include <cstdint>

namespace {

// Fills the minimum and maximum lines; the axis shows 0.
constexpr std::uint32_t kExtremes = kXYCurveFillMin | kXYCurveFillMax | kXYCurveWithZero;
// One of the two curves of a quantity's minimum and maximum: they share one range.
constexpr std::uint32_t kPair = kExtremes | kXYCurveSharedRange;

constexpr XYPlotCurve curve(std::int32_t id, const char* format, std::uint32_t flags,
                            std::int32_t group) {
  return {.valueId = id, .formatName = format, .flags = flags, .groupId = group};
}

// 7/1 "Deformationen Spundwand": w and phi of the beam axis, minimum and maximum.
XYPlotCurve deform[] = {
    curve(2006, "XY_BEAM_FRM_XgUY", kPair, 1), curve(2024, "XY_BEAM_FRM_XgUY", kPair, 1),
    curve(2008, "XY_BEAM_FRM_XgVX", kPair, 2), curve(2026, "XY_BEAM_FRM_XgVX", kPair, 2)};
XYPlotCurve* deform_list[] = {&deform[0], &deform[1], &deform[2], &deform[3]};
// 7/3 "Schnittgrößen Spundwand": M, V and N of the beam axis.
XYPlotCurve forces[] = {
    curve(2011, "XY_BEAM_FRM_XgMX", kPair, 1), curve(2029, "XY_BEAM_FRM_XgMX", kPair, 1),
    curve(2009, "XY_BEAM_FRM_XgQZ", kPair, 2), curve(2027, "XY_BEAM_FRM_XgQZ", kPair, 2),
    curve(2010, "XY_BEAM_FRM_XgQY", kPair, 3), curve(2028, "XY_BEAM_FRM_XgQY", kPair, 3)};
XYPlotCurve* forces_list[] = {&forces[0], &forces[1], &forces[2],
                              &forces[3], &forces[4], &forces[5]};
// 7/6 "Erddruck": the resulting earth-pressure loads of the collected rows, horizontal
// (active minus passive) and vertical; neither is a passive pressure.
XYPlotCurve earth[] = {
    curve(2016, "XY_BEAM_FRM_XeQZ", kPair, 1), curve(2034, "XY_BEAM_FRM_XeQZ", kPair, 1),
    curve(2015, "XY_BEAM_FRM_XeQX", kPair, 2), curve(2033, "XY_BEAM_FRM_XeQX", kPair, 2)};
XYPlotCurve* earth_list[] = {&earth[0], &earth[1], &earth[2], &earth[3]};
// 7/7 "Stahlnachweisergebnisse": sigma minimum and maximum, tau, sigma v.
XYPlotCurve steel[] = {
    curve(2036, "XY_BEAM_FRM_SX", kPair, 1), curve(2037, "XY_BEAM_FRM_SX", kPair, 1),
    curve(2039, "XY_BEAM_FRM_TAU", kExtremes, 2), curve(2040, "XY_BEAM_FRM_SV", kExtremes, 3)};
XYPlotCurve* steel_list[] = {&steel[0], &steel[1], &steel[2], &steel[3]};
// 10/1 "Ausnutzungen": the four utilisations on one axis from 0 to at least 1.
constexpr std::uint32_t kUtilisation = kXYCurveFillMin | kXYCurveFillMax;
XYPlotCurve utilisation[] = {
    curve(2000, "XY_BEAM_FRM_U", kUtilisation, 0), curve(2001, "XY_BEAM_FRM_U", kUtilisation, 0),
    curve(2002, "XY_BEAM_FRM_U", kUtilisation, 0), curve(2003, "XY_BEAM_FRM_U", kUtilisation, 0)};
XYPlotCurve* utilisation_curves[] = {&utilisation[0], &utilisation[1], &utilisation[2],
                                     &utilisation[3]};
XYPlotCurve utilisation_group = {.flags = kXYCurveGroup | kXYCurveWithZero | kXYCurveUpper,
                                 .upper = 1.0f,
                                 .subCurves = utilisation_curves,
                                 .subCount = 4};
XYPlotCurve* utilisation_list[] = {&utilisation_group};

template <std::size_t N>
constexpr XYPlotDescriptor plot(const char* format, XYPlotCurve* (&curves)[N]) {
  return {.formatName = format, .curves = curves, .curveCount = static_cast<std::int32_t>(N)};
}

struct PlotRow {
  int menu, row;
  XYPlotDescriptor plot;
};

PlotRow plots[] = {
    {7, 1, plot("XY_BEAM_XgDeform", deform_list)},
    {7, 3, plot("XY_BEAM_XgSchni", forces_list)},
    {7, 6, plot("XY_BEAM_XEA", earth_list)},
    {7, 7, plot("XY_BEAM_STAHL_RESULT", steel_list)},
    {10, 1, plot("XY_BEAM_UALL", utilisation_list)},
};

}  // namespace

XYPlotDescriptor* Wall_XY_Plot(int menu, int row) {
  for (PlotRow& p : plots)
    if (p.menu == menu && p.row == row) return &p.plot;
  return nullptr;
}
