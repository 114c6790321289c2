// Registration and reset of the printlist library (see library.h).
#include "printlist/library.h"

#include "printlist/figure.h"
#include "printlist/message_block.h"
#include "printlist/notation.h"
#include "printlist/paragraph.h"
#include "printlist/picture.h"
#include "printlist/table.h"
#include "printlist/user_comment.h"
#include "printlist/viewer.h"
#include "printlist/writer.h"

void Reset_Printlist_State() {
  Reset_Viewers();
  Reset_User_Comment_Print();
  Reset_Picture_State();
  Oli_Reset_Message_Blocks();
  Oli_Reset_Footnotes();
  Oli_Reset_Table_State();
  Oli_Reset_Symbols();
  Oli_Reset_Literatur();
  OliPlot_Reset_State();
  OliPara_Reset_State();
  Oli_Reset_Writer_State();
}
