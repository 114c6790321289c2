// The property sheet "Konturflächen" of contour properties (see contour_props.h): the value
// range, the switches of the division, the level table, the reference value with its place,
// the difference and the peaks, with saving and loading the record under a name in the
// desk key file (record type 1001).
//
// The sheet edits the properties themselves; the fields hold double copies of the reference
// value and the difference, put back from the properties after every level computation.
// The level table shows the levels and, while the levels are given one by one, is where the
// user types them; OK and a save take them from there. Cancel takes back every field,
// the change number included, from the copy made when the sheet first opened (a load
// rebuilds the sheet, the copy stays).
//
// Module state: ContourProps::sheetCentre (contour_props.cpp).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "dialogkit/screen_helpers.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/input.h"
#include "platform/winlib/keyfile.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"
#include "resultout/contour_props.h"
#include "resultout/print_control.h"

namespace {

constexpr int kCopy = 1, kOk = 2, kCancel = 4;
constexpr int kRound = 7, kReference = 8, kPosition = 9, kCutPeaks = 10, kDifference = 11;
constexpr int kAutomatic = 15, kEquidistant = 16;
constexpr int kFrameFont = 0x1000, kLabelFont = 0x1002;
constexpr int kHalfWidth = 128, kHalfHeight = 178;
constexpr int kTableRows = 8;

enum SheetEnd { kCancelled, kConfirmed, kRebuild };

int activity(bool on) { return on ? 1 : -1; }

// A record from the key file is taken only when every value is one a sheet could have made.
bool sane(const ContourRecord& r) {
  if (!std::isfinite(r.referenceValue) || !std::isfinite(r.difference)) return false;
  for (const float v : r.levels)
    if (!std::isfinite(v)) return false;
  return r.position >= kContourBelow && r.position <= kContourAbove;
}

struct Sheet {
  explicit Sheet(ContourProps& p_) : p(p_) {}

  ContourProps& p;
  int x0 = 0, y0 = 0;  // the item origin: the frame's first corner, 28 up
  int dx = 0, dy = 0;  // the user's drag, kept up to date by the library
  int equidistant = 0, automatic = 0, round = 0, cutPeaks = 0, position = 0;
  double reference = 0, difference = 0;
  int equidistantButton = 0, automaticButton = 0, roundButton = 0, cutPeaksButton = 0;
  int referenceField = 0, differenceField = 0, positionList = 0;
  int table = 0, countColumn = 0, valueColumn = 0;

  void open() {
    ContourSheetCentre& c = ContourProps::sheetCentre;
    if (!c.placed) c = {true, NPIXEL_X / 2, NPIXEL_Y / 2};
    int x1 = c.x - kHalfWidth, y1 = c.y - kHalfHeight;
    int x2 = c.x + kHalfWidth - 1, y2 = c.y + kHalfHeight - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    c.x = x1 + kHalfWidth;
    c.y = y1 + kHalfHeight;
    x0 = x1;
    y0 = y1 - 28;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Konturflächen"_cp, 30, 1);
    Prop_Sheet_Displacement(&dx, &dy);
  }
  void close() {
    ContourProps::sheetCentre.x += dx;
    ContourProps::sheetCentre.y += dy;
    Undefine_Prop_Sheet();
  }

  void text(int x, int y, const char* s, int font) const {
    Draw_Funny_Text_to_PS(x0 + x, y0 + y, s, font, 2);
  }
  void frame(int x1, int y1, int x2, int y2) const {
    Draw_Funny_Area_to_PS(6, x0 + x1, y0 + y1, x0 + x2, y0 + y2, 0);
  }
  int yesNo(int x, int y, int code, int* value, const char* label) const {
    const int h = Add_Logical_Button_to_PS(x0 + x, y0 + y, 1, code, value, SYMBOLIC_YES_RASTER,
                                           SYMBOLIC_NO_RASTER);
    text(x + 23, y + 9, label, kLabelFont);
    return h;
  }
  // The minimum or maximum of the values in the legend's format.
  void valueBox(int x1, int x2, float value) const {
    char shown[64];
    formatNumberFormat(shown, sizeof shown, p.numberFormat, value);
    Draw_Text_Box(x0 + x1, y0 + 74, x0 + x2, y0 + 91, shown, 209, 1, -1, BLACK_CI, WHITE_CI);
  }

