// Registration and reset of the sections library (see library.h).
#include "sections/library.h"

#include "hostlink/profile_library.h"
#include "sections/dwqb_cells.h"
#include "sections/dwqb_driver.h"
#include "sections/dwqb_model.h"
#include "sections/dwqb_outline.h"
#include "sections/dwqb_plastic.h"
#include "sections/dwqb_results.h"
#include "sections/dwqb_topology.h"
#include "sections/dwqb_value_record.h"
#include "sections/imported_sections.h"
#include "sections/profiles.h"
#include "sections/section_request.h"
#include "sections/section_settings.h"
#include "sections/steel_grades.h"

namespace {

void profile_manager_enabled() { Seko_Import_Done()[0] = 1; }

}  // namespace

void Register_Sections() {
  Register_Profile_Manager_Services({Use_Profile_Manager, Find_Profile_Record});
  Register_Profile_Library_Hooks({profile_manager_enabled});
}

void Reset_Sections_State() {
  Reset_Stahlgueten();
  Reset_Profiles();
  Reset_Imported_Sections();
  Reset_Dwqb_Driver();
  Reset_Dwqb_Cells();
  Reset_Dwqb_Results();
  Reset_Dwqb_Outline();
  Reset_Dwqb_Plastic();
  Reset_Dwqb_Topology();
  Reset_Dwqb_Value_Record();
  Reset_Section_Settings();
  Reset_Section_Request();
  Reset_Dwqb_Model();
}
