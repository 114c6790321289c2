// The assistant's bridge schemes (see bridge_schemes.h).
//
// A profile row per scheme says what differs: which boxes and counts its page offers, how
// the dead load of the main girders is named and which traffic folders it makes. The
// builders then walk the same steps for all six.
#include "loadeditor/bridge_schemes.h"

#include <algorithm>
#include <cstdio>

#include "dialogkit/view_area.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/loadeditor_state.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"

namespace {

enum Lanes { kNoLanes, kSpuren, kGleise };
enum Eg { kEgMainGirder, kEgPerGirder, kEgSingle };
enum Traffic { kRoadEC, kRoadDIN, kFoot, kRailEC, kRailDIN };

struct Profile {
  bool ec;          // earthquake count and the boxes "hor. Erddruck", "ohne Verbund", "extern"
  bool gehweg_box;  // the box "Gehwegflächenlasten"
  Lanes lanes;
  Eg eg;
  Traffic traffic;
};

constexpr Profile kProfiles[kBridgeSchemes] = {
    {true, true, kSpuren, kEgMainGirder, kRoadEC},   // road EC
    {true, true, kGleise, kEgMainGirder, kRailEC},   // rail EC
    {false, false, kSpuren, kEgPerGirder, kRoadDIN},  // road DIN
    {false, true, kNoLanes, kEgPerGirder, kFoot},     // foot DIN
    {true, true, kNoLanes, kEgMainGirder, kFoot},    // foot EC
    {false, false, kGleise, kEgSingle, kRailDIN},     // rail DIN
};

using Scheme = BridgeSchemeShown;

BridgeSchemesState& state() { return Loadeditor_State.bridges; }

bool box(BridgeScheme scheme, BridgeBox b) {
  return Bridge_Box_Offered(scheme, b) && state().schemes[scheme].in.boxes[b] != 0;
}

bool bonded(const BridgeInput& in) {
  return in.boxes[kBoxSofortVerbund] != 0 || in.boxes[kBoxNachtrVerbund] != 0;
}

int lanes_of(const BridgeInput& in) { return std::min(Scheme_Members(in.lanes), kMaxLanes); }

// --- Building -------------------------------------------------------------------------------

// A load case named by a format of up to two numbers.
// A name from a format and its numbers; without numbers the format is the name.
template <class... Numbers>
void name_of(char (&text)[64], const char* format, Numbers... numbers) {
  if constexpr (sizeof...(Numbers) == 0)
    std::snprintf(text, sizeof text, "%s", format);
  else
    std::snprintf(text, sizeof text, format, numbers...);
}

template <class... Numbers>
Lastf* lastf(SchemeBuild& b, Einw* e, Ordner* o, const char* format, Numbers... numbers) {
  char text[64];
  name_of(text, format, numbers...);
  return Scheme_Lastf(b, e, o, text);
}

// A bridge folder (kind 2).
template <class... Numbers>
Ordner* folder(Einw* e, Ordner* parent, int bridge_kind, const char* format, Numbers... numbers) {
  char text[64];
  name_of(text, format, numbers...);
  return Scheme_Ordner(e, parent, text, 2, bridge_kind);
}

// n load cases "format" of k (lead < 0) or of (lead, k).
bool counted(SchemeBuild& b, Einw* e, Ordner* o, double count, const char* format, int lead) {
  const int n = Scheme_Members(count);
  for (int k = 1; k <= n; ++k)
    if ((lead < 0 ? lastf(b, e, o, format, k) : lastf(b, e, o, format, lead, k)) == nullptr)
      return false;
  return true;
}

// Load cases "left" and "right" of (girder, field) for every girder and field, or of the
// field alone when girders is 0.
bool sides(SchemeBuild& b, Einw* e, Ordner* o, int girders, int fields, const char* left,
           const char* right) {
  for (int g = 1; g <= std::max(girders, 1); ++g)
    for (int f = 1; f <= fields; ++f)
      for (const char* format : {left, right}) {
        Lastf* l = girders == 0 ? lastf(b, e, o, format, f) : lastf(b, e, o, format, g, f);
        if (l == nullptr) return false;
      }
  return true;
}

// Load cases of fixed names (up to two, the second may be null).
struct Names {
  const char* first;
  const char* second;
};

bool fixed_cases(SchemeBuild& b, Einw* e, Ordner* o, Names names, int type) {
  for (const char* name : {names.first, names.second}) {
    if (name == nullptr) continue;
    Lastf* l = Scheme_Lastf(b, e, o, name);
    if (l == nullptr) return false;
    l->type = type;
  }
  return true;
}

struct Builder {
  BridgeScheme scheme;
  const BridgeInput& in;
  const Profile& p;
  SchemeBuild b;

