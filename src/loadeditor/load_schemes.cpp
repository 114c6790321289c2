// Load schemes of the load-structuring assistant (see load_schemes.h).
#include "loadeditor/load_schemes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/screen_text.h"
#include "base/text_buffers.h"
#include "dialogkit/view_area.h"
#include "loadeditor/bridge_schemes.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_pages.h"
#include "loadeditor/einw_texts.h"
#include "loadeditor/loadeditor_state.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"

namespace {

// The three-digit count fields show at most 999; a larger typed value (say "1e9") would
// otherwise build without end.
constexpr int kMaxMembers = 999;

LoadSchemesState& state() { return Loadeditor_State.schemes; }

// --- Building the structure -----------------------------------------------------------------

template <class T>
int highest_id(const T* head) {
  // An empty list gives 0, so the first new record gets id 1. The whole list is walked because its
  // order need not follow the ids.
  int id = 0;
  for (const T* r = head; r != nullptr; r = r->next) id = std::max(id, r->id);
  return id;
}

// An action whose load cases lie directly under it, named by a format of k; with a group
// text they form the next alternative group. False when a record could not be made.
bool action_with_cases(SchemeBuild& b, double count, const char* name, int kind, int category,
                       const char* lastf_format, const char* group_text) {
  // A count of 0 leaves no trace: no action is made, no number used up, no alternative group
  // taken, and the result is still true. False means that a record failed; what was made before it
  // stays in the lists.
  const int n = Scheme_Members(count);
  if (n == 0) return true;
  Einw* e = Scheme_Einw(b, name, kind, category);
  if (e == nullptr) return false;
  // One group is taken for the whole action, before the loop, so its load cases exclude one
  // another. Three wind cases with the box on become "Windlast (1)" to "Windlast (3)", all of type
  // 2 and with the same group number.
  const int group = group_text != nullptr ? Scheme_Group(b, group_text) : 1;
  for (int k = 1; k <= n; ++k) {
    char text[64];
    std::snprintf(text, sizeof text, lastf_format, k);
    Lastf* l = Scheme_Lastf(b, e, nullptr, text);
    if (l == nullptr) return false;
    // Scheme_Lastf has already set type 1 and group 1, the additive case; the two values are
    // replaced here only for alternatives.
    if (group_text != nullptr) {
      l->type = 2;
      l->group = group;
    }
  }
  return true;
}

// Load cases "<prefix> (j/k)" in a folder: k within the folder.
bool folder_cases(SchemeBuild& b, Einw* e, Ordner* o, int j, double count, const char* format) {
  // With a count of 0 the folder simply stays empty and the result is true. Lane 2 with three
  // positions gives "30 kN Fahrzeug (2/1)" to "30 kN Fahrzeug (2/3)".
  const int n = Scheme_Members(count);
  for (int k = 1; k <= n; ++k) {
    char text[64];
    std::snprintf(text, sizeof text, format, j, k);
    if (Scheme_Lastf(b, e, o, text) == nullptr) return false;
  }
  return true;
}

// Vehicles of one weight: an action with one folder "Spur j" per lane, alternative when the
// lane's box is on.
bool vehicle_lanes(SchemeBuild& b, double lanes, const double* positions, const int* alt,
                   const char* name, int category, const char* format) {
  // The limit also guards the arrays: positions and alt are read up to index n - 1, and the typed
  // lane count may be larger than kMaxLanes.
  const int n = std::min(Scheme_Members(lanes), kMaxLanes);
  if (n == 0) return true;
  Einw* e = Scheme_Einw(b, name, 2, category);
  if (e == nullptr) return false;
  for (int j = 1; j <= n; ++j) {
    char text[40];
    std::snprintf(text, sizeof text, "Spur %d", j);
    // The alternative is expressed by the folder's kind (1 alternative, 0 not), so no group is
    // taken and the load cases in it keep type 1. The folder is made before its count is looked
    // at: a lane without positions still appears.
    Ordner* o = Scheme_Ordner(e, nullptr, text, alt[j - 1] ? 1 : 0, 0);
    if (o == nullptr || !folder_cases(b, e, o, j, positions[j - 1], format)) return false;
  }
  return true;
}

// The editor may create imperfections: some type allowed and creation not switched off.
bool imperfections_offered() {
  // Asked both when a page is drawn and when a scheme is built. A number typed while the row was
  // shown therefore builds nothing once imperfections are no longer offered.
  return Einw_Imperf_Types != 0 && Einw_Page_Settings().new_imperf != 0;
}

// A row of actions whose load cases lie directly under them.
template <class Input>
struct CaseRow {
  // A row sets exactly one of count and boxed. case_rows reads through count whenever boxed is
  // null, so a row with both null would use a null member pointer.
  double Input::*count;     // null: the boxed count
  BoxedCount Input::*boxed;  // null: a count without box
  const char* name;
  int kind, category;
  const char* lastf_format;
  const char* group_text;  // null: additive
  bool always_alternative;  // the group is made whatever the box says
};

using BuildingsRow = CaseRow<BuildingsInput>;
using SteelRow = CaseRow<SteelInput>;

// The order of the rows is the order in which the actions are created and numbered. The rows name
// members of the input instead of values, so the table stays constant while the user types. The
// last two rows have no box on the page and always form a group.
const BuildingsRow kBuildingsRows[] = {
    {nullptr, &BuildingsInput::dach, "Dachlasten", 2, 6, "Dachlast (%d)",
     "Dachlast-Stellungen", false},
    {nullptr, &BuildingsInput::schnee, "Schneelasten", 2, 7,
     "Schneelast (%d)", "unterschiedliche Schneefelder", false},
    {nullptr, &BuildingsInput::wind, "Windlasten", 2, 8, "Windlast (%d)",
     "unterschiedliche Windrichtungen", false},
    {&BuildingsInput::temperatur, nullptr, "Temperaturlasten", 2, 9, "Temperatur (%d)",
     nullptr, false},
    {&BuildingsInput::setzung, nullptr, "Baugrundsetzungen", 2, 10, "Setzung (%d)", nullptr,
     false},
    {&BuildingsInput::sonstige, nullptr, "Sonst. veränderl. Lasten"_cp, 2, 11, "Sonstige (%d)",
     nullptr, false},
    {&BuildingsInput::fluessigkeit, nullptr, "Flüssigkeit, Maschinen"_cp, 3, 1,
     "Flüssigkeit (%d)"_cp, nullptr, false},
    {&BuildingsInput::zwang_temperatur, nullptr, "Temperatur (Zwang)", 4, 9, "Temperatur* (%d)",
     nullptr, false},
    {&BuildingsInput::zwang_setzung, nullptr, "Setzungen (Zwang)", 4, 10, "Setzung* (%d)",
     nullptr, false},
    {&BuildingsInput::zwang_sonstige, nullptr, "Sonstige Zwangslasten", 4, 11, "Sonstige* (%d)",
     nullptr, false},
    {&BuildingsInput::vorspannung, nullptr, "Vorspannung", 5, 1, "Vorspannung (%d)", nullptr,
     false},
    {&BuildingsInput::sonder, nullptr, "Sonderlasten", 6, 1, "Sonderlast (%d)",
     "unterschiedliche Sonderlasten", true},
    {&BuildingsInput::erdbeben, nullptr, "Erdbeben", 7, 1, "Erdbebenlast (%d)",
     "unterschiedliche Erdbebenlasten", true},
};

const SteelRow kSteelRows[] = {
    {nullptr, &SteelInput::dach, "Dachlasten", 2, 6, "Dachlast (%d)",
     "unterschiedliche Dachlast-Stellungen", false},
    {nullptr, &SteelInput::schnee, "Schneelasten", 2, 7, "Schneelast (%d)",
     "unterschiedliche Schneefelder", false},
    {nullptr, &SteelInput::wind, "Windlasten", 2, 8, "Windlast (%d)",
     "unterschiedliche Windrichtungen", false},
    {&SteelInput::temperatur, nullptr, "Temperatur", 2, 9, "Temperatur (%d)", nullptr, false},
    {&SteelInput::setzung, nullptr, "Baugrundsetzungen", 2, 10, "Baugrundsetzung (%d)", nullptr,
     false},
    {&SteelInput::sonder, nullptr, "Sonderlasten", 6, 11, "Sonderlast (%d)",
     "unterschiedliche Sonderlasten", true},
};

// Runs a table of rows against an input and stops at the first record that cannot be made. The
// group text is passed on only for an alternative row; a null text is what makes action_with_cases
// build additive load cases.
template <class Input, std::size_t N>
bool case_rows(SchemeBuild& b, const Input& in, const CaseRow<Input> (&rows)[N]) {
  for (const CaseRow<Input>& r : rows) {
    const double count = r.boxed != nullptr ? (in.*r.boxed).count : in.*r.count;
    const bool alternative =
        r.always_alternative || (r.boxed != nullptr && (in.*r.boxed).alternative != 0);
    if (!action_with_cases(b, count, r.name, r.kind, r.category, r.lastf_format,
                           alternative ? r.group_text : nullptr))
      return false;
  }
  return true;
}

bool build_buildings(SchemeBuild& b, const BuildingsInput& in) {
  if (!action_with_cases(b, in.staendig, "ständige Lasten"_cp, 1, 1, "Eigengewicht (%d)",
                         nullptr))
    return false;
  // Written out instead of using the table because the names carry two numbers and the category is
  // the row number i. An empty row does not shift the others: with only the third count set to 2,
  // the action is "Nutzlasten (3) " of category 3 with the cases (3/1) and (3/2).
  for (int i = 1; i <= 3; ++i) {
    const int n = Scheme_Members(in.nutz[i - 1]);
    if (n == 0) continue;
    char text[40];
    std::snprintf(text, sizeof text, "Nutzlasten (%d) ", i);
    Einw* e = Scheme_Einw(b, text, 2, i);
    if (e == nullptr) return false;
    for (int k = 1; k <= n; ++k) {
      std::snprintf(text, sizeof text, "Nutzlasten (%d/%d)", i, k);
      if (Scheme_Lastf(b, e, nullptr, text) == nullptr) return false;
    }
  }
  // The && chain keeps the order of the actions and ends the build at the first failure.
  return vehicle_lanes(b, in.lanes30, in.positions30, in.alt30, "Verkehr 30 kN Fahrzeuge", 4,
                       "30 kN Fahrzeug (%d/%d)") &&
         vehicle_lanes(b, in.lanes160, in.positions160, in.alt160, "Verkehr 160 kN Fahrzeuge",
                       5, "160 kN Fahrzeug (%d/%d)") &&
         case_rows(b, in, kBuildingsRows);
}

bool build_steel(SchemeBuild& b, const SteelInput& in) {
  if (!action_with_cases(b, in.staendig, "ständige Lasten"_cp, 1, 1, "Eigengewicht (%d)",
                         nullptr) ||
      !action_with_cases(b, in.verkehr, "allg. Verkehrslasten", 2, 3, "Verkehr (%d)", nullptr))
    return false;
  // Limits the loop to the entries of positions, whatever count was typed.
  const int runways = std::min(Scheme_Members(in.runways), kMaxRunways);
  for (int c = 1; c <= runways; ++c) {
    if (Scheme_Members(in.positions[c - 1]) == 0) continue;  // its number stays unused
    char text[48];
    std::snprintf(text, sizeof text, "Kranbahn %d", c);
    // Unlike the lanes of a vehicle action, each runway gets an action of its own with a single
    // folder that is always alternative (kind 1). Three runways with 2, 0 and 1 positions give the
    // actions "Kranbahn 1" and "Kranbahn 3" and the cases (1/1), (1/2) and (3/1).
    Einw* e = Scheme_Einw(b, text, 2, 11);
    if (e == nullptr) return false;
    std::snprintf(text, sizeof text, "alt. Stellungen Kranbahn %d", c);
    Ordner* o = Scheme_Ordner(e, nullptr, text, 1, 0);
    if (o == nullptr || !folder_cases(b, e, o, c, in.positions[c - 1], "Kranbahn (%d/%d)"))
      return false;
  }
  return case_rows(b, in, kSteelRows);
}

// --- Input pages ----------------------------------------------------------------------------

constexpr int kFont = 0x1000;
constexpr int kBold = 0x1000 | 0x10000;
// The count fields stand left of their labels: the labels are too wide in the screen font
// for a column of fields right of them inside the page's 280 visible pixels.
constexpr int kTextX = 5, kFieldX = 7, kLabelX = 42, kBoxX = 212, kRowStep = 18;
// The assistant's view area is 296 wide, of which its slider takes the right-most 17; a
// text keeps this many pixels from the slider where it can.
constexpr int kPageWidth = 296 - 17, kSliderClearance = 4;
constexpr int kIndexFont = 0x1002;

enum Tone { kBlack, kVariable, kRestraint, kAccidental };

int tone_colour(Tone tone) {
  switch (tone) {
    case kVariable: return Nearest_Color_Index(0, 0, 220);
    case kRestraint: return Nearest_Color_Index(0, 170, 0);
    case kAccidental: return Nearest_Color_Index(220, 0, 0);
    default: return BLACK_CI;
  }
}

// Draws the rows of a page from the top, one call per row.
class PageWriter {
 public:
  explicit PageWriter(int area) : area_(area) {
    // The first line is the page's longest: where it would run up to the slider, the
    // sentence is written in the index font, which leaves it room.
    const char* first = "Bitte geben Sie die Anzahl der Lastfälle für die"_cp;
    // The limit is 5 + width + 4 > 279: a sentence of 270 pixels keeps the normal font, one of 271
    // changes to the index font. The second line takes the same font so that the sentence looks
    // uniform.
    const int font = kTextX + Get_Text_Width_In_Font(first, kFont) + kSliderClearance > kPageWidth
                         ? kIndexFont
                         : kFont;
    Add_Text_to_View_Area(area_, kTextX, y_, first, font, BLACK_CI, 0);
    y_ += 14;
    Add_Text_to_View_Area(area_, kTextX, y_, "unterschiedlichen Einwirkungstypen ein.", font,
                          BLACK_CI, 0);
    y_ += 22;
    Add_Text_to_View_Area(area_, kTextX, y_, "Anzahl der Lastfälle"_cp, kFont, BLACK_CI, 0);
    // The head uses 58 pixels (14 + 22 + 22) from the start at 12, so the first row of a page is
    // at 70, the next at 88.
    y_ += kRowStep + 4;
  }

