// The design-option blocks of the input file (see input_block.h).
//
// Owns no state: the records belong to the component record (WallData).
#include "concrete/input_block.h"

#include "component/component.h"
#include "component/input_blocks.h"
#include "concrete/design_options.h"
#include "concrete/options_block.h"
#include "platform/text/cp850.h"
#include "platform/winlib/message.h"

namespace {

// The rest of a block's last line, when only blanks stand there: the next block starts on a
// line of its own, as the line-oriented readers behind expect.
void skip_line_end(std::FILE* file) {
  int ch;
  do ch = std::getc(file);
  while (ch == ' ' || ch == '\t' || ch == '\r');
  if (ch != '\n' && ch != EOF) std::ungetc(ch, file);
}

}  // namespace

int Read_Bemessungsoptionen_Blocks(std::FILE* file, ComponentData* component) {
  WallData& w = component->wall;
  bool failed = false;
  for (Bemessungsoptionen** slot : {&w.design_options_1, &w.design_options_2}) {
    int index = 0;
    // Behind a block that failed, where the next one begins is unknown: the file stays where
    // the damage was found, for the reader's box to name that line.
    *slot = failed ? nullptr : Read_Bemessungsoptionen(&index, file);
    if (*slot != nullptr) {
      skip_line_end(file);
    } else {
      failed = true;
      *slot = Create_Bemessungsoptionen();
    }
  }
  if (!failed) return 1;
  Init_Message();
  Fill_Message("Bemessungsoptionen der Eingabedatei nicht lesbar:"_cp);
  Fill_Message("es werden die Vorgabewerte verwendet."_cp);
  Draw_Message();
  return 0;
}

int Write_Bemessungsoptionen_Blocks(std::FILE* file, ComponentData* component) {
  WallData& w = component->wall;
  int ok = 1;
  for (Bemessungsoptionen* record : {w.design_options_1, w.design_options_2}) {
    if (record != nullptr) {
      ok &= Write_Bemessungsoptionen(record, 0, file);
      continue;
    }
    Bemessungsoptionen* defaults = Create_Bemessungsoptionen();
    ok &= defaults != nullptr ? Write_Bemessungsoptionen(defaults, 0, file)
                              : static_cast<int>(std::fputs("0 -1\n", file) >= 0);
    Free_Bemessungsoptionen(defaults);
  }
  return ok;
}

void Register_Bemessungsoptionen_Block() {
  Register_Input_Block(Block_Bemessungsoptionen,
                       {Read_Bemessungsoptionen_Blocks, Write_Bemessungsoptionen_Blocks});
}
