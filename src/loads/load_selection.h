// Actions and load cases in the selection lists of the window library's property sheets,
// and the colours of the two editor buttons of the check set-up.
//
// An entry shows, by flags, "id: name" (1 and 2), the id (1) or the name (2), else "?????";
// an imperfection shows its imperfection number as its id, the imperfection action only its
// name (with 2). A null slot shows "?????". Entries are cut to 29 characters. Flag 0x10000
// leaves the imperfection action (the imperfections) out, 0x20000 the other actions (load
// cases); the list-index conversions count positions under these two flags.
//
// Module state: the two sets of button colours, looked up once each; Reset_Load_Selection
// forgets them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "loads/load_model.h"

inline constexpr int kListId = 0x1;
inline constexpr int kListName = 0x2;
inline constexpr int kListNoImperfektionen = 0x10000;
inline constexpr int kListNoOthers = 0x20000;

// One entry as the fillers put it into a sheet list.
struct EwListRow {
  int colour;
  std::string text;
};

// Actions without load cases and null slots red, all others black.
std::vector<EwListRow> Einwirkung_List_Rows(const Einwirkungsgruppe* set, int flags);
// All black.
std::vector<EwListRow> Lastfall_List_Rows(const Einwirkung* action, int flags);

// Empty the sheet list and fill it with the rows above; the index of the selected record in
// the set's (the action's) list, 0 when it is not there.
int32_t Fill_Einwirkung_List(int list, const Einwirkungsgruppe* set, const Einwirkung* selected,
                             int flags);
int32_t Fill_Lastfall_List(int list, const Einwirkung* action, const Lastfall* selected, int flags);

// Position of a record among the entries shown under the flags (-1 when not shown), and the
// record at such a position (null outside).
int32_t Get_Einwirkung_List_Index(const Einwirkungsgruppe* set, const Einwirkung* action,
                                  int flags);
Einwirkung* Get_Einwirkung_By_List_Index(const Einwirkungsgruppe* set, int32_t index, int flags);
int32_t Get_Lastfall_List_Index(const Einwirkung* action, const Lastfall* lastfall, int flags);
Lastfall* Get_Lastfall_By_List_Index(const Einwirkung* action, int32_t index, int flags);

// Palette indices of the editor buttons: load structure (black, four shades, blue, white) and
// checks (black, five shades, red, green). The first call looks them up, later ones keep them.
inline constexpr int kEinwButtonColors = 7;
inline constexpr int kNchwButtonColors = 8;
extern int Einw_Button_Colors[kEinwButtonColors];
extern int Nchw_Button_Colors[kNchwButtonColors];
void Init_Einw_Button_Colors();
void Init_Nchw_Button_Colors();
void Reset_Load_Selection();
