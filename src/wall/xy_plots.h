// The wall's XY plots along the beam: the static descriptions of the plots that the result
// rows of the beam view name (plot format, curves with the beam view's value ids, curve
// formats and options), for the plots the wall writes so far.
//
// A quantity given by its minimum and maximum (the extreme-value results) is two curves of
// one groupId that share their range; every curve fills its format's minimum and maximum
// lines and its range shows the zero. The utilisations are one group on one axis from 0 to
// at least 1.
//
// Module state (xy_plots.cpp): the descriptions, static; this module never changes them.
#pragma once

#include "resultout/xy_plot_props.h"

// The plot of a row of the wall's result menus (menu and row counted from 1); none for a
// row without one.
XYPlotDescriptor* Wall_XY_Plot(int menu, int row);
