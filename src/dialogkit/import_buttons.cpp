// Import buttons and the notes page (see import_buttons.h).
//
// Owns the notes page's reactivation click and button activity, which the view-area items
// point at and which therefore live as long as the module, and an always-zero activity for
// buttons whose source is missing. The pictures come from the installation; a missing
// picture draws nothing.
#include "dialogkit/import_buttons.h"

#include <cstdio>
#include <string>

#include "base/installed_tools.h"
#include "base/number_words.h"
#include "dialogkit/dialog_level.h"
#include "dialogkit/drawing_area.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kHandCursor = 18;
constexpr const char* kImportPicture = "SniGrImportButton.bmp";
constexpr int kShaded = 0x20000;

struct NotesState {
  int reactivate = 0;  // target of the reactivation button
  int active = 0;      // the button is active while notes are switched off
};

NotesState notes;
int never_active = 0;

int rgb(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

// A text centred on the middle of width pixels at y.
void centred_text(int area, int width, int y, const char* text, int font, int colour) {
  const int x = width / 2 - Round_Half_Away(Text_Width_in_Font(text, font) / 2.0);
  Add_Text_to_View_Area(area, x, y, text, font, colour, 0);
}

}  // namespace

int Draw_Delete_All_Button(int x, int y, const char* comment, int value, int* target,
                           int* active) {
  const int area = Get_Drawing_Area();
  if (area < 0) return 0;
  Add_Bitmap_Button_to_View_Area(area, x, y, 51, 36, kImportPicture, 36, rgb(198, 222, 228),
                                 kHandCursor, comment, value, target, active);
  return 51 + Draw_Text(x + 51, y + 12, ".... alle Lastkollektive löschen"_cp, active);
}

int Draw_Component_Import_Button(int x, int y, const char* label, int value, int* target,
                                 int* source) {
  const int area = Get_Drawing_Area();
  if (area < 0) return 0;
  int f = x + Draw_Text(x, y, label ? label : "Lagergrößen importieren aus "_cp, nullptr);
  if (source && *source) {
    Add_Bitmap_to_View_Area(area, "SniQJ.bmp", f, y - 12, f + 55, y + 2, rgb(255, 255, 255));
    f += 55;
  } else {
    f += Draw_Text(f, y, "QJ-", nullptr);
  }
  f += Draw_Text(f, y, "Programmen ...", nullptr);
  int* active = source && Selector_Tool_Available() ? source : &never_active;
  Add_Bitmap_Button_to_View_Area(area, f + 3, y - 23, 51, 33, kImportPicture, 0,
                                 rgb(255, 255, 255), kHandCursor,
                                 "Werte aus ZEP-Bauteil\nimportieren", value, target, active);
  return f - x + 54;
}

int Draw_File_Import_Button(int x, int y, const char* label, int value, int* target,
                            int* source) {
  const int area = Get_Drawing_Area();
  if (area < 0) return 0;
  char text[256];
  std::snprintf(text, sizeof text, "%s Datei ...",
                label ? label : "Lastkollektive importieren aus");
  const int e = x + Draw_Text(x, y, text, nullptr);
  Add_Bitmap_Button_to_View_Area(area, e + 3, y - 16, 51, 36, kImportPicture, 76,
                                 rgb(255, 255, 255), kHandCursor,
                                 "Werte aus ASCII-Datei\nimportieren", value, target,
                                 source ? source : &never_active);
  return e - x + 54;
}

int Draw_File_Finder_Button(int x, int y, int value, int* target, int* active) {
  const int area = Get_Drawing_Area();
  if (area < 0) return 0;
  Add_Bitmap_Button_to_View_Area(area, x, y, 38, 38, "deskbuts.bmp", 250, rgb(255, 251, 240),
                                 kHandCursor, "Aufruf Eplorer um Datei zu finden", value,
                                 target, active);
  return 38;
}

void Draw_Notes_Page(int area, NoteFlags* flags, int width) {
  if (notes.reactivate) {
    for (int& note : flags->note) note = 1;
    notes.reactivate = 0;
  }
  int off = 0;
  for (const int note : flags->note) off += note == 0 ? 1 : 0;
  const int black = rgb(0, 0, 0);

  const std::string line = std::string("Von insgesamt ") + Number_Word(4) +
                           " möglichen Programmhinweisen "_cp + (off <= 1 ? "ist" : "sind");
  centred_text(area, width, 50, line.c_str(), kDrawingFont, black);
  centred_text(area, width, 75, Number_Word(off), kDrawingFont | kShaded, rgb(0, 95, 0));
  centred_text(area, width, 100, "deaktiviert.", kDrawingFont, black);

  char comment[80];
  std::snprintf(comment, sizeof comment, "%d %s wieder aktivieren", off,
                off == 1 ? "Hinweis" : "Hinweise");
  notes.active = off >= 1 ? 1 : 0;
  Add_Bitmap_Button_to_View_Area(area, (width - 212) / 2, 130, 212, 21,
                                 "but_hinweise_reaktivieren.bmp", 0, rgb(255, 251, 240),
                                 kHandCursor, comment, 1, &notes.reactivate, &notes.active);

  static const char* const kExplanation[4] = {
      "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
      "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
      "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen"_cp,
      "führen."_cp};
  const int bx = (width - 365) / 2;
  Add_Box_to_View_Area(area, bx, 170, bx + 365, 262, rgb(240, 240, 240));
  Add_Text_to_View_Area(area, bx + 10, 190, "Programmhinweise", kDrawingFont | kDrawingBold,
                        black, 0);
  for (int i = 0; i < 4; ++i)
    Add_Text_to_View_Area(area, bx + 10, 210 + 15 * i, kExplanation[i], kDrawingFont, black, 0);
}

void Reset_Import_Buttons(void) {
  notes = NotesState{};
  never_active = 0;
}