  bool on(BridgeBox bx) const { return box(scheme, bx); }
  int girders() const { return Scheme_Members(in.girders); }
  int fields() const { return Scheme_Members(in.fields); }

  bool permanent() {
    if (!on(kBoxG1) && !on(kBoxG2) && !on(kBoxG3) && !on(kBoxErddruck)) return true;
    Einw* e = Scheme_Einw(b, "ständige Lasten"_cp, 1, 1);
    if (e == nullptr) return false;
    if (on(kBoxG1)) {
      Ordner* o = folder(e, nullptr, 0, "G1");
      if (o == nullptr) return false;
      const bool made = p.eg == kEgMainGirder ? fixed_cases(b, e, o, {"Eg Hauptträger"_cp, nullptr}, 1)
                        : p.eg == kEgSingle    ? fixed_cases(b, e, o, {"Eg (HT)", nullptr}, 1)
                                               : counted(b, e, o, in.girders, "Eg (HT %d)", -1);
      if (!made) return false;
    }
    const struct {
      BridgeBox box;
      const char* name;
      int bridge_kind;
      Names cases;
    } kRest[] = {{kBoxG2, "G2", 1, {"Eg Kappen", "Eg Belag"}},
                 {kBoxG3, "G3", 2, {"Eg Lärmschutzwand"_cp, nullptr}},
                 {kBoxErddruck, "horizontaler Erddruck", 3, {"aus EG Boden + Auflast", nullptr}}};
    for (const auto& r : kRest) {
      if (!on(r.box)) continue;
      Ordner* o = folder(e, nullptr, r.bridge_kind, r.name);
      if (o == nullptr || !fixed_cases(b, e, o, r.cases, 1)) return false;
    }
    return true;
  }

  // One folder per box that is on, each filled by the count of the row.
  struct Family {
    BridgeBox box;
    const char* folder;
    int bridge_kind;
    const char* cases;
  };
  template <std::size_t N>
  bool family(const char* name, int kind, int category, const Family (&rows)[N], double count) {
    if (std::none_of(rows, rows + N, [&](const Family& r) { return on(r.box); })) return true;
    Einw* e = Scheme_Einw(b, name, kind, category);
    if (e == nullptr) return false;
    for (const Family& r : rows) {
      if (!on(r.box)) continue;
      Ordner* o = folder(e, nullptr, r.bridge_kind, r.folder);
      if (o == nullptr || !counted(b, e, o, count, r.cases, -1)) return false;
    }
    return true;
  }

  bool prestressing() {
    static const Family kRows[] = {
        {kBoxSofortVerbund, "mit sofortigem Verbund", 4, "Vorsp.m.sof.Verbund %d"},
        {kBoxNachtrVerbund, "mit nachträglichem Verbund"_cp, 5, "Vorsp.m.ntr.Verbund %d"},
        {kBoxOhneVerbund, "ohne Verbund", 25, "Vorsp. ohne Verbund %d"},
        {kBoxExtern, "Extern", 26, "Vorspannung extern %d"}};
    return family("Vorspannung", 5, 10, kRows, in.vorspannung);
  }

  bool settlements() {
    static const Family kRows[] = {
        {kBoxWahrschSenkung, "wahrsch. Stützensenkung"_cp, 6, "wahrsch. ús (Achse %d)"_cp},
        {kBoxMoeglSenkung, "mögliche Stützensenkung"_cp, 7, "mögliche ús (Achse %d)"_cp},
        {kBoxLagerwechsel, "Lagerwechsel", 8, "Lagerwechsel (Achse %d)"}};
    return family("Stützensenkung"_cp, 2, 10, kRows, in.axes);
  }

  // The two alternative families of temperature and wind (load cases of type 2, group 1).
  bool temperature_and_wind() {
    if (on(kBoxTemperatur)) {
      Einw* e = Scheme_Einw(b, "Temperaturlasten", 2, 9);
      if (e == nullptr) return false;
      Ordner* even = folder(e, nullptr, 9, "gleichmäßige Temperatur"_cp);
      if (even == nullptr || !fixed_cases(b, e, even, {"Temperatur T+", "Temperatur T-"}, 2))
        return false;
      Ordner* uneven = folder(e, nullptr, 10, "ungleichmäßige Temperatur"_cp);
      if (uneven == nullptr ||
          !fixed_cases(b, e, uneven, {"Temperatur úT+"_cp, "Temperatur úT-"_cp}, 2))
        return false;
    }
    if (on(kBoxWind)) {
      Einw* e = Scheme_Einw(b, "Windlasten", 2, 8);
      if (e == nullptr) return false;
      Ordner* o = folder(e, nullptr, 11, "alternative Windlasten");
      if (o == nullptr || !fixed_cases(b, e, o, {"Wind von links", "Wind von rechts"}, 2))
        return false;
    }
    return true;
  }