  // A label with an optional count field and box; indent moves sub-rows in.
  void row(const char* label, int font, Tone tone, double* count = nullptr, int* box = nullptr,
           int indent = 0) {
    // The field gets the address of the value, and so does the box. They are edited after the
    // drawing function has returned, so both must point into the module state, not to locals.
    // Without count the row is a mere heading.
    if (count != nullptr)
      Add_Float_Field_to_View_Area(area_, kFieldX, y_, count, "%3.0f", kFont, BLACK_CI, nullptr);
    // Indent moves the label alone; fields and boxes stay in their columns.
    Add_Text_to_View_Area(area_, kLabelX + indent, y_, label, font, tone_colour(tone), 0);
    if (box != nullptr)
      Add_Check_Box_to_View_Area(area_, kBoxX, y_, "alternativ", kFont, tone_colour(tone), box,
                                 nullptr);
    y_ += kRowStep;
  }

  // A one-digit count field, its label and a text behind the label ("Spuren").
  void count_row(const char* label, int font, Tone tone, double* count, const char* after) {
    Add_Float_Field_to_View_Area(area_, kFieldX, y_, count, "%1.0f", kFont, BLACK_CI, nullptr);
    Add_Text_to_View_Area(area_, kLabelX, y_, label, font, tone_colour(tone), 0);
    // The text behind the label is placed by the label's measured width in its own font, plus a
    // gap of 6 pixels.
    if (after != nullptr)
      Add_Text_to_View_Area(area_, kLabelX + Get_Text_Width_In_Font(label, font) + 6, y_, after,
                            font, tone_colour(tone), 0);
    y_ += kRowStep;
  }