  void build() {
    equidistant = (p.flags & kContourExplicitLevels) ? 0 : 1;
    automatic = (p.flags & kContourManualLevels) ? 0 : 1;
    round = (p.flags & kContourRoundStep) ? 1 : 0;
    cutPeaks = (p.flags & kContourCutPeaks) ? 1 : 0;
    position = std::clamp(p.position, kContourBelow, kContourAbove);
    takeFields();

    // The frame of the value range starts below the title bar.
    frame(9, 52, 247, 96);
    text(20, 85, "Min:", kLabelFont);
    text(135, 85, "Max:", kLabelFont);
    frame(9, 101, 117, 201);
    text(20, 118, "Teilung", kFrameFont);
    equidistantButton = yesNo(18, 125, kEquidistant, &equidistant, "äquidistant"_cp);
    automaticButton = yesNo(18, 144, kAutomatic, &automatic, "automatisch");
    roundButton = yesNo(18, 163, kRound, &round, "runden");
    frame(124, 101, 247, 286);
    text(159, 119, "Grenzen", kFrameFont);
    table = Add_Tabel_to_PS(x0 + 133, y0 + 127, kTableRows, 1, 0);
    countColumn = Add_Doub_Column_to_Tabel(table, x0 + 133, 2, -1, "%2.0f", 0);
    valueColumn = Add_Doub_Column_to_Tabel(table, x0 + 159, 8, 1, "%8.2f", 0);
    Set_Column_Deactiv_Color(countColumn, -1);
    Set_Column_Deactiv_Color(valueColumn, -1);
    fillTable();
    frame(9, 207, 117, 286);
    text(20, 223, "Bezugswert", kFrameFont);
    referenceField = Add_Float_to_PS(x0 + 19, y0 + 230, 9, 1, kReference, &reference, "%9.3f");
    positionList = Add_Stringlist_to_PS(x0 + 19, y0 + 257, 1, kPosition, 9, 3, 10, &position);
    for (const char* row : {"unten", "zentr.", "oben"})
      Fill_Stringlist_of_PS(positionList, BLACK_CI, row);
    Add_SingleStep_to_Stringlist(positionList);
    frame(9, 291, 247, 344);
    text(25, 311, "Differenzwert", kFrameFont);
    differenceField =
        Add_Float_to_PS(x0 + 143, y0 + 298, 9, 1, kDifference, &difference, "%9.3f");
    cutPeaksButton = yesNo(59, 322, kCutPeaks, &cutPeaks, "Spitzen abschneiden");

    Add_Single_Button_to_PS(x0 + 19, y0 + 355, 1, kCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Copy_Button_to_PS(x0 + 77, y0 + 355, kCopy, 9999);
    Add_Help_to_PS(x0 + 147, y0 + 355, 1, 0, 0, "PVW:ContourSheet");
    Add_Single_Button_to_PS(x0 + 211, y0 + 355, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(kCancel);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    msStCu(x0 + 27, y0 + 363);
    Activate_Prop_Sheet();
    setActivities();
    valueBox(51, 120, p.dataMin);
    valueBox(166, 235, p.dataMax);
  }

  void takeFields() {
    reference = p.referenceValue;
    difference = p.difference;
  }
  void fillTable() const {
    double counts[kContourLevels], values[kContourLevels];
    for (int k = 0; k < p.levelCount; ++k) {
      counts[k] = k + 1;
      values[k] = p.levels[k];
    }
    Fill_Doub_Column_of_Tabel(countColumn, p.levelCount, counts);
    Fill_Doub_Column_of_Tabel(valueColumn, p.levelCount, values);
    Re_Check_Tabel(table);
  }
  // The levels as the table holds them; rows beyond its length repeat its last value.
  void takeTable() const {
    double values[kContourLevels];
    const int rows = std::min(Get_Doub_Column_of_Tabel(valueColumn, values, kContourLevels),
                              kContourLevels);
    if (rows <= 0) return;
    for (int k = 0; k < p.levelCount; ++k)
      p.levels[k] = static_cast<float>(values[std::min(k, rows - 1)]);
  }

  void setActivities() const {
    const bool eq = equidistant != 0, autoOn = eq && automatic != 0;
    Change_Activity_PS(automaticButton, activity(eq));
    Change_Activity_PS(roundButton, activity(autoOn));
    Change_Activity_PS(cutPeaksButton, activity(autoOn));
    Change_Activity_PS(positionList, activity(eq));
    Change_Activity_PS(referenceField, activity(eq));
    Change_Activity_PS(differenceField, activity(eq));
    Change_Activity_PS(valueColumn, activity(!eq));
  }

  // The level computation with the fields and the table brought up to date.
  void recompute() {
    p.computeLevels();
    takeFields();
    Snap_Colored_Layout_of_Single_Button(referenceField);
    Snap_Colored_Layout_of_Single_Button(differenceField);
    fillTable();
    setActivities();
  }

  // Codes 8 and 11: the two values from the fields. False when the difference is refused.
  bool takeValues() {
    if (!(difference > 0)) {
      Init_Message();
      Fill_Message("Der Differenzwert muß"_cp);
      Fill_Message("größer als 0 sein."_cp);
      Draw_Message();
      difference = p.difference;
      Snap_Colored_Layout_of_Single_Button(differenceField);
      return false;
    }
    const bool changed = static_cast<float>(reference) != p.referenceValue ||
                         static_cast<float>(difference) != p.difference;
    p.referenceValue = static_cast<float>(reference);
    p.difference = static_cast<float>(difference);
    if (automatic && changed) {
      automatic = 0;
      p.flags |= kContourManualLevels;
      Snap_Colored_Layout_of_Single_Button(automaticButton);
    }
    return true;
  }

  void save(int keyFile, const char* name) {
    takeTable();
    ContourRecord record;
    p.getData(&record);
    if (Save_Key_File_Record(keyFile, kContourRecordType, name, &record, sizeof record,
                             "Fehler\nbeim Schreiben\nder Kontureigenschaften\n") == 0)
      p.setName(name);
  }

  // The copy button; true when a record was loaded (the sheet is then built again).
  bool copyAction() {
    const int keyFile = Open_Desk_Key_File();
    char name[ZEP_COPYACTION_NAME_SIZE] = "";
    std::strncpy(name, p.name().c_str(), sizeof name - 1);
    switch (Edit_CopyAction_of_PS(keyFile, kContourRecordType, name, CurOb_Programname())) {
      case 1:
        save(keyFile, name);
        return false;
      case 2: {
        ContourRecord record{};
        if (ZEPKeyFileSearch(keyFile, kContourRecordType, name) != 0 ||
            ZEPKeyFileRead(keyFile, &record, sizeof record) != static_cast<int>(sizeof record) ||
            !sane(record)) {
          PrintMessage("Fehler\nbeim Lesen\nder Kontureigenschaften\n");
          return false;
        }
        p.setData(&record);
        p.setName(name);
        return true;
      }
      default:
        return false;
    }
  }

  SheetEnd run() {
    open();
    build();
    for (;;) {
      const int code = Edit_Prop_Sheet();
      switch (code) {
        case kOk:
          takeTable();
          close();
          return kConfirmed;
        case kCancel:
          close();
          return kCancelled;
        case kCopy:
          if (copyAction()) {
            close();
            return kRebuild;
          }
          continue;
        case kRound:
          p.flags = round ? p.flags | kContourRoundStep : p.flags & ~kContourRoundStep;
          break;
        case kReference:
        case kDifference:
          if (!takeValues()) continue;
          break;
        case kPosition:
          p.position = position;
          break;
        case kCutPeaks:
          p.flags = cutPeaks ? p.flags | kContourCutPeaks : p.flags & ~kContourCutPeaks;
          break;
        case kAutomatic:
          p.flags = automatic ? p.flags & ~kContourManualLevels : p.flags | kContourManualLevels;
          break;
        case kEquidistant:
          if (!equidistant) {
            p.flags |= kContourExplicitLevels;
            setActivities();
            continue;
          }
          p.flags &= ~kContourExplicitLevels;
          break;
        default:
          continue;
      }
      recompute();
    }
  }
};

}  // namespace

bool ContourProps::editSheet() {
  computeLevels();
  const int keptNumber = changeNumber;
  const ContourProps before(*this);
  SheetEnd end;
  do {
    Sheet sheet(*this);
    end = sheet.run();
  } while (end == kRebuild);
  if (end == kConfirmed) {
    newChange();
    return true;
  }
  *this = before;
  changeNumber = keptNumber;
  return false;
}
