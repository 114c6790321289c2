// The exchange between the calculation side's current sets (Cur_Einwirkungsgruppe,
// Cur_Nachweisgruppe of the load model) and the two editors: the small services the wall
// program asks while it builds an excavation stage's check set.
//
// Every exchange goes through a temporary file of the tool layer (see EditorExchange in
// loads/editor_bridge.h), removed before the operation returns, failed or not; nothing is
// made beside the component.
//
// Module state (Checkgen_State.calc_exchange, checkgen_state.h): the application's error hook
// (none in this program), the check types already reported as unknown to the catalogue, the
// load-structure dialog, the wall's option words and whether the check editor's extra buttons were
// added; Reset_Calc_Exchange restores all of them.
#pragma once

#include <cstdio>
#include <vector>

struct Einwirkung;
struct Einwirkungsgruppe;
struct Lastfall;
struct Nachweisgruppe;
struct Nachweis;
struct Lastkollektiv;
struct LastkollektivGruppe;
struct Extremierung;
struct EinwArgs;

// Option bits of a load-structure edit request.
inline constexpr int kEwReqProgram = 0x1000;   // the separate editor program (never started)
inline constexpr int kEwReqModeWord = 0x20;    // mode_word is given
inline constexpr int kEwReqLastfTypes = 0x40;  // lastf_types is given
inline constexpr int kEwReqOrdnerKinds = 0x800;  // ordner_kinds is given
// Added to the wall's option word for its request, and to a request's flags for the editor.
inline constexpr int kEwReqWallBits = 0xA40;
inline constexpr int kEwArgsBits = 0x9E0;

// The calling record of Edit_Einwirkungen. einw and lastf (the calculation side's action
// and load case to show) come back as the ones to show after the edit.
struct EinwEditRequest {
  int flags = 0;
  int mode_word = 0;  // bit k allows superposition mode k
  Einwirkung* einw = nullptr;
  Lastfall* lastf = nullptr;
  std::vector<int> lastf_types;
  std::vector<int> ordner_kinds;
};

// The load-structure editor's dialog on the editor's lists: 1 when the user confirmed,
// 0 when cancelled; it leaves the shown action and load case in the arguments. Null restores
// the editor's own dialog (Edit_Einw); tests put a scripted one in its place.
using EinwDialog = int (*)(EinwArgs* args);
void Set_Einw_Dialog(EinwDialog dialog);
// The wall program's option word and fixed mode word (40 and 1) and the superposition mode
// (the load model's EwEdit_Variant).
void Set_EwEdit_Flags(int flags, int variant_fixed, int variant);

// Told the failing operation: 1 the load-structure edit, 2 the check edit, 3 the sync or
// the copy into the editors. Null: nobody is told.
void Set_Exchange_Error_Hook(void (*hook)(int code));
void Call_Exchange_Error_Hook(int code);

// Passes both current sets through the editors, has the generator make the collectives of
// every check and reads the check set back as the new Cur_Nachweisgruppe (the old one is
// freed). 1 on success. 0 (after the error hook with 3) when the exchange file cannot be
// made, a block cannot be written or read, the check editor reads no block (its catalogue
// missing: its own message tells why) or the set cannot be read back; Cur_Nachweisgruppe is
// then unchanged. Checks whose type the catalogue lacks are dropped by the editor: a box
// "Warnung" names their check-type ids, each id once per program run. The editors' lists
// stay filled (the generator and the tables use them).
int Sync_Nachweisgruppe_Via_Editor();
// The sync in the shape of the wall's hand-over of a stage's check set: the given sets are
// current for the time of the call and the previous current sets come back afterwards. The
// new set with its generated collectives is returned and the given one stays whole, for the
// caller to free; on failure (after the error hook with 3) the given set is returned.
Nachweisgruppe* Sync_Nachweisgruppe_Of(Nachweisgruppe* set, Einwirkungsgruppe* actions);
// The first part of the sync: both current sets into the editors' lists, without
// generation. 1, or 0 after the error hook with 3.
int Copy_Sets_To_Editor();

// Both current sets into the editors as Copy_Sets_To_Editor does (no error hook), then the
// check print list (nchw_print.h) into the file. 1 when the list was written without an
// error of the file; 0 without file or when the sets could not be passed.
int Print_Nachweise(std::FILE* file);

// The check set of an input file as the new Cur_Nachweisgruppe (the old one freed), then
// the sync; the catalogue's name goes to the check editor first. 0 when no set could be
// read (Cur_Nachweisgruppe is then null), else 1.
int Read_Current_Nachweisgruppe(std::FILE* file);
// The same, but the file's checks are appended to the current set when there is one.
int Read_Nachweisgruppe_Into_Current(std::FILE* file);

// A copy of the check set made through the check editor and bound to the actions: the sets
// go through the editors as in the sync (without generation) and the checks come back as
// a new set, which the caller owns; null on any failure. The current sets and the module
// hooks of the check model are as before. Registered as the check model's editor copy.
Nachweisgruppe* Copy_Nachweisgruppe_Via_Editor(Nachweisgruppe* set, Einwirkungsgruppe* actions);

