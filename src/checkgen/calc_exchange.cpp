// The small services of the exchange with the calculation side (see calc_exchange.h).
#include "checkgen/calc_exchange.h"

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "base/component_files.h"
#include "annex/nad_selection.h"
#include "checkgen/checkgen_state.h"
#include "checkgen/nachweis_reader.h"
#include "checkgen/nchw_block.h"
#include "checkgen/nchw_dialog.h"
#include "checkgen/nchw_print.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nw_katalog.h"
#include "loadeditor/einw_block.h"
#include "loadeditor/einw_dialog.h"
#include "loadeditor/einw_model.h"
#include "loads/check_file.h"
#include "loads/check_model.h"
#include "loads/editor_bridge.h"
#include "loads/einwirk_block.h"
#include "loads/load_model.h"
#include "loads/load_selection.h"
#include "loads/nachweise_block.h"
#include "platform/text/cp850.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"

namespace {

// A folder of this type word is bridge-specific: its value is the bridge kind.
constexpr int32_t kBridgeFolderType = 1000;
constexpr int kBridgeFolderOffset = 101;

// The name the exchange file had beside the component; built so that a component whose
// name does not fit fails as before, though the exchange itself uses a private temporary file.
constexpr const char* kExchangeSuffix = "JOVK.TMP";
// Size of the whole buffer handed to Make_Component_Filename as its limit.
constexpr int kExchangeNameSize = 261;
constexpr int kSyncError = 3;

constexpr int kEditError = 1;
// These lists stand in when a request does not carry the matching "given" bit, and they also fill
// the wall's own request.
const std::vector<int> kDefaultLastfTypes = {1, 999, 2};
const std::vector<int> kDefaultOrdnerKinds = {0, 999, 1, 2};

constexpr int kNchwEditError = 2;

// This and the next references alias fields of Checkgen_State, so an assignment here changes the
// state record itself and a reset there is seen here at once.
void (*&error_hook)(int code) = Checkgen_State.calc_exchange.error_hook;
bool& extra_buttons_added = Checkgen_State.calc_exchange.extra_buttons_added;
std::set<int>& reported_types = Checkgen_State.calc_exchange.reported_types;
int& ew_edit_flags = Checkgen_State.calc_exchange.ew_edit_flags;
int& ew_edit_variant_fixed = Checkgen_State.calc_exchange.ew_edit_variant_fixed;

// Called without a null test in Edit_Einwirkungen, so it must always hold a function;
// Set_Einw_Dialog turns null into Edit_Einw for that reason.
EinwDialog& einw_dialog = Checkgen_State.calc_exchange.einw_dialog;

// Empties the load-structure editor's lists, then reports code 1. It returns 0 so that each exit
// of Edit_Einwirkungen can return it directly.
int edit_failed() {
  Free_All_Einw();
  Call_Exchange_Error_Hook(kEditError);
  return 0;
}

// Scans in list order and skips actions without load cases; null when none has one.
Einwirkung* first_action_with_lastfall() {
  for (int32_t i = 0; i < Count_Einwirkung(Cur_Einwirkungsgruppe); ++i) {
    Einwirkung* action = Get_Einwirkung(Cur_Einwirkungsgruppe, i);
    if (action != nullptr && Get_Lastfall(action, 0) != nullptr) return action;
  }
  return nullptr;
}

// The action and load case to show in the merged set: the load case by identity, else the
// action by identity with its first load case, else the first action with load cases.
void choose_shown(EinwEditRequest* request, int lastf_id, int einw_id) {
  // Both fields are chosen anew from ids, because the pointers taken before the merge need not
  // match the records of the merged set.
  request->einw = nullptr;
  request->lastf = Find_Lastfall(Cur_Einwirkungsgruppe, lastf_id);
  if (request->lastf != nullptr) {
    // The owner of the load case wins over einw_id, so the pair shown belongs together even if the
    // load case now sits under another action.
    request->einw = request->lastf->owner;
    return;
  }
  Einwirkung* action = Find_Einwirkung(Cur_Einwirkungsgruppe, einw_id);
  // An action that was found but has no load case is passed over too, so request->einw is only set
  // together with a load case. If no action has one, both fields end null.
  if (action == nullptr || Get_Lastfall(action, 0) == nullptr) action = first_action_with_lastfall();
  request->einw = action;
  request->lastf = action != nullptr ? Get_Lastfall(action, 0) : nullptr;
}

// Only whether the name can be built matters; the name itself is thrown away.
bool component_name_fits() {
  char name[kExchangeNameSize];
  return Make_Component_Filename(name, kExchangeSuffix, kExchangeNameSize) != nullptr;
}

// The check types of the current set that the editor's catalogue lacks (the editor dropped
// those checks while reading), each once per program run.
void warn_dropped_checks() {
  std::vector<int> ids;
  // The null test sits in the loop condition, so without a check set nothing is visited and no box
  // appears.
  for (int32_t i = 0; Cur_Nachweisgruppe != nullptr && i < Count_Nachweis(Cur_Nachweisgruppe);
       ++i) {
    const Nachweis* check = Get_Nachweis(Cur_Nachweisgruppe, i);
    if (check == nullptr || Find_NchwTyp(check->check_type) != nullptr) continue;
    // insert().second is true only for an id not yet in the set. Two checks of one unknown type
    // give one entry, and a later exchange with the same type stays silent.
    if (reported_types.insert(check->check_type).second) ids.push_back(check->check_type);
  }
  if (ids.empty()) return;
  std::string list;
  for (int id : ids) list += (list.empty() ? "" : ", ") + std::to_string(id);
  Init_Message();
  Set_Message_Title("Warnung");
  Fill_Message("Der Nachweiskatalog kennt nicht jede Nachweisart;");
  Fill_Message("Nachweise dieser Arten werden nicht geführt:"_cp);
  Fill_Message(("Nachweisart " + list).c_str());
  Draw_Message();
}

// Steps up to the check editor's lists; the file stays for the caller.
bool fill_editors(EditorExchange& exchange, bool generate) {
  // The steps run in this order and stop at the first failure. No error hook is called here, since
  // the callers report different codes or none.
  if (!component_name_fits() || !exchange.make()) return false;
  if (!Fill_Editors_From_Current_Sets(exchange, generate)) return false;
  // Comes after the fill has succeeded, so a failed exchange neither shows the box nor marks types
  // as reported.
  warn_dropped_checks();
  return true;
}

int failed() {
  Call_Exchange_Error_Hook(kSyncError);
  return 0;
}

}  // namespace

