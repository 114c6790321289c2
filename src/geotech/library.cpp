// Registration and reset of the geotech library (see library.h).
#include "geotech/library.h"

#include "geotech/advisory_notes.h"
#include "geotech/combination_din1054.h"
#include "geotech/design_situation_editor.h"
#include "geotech/pile_check.h"
#include "geotech/pile_geometry.h"
#include "geotech/pile_resistance.h"
#include "geotech/safety_factor_dialog.h"
#include "geotech/safety_factor_edit.h"
#include "geotech/safety_factors_block.h"
#include "geotech/skin_friction.h"
#include "geotech/slip_body_print.h"
#include "geotech/slip_joint_check.h"

// Ties the geotech modules to the rest of the program. One function registers the safety-factor
// block and the notes block, the other hands the reset to each module in turn, so no state is kept
// here.
void Register_Geotech() {
  Register_Safety_Factors_Block();
  Register_Hinweise_Block();
}

// Reset_Pfahl_Nachweis deletes the kept result tables, so a pointer from
// Get_Pfahl_Nachweis_Tabelle must not be used after this.
void Reset_Geotech_State() {
  Reset_Advisory_Notes();
  Reset_Gleitfuge_Modul();
  Reset_Gleitkoerper_Druck();
  Reset_Kombinationsbeiwerte_DIN1054();
  Reset_Pfahl_Geometrie();
  Reset_Pfahl_Widerstand();
  Reset_Pfahl_Nachweis();
  Reset_Safety_Factors_Block();
  Reset_Safety_Factor_Edit();
  Reset_Safety_Factor_Dialog();
  Reset_Design_Situation_Editor();
  Reset_Skin_Friction();
}