  bool footway(Einw* e, int girders_of_cases, const char* left, const char* right) {
    if (!on(kBoxGehweg)) return true;
    Ordner* o = folder(e, nullptr, 13, "Gehwegflächenlasten (5.0 kN/m2)"_cp);
    return o != nullptr && sides(b, e, o, girders_of_cases, fields(), left, right);
  }

  bool residual(Einw* e, const char* name, int girders_of_cases, const char* left,
                const char* right) {
    Ordner* o = folder(e, nullptr, 12, name);
    return o != nullptr && sides(b, e, o, girders_of_cases, fields(), left, right);
  }

  // Road bridges: every lane gets its folders, also when a count is 0.
  bool road_lanes(Einw* e) {
    Ordner* lanes = folder(e, nullptr, 14, "alternative Spuren");
    if (lanes == nullptr) return false;
    for (int j = 1; j <= lanes_of(in); ++j) {
      Ordner* main = folder(e, lanes, 15, "Hauptspur %d", j);
      if (main == nullptr) return false;
      Ordner* over = folder(e, main, 16, "Flächenüberlasten HS%d"_cp, j);
      if (over == nullptr || !counted(b, e, over, in.fields, "Überlast HS%d (Feld %d)"_cp, j))
        return false;
      const bool ec = p.traffic == kRoadEC;
      Ordner* tandem =
          folder(e, main, 17, ec ? "Tandem-Laststellungen HS%d" : "SLW-Laststellungen HS%d", j);
      if (tandem == nullptr || !counted(b, e, tandem, ec ? in.tandem[j - 1] : in.slw[j - 1],
                                        ec ? "HS%d (Tandem %d)" : "HS%d (SLW %d)", j))
        return false;
      if (!ec) continue;
      Ordner* lm3 = folder(e, main, 20, "LM3-Laststellungen HS%d", j);
      if (lm3 == nullptr || !counted(b, e, lm3, in.lm3[j - 1], "HS%d (LM3 %d)", j)) return false;
    }
    return true;
  }

  // Railway bridges: a position folder only for a count that is not 0.
  bool rail_tracks(Einw* e) {
    const struct {
      const double* counts;
      int bridge_kind;
      const char* folder;
      const char* cases;
    } kPositions[] = {
        {in.uic71, 22, "UIC71-Laststellungen Gleis %d", "Gleis %d: UIC71 (%d)"},
        {in.sw0, 23, "SW/0-Laststellungen Gleis %d", "Gleis %d: SW/0 (%d)"},
        {in.sw2, 24, "SW/2-Laststellungen Gleis %d", "Gleis %d: SW/2 (%d)"}};
    for (int j = 1; j <= lanes_of(in); ++j) {
      Ordner* track = folder(e, nullptr, 21, "Gleis %d", j);
      if (track == nullptr) return false;
      for (const auto& pos : kPositions) {
        const double count = pos.counts[j - 1];
        if (count == 0) continue;
        Ordner* o = folder(e, track, pos.bridge_kind, pos.folder, j);
        if (o == nullptr || !counted(b, e, o, count, pos.cases, j)) return false;
      }
    }
    return true;
  }

  bool traffic() {
    Einw* e = Scheme_Einw(b, "Verkehrslasten", 2, 5);
    if (e == nullptr) return false;
    switch (p.traffic) {
      case kRoadEC:
        return residual(e, "Restflächenlasten (2.5 kN/m2)"_cp, girders(),
                        "p=2.5 HT%d, Feld%d, links", "p=2.5 HT%d, Feld%d, rechts") &&
               footway(e, 0, "Gehweg (Feld %d, links)", "Gehweg (Feld %d, rechts)") &&
               road_lanes(e);
      case kRoadDIN:
        return residual(e, "Restflächenlasten (3.0 kN/m2)"_cp, girders(),
                        "p=3.0 HT%d, Feld%d, links", "p=3.0 HT%d, Feld%d, rechts") &&
               road_lanes(e);
      case kFoot:
        return footway(e, girders(), "Gehweg HT%d Feld%d links", "Gehweg HT%d Feld%d rechts");
      case kRailEC:
        return residual(e, "Restflächenlasten (3.0 kN/m2)"_cp, girders(),
                        "p=2.5 HT%d, Feld%d, links", "p=2.5 HT%d, Feld%d, rechts") &&
               footway(e, 0, "Gehweg (Feld %d, links)", "Gehweg (Feld %d, rechts)") &&
               rail_tracks(e);
      case kRailDIN:
        return residual(e, "Restflächenlasten (3.0 kN/m2)"_cp, 0, "p=3.0 (Feld %d, links)",
                        "p=3.0 (Feld %d, rechts)") &&
               rail_tracks(e);
    }
    return true;
  }