  void separator() {
    // The line lies 6 pixels above the current row position and the next row moves 6 down, which
    // leaves 12 between them.
    Add_Line_to_View_Area(area_, kTextX, y_ - 6, kBoxX + 58, y_ - 6, BLACK_CI);
    y_ += 6;
  }

 private:
  int area_;
  int y_ = 12;
};

// Expects a lane count already limited to kMaxLanes, since it indexes both arrays with it. The
// callers pass the shown_lanes values they have just stored.
void lane_rows(PageWriter& w, int lanes, double* positions, int* alt) {
  for (int j = 1; j <= lanes; ++j) {
    char label[24];
    std::snprintf(label, sizeof label, "- Spur %d", j);
    w.row(label, kFont, kVariable, &positions[j - 1], &alt[j - 1], 10);
  }
}

void draw_buildings(int area) {
  BuildingsInput& in = state().buildings;
  LoadSchemesState& s = state();
  // The lane counts drawn are remembered before the rows are added. Draw_Buildings_Page compares
  // the typed counts with them to decide on a new drawing; without this step it would go on seeing
  // a difference and rebuild the page at each event.
  s.shown_lanes30 = std::min(Scheme_Members(in.lanes30), kMaxLanes);
  s.shown_lanes160 = std::min(Scheme_Members(in.lanes160), kMaxLanes);
  PageWriter w(area);
  w.row("ständige Lasten"_cp, kBold, kBlack, &in.staendig);
  w.row("veränderliche Nutzlasten"_cp, kBold, kVariable);
  w.row("Wohn-, Büroräume"_cp, kFont, kVariable, &in.nutz[0]);
  w.row("Versammlungs-, Verkaufsräume"_cp, kFont, kVariable, &in.nutz[1]);
  w.row("Lagerräume"_cp, kFont, kVariable, &in.nutz[2]);
  w.row("veränderliche Verkehrslasten"_cp, kBold, kVariable);
  w.count_row("Fahrzeuge bis 30 kN", kFont, kVariable, &in.lanes30, "Spuren");
  lane_rows(w, s.shown_lanes30, in.positions30, in.alt30);
  w.count_row("Fahrzeuge bis 160 kN", kFont, kVariable, &in.lanes160, "Spuren");
  lane_rows(w, s.shown_lanes160, in.positions160, in.alt160);
  w.row("Dachlasten", kFont, kVariable, &in.dach.count, &in.dach.alternative);
  w.row("Schneelasten", kBold, kVariable, &in.schnee.count, &in.schnee.alternative);
  w.row("Windlasten", kBold, kVariable, &in.wind.count, &in.wind.alternative);
  w.row("Temperaturlasten", kBold, kVariable, &in.temperatur);
  w.row("Baugrundsetzungen", kBold, kVariable, &in.setzung);
  w.row("sonstige veränderliche Lasten"_cp, kBold, kVariable, &in.sonstige);
  w.row("Flüssigkeitsdruck / Maschinenlasten"_cp, kBold, kBlack, &in.fluessigkeit);
  w.row("Zwangslasten", kBold, kRestraint);
  w.row("Temperaturlasten", kFont, kRestraint, &in.zwang_temperatur);
  w.row("Baugrundsetzungen", kFont, kRestraint, &in.zwang_setzung);
  w.row("sonstige Zwangslasten", kFont, kRestraint, &in.zwang_sonstige);
  w.row("Vorspannungslastfälle"_cp, kBold, kBlack, &in.vorspannung);
  w.row("Sonderlasten", kBold, kAccidental, &in.sonder);
  w.row("Erdbeben", kBold, kAccidental, &in.erdbeben);
  // Same condition as in Build_Buildings_Scheme, so a number can be typed exactly when it would be
  // built.
  if (imperfections_offered()) {
    w.separator();
    w.row("Imperfektionen", kBold, kBlack, &in.imperfektionen);
  }
}

void draw_steel(int area) {
  SteelInput& in = state().steel;
  // Plays the part of shown_lanes30 for this page: Draw_Steel_Page draws anew when the typed
  // runway count no longer matches it.
  state().shown_runways = std::min(Scheme_Members(in.runways), kMaxRunways);
  PageWriter w(area);
  w.row("ständige Lasten"_cp, kBold, kBlack, &in.staendig);
  w.row("allgemeine additive Verkehrslasten", kBold, kVariable, &in.verkehr);
  w.count_row("Anzahl unabhängiger Krahnbahnen"_cp, kFont, kVariable, &in.runways, nullptr);
  for (int c = 1; c <= state().shown_runways; ++c) {
    char label[48];
    std::snprintf(label, sizeof label, "alternative Stellungen Kranbahn %d", c);
    w.row(label, kBold, kVariable, &in.positions[c - 1]);
  }
  w.row("Dachlasten", kBold, kVariable, &in.dach.count, &in.dach.alternative);
  w.row("Schneelasten", kBold, kVariable, &in.schnee.count, &in.schnee.alternative);
  w.row("Windlasten", kBold, kVariable, &in.wind.count, &in.wind.alternative);
  w.row("Temperaturlasten", kBold, kVariable, &in.temperatur);
  w.row("Baugrundsetzungen", kBold, kVariable, &in.setzung);
  w.row("Sonderlasten", kBold, kAccidental, &in.sonder);
  if (imperfections_offered()) {
    w.separator();
    w.row("Imperfektionen", kBold, kBlack, &in.imperfektionen);
  }
}

// Mode 1 draws; mode 0 draws again only when the rows that follow a count would change.
void page(int area, int mode, void (*draw)(int), bool shape_changed) {
  // The first drawing leaves out Update_View_Area because the assistant calls it itself once the
  // sheet is active. A later redraw has to clear the old rows first, or the new ones would be
  // added to them, and then update the area on its own.
  if (mode == 1) {
    draw(area);
    return;
  }
  if (!shape_changed) return;
  Clear_View_Area(area);
  draw(area);
  Update_View_Area(area);
}

}  // namespace