// The current sets go into the editors with generation on, then the editor's checks are written to
// the same exchange file and read back as the current set. Every failure leaves through failed(),
// and the replacement happens only in the last read.
int Sync_Nachweisgruppe_Via_Editor() {
  EditorExchange exchange;
  if (!fill_editors(exchange, true)) return failed();
  // Mode "w" starts the file empty, so the editor's block replaces the one that filled the
  // editors.
  std::FILE* file = exchange.open("w");
  if (file == nullptr) return failed();
  Write_Nchw_2003(file);
  // Must be tested before the file is opened again for reading, as the error mark belongs to this
  // stream.
  if (std::ferror(file)) return failed();
  file = exchange.open("r");
  if (file == nullptr || !Read_Nachweisgruppe_2003(file)) return failed();
  return 1;
}

void Set_Einw_Dialog(EinwDialog dialog) {
  einw_dialog = dialog != nullptr ? dialog : Edit_Einw;
}

// Both mode values are kept; wall_request picks one by the kEwReqModeWord bit of the flags. With
// flags 40 (0x28) that bit is set, so variant_fixed is used.
void Set_EwEdit_Flags(int flags, int variant_fixed, int variant) {
  ew_edit_flags = flags;
  ew_edit_variant_fixed = variant_fixed;
  EwEdit_Variant = variant;
}

EinwArgs Einw_Args_From_Request(const EinwEditRequest& request) {
  EinwArgs args;
  args.flags = request.flags | kEwArgsBits;
  // -1 stands for "no record". The current and given ids start out equal; after the dialog,
  // Edit_Einwirkungen reads both back.
  args.cur_einw = args.given_einw = request.einw != nullptr ? request.einw->head.id : -1;
  args.cur_lastf = args.given_lastf = request.lastf != nullptr ? request.lastf->head.id : -1;
  args.cur_imperf = args.given_imperf = -1;
  // Without the bit the mode list stays as EinwArgs starts it. Bits 0 to 4 are tested: mode word 5
  // (binary 101) adds modes 0 and 2, and higher bits are ignored.
  if (request.flags & kEwReqModeWord)
    for (int k = 0; k <= 4; ++k)
      if (request.mode_word & (1 << k)) args.modes.push_back(k);
  // The request's own lists count only when their bit is set; a filled list without the bit is
  // ignored.
  args.lastf_types = (request.flags & kEwReqLastfTypes) ? request.lastf_types : kDefaultLastfTypes;
  args.ordner_kinds =
      (request.flags & kEwReqOrdnerKinds) ? request.ordner_kinds : kDefaultOrdnerKinds;
  return args;
}

