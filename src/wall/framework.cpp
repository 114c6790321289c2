// One-time set-up of the check framework, editor hand-over and progress hooks (framework.h).
#include "wall/framework.h"

#include <string>

#include "loads/check_file.h"
#include "loads/check_model.h"
#include "platform/winlib/environment.h"
#include "wall/check_defs.h"
#include "wall/seams.h"

namespace {

int done = 0;

void make_settings() {
  // Five load schemes in the load assistant, only the first offered, scheme 0 by default.
  const int schemes[5] = {1, 0, 0, 0, 0};
  Wall_Seams.set_load_schemes(5, schemes, 0);
  Wall_Seams.set_lkom_limits(5000, 5000, 1000, 100);
  Wall_Seams.set_ewedit_flags(EwEdit_Flags, EwEdit_Variant_Fixed, 0);
  Wall_Seams.set_einw_mode(0);
  Wall_Seams.set_ew_read_flags(0);
  Wall_Seams.set_nw_block_flags(Nw_Block_Flags);
  Wall_Seams.set_nwedit_flags(NwEdit_Flags);
  Wall_Seams.set_default_nwtype_extra(1);
  Wall_Seams.set_psi_hook(Get_Kombinationsbeiwerte_App);
}

}  // namespace

int Init_Nachweis_Definitions() {
  if (done != 0) return done;
  make_settings();
  const char* base = CurOb_Privat_Datapath();
  const std::string path = std::string(base != nullptr ? base : "") + Nachweis_Def_Name;
  done = 1;
  return Wall_Seams.init_nachweis_def_name(path.c_str());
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
  if (Wall_Seams.edit_einwirkungen_default == nullptr) return 0;
  const int changed = Wall_Seams.edit_einwirkungen_default(EwEdit_Flags | 0xa40, 1);
  if (changed != 0) Get_Lastfall_Count();
  return changed;
}

int Edit_Nachweise_Definitions() {
  if (Wall_Seams.edit_nachweise_default == nullptr) return 0;
  return Wall_Seams.edit_nachweise_default(NwEdit_Flags);
}

int Write_Current_Nachweisgruppe_Wrap(std::FILE* file) {
  return Write_Nachweisgruppe(file, Cur_Nachweisgruppe);
}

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