int Scheme_Members(double n) {
  // Written as a negation so that NaN gives 0 too, like zero and negative numbers. Fractions are
  // rounded up: 0.2 gives 1 and 2.1 gives 3. The limit is applied before the conversion, so 1e9
  // becomes 999 and never overflows an int.
  if (!(n > 0)) return 0;
  return static_cast<int>(std::min(std::ceil(n), double(kMaxMembers)));
}

// Must run before the first Scheme_ call of a build. New ids continue from the highest one
// present, whatever the counters held: with actions 4 and 7 in the list the next action gets 8.
// The running numbers and the group counter start afresh with the new SchemeBuild.
SchemeBuild Start_Scheme_Build() {
  Einw_Last_Id = highest_id(Einw_Head);
  Lastf_Last_Id = highest_id(Lastf_Head);
  return SchemeBuild{};
}

Einw* Scheme_Einw(SchemeBuild& b, const char* name, int kind, int category) {
  Einw* e = Create_Einw();
  if (e == nullptr) return nullptr;
  // Counters advance only after the record exists, so a failed creation uses up neither an id nor
  // a number.
  e->id = ++Einw_Last_Id;
  e->nr = b.einw_nr++;
  Set_Padded_Name(e->name, kEinwNameLength, name);
  e->kind = kind;
  e->category = category;
  e->tree_flags = 2;
  return e;
}