// Opens the load-structure editor on Cur_Einwirkungsgruppe (with the request, or the
// editor's defaults without one) and, when the user confirms, brings the current set in
// line with the edited structure: records found again by identity keep what is attached to
// them. With a request the action and load case to show are chosen again afterwards; with
// a Cur_Nachweisgruppe the sync follows. The editor's lists are emptied in every case.
// 1 when the edited structure was read back (also when that read failed: then after the
// error hook with 1), 0 when cancelled or not started (after the error hook with 1); the
// separate editor program is never started.
int Edit_Einwirkungen(EinwEditRequest* request);
// With the wall program's request: no action shown, load-case types 1, 999, 2 and folder
// kinds 0, 999, 1, 2.
int Edit_Einwirkungen_Default();
int Edit_Einwirkungen_At_Einwirkung(Einwirkung* action);
int Edit_Einwirkungen_At_Lastfall(Lastfall* lastfall);
// With the wall program's request on the given action and load case (the load case's own
// action when only the load case is given); both come back as the ones to show. Afterwards
// the two sheet lists of the innermost sheet (-1: none) hold the current set's actions and
// the shown action's load cases ("id: name"), the positions of the shown ones are in
// einw_pos and lastf_pos (for the lists' bound choices) and both lists are active.
int Edit_Einwirkungen_For_Lists(int einw_list, int lastf_list, Einwirkung** action,
                                Lastfall** lastfall, int* einw_pos, int* lastf_pos);
// The editor arguments made from a request, as Edit_Einwirkungen hands them on.
EinwArgs Einw_Args_From_Request(const EinwEditRequest& request);

// Option bits of a check edit request (the others go on to the check editor's dialog).
inline constexpr int kNwReqDetailPoints = 0x08;  // extra button for detail check points
inline constexpr int kNwReqNadEc2 = 0x10;        // extra button for the annex selection (EC2)
inline constexpr int kNwReqNad = 0x20;           // the same while Nw_Annex_Hook is set
inline constexpr int kNwReqControlPoints = 0x40;  // the detail button names control points
inline constexpr int kNwReqProgram = 0x1000;     // the separate editor program (never started)
// Added to a request's option word for the check editor: a check's scopes stay as they are.
inline constexpr int kNwArgsBits = 0x80;
// The wall program's option word.
inline constexpr int kWallNwEditFlags = 132;

// The calling record of Edit_Nachweise. The check and the three records of a check (the
// calculation side's forms of an extremisation rule, a collective and a generation rule of
// the editor) name what the editor shows first; afterwards check is the check the editor
// left, found again by identity in the new set, and the three records are null (their set
// is freed). The filter limits the check types the editor offers (null: all).
struct NchwEditRequest {
  int options = 0;
  Nachweis* check = nullptr;
  Lastkollektiv* rule = nullptr;
  LastkollektivGruppe* collective = nullptr;
  Extremierung* generation = nullptr;
  int (*filter)(int type_id) = nullptr;
};

// Opens the check editor on both current sets (with the request, or the editor's defaults
// without one); when the user ends it with "Ende Nachweise", the checks come back as the new
// Cur_Nachweisgruppe (the old one freed). On the first call the extra buttons of the request's
// option bits are added to the editor: 0x10 the annex selection (EC2), else 0x20 the same
// while Nw_Annex_Hook is set, and 0x08 the detail check points (control points with 0x40).
// 1 when the checks came back; 0 when cancelled, and 0 after the error hook with 2 when the
// exchange failed or the separate editor program was asked for (it is never started).
int Edit_Nachweise(NchwEditRequest* request);
// With the wall program's request: option word 132, the check-type filter NwDef_Type_Filter,
// the given check, or the check of the given record, shown first.
int Edit_Nachweise_Default();
int Edit_Nachweise_At_Nachweis(Nachweis* check);
int Edit_Nachweise_At_Item(Lastkollektiv* rule);
int Edit_Nachweise_At_Item(LastkollektivGruppe* collective);
int Edit_Nachweise_At_Item(Extremierung* generation);

// The folder type of a load case: -1 without a folder; else the folder's bridge kind, plus
// 101 for a bridge-specific folder. The action is the load case's owner (not read).
int Get_Lastfall_Folder_Type(const Einwirkung* action, const Lastfall* lastfall);
// 1 when both flags are set; else asks whether to go on with an inadmissible load case:
// -1 for yes, 0 for no.
int Confirm_Invalid_Lastfall(int first, int second);
// The default check type's application hook: no bits.
int Default_Check_Type_Hook();
// The check block of Cur_Nachweisgruppe into the file; 0 without file.
int Write_Nachweisgruppe_If_File(std::FILE* file);

// Back to the start values (the tests reset this module singly); defined beside the record
// in checkgen_state.cpp.
void Reset_Calc_Exchange();