// The current structure travels through the file into the editor, the dialog changes the editor's
// lists, and the result travels back to be merged. Up to the merge, any failure or a cancel leaves
// by edit_failed(); from there on the steps run to the end so that the lists are emptied once.
int Edit_Einwirkungen(EinwEditRequest* request) {
  EditorExchange exchange;
  std::FILE* file = nullptr;
  // Mode "w+" lets one stream be written and then read again after the rewind.
  if (!component_name_fits() || !exchange.make() || (file = exchange.open("w+")) == nullptr)
    return edit_failed();
  // The separate editor program is not started: the edit ends as when none is installed.
  if (request != nullptr && (request->flags & kEwReqProgram)) return edit_failed();
  if (!Write_Einwirkungsgruppe_2003(file)) return edit_failed();
  EinwArgs args;
  // The ids are taken here, before the merge, while the request's pointers still refer to the
  // current records.
  if (request != nullptr) args = Einw_Args_From_Request(*request);
  // C requires a repositioning call between writing and reading on one stream; it also puts the
  // reader at the start of the block.
  std::rewind(file);
  Read_Einw_2003(file);
  // Cancelling takes the same exit as a failure, so nothing is written back and the current set
  // stays as it was.
  if (!einw_dialog(request != nullptr ? &args : nullptr)) return edit_failed();
  if ((file = exchange.open("w")) == nullptr) return edit_failed();
  Write_Einw_2003(file);
  if ((file = exchange.open("r")) == nullptr) return edit_failed();
  const int merged = Read_Einwirkungsgruppe_2003(file);
  // Closed before the sync below, which makes an exchange of its own.
  exchange.close();
  // An id of 0 or more in the given field wins, otherwise the current one is used: given -1 and
  // current 7 looks up load case 7.
  if (merged && request != nullptr)
    choose_shown(request, args.given_lastf >= 0 ? args.given_lastf : args.cur_lastf,
                 args.given_einw >= 0 ? args.given_einw : args.cur_einw);
  // Checks refer to the load structure, so they are passed through again after the edit. The
  // outcome does not alter the return value; a failed sync reports code 3 itself.
  if (Cur_Nachweisgruppe != nullptr) Sync_Nachweisgruppe_Via_Editor();
  Free_All_Einw();
  if (!merged) Call_Exchange_Error_Hook(kEditError);
  return 1;
}

namespace {

// kEwReqWallBits (0xA40) includes the bits for both type lists, so the lists set here take effect.
// The mode word is the fixed one if its bit is set, otherwise the current EwEdit_Variant.
EinwEditRequest wall_request() {
  EinwEditRequest request;
  request.flags = ew_edit_flags | kEwReqWallBits;
  request.mode_word = (request.flags & kEwReqModeWord) ? ew_edit_variant_fixed : EwEdit_Variant;
  request.lastf_types = kDefaultLastfTypes;
  request.ordner_kinds = kDefaultOrdnerKinds;
  return request;
}

}  // namespace

int Edit_Einwirkungen_Default() {
  EinwEditRequest request = wall_request();
  return Edit_Einwirkungen(&request);
}

// No load case is named, so after a confirmed edit choose_shown takes the first load case of this
// action.
int Edit_Einwirkungen_At_Einwirkung(Einwirkung* action) {
  EinwEditRequest request = wall_request();
  request.einw = action;
  return Edit_Einwirkungen(&request);
}

int Edit_Einwirkungen_At_Lastfall(Lastfall* lastfall) {
  EinwEditRequest request = wall_request();
  request.lastf = lastfall;
  // A null load case is allowed and gives the same request as Edit_Einwirkungen_Default.
  request.einw = lastfall != nullptr ? lastfall->owner : nullptr;
  return Edit_Einwirkungen(&request);
}