// Folders get no id here; their position is set by Number_Ordner_Positions when the structure is
// written. A null parent puts the folder directly under the action, and einw is set in either
// case.
Ordner* Scheme_Ordner(Einw* einw, Ordner* parent, const char* name, int kind, int bridge_kind) {
  Ordner* o = Create_Ordner();
  if (o == nullptr) return nullptr;
  Set_Padded_Name(o->name, kOrdnerNameLength, name);
  o->kind = kind;
  o->bridge_kind = bridge_kind;
  o->tree_flags = 2;
  o->parent = parent;
  o->einw = einw;
  return o;
}

Lastf* Scheme_Lastf(SchemeBuild& b, Einw* einw, Ordner* ordner, const char* name) {
  Lastf* l = Create_Lastf();
  if (l == nullptr) return nullptr;
  l->id = ++Lastf_Last_Id;
  // The number runs on through the whole build and does not restart with each action.
  l->nr = b.lastf_nr++;
  Set_Padded_Name(l->name, kEinwNameLength, name);
  // Type 1 and group 1 are the additive default; action_with_cases changes them for alternatives.
  // A null ordner means the load case lies directly under its action.
  l->type = 1;
  l->group = 1;
  l->ordner = ordner;
  l->einw = einw;
  return l;
}

int Scheme_Group(SchemeBuild& b, const char* text) {
  // The number returned counts from 1, the name slot from 0. When kAltGroups groups are used up,
  // further actions share the last group and its name becomes that of the latest one.
  b.group = std::min(b.group + 1, kAltGroups);
  Set_Alt_Group_Name(b.group - 1, Pad_Text(text, kAltGroupNameMax));
  return b.group;
}

