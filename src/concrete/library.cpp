// Registration and reset of the concrete library (see library.h).
#include "concrete/library.h"

#include "concrete/analysis_material.h"
#include "concrete/bar_area_dialog.h"
#include "concrete/check_family.h"
#include "concrete/creep.h"
#include "concrete/creep_inputs.h"
#include "concrete/creep_sheet.h"
#include "concrete/curve_panels.h"
#include "concrete/curve_sheet.h"
#include "concrete/design_options.h"
#include "concrete/din_page.h"
#include "concrete/din88_page.h"
#include "concrete/ec2_factors.h"
#include "concrete/input_block.h"
#include "concrete/kit_materials.h"
#include "concrete/material_lists.h"
#include "concrete/option_sheet.h"
#include "concrete/options_block.h"
#include "concrete/page_layout.h"
#include "concrete/page_style.h"
#include "concrete/page_state.h"

void Register_Concrete() {
  Register_Bemessungsoptionen_Block();
  Install_Kit_Material_Services();
}

void Reset_Concrete_State() {
  Reset_Design_Options();
  Reset_Options_Block();
  Reset_Page_State();
  Reset_Page_Layout();
  Reset_Page_Style();
  Reset_Material_Lists();
  Reset_Check_Family();
  Reset_Creep();
  Reset_Creep_Inputs();
  Reset_Creep_Sheet();
  Reset_Din_Page();
  Reset_Din88_Page();
  Reset_Curve_Panels();
  Reset_Curve_Sheet();
  Reset_Option_Sheet();
  Reset_Analysis_Material();
  Reset_EC2_Factors();
  Reset_Bar_Area_Dialog();
}
