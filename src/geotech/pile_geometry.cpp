// Pile geometry (see pile_geometry.h).
#include "geotech/pile_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/numeric.h"
#include "platform/text/cp850.h"
#include "printlist/notation.h"
#include "printlist/writer.h"

namespace {

// Derives diameters, base area, shaft perimeter and foot layer of a pile from its record, and
// turns a resistance ratio into a utilisation. The symbols under which shaft and base diameter are
// printed are module state: Calc_Pfahldurchmesser and Get_Pfahlfussdurchmesser set them even
// without a file, and the two symbol getters return what the last calculation left. A diameter
// must therefore be calculated before its symbol is asked for, and PfahlSymboleSichern protects
// the symbols across a calculation in between.
constexpr double kEquivalentFactor = 1.13;

const char* const kSymbolShaft = "D╬\\s╬r"_cp;
const char* const kSymbolEquivalent = "D╬\\eq╬r"_cp;
const char* const kSymbolPlain = "D";

const char* g_diameter_symbol = kSymbolShaft;
const char* g_base_symbol = "D╬\\b╬r"_cp;

// A side of 0.40 m gives 0.452 m.
double Equivalent(std::FILE* file, double side) {
  const double d = kEquivalentFactor * side;
  if (file != nullptr) Oli_Text(file, "D╬\\eq╬r = 1.13╬/.╬r%.3f = %.3f m"_cp, side, d);
  return d;
}

}  // namespace

double Calc_Pfahldurchmesser(std::FILE* file, int edition, const Pfahl* pile) {
  g_diameter_symbol = edition == 0 ? kSymbolPlain : kSymbolShaft;
  const double side = pile->shaft_diameter;
  double d = 0.0;
  // The flag changes the symbol; the value is still converted only for a driven pile with a
  // section other than 0. An unknown kind leaves 0.
  if (pile->equivalent_diameter) {
    g_diameter_symbol = kSymbolEquivalent;
    if (pile->kind == 0 || pile->kind == 2) {
      d = side;
    } else if (pile->kind == 1) {
      d = pile->driven_section == 0 ? side : Equivalent(file, side);
    }
  } else if (pile->kind == 0 || pile->kind == 2) {
    d = side;
  } else if (pile->kind == 1) {
    if (pile->driven_section == 0) {
      d = side;
    } else {
      if (pile->driven_section == 1) g_diameter_symbol = kSymbolEquivalent;
      d = Equivalent(file, side);
    }
  }
  if (file != nullptr) {
    // Compares addresses, not text, which works because the symbol is always assigned from the
    // constants above.
    Oli_Add_Symbol(g_diameter_symbol, g_diameter_symbol == kSymbolEquivalent
                                          ? "äquivalenter Pfahldurchmesser"_cp
                                          : "Pfahlschaftdurchmesser");
  }
  return d;
}

double Get_Pfahlfussdurchmesser(std::FILE* file, int edition, const Pfahl* pile) {
  if (pile->kind == 0 && pile->enlarged_base && !pile->equivalent_diameter) {
    g_base_symbol = edition == 0 ? "D╬\\F╬r"_cp : "D╬\\b╬r"_cp;
    if (file != nullptr) Oli_Add_Symbol(g_base_symbol, "Pfahlfußdurchmesser"_cp);
    return pile->foot_diameter;
  }
  // The call has to come first: it sets the shaft symbol, which the base then shares because both
  // have the same diameter.
  const double d = Calc_Pfahldurchmesser(file, edition, pile);
  g_base_symbol = g_diameter_symbol;
  return d;
}

double Calc_Pfahlfussflaeche(std::FILE* file, int edition, const Pfahl* pile) {
  // Called without a file so that the diameter is not printed again; the symbols are set all the
  // same. A diameter of 1.20 m gives 1.131 m².
  const double d = Get_Pfahlfussdurchmesser(nullptr, edition, pile);
  const double area = std::numbers::pi / 4.0 * d * d;
  if (file != nullptr) {
    Oli_Text(file, "A╬\\b╬r = %.3f m╬/2╬r"_cp, area);
    Oli_Add_Symbol("A╬\\b╬r"_cp, "Pfahlfußfläche"_cp);
  }
  return area;
}

double Calc_Schaftumfang(std::FILE* file, const Pfahl* pile) {
  const double d = pile->shaft_diameter;
  double u;
  // Kind 2 is tested before the equivalent-diameter flag and so always gets a round perimeter; for
  // other kinds the flag gives 0.
  if (pile->kind == 2) {
    u = std::numbers::pi * d;
  } else if (pile->equivalent_diameter) {
    u = 0.0;
  } else if (pile->kind == 1 && pile->driven_section != 0) {
    // Uses the true side, not the equivalent diameter: 0.30 m gives 1.20 m, where a round shaft
    // has 0.94 m.
    u = 4.0 * d;
  } else {
    u = std::numbers::pi * d;
  }
  if (file != nullptr) Oli_Text(file, "Schaftumfang U╬\\s╬r = %.2f m╬r"_cp, u);
  return u;
}

int Get_Fussschicht(const Bodenprofil* profile, const Pfahl* pile) {
  if (profile == nullptr || profile->count <= 0 || profile->layers == nullptr) return -1;
  double bottom = profile->level;
  for (int i = 0; i < profile->count; ++i) {
    // With the profile at 0 and layers of 3 m and 5 m, a foot at 3.0 m fails the test for layer 0
    // and gets index 1.
    bottom += profile->layers[i].thickness;
    // A foot on a boundary stands on the lower layer.
    if (Num_Round(bottom - pile->foot[2], 5) > 0.0) return i;
  }
  // A foot below the last boundary counts as standing in the last layer.
  return profile->count - 1;
}

int Pfahl_Hinweise_Aktiv(const PfahlEinstellungen* settings, const Pfahl* pile) {
  return settings->note_switch != 0 || pile->negative_skin_friction != 0;
}

const char* Get_Pfahldurchmesser_Symbol() { return g_diameter_symbol; }
const char* Get_Pfahlfussdurchmesser_Symbol() { return g_base_symbol; }

PfahlSymboleSichern::PfahlSymboleSichern()
    : diameter_(g_diameter_symbol), base_(g_base_symbol) {}

// Puts both symbols back when the scope ends, on an early return as well.
PfahlSymboleSichern::~PfahlSymboleSichern() {
  g_diameter_symbol = diameter_;
  g_base_symbol = base_;
}

void Reset_Pfahl_Geometrie() {
  g_diameter_symbol = kSymbolShaft;
  g_base_symbol = "D╬\\b╬r"_cp;
}

namespace pfahl {
double Calc_Ausnutzung(double ratio) {
  constexpr double kCap = 99.9;
  // A ratio of 0.004 rounds to 0 and gives 99.9 without a division by almost nothing; 0.8 gives
  // 1.25.
  if (Num_Round(ratio, 2) <= 0.0) return kCap;
  return std::min(1.0 / ratio, kCap);
}
}  // namespace pfahl