// Ids go on from Imperf_Last_Id, while the number and the name start at 1 on each call. If a
// record cannot be made, the ones before it remain and the caller is not told.
void Scheme_Imperfections(double count) {
  const int n = Scheme_Members(count);
  for (int k = 1; k <= n; ++k) {
    Imperf* m = Create_Imperf();
    if (m == nullptr) return;
    m->id = ++Imperf_Last_Id;
    m->nr = k;
    char text[40];
    std::snprintf(text, sizeof text, "Imperfektion (%d)", k);
    Set_Padded_Name(m->name, kEinwNameLength, text);
    m->type = 1;
    m->param = 1;
    m->eigenform = 1;
    m->ausmitte = 0.0;
    m->kriechzahl = 2.5;
  }
}

BuildingsInput& Buildings_Input() { return state().buildings; }
SteelInput& Steel_Input() { return state().steel; }

void Draw_Buildings_Page(int area, int mode) {
  const BuildingsInput& in = state().buildings;
  // Only a changed number of rows counts. Going from 2 to 3 lanes redraws the page, a new number
  // of roof loads does not, and neither does a change between two lane counts that are both cut to
  // kMaxLanes.
  page(area, mode, draw_buildings,
       std::min(Scheme_Members(in.lanes30), kMaxLanes) != state().shown_lanes30 ||
           std::min(Scheme_Members(in.lanes160), kMaxLanes) != state().shown_lanes160);
}

