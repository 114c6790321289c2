// Print-list writer: its one state (oli_writer), the print position and margins through
// the graphics library's page-layout calls, the ten stored position slots, and the closing
// of a print list with its check.
//
// Invariants: the stored margins are the ones last passed to OLI_setMarginsCM by this
// writer; every distance reaches the library in single precision.
#include <cmath>
#include <cstdio>
#include <string>

#include "base/console.h"
#include "platform/grft/page_layout.h"
#include "platform/text/cp850.h"
#include "platform/winlib/message.h"
#include "printlist/text_format.h"
#include "printlist/writer.h"
#include "printlist/writer_internal.h"

OliWriterState oli_writer;

namespace {

constexpr int kSlots = 10;

// Characters of a full line of the paragraph styles 0 to 10.
constexpr int kCharsPerLine[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};

}  // namespace

namespace writer_detail {

std::string format_line(const char* format, va_list args) {
  return Format_Cut_V(kLineLimit, format, args);
}

}  // namespace writer_detail

void Oli_Reset_Writer_State() {
  oli_writer = OliWriterState{};
  Oli_Set_Version_Hook(nullptr);
}

double Oli_Get_Text_Width() { return oli_writer.text_width; }

int Oli_Chars_Per_Line(int style) {
  const int full = style >= 0 && style <= 10 ? kCharsPerLine[style] : 96;
  const double width = oli_writer.text_width;
  return static_cast<int>(std::round(full * (width - oli_writer.left_margin) / width));
}

int Oli_Chars_Per_Line_Text() { return Oli_Chars_Per_Line(oli_writer.text_style); }

void Oli_Skip_Lines(std::FILE* file, double n) {
  OLI_setYPositionCM(file, 1, static_cast<float>(n * kOliLine));
}

void Oli_Reserve_Lines(std::FILE* file, double n) {
  OLI_reserveSpaceCM(file, static_cast<float>(n * kOliLine));
}

void Oli_Reserve_Small_Lines(std::FILE* file, double n) {
  OLI_reserveSpaceCM(file, static_cast<float>(n * kOliSmallLine));
}

void Oli_Skip_CM(std::FILE* file, double distance) {
  OLI_setYPositionCM(file, 1, static_cast<float>(distance));
}

void Oli_Move_Below_Grafic(std::FILE* file) { OLI_setYPositionCM(file, 4, 0); }

void Oli_Set_Left_Margin(std::FILE* file, double left) {
  oli_writer.left_margin = static_cast<float>(left);
  OLI_setMarginsCM(file, 1, oli_writer.left_margin, oli_writer.right_margin);
}

void Oli_Set_Right_Margin(std::FILE* file, double right) {
  oli_writer.right_margin = static_cast<float>(right);
  OLI_setMarginsCM(file, 1, oli_writer.left_margin, oli_writer.right_margin);
}

double Oli_Get_Left_Margin() { return oli_writer.left_margin; }

double Oli_Get_Right_Margin() { return oli_writer.right_margin; }

int Oli_Store_Y_Position(std::FILE* file) {
  if (!file) return -1;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (oli_writer.slots[slot]) continue;
    oli_writer.slots[slot] = 1;
    OLI_storeYPosition(file, slot);
    return slot;
  }
  Console_Printf("%s", "Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
  std::fflush(nullptr);
  return -1;
}

void Oli_Restore_Y_Position(std::FILE* file, int slot) {
  if (slot < 0 || slot >= kSlots) return;
  if (oli_writer.slots[slot]) OLI_restoreYPosition(file, slot);
  oli_writer.slots[slot] = 0;
}

void Oli_Restore_Y_Position_Keep(std::FILE* file, int slot) {
  if (slot >= 0 && slot < kSlots && oli_writer.slots[slot]) OLI_restoreYPosition(file, slot);
}

void Oli_Free_Y_Position(int slot) {
  if (slot >= 0 && slot < kSlots) oli_writer.slots[slot] = 0;
}

void Oli_Free_All_Y_Positions() {
  for (int& slot : oli_writer.slots) slot = 0;
}

int Oli_Close_File(std::FILE* file, const char* name) {
  if (!file) return 0;
  const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
  const bool closed = std::fclose(file) == 0;
  if (flushed && closed) return 1;
  Init_Message();
  Set_Message_Title("Druckliste");
  Fill_Message("Die Druckliste"_cp);
  Fill_Message(name ? name : "");
  Fill_Message("konnte nicht vollständig geschrieben werden."_cp);
  Draw_Message();
  return 0;
}