namespace {

constexpr int kListLabel = kListId | kListName;

// Without a list (-1) only the position is worked out, and a negative index is raised to 0. With a
// list, the position comes from the fill itself.
int32_t refill_einw_list(int list, const Einwirkung* shown) {
  if (list == -1)
    return std::max(0, Get_Einwirkung_List_Index(Cur_Einwirkungsgruppe, shown, kListLabel));
  const int32_t at = Fill_Einwirkung_List(list, Cur_Einwirkungsgruppe, shown, kListLabel);
  Change_Activity_PS(list, 1);
  return at;
}

// Works like refill_einw_list, but on one action's load cases; it therefore needs the action
// chosen after the edit.
int32_t refill_lastf_list(int list, const Einwirkung* action, const Lastfall* shown) {
  if (list == -1) return std::max(0, Get_Lastfall_List_Index(action, shown, kListLabel));
  const int32_t at = Fill_Lastfall_List(list, action, shown, kListLabel);
  Change_Activity_PS(list, 1);
  return at;
}

}  // namespace

int Edit_Einwirkungen_For_Lists(int einw_list, int lastf_list, Einwirkung** action,
                                Lastfall** lastfall, int* einw_pos, int* lastf_pos) {
  EinwEditRequest request = wall_request();
  request.lastf = *lastfall;
  // A given action is kept even if a load case is given as well. The owner is used only when the
  // action is null and the load case is not; with both null the request names nothing.
  request.einw = *action != nullptr || *lastfall == nullptr ? *action : (*lastfall)->owner;
  // The result is held back because the pointers, lists and positions are refreshed after a
  // cancelled or failed edit as well.
  const int result = Edit_Einwirkungen(&request);
  *action = request.einw;
  *lastfall = request.lastf;
  *einw_pos = refill_einw_list(einw_list, *action);
  *lastf_pos = refill_lastf_list(lastf_list, *action, *lastfall);
  return result;
}

namespace {

// Unlike edit_failed(), this leaves the editors' lists filled.
int nchw_edit_failed() {
  Call_Exchange_Error_Hook(kNchwEditError);
  return 0;
}

// These wrappers give the button actions one common signature without arguments or result.
void annex_selection() { Run_NAD_Selection(); }
void annex_button() { Run_Annex_Button_Hook(); }
void detail_points() { Run_Detail_Points_Hook(); }

// The flag is set before the options are looked at, so the first call decides for good: if it
// carries no button bits, later calls add none either, until the state is reset.
void add_extra_buttons(int options) {
  if (extra_buttons_added) return;
  extra_buttons_added = true;
  if (options & kNwReqNadEc2)
    Add_Nchw_Extra_Button("NAD\\Nad-EC2-Button.bmp",
                          "Parameter der nationalen\nAnwendungsdokumente (EC2)", annex_selection);
  else if ((options & kNwReqNad) && Nw_Annex_Hook != nullptr)
    Add_Nchw_Extra_Button("NAD\\Nad-EC2-Button.bmp",
                          "Parameter der nationalen\nAnwendungsdokumente", annex_button);
  if (options & kNwReqDetailPoints)
    Add_Nchw_Extra_Button("dtlnchwb.bmp",
                          (options & kNwReqControlPoints) ? "Kontrollpunkte\nbearbeiten"
                                                          : "Detailnachweispunkte\nbearbeiten",
                          detail_points);
}

// -1 marks "none", as in the load-structure arguments.
int id_of(const ZEPParamHead* head) { return head != nullptr ? head->id : -1; }

// Starts from the editor's defaults and overwrites the options, the filter and the four current
// ids, in the order check, rule, collective, generation. The address of a head is formed only for
// a record that exists.
NchwArgs args_of(const NchwEditRequest& request) {
  NchwArgs args = Nchw_Args_Default();
  args.options = request.options | kNwArgsBits;
  args.current[0] = id_of(request.check != nullptr ? &request.check->head : nullptr);
  args.current[1] = id_of(request.rule != nullptr ? &request.rule->head : nullptr);
  args.current[2] = id_of(request.collective != nullptr ? &request.collective->head : nullptr);
  args.current[3] = id_of(request.generation != nullptr ? &request.generation->head : nullptr);
  args.filter = request.filter;
  return args;
}

}  // namespace