void Draw_Steel_Page(int area, int mode) {
  page(area, mode, draw_steel,
       std::min(Scheme_Members(state().steel.runways), kMaxRunways) != state().shown_runways);
}

void Build_Buildings_Scheme() {
  SchemeBuild b = Start_Scheme_Build();
  // The result is not used: if a record fails, the part already built stays, and the imperfections
  // and the mode are still set.
  build_buildings(b, state().buildings);
  if (imperfections_offered()) Scheme_Imperfections(state().buildings.imperfektionen);
  Einw_Mode = 0;
}

void Build_Steel_Scheme() {
  SchemeBuild b = Start_Scheme_Build();
  build_steel(b, state().steel);
  if (imperfections_offered()) Scheme_Imperfections(state().steel.imperfektionen);
  // The mode is set after the build and replaces whatever was chosen before: 2 for this scheme, 0
  // for the buildings scheme.
  Einw_Mode = 2;
}

void Set_Load_Scheme(int slot, const char* name, void (*page_fn)(int, int), void (*build)()) {
  // A slot outside the table is ignored. A null page is accepted but keeps the slot out of the
  // assistant's list, see Load_Scheme_Offered.
  if (slot < 0 || slot >= kLoadSchemes) return;
  LoadScheme& s = Load_Schemes[slot];
  std::snprintf(s.name, sizeof s.name, "%s", name != nullptr ? name : " ");
  s.page = page_fn;
  s.build = build;
  // Marks the slot as taken, so that Fill_Load_Schemes does not put its own scheme over it.
  state().filled[slot] = true;
}

