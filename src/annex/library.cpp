// Registration of the annex library (see library.h); its reset is in annex_state.cpp.
#include "annex/library.h"

#include <cstdio>

#include "annex/active_set.h"
#include "annex/app_catalogue.h"
#include "annex/client_hooks.h"
#include "annex/ec2_page.h"
#include "annex/ec2_parts.h"
#include "annex/ec3_page.h"
#include "annex/ec3_parts.h"
#include "annex/ec3_steel.h"
#include "annex/ec5_page.h"
#include "annex/ec5_parts.h"
#include "annex/nad_editor.h"
#include "annex/nad_file.h"
#include "annex/old_nad_list.h"
#include "annex/display_options.h"
#include "annex/ec0_page.h"
#include "annex/ec6_page.h"
#include "annex/ec9_page.h"
#include "annex/nad_selection.h"
#include "annex/nad_warning.h"
#include "annex/norm_titles.h"
#include "component/input_blocks.h"

namespace {

int read_nad_block(FILE* file, ComponentData*) { return Read_Active_NAD_Block(file); }
int write_nad_block(FILE* file, ComponentData*) { return Write_Active_NAD_Block(file); }

}  // namespace

void Register_Annex() {
  Register_Input_Block(Block_NAD_Name, {read_nad_block, write_nad_block});
  // The environment reports its annex tool as not installed: the program's own editor
  // takes the selection sheet's edit button.
  Set_NAD_Internal_Editor(Edit_NAD_Set);
}
