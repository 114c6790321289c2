// The wall's result lists: the eleven selection lists from which the engineer picks the
// results of the beam and of the supports, built once at start-up and kept for the run.
//
// Three groups of three lists (a short-name list, the beam results by id, the support
// results by id), then the short-name list and the id list of the wall's utilisation. Every
// list is named "TARNO", has no help key, shows 20 rows and puts its sheet at (100, 50);
// every row is shown, with flags 0 and id2 -1. The rows carry no result descriptor (data
// none). The menus the outputs of the beam view read are result_views.h's (Wall_Result_Menu),
// which hold these rows with their plot and table descriptions; nothing reads these lists.
//
// Module state (wall_state.result_lists, wall_state.h): the eleven lists.
#pragma once

#include "resultout/view_list.h"

inline constexpr int kWallResultLists = 11;

// Builds the lists anew.
void Define_Wall_Result_Lists();
// List 0 to 10 in the order above; none for another number.
ViewSelectionList* Wall_Result_List(int index);
// Empties the lists (tests).
void Reset_Wall_Result_Lists();