void Fill_Load_Schemes() {
  static const struct {
    int slot;
    const char* name;
    void (*page)(int, int);
    void (*build)();
  } kSchemes[] = {
      {0, "DIN 1055-100 / Eurocode", Draw_Buildings_Page, Build_Buildings_Scheme},
      {1, "Straßenbrücken (EC1/FB101)"_cp, Draw_Road_Bridge_EC_Page, Build_Road_Bridge_EC_Scheme},
      {2, "Stahlbau nach DIN 18800", Draw_Steel_Page, Build_Steel_Scheme},
      {3, "Eisenbahnbrücken (EC1/FB101)"_cp, Draw_Rail_Bridge_EC_Page,
       Build_Rail_Bridge_EC_Scheme},
      {4, "Straßenbrücken (DIN 1072)"_cp, Draw_Road_Bridge_DIN_Page, Build_Road_Bridge_DIN_Scheme},
      {5, "Gehwegbrücken (DIN 1072)"_cp, Draw_Foot_Bridge_DIN_Page, Build_Foot_Bridge_DIN_Scheme},
      {6, "Gehwegbrücken (EC1/FB101)"_cp, Draw_Foot_Bridge_EC_Page, Build_Foot_Bridge_EC_Scheme},
      {7, "Eisenbahnbrücken (DIN 1072)"_cp, Draw_Rail_Bridge_DIN_Page,
       Build_Rail_Bridge_DIN_Scheme},
  };
  // The assistant calls this at each start. Slots that are already filled are passed over, so a
  // scheme set earlier with Set_Load_Scheme survives and a repeated call changes nothing.
  for (const auto& s : kSchemes)
    if (!state().filled[s.slot]) Set_Load_Scheme(s.slot, s.name, s.page, s.build);
}

int Load_Scheme_Offered(int slot) {
  // The range is tested first because the other two conditions index arrays with slot. A slot
  // without page is refused since the assistant calls the page without testing it.
  return slot >= 0 && slot < kLoadSchemes && Load_Scheme_Enabled[slot] != 0 &&
                 Load_Schemes[slot].page != nullptr
             ? 1
             : 0;
}

// Turns a row of the assistant's list, which holds only offered schemes, into a slot. With slots 0
// and 2 offered, position 1 gives slot 2 and position 2 gives -1. The position is counted down
// only at offered slots because && stops before it otherwise; a negative position never reaches 0
// and also gives -1.
int Offered_Load_Scheme(int position) {
  for (int slot = 0; slot < kLoadSchemes; ++slot)
    if (Load_Scheme_Offered(slot) && position-- == 0) return slot;
  return -1;
}