// Fills the editors without generating, runs the dialog, then writes the editor's checks to the
// file and reads them back as the current set. The ids in args carry the choice across, since the
// old records do not survive the read.
int Edit_Nachweise(NchwEditRequest* request) {
  // The separate editor program is not started: the edit ends as when none is installed.
  if (request != nullptr && (request->options & kNwReqProgram)) return nchw_edit_failed();
  EditorExchange exchange;
  if (!fill_editors(exchange, false)) return nchw_edit_failed();
  add_extra_buttons(request != nullptr ? request->options : 0);
  NchwArgs args = Nchw_Args_Default();
  if (request != nullptr) args = args_of(*request);
  // Cancelling returns a plain 0 without the error hook, and the current set is untouched.
  if (!Edit_Nchw(request != nullptr ? &args : nullptr)) return 0;
  std::FILE* file = exchange.open("w");
  if (file == nullptr) return nchw_edit_failed();
  Write_Nchw_2003(file);
  // The order matters: the write error is tested first, because the second half replaces the
  // stream.
  if (std::ferror(file) || (file = exchange.open("r")) == nullptr) return nchw_edit_failed();
  if (!Read_Nachweisgruppe_2003(file)) return nchw_edit_failed();
  if (request != nullptr) {
    // The editor leaves the id of its check in slot 0; looking it up gives the matching record of
    // the new set.
    request->check = Find_Nachweis(Cur_Nachweisgruppe, args.current[0]);
    request->rule = nullptr;
    request->collective = nullptr;
    request->generation = nullptr;
  }
  return 1;
}

namespace {

// Option word 132 is 0x84, which holds none of the button bits 0x08, 0x10 and 0x20, so this
// request adds no extra buttons.
NchwEditRequest wall_nchw_request() {
  NchwEditRequest request;
  request.options = kWallNwEditFlags;
  request.filter = NwDef_Type_Filter;
  return request;
}

// Serves the three record types, each of which has a check member. A null item leaves the check
// null too, and the editor is opened without a chosen record.
template <class Item>
int edit_at_item(Item* item) {
  NchwEditRequest request = wall_nchw_request();
  if (item != nullptr) request.check = item->check;
  // if constexpr drops the branches for the other types; with a plain if they would have to
  // compile, and assigning to a pointer of another type would not.
  if constexpr (std::is_same_v<Item, Lastkollektiv>) request.rule = item;
  else if constexpr (std::is_same_v<Item, LastkollektivGruppe>) request.collective = item;
  else request.generation = item;
  return Edit_Nachweise(&request);
}

}  // namespace

int Edit_Nachweise_Default() {
  NchwEditRequest request = wall_nchw_request();
  return Edit_Nachweise(&request);
}

int Edit_Nachweise_At_Nachweis(Nachweis* check) {
  NchwEditRequest request = wall_nchw_request();
  request.check = check;
  return Edit_Nachweise(&request);
}

int Edit_Nachweise_At_Item(Lastkollektiv* rule) { return edit_at_item(rule); }
int Edit_Nachweise_At_Item(LastkollektivGruppe* collective) { return edit_at_item(collective); }
int Edit_Nachweise_At_Item(Extremierung* generation) { return edit_at_item(generation); }

int Read_Current_Nachweisgruppe(std::FILE* file) {
  Init_Nachweis_Def_Name();
  // The old set is given up before reading, so it is lost even when the file holds no readable
  // set. The next line overwrites the pointer with the reader's result, null included, so it never
  // stays on freed memory.
  Free_Nachweisgruppe(Cur_Nachweisgruppe);
  Cur_Nachweisgruppe = Read_Nachweisgruppe(file, Cur_Einwirkungsgruppe);
  if (Cur_Nachweisgruppe == nullptr) return 0;
  // A failed sync does not change the result: the set was read, and the failure is reported by the
  // sync itself.
  Sync_Nachweisgruppe_Via_Editor();
  return 1;
}

// Without a current set this is a plain read. Otherwise the checks go into the existing set, whose
// pointer stays the same until the sync replaces it; a failed read skips the sync.
int Read_Nachweisgruppe_Into_Current(std::FILE* file) {
  if (Cur_Nachweisgruppe == nullptr) return Read_Current_Nachweisgruppe(file);
  Init_Nachweis_Def_Name();
  if (Read_Nachweisgruppe_Into(file, Cur_Einwirkungsgruppe, Cur_Nachweisgruppe) == nullptr)
    return 0;
  Sync_Nachweisgruppe_Via_Editor();
  return 1;
}

