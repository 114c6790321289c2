// Result viewer model library: its module resets.
#include "feview/library.h"

#include "feview/beam_table_formats.h"
#include "feview/table_format.h"

void Reset_Feview_State() {
  Reset_Beam_Table_Formats();
  Reset_Table_Formats();
}
