// Texts of actions, folders and alternative groups (see einw_texts.h). The texts are tables
// by mode, kind and category, in code page 850.
#include "loadeditor/einw_texts.h"

#include <cstdio>
#include <cstring>

#include "loadeditor/einw_model.h"
#include "loadeditor/loadeditor_state.h"
#include "platform/text/cp850.h"

namespace {

// The index is the bridge kind, and Ordner_Table_Type adds 101 to it: entry 9 becomes table type
// 110, entry 14 becomes 115. Is_Alternative_Bridge_Kind tests those sums, so moving or inserting
// an entry changes which folders count as alternative.
constexpr const char* kBridgeKindNames[kBridgeKinds] = {
    "Eigengewicht G1",
    "Eigengewicht G2",
    "Eigengewicht G3",
    "horizontaler Erddruck",
    "Vorspannung mit sofortigem Verbund",
    "Vorspannung mit nachträgl. Verbund"_cp,
    "wahrscheinliche Stützensenkung"_cp,
    "mögliche Stützensenkung"_cp,
    "Lagerwechsel",
    "alt. gleichmäßige Temperatur"_cp,
    "alt. ungleichmäßige Temperatur"_cp,
    "alternative Windlast",
    "Restflächenlast (p=3.0 kN/m2)"_cp,
    "Gehwegflächenlast (p=5.0 kN/m2)"_cp,
    "alternative Spur",
    "Hauptspur",
    "Flächenüberlast einer Hauptspur"_cp,
    "Tandem-Stellung einer Hauptspur",
    "alternative Erdbebenlast",
    "alternative Sonderlast",
    "Fahrzeug LM3",
    "alternative Eisenbahnlasttypen",
    "alternative UIC71-Stellungen",
    "alternative SW/0-Stellungen",
    "alternative SW/2-Stellungen",
    "verbundlose Vorspannung",
    "externe Vorspannung",
};

// These texts are named because several modes and the button labels share the same wording.
constexpr const char* kStaendig = "ständige Lasten"_cp;
constexpr const char* kVeraenderlich = "veränderliche Lasten"_cp;
constexpr const char* kSonderlast = "Sonderlast für außergewöhnliche Bemessungssituation"_cp;
constexpr const char* kSonstige = "sonstige veränderliche Einwirkungen"_cp;
constexpr const char* kUnknown = "????????";

// Variable actions of mode 0 by category 1..11.
constexpr const char* kVariableTexts[11] = {
    "veränderliche Nutzlasten in Wohn-, Büroräumen"_cp,
    "veränderliche Nutzlasten in Versammlungs-, Verkaufsräumen"_cp,
    "veränderliche Nutzlasten in Lagerräumen"_cp,
    "veränderliche Verkehrslasten - Fahrzeuge bis 30 kN"_cp,
    "veränderliche Verkehrslasten - Fahrzeuge bis 160 kN"_cp,
    "veränderliche Dachlasten"_cp,
    "veränderliche Schneelasten"_cp,
    "veränderliche Windlasten"_cp,
    "veränderliche Temperaturlasten"_cp,
    "veränderliche Baugrundsetzungen"_cp,
    kSonstige,
};

// Only kinds 2 and 4 look at the category, which counts from 1; the other kinds have one text
// each.
const char* mode0_text(int kind, int category) {
  switch (kind) {
    case 1:
      return kStaendig;
    case 2:
      // The range test guards the array access: category 7 reads entry 6, the snow loads, while 0
      // or 12 gives the unknown text.
      return category >= 1 && category <= 11 ? kVariableTexts[category - 1] : kUnknown;
    case 3:
      return "Flüssigkeitsdruck/Maschinenlasten (\xC0=1.35)"_cp;
    case 4:
      // Kind 4 accepts just the categories 9 to 11; with any other it is reported as unknown.
      if (category == 9) return "Zwang aus Temperatur";
      if (category == 10) return "Zwang aus Baugrundsetzungen";
      if (category == 11) return "Zwang aus sonstigen Einwirkungen";
      return kUnknown;
    case 5:
      return "Vorspannung";
    case 6:
      return kSonderlast;
    case 7:
      return "Erdbebenlast";
    default:
      return kUnknown;
  }
}

// Kinds 2 to 5 are not told apart here, only their category counts. Category 9 gives the
// collective text for other variable actions, where mode 0 names temperature loads for kind 2.
const char* mode1_text(int kind, int category) {
  // Kinds 1 and 6 are answered before the category is looked at, so it may hold anything for them.
  if (kind == 1) return kStaendig;
  if (kind == 6) return kSonderlast;
  if (kind < 2 || kind > 5) return kUnknown;
  switch (category) {
    case 1:
    case 2:
    case 3:
    case 7:
    case 8:
      return kVariableTexts[category - 1];
    case 4:
    case 5:
    case 6:
    case 9:
    case 10:
    case 11:
      return kSonstige;
    default:
      return kUnknown;
  }
}

// Button labels by mode column: mode 0, mode 1, modes 2 to 5 (" " blank).
struct LabelRow {
  const char* mode0;
  const char* mode1;
  const char* other;  // for modes 2..5; null: see the kind rows below
};
// Rows 0 to 6 are kinds 1 to 7 and rows 7 to 17 categories 1 to 11. A null third column is
// resolved by other_mode_label, which knows rows 3 and 4 by number and treats every other null row
// as "Sonderlast"; a new null row needs its own case there.
constexpr LabelRow kLabels[kEinwKindLabels] = {
    {kStaendig, kStaendig, kStaendig},
    {kVeraenderlich, kVeraenderlich, kVeraenderlich},
    {"Flüssigkeitsdruck/Maschinenlasten"_cp, " ", " "},
    {"Zwang", " ", nullptr},                // "Zwang" in mode 3
    {"Vorspannung", " ", nullptr},          // "Vorspannung" in mode 5
    {"Sonderlast", "Sonderlast", nullptr},  // "Sonderlast" in modes 2 and 5
    {"Erdbeben", " ", " "},
    {"Nutzlast: Wohn-, Büroräume"_cp, "- Wohn-, Büroräume"_cp, " "},
    {"Nutzlast: Versammlungs-, Verkaufsräume"_cp, "- Versammlungs-, Verkaufsräume"_cp, " "},
    {"Nutzlast: Lagerräume"_cp, "- Lagerräume"_cp, " "},
    {"Verkehrslast: Fahrzeug bis 30 kN", " ", " "},
    {"Verkehrslast: Fahrzeug bis 160 kN", " ", " "},
    {"Verkehrslast: Dachlasten", " ", " "},
    {"Schneelast", "Schneelasten", " "},
    {"Windlast", "Windlasten", " "},
    {"Temperatur", " ", " "},
    {"Baugrundsetzung", " ", " "},
    {"sonstige Einwirkungen", "sonstige Einwirkungen", " "},
};

// These are references into the module state, so labels and texts outlast the call that made them.
// The labels are pointers to string constants, and nothing has to be freed when they are replaced.
const char* (&labels)[kEinwKindLabels] = Loadeditor_State.texts.labels;
char (&kind_text)[128] = Loadeditor_State.texts.kind_text;
char (&bridge_text)[64] = Loadeditor_State.texts.bridge_text;

// Here i counts from 0: 3 is kind 4, 4 is kind 5, and the default case is row 5, kind 6. A blank
// label stands for a kind the mode does not offer.
const char* other_mode_label(int i, int mode) {
  if (kLabels[i].other != nullptr) return kLabels[i].other;
  switch (i) {
    case 3:
      return mode == 3 ? "Zwang" : " ";
    case 4:
      return mode == 5 ? "Vorspannung" : " ";
    default:
      return mode == 2 || mode == 5 ? "Sonderlast" : " ";
  }
}

}  // namespace