namespace {

// The given sets made current for the time of the exchange (the check model's module hooks
// kept): they pass through the editors, generating or not, and the checks come back as a
// new set that the caller owns; the given set stays whole. Null on any failure.
Nachweisgruppe* through_editor(Nachweisgruppe* set, Einwirkungsgruppe* actions, bool generate) {
  Nachweisgruppe* const current_checks = Cur_Nachweisgruppe;
  Einwirkungsgruppe* const current_actions = Cur_Einwirkungsgruppe;
  // Saved here and put back after the exchange, together with the two current sets. The function
  // has a single return, so each path passes the restoring lines.
  NwTypeProvider hooks{};
  Get_Default_NwTypeProvider(&hooks);
  Cur_Nachweisgruppe = set;
  Cur_Einwirkungsgruppe = actions;
  Nachweisgruppe* result = nullptr;
  {
    // The inner block ends the exchange object's life before the previous sets become current
    // again.
    EditorExchange exchange;
    std::FILE* file = nullptr;
    if (fill_editors(exchange, generate) && (file = exchange.open("w")) != nullptr) {
      Write_Nchw_2003(file);
      if (!std::ferror(file) && (file = exchange.open("r")) != nullptr) {
        // The reader frees the set it replaces: the given one is not its to free.
        Cur_Nachweisgruppe = nullptr;
        // result is set only here, so any earlier failure leaves it null.
        if (Read_Nachweisgruppe_2003(file)) result = Cur_Nachweisgruppe;
      }
    }
  }
  Set_Default_NwTypeProvider(&hooks);
  Cur_Nachweisgruppe = current_checks;
  Cur_Einwirkungsgruppe = current_actions;
  return result;
}

}  // namespace

Nachweisgruppe* Copy_Nachweisgruppe_Via_Editor(Nachweisgruppe* set, Einwirkungsgruppe* actions) {
  return through_editor(set, actions, false);
}

// The caller can tell the outcome by comparing pointers: a result equal to set means failure, a
// different one is a new set beside the given one, which is still the caller's to free.
Nachweisgruppe* Sync_Nachweisgruppe_Of(Nachweisgruppe* set, Einwirkungsgruppe* actions) {
  Nachweisgruppe* synced = through_editor(set, actions, true);
  if (synced != nullptr) return synced;
  Call_Exchange_Error_Hook(kSyncError);
  return set;
}

// Success leaves the editors filled with the current sets, and Cur_Nachweisgruppe itself is not
// replaced.
int Copy_Sets_To_Editor() {
  EditorExchange exchange;
  return fill_editors(exchange, false) ? 1 : failed();
}

int Print_Nachweise(std::FILE* file) {
  if (file == nullptr) return 0;
  EditorExchange exchange;
  // Fails without the error hook, unlike Copy_Sets_To_Editor; only the return value tells.
  if (!fill_editors(exchange, false)) return 0;
  Print_Nchw_List(file);
  return std::ferror(file) ? 0 : 1;
}

void Set_Exchange_Error_Hook(void (*hook)(int code)) { error_hook = hook; }

void Call_Exchange_Error_Hook(int code) {
  if (error_hook != nullptr) error_hook(code);
}

// Example: a bridge-specific folder with value 15 gives 15 + 101 = 116, while a folder of another
// type word with value 15 gives 15.
int Get_Lastfall_Folder_Type(const Einwirkung*, const Lastfall* lastfall) {
  if (lastfall == nullptr || lastfall->group == nullptr) return -1;
  const Lastfallgruppe* folder = lastfall->group;
  return folder->value + (folder->head.type == kBridgeFolderType ? kBridgeFolderOffset : 0);
}

// The box appears as soon as one flag is 0. Callers must tell 1 from -1: both mean go on, but -1
// only because the user agreed.
int Confirm_Invalid_Lastfall(int first, int second) {
  if (first && second) return 1;
  Init_Message();
  Fill_Message("      Unzulässiger Lastfall!"_cp);
  Fill_Message("      Eingabe fortsetzen?");
  return Answer_is_Yes(0) != 0 ? -1 : 0;
}

int Default_Check_Type_Hook() { return 0; }

// A null file is answered with 0 before the writer is called; otherwise the writer's own result is
// passed on.
int Write_Nachweisgruppe_If_File(std::FILE* file) {
  return file != nullptr ? Write_Nachweisgruppe_2003(file) : 0;
}