  bool accidental() {
    const bool quake = p.ec && in.erdbeben > 0;
    if (!quake && !(in.sonder > 0)) return true;
    Einw* e = Scheme_Einw(b, "außergewöhnliche Lasten"_cp, 6, 11);
    if (e == nullptr) return false;
    if (quake) {
      Ordner* o = folder(e, nullptr, 18, "Lasten aus Erdbeben");
      if (o == nullptr || !counted(b, e, o, in.erdbeben, "Erdbeben (%d)", -1)) return false;
    }
    if (in.sonder > 0) {
      Ordner* o = folder(e, nullptr, 19, "Sonderlasten");
      if (o == nullptr || !counted(b, e, o, in.sonder, "Sonderlast (%d)", -1)) return false;
    }
    return true;
  }

  // Stops at the first record that could not be made (its creation told the user).
  void run() {
    permanent() && prestressing() && settlements() && temperature_and_wind() && traffic() &&
        accidental();
    Einw_Mode = 5;
  }
};

void build(BridgeScheme scheme) {
  Builder{scheme, state().schemes[scheme].in, kProfiles[scheme], Start_Scheme_Build()}.run();
}

// --- Input pages ----------------------------------------------------------------------------

constexpr int kFont = 0x1000;
constexpr int kBold = 0x1000 | 0x10000;
// Fields stand left of their labels (as on the building pages); boxes carry their label.
constexpr int kTextX = 5, kFieldX = 7, kLabelX = 42, kBoxX = 20, kRowStep = 18;

class PageRows {
 public:
  explicit PageRows(int area) : area_(area) {}
  void heading(const char* text) {
    Add_Text_to_View_Area(area_, kTextX, y_, text, kBold, BLACK_CI, 0);
    y_ += kRowStep + 2;
  }
  void count(const char* label, double* value, const char* format) {
    Add_Float_Field_to_View_Area(area_, kFieldX, y_, value, format, kFont, BLACK_CI, nullptr);
    Add_Text_to_View_Area(area_, kLabelX, y_, label, kFont, BLACK_CI, 0);
    y_ += kRowStep;
  }
  void per_lane(const char* format, double* values, int lanes) {
    for (int j = 1; j <= lanes; ++j) {
      char label[64];
      std::snprintf(label, sizeof label, format, j);
      count(label, &values[j - 1], "%3.0f");
    }
  }
  void check(const char* label, int* value) {
    Add_Check_Box_to_View_Area(area_, kBoxX, y_, label, kFont, BLACK_CI, value, nullptr);
    y_ += kRowStep;
  }
  void gap(int pixels) { y_ += pixels; }

