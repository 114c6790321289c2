// The load-structure block of the input file (see input_block.h).
//
// Owns no state of its own: it replaces Cur_Einwirkungsgruppe (load_types.cpp) and fills the
// actions' row of the input file's block table (frame/input_blocks.h). The current check set
// was built on the structure being replaced and its entries point into it, so it goes too.
#include "loads/input_block.h"

#include "base/tokens.h"
#include "component/input_blocks.h"
#include "loads/check_model.h"
#include "loads/load_file.h"
#include "platform/text/cp850.h"
#include "platform/winlib/message.h"

int Read_Einwirkungen_Block(std::FILE* file, ComponentData*) {
  Einwirkungsgruppe* set = Read_Einwirkungsgruppe_Listed(file);
  Free_Nachweisgruppe(Cur_Nachweisgruppe);
  Cur_Nachweisgruppe = nullptr;
  Free_Einwirkungsgruppe(Cur_Einwirkungsgruppe);
  Cur_Einwirkungsgruppe = set;
  if (set != nullptr) {
    // The block ends with a count; its line end belongs to it, so the next block starts on
    // a line of its own, as the line-oriented readers of the other blocks expect.
    Skip_Line(file);
    return 1;
  }
  Cur_Einwirkungsgruppe = Create_Einwirkungsgruppe();
  Init_Message();
  Fill_Message("Fehler beim Lesen der Einwirkungen und Lastfälle !"_cp);
  Fill_Message("Die Lastfallstruktur wird leer angelegt."_cp);
  Draw_Message();
  return 0;
}

int Write_Einwirkungen_Block(std::FILE* file, ComponentData*) {
  if (Cur_Einwirkungsgruppe != nullptr) return Write_Einwirkungsgruppe(file, Cur_Einwirkungsgruppe);
  return file != nullptr && std::fputs("0\n", file) >= 0 ? 1 : 0;
}

void Register_Einwirkungen_Block() {
  Register_Input_Block(Block_Einwirkungen, {Read_Einwirkungen_Block, Write_Einwirkungen_Block});
}
