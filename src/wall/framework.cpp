// One-time set-up of the check framework, editor hand-over and progress hooks (framework.h).
#include "wall/framework.h"

#include <string>

#include "checkgen/calc_exchange.h"
#include "checkgen/lkom_limits.h"
#include "checkgen/nchw_settings.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_settings.h"
#include "loads/check_file.h"
#include "loads/combination_factors.h"
#include "loads/nachweise_block.h"
#include "loads/check_model.h"
#include "platform/text/cp850.h"
#include "platform/winlib/message.h"
#include "wall/check_defs.h"
#include "wall/wall_state.h"

namespace {

constexpr int& done = wall_state.framework_done;

void make_settings() {
  // Five load schemes in the load assistant, only the first offered, scheme 0 by default.
  const int schemes[5] = {1, 0, 0, 0, 0};
  Set_Load_Schemes(schemes, 0, 5);
  Set_Lkom_Limits(5000, 5000, 1000, 100);
  Set_EwEdit_Flags(EwEdit_Flags, EwEdit_Variant_Fixed, 0);
  Set_Einw_Mode(0, Einw_Imperf_Types);
  NwDef_Flags = Nw_Block_Flags;
  Nchw_Flags = NwEdit_Flags;
  Set_Psi_Hook(Get_Kombinationsbeiwerte_App);
}

}  // namespace

int Init_Nachweis_Definitions() {
  if (done != 0) return done;
  make_settings();
  done = 1;
  // The check editor finds the catalogue by this name in the private data directory.
  NwDef_Filename = Nachweis_Def_Name;
  return Init_Nachweis_Def_Name();
}

int Init_Nachweis_Definitions_Read(std::FILE* file) {
  Init_Nachweis_Definitions();
  Nachweisgruppe* set = Read_Nachweisgruppe(file, Cur_Einwirkungsgruppe);
  if (set == nullptr) return 0;
  Free_Nachweisgruppe(Cur_Nachweisgruppe);
  Cur_Nachweisgruppe = set;
  return 1;
}

int Edit_Einwirkungen_Lastfaelle() {
  const int changed = Edit_Einwirkungen_Default();
  if (changed != 0) Get_Lastfall_Count();
  return changed;
}

void Report_Exchange_Error(int code) {
  if (code != 2 && code != 3) return;
  Init_Message();
  Set_Message_Title("Fehler");
  if (code == 3) {
    Fill_Message("Die Nachweise konnten nicht an die aktuellen");
    Fill_Message("Einwirkungen und Lastfälle angepasst werden;"_cp);
    Fill_Message("sie bleiben, wie sie waren.");
  } else {
    Fill_Message("Die Nachweise konnten nicht bearbeitet werden.");
  }
  Draw_Message();
}

int Edit_Nachweise_Definitions() { return Edit_Nachweise_Default(); }

int Write_Current_Nachweisgruppe_Wrap(std::FILE* file) { return Write_Current_Nachweisgruppe(file); }

// The engine drives a progress display through these; the wall shows none.
void Open_Calc_Progress(void*) {}
void Set_Calc_Progress_Range(int, float, float) {}
void Set_Calc_Progress_Text(int, const char*) {}
void Refresh_Calc_Progress() {}
void Begin_Calc_Progress_Section() {}
void Reset_Calc_Progress(int) {}
void Close_Calc_Progress() {}
void Step_Calc_Progress(int) {}

void Reset_Framework_Setup() { done = 0; }