 private:
  int area_;
  int y_ = 14;
};

constexpr const char* kBoxLabels[kBridgeBoxes] = {
    "Eigengewicht G1",
    "Eigengewicht G2",
    "Eigengewicht G3",
    "hor. Erddruck aus Bodeneigengewicht",
    "Vorspannung mit sofortigem Verbund",
    "Vorspannung mit nachträgl. Verbund"_cp,
    "Vorspannung ohne Verbund",
    "externe Vorspannung",
    "wahrscheinliche Stützensenkung"_cp,
    "mögliche Stützensenkung"_cp,
    "Lagerwechsel",
    "Temperatur",
    "Windlasten",
    "Gehwegflächenlasten"_cp,
};

void draw(BridgeScheme scheme, int area) {
  Scheme& s = state().schemes[scheme];
  BridgeInput& in = s.in;
  const Profile& p = kProfiles[scheme];
  if (in.lanes > kMaxLanes) in.lanes = kMaxLanes;
  s.shown_lanes = lanes_of(in);
  s.shown_bonded = bonded(in);

  PageRows rows(area);
  rows.heading("Basiskennwerte der Brücke"_cp);
  rows.count("Anzahl Hauptträger"_cp, &in.girders, "%2.0f");
  rows.count("Anzahl Lagerachsen", &in.axes, "%2.0f");
  rows.count("Anzahl Felder", &in.fields, "%2.0f");
  if (p.lanes != kNoLanes)
    rows.count(p.lanes == kSpuren ? "Anzahl Spuren" : "Anzahl Gleise", &in.lanes, "%2.0f");
  const int lanes = p.lanes != kNoLanes ? s.shown_lanes : 0;
  switch (p.traffic) {
    case kRoadEC:
      rows.per_lane("Anzahl Tandem-Stellungen in Spur %d", in.tandem, lanes);
      if (lanes > 0) rows.gap(10);
      rows.per_lane("Anzahl LM3-Stellungen in Spur %d", in.lm3, lanes);
      break;
    case kRoadDIN: rows.per_lane("Anzahl SLW-Stellungen in Spur %d", in.slw, lanes); break;
    case kRailEC:
    case kRailDIN:
      rows.per_lane("Anzahl UIC71-Stellungen in Spur %d", in.uic71, lanes);
      rows.per_lane("Anzahl SW/0-Stellungen in Spur %d", in.sw0, lanes);
      rows.per_lane("Anzahl SW/2-Stellungen in Spur %d", in.sw2, lanes);
      break;
    case kFoot: break;
  }
  rows.gap(6);
  rows.heading("Folgende Lastarten werden berücksichtigt"_cp);
  for (int b = 0; b < kBridgeBoxes; ++b)
    if (Bridge_Box_Offered(scheme, static_cast<BridgeBox>(b)))
      rows.check(kBoxLabels[b], &in.boxes[b]);
  rows.gap(6);
  // The count still serves the other prestressing boxes while the row is hidden.
  if (s.shown_bonded) rows.count("Anzahl Vorspannungslastfälle"_cp, &in.vorspannung, "%2.0f");
  if (p.ec) rows.count("Anzahl Erdbebenlastfälle"_cp, &in.erdbeben, "%2.0f");
  rows.count("Anzahl Sonderlastfälle"_cp, &in.sonder, "%2.0f");
}

// Mode 1 draws; mode 0 draws again only when the lane rows or the prestressing row would
// change (footbridges have no lanes).
void page(BridgeScheme scheme, int area, int mode) {
  if (mode != 1) {
    const Scheme& s = state().schemes[scheme];
    const bool lanes_changed =
        kProfiles[scheme].lanes != kNoLanes && lanes_of(s.in) != s.shown_lanes;
    if (!lanes_changed && bonded(s.in) == s.shown_bonded) return;
    Clear_View_Area(area);
  }
  draw(scheme, area);
  if (mode != 1) Update_View_Area(area);
}

}  // namespace

BridgeInput& Bridge_Input(BridgeScheme scheme) { return state().schemes[scheme].in; }

int Bridge_Box_Offered(BridgeScheme scheme, BridgeBox b) {
  const Profile& p = kProfiles[scheme];
  switch (b) {
    case kBoxErddruck:
    case kBoxOhneVerbund:
    case kBoxExtern: return p.ec ? 1 : 0;
    case kBoxGehweg: return p.gehweg_box ? 1 : 0;
    default: return b >= 0 && b < kBridgeBoxes ? 1 : 0;
  }
}

void Draw_Road_Bridge_EC_Page(int area, int mode) { page(kRoadBridgeEC, area, mode); }
void Build_Road_Bridge_EC_Scheme() { build(kRoadBridgeEC); }
void Draw_Rail_Bridge_EC_Page(int area, int mode) { page(kRailBridgeEC, area, mode); }
void Build_Rail_Bridge_EC_Scheme() { build(kRailBridgeEC); }
void Draw_Road_Bridge_DIN_Page(int area, int mode) { page(kRoadBridgeDIN, area, mode); }
void Build_Road_Bridge_DIN_Scheme() { build(kRoadBridgeDIN); }
void Draw_Foot_Bridge_DIN_Page(int area, int mode) { page(kFootBridgeDIN, area, mode); }
void Build_Foot_Bridge_DIN_Scheme() { build(kFootBridgeDIN); }
void Draw_Foot_Bridge_EC_Page(int area, int mode) { page(kFootBridgeEC, area, mode); }
void Build_Foot_Bridge_EC_Scheme() { build(kFootBridgeEC); }
void Draw_Rail_Bridge_DIN_Page(int area, int mode) { page(kRailBridgeDIN, area, mode); }
void Build_Rail_Bridge_DIN_Scheme() { build(kRailBridgeDIN); }
