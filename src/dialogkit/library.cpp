// Registration and reset of the dialogkit library (see library.h).
#include "dialogkit/library.h"

#include "dialogkit/busy_animation.h"
#include "dialogkit/dialog_level.h"
#include "dialogkit/drawing_area.h"
#include "dialogkit/hover.h"
#include "dialogkit/import_buttons.h"
#include "dialogkit/material_pages.h"
#include "dialogkit/notice_window.h"
#include "dialogkit/picture_choice.h"
#include "dialogkit/progress_bar.h"
#include "dialogkit/progress_window.h"
#include "dialogkit/screen_draw.h"
#include "dialogkit/scheme_store.h"
#include "dialogkit/screen_helpers.h"
#include "dialogkit/table_editor.h"
#include "dialogkit/tool_start.h"
#include "dialogkit/user_comment.h"
#include "dialogkit/value_box.h"
#include "dialogkit/view_area.h"
#include "dialogkit/wizard.h"

void Register_Dialogkit() {
  Install_Table_Editor_Services();
  Install_Hover_Services();
  Install_Notice_Window();
}

void Reset_Dialogkit_State() {
  Reset_Progress_Window();
  Wizard_Reset();
  Table_Editor_Reset();
  Notice_Window_Reset();
  Reset_User_Comment_Sheet();
  Picture_Choice_Reset();
  Reset_Import_Buttons();
  Material_Pages_Reset();
  Reset_Progress_Bars();
  Reset_Busy_Animation();
  Reset_Tool_Starts();
  Reset_Scheme_Store();
  Reset_Scheme_Dialog();
  Value_Boxes_Reset();
  Hover_Reset();
  View_Areas_Reset();
  Dialog_Levels_Reset();
  Drawing_Area_Reset();
  Screen_Draw_Reset();
  Reset_Screen_Helpers();
}