// Null instead of a placeholder text lets the caller choose what to print for an unknown kind.
const char* Bridge_Kind_Name(int bridge_kind) {
  return bridge_kind >= 0 && bridge_kind < kBridgeKinds ? kBridgeKindNames[bridge_kind] : nullptr;
}

const char* Get_Einw_Kind_Text(int kind, int category) {
  // Stays in force wherever a case below assigns nothing, for example kind 7 in mode 2, and for
  // modes outside 0 to 5.
  const char* text = kUnknown;
  switch (Einw_Mode) {
    case 0:
      text = mode0_text(kind, category);
      break;
    case 1:
      text = mode1_text(kind, category);
      break;
    // Modes 2 to 4 ignore the category and differ in the kinds they single out: mode 2 keeps kind
    // 6 apart, mode 3 kind 4, and mode 4 treats kinds 2 to 6 alike.
    case 2:
      if (kind == 1)
        text = kStaendig;
      else if (kind >= 2 && kind <= 5)
        text = kVeraenderlich;
      else if (kind == 6)
        text = kSonderlast;
      break;
    case 3:
      if (kind == 1)
        text = kStaendig;
      else if (kind == 4)
        text = "Zwangslasten";
      else if (kind == 2 || kind == 3 || kind == 5 || kind == 6)
        text = kVeraenderlich;
      break;
    case 4:
      if (kind == 1)
        text = kStaendig;
      else if (kind >= 2 && kind <= 6)
        text = kVeraenderlich;
      break;
    case 5:
      text = "";
      break;
    default:
      break;
  }
  // Each call overwrites the same buffer. A caller that needs two kind texts at once has to copy
  // the first, or both pointers show the second.
  std::snprintf(kind_text, sizeof kind_text, "%s", text);
  return kind_text;
}

