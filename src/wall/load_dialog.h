// The sheet "Belastung" behind the main sheet's button "Belastungen": the area loads and the
// line loads of all load cases in two tables, one per tab ("Flächenlasten", "Linienlasten"),
// and the option sheet "Optionen" of an area load (depth, block width, horizontal load,
// earth-pressure shape, layer treatment).
//
// The loads are load records of kinds 0 (area load) and 1 (line load) attached to the load
// cases (check_defs.h). The sheet works on rows of its own; each row carries a copy of its
// record, so the values the sheet does not show stay with their load when rows are deleted,
// inserted or duplicated (a new row brings those of a new record). Nothing reaches the load
// structure before the user confirms.
//
// Module state: where the sheet and the option sheet were left (both are centred on their
// first opening) and the tab chosen last. Reset_Load_Dialog forgets it.
#pragma once

struct ComponentData;

// 1 when confirmed: every area-load and line-load record is replaced by the rows, each on
// its row's load case. 0 when cancelled: nothing changed; also 0, without the sheet, while
// the load structure holds no load case.
int Edit_Belastungen(ComponentData* component);

void Reset_Load_Dialog();