const char* Get_Bridge_Kind_Text(const Ordner* ordner) {
  const char* name = Bridge_Kind_Name(ordner != nullptr ? ordner->bridge_kind : -1);
  std::snprintf(bridge_text, sizeof bridge_text, "%s%s", "Brückenbau: "_cp,
                name != nullptr ? name : " ??? ");
  return bridge_text;
}

void Make_Einw_Kind_Labels() {
  if (Einw_Mode < 0 || Einw_Mode > 5) return;
  // All 18 labels are replaced together, so a change of mode leaves none from the mode before.
  for (int i = 0; i < kEinwKindLabels; ++i)
    labels[i] = Einw_Mode == 0   ? kLabels[i].mode0
                : Einw_Mode == 1 ? kLabels[i].mode1
                                 : other_mode_label(i, Einw_Mode);
}

const char* Einw_Kind_Label(int i) {
  // Entries are null until Make_Einw_Kind_Labels has run; they read as blank instead of handing a
  // null pointer to the caller.
  return i >= 0 && i < kEinwKindLabels && labels[i] != nullptr ? labels[i] : " ";
}

int Ordner_Table_Type(const Ordner* ordner) {
  if (ordner == nullptr) return 0;
  // Every kind other than 0 and 1 takes the bridge formula: bridge kind 9 gives 110. The offset
  // keeps bridge types clear of the plain types 0 and 1.
  return ordner->kind == 0 || ordner->kind == 1 ? ordner->kind : 101 + ordner->bridge_kind;
}

// group_pass gives each folder with one of these types a group number of its own, just as it does
// for type 1.
int Is_Alternative_Bridge_Kind(int table_type) {
  switch (table_type) {
    case 110:
    case 111:
    case 115:
    case 118:
    case 119:
    case 120:
    case 121:
      return 1;
    default:
      return 0;
  }
}

const char* Get_Ordner_Kind_Text(const Ordner* ordner) {
  if (ordner == nullptr) return "additiv";
  switch (ordner->kind) {
    case 0:
      return "allgemein additiv";
    case 1:
      return "allgemein alternativ";
    case 2:
      // This text lies in the static bridge buffer, unlike the constants of the other cases, and
      // changes with the next call for a bridge folder.
      return Get_Bridge_Kind_Text(ordner);
    case 999:
      return "additiv (abschnittsweise aufzuteilen)";
    default:
      return "?????";
  }
}

const char* Get_Alt_Group_Name(int i) {
  if (i < 0 || i >= kAltGroups) return "";
  // Skips the three characters of the prefix. The pointer leads into Alt_Group_Names itself, so a
  // later renaming shows through it.
  return Alt_Group_Names[i] + 3;
}

int Set_Alt_Group_Name(int i, const char* text) {
  if (i < 0 || i >= kAltGroups) return 0;
  // Writing starts behind the prefix, which therefore survives. The size counts the terminator, so
  // longer text is cut, and null leaves an empty name.
  std::snprintf(Alt_Group_Names[i] + 3, kAltGroupNameMax + 1, "%s", text != nullptr ? text : "");
  return 1;
}
