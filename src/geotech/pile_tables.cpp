// Empirical pile resistance tables and their look-ups (see pile_tables.h).
#include "geotech/pile_tables.h"

#include <algorithm>
#include <iterator>

#include "base/interpolate.h"
#include "base/memory.h"
#include "base/numeric.h"
#include "geotech/pile_notes.h"
#include "platform/text/cp850.h"

namespace {

constexpr int kNonCohesive = 0;
constexpr int kCohesive = 1;
constexpr int kRock = 2;

constexpr int kBored = 0;
constexpr int kDriven = 1;
constexpr int kMicropile = 2;

// Two-way tables: head row (corner, column keys), then rows (s/D, values).
struct Table2D {
  const double* data;
  int rows;
  int columns;
};
// Column tables: rows of (key, values...).
struct ColumnTable {
  const double* data;
  int rows;
  int row_length;
};

template <std::size_t N>
constexpr Table2D T2(const double (&data)[N], int columns) {
  return {data, static_cast<int>(N) / (columns + 1) - 1, columns};
}
template <std::size_t N>
constexpr ColumnTable TC(const double (&data)[N], int row_length) {
  return {data, static_cast<int>(N) / row_length, row_length};
}

double Lookup(const Table2D& t, double s_over_d, double key) {
  return Num_Interpolate2D(t.data, t.rows, t.columns, s_over_d, key, 0);
}
double Lookup(const ColumnTable& t, double key, int column) {
  return Num_Interpolate_Column(t.data, t.rows, t.row_length, key, 0, column, 0);
}

// DIN 1054:2005-01 annex B, bored piles: base resistance by q_c and by c_u.
constexpr double kDinBoredBaseSand[] = {
    0, 0, 10000, 15000, 20000, 25000,  //
    0, 0, 0, 0, 0, 0,                  //
    0.02, 0, 700, 1050, 1400, 1750,    //
    0.03, 0, 900, 1350, 1800, 2250,    //
    0.10, 0, 2000, 3000, 3500, 4000};
constexpr double kDinBoredBaseClay[] = {
    0, 0, 100, 200,        //
    0, 0, 0, 0,            //
    0.02, 0, 350, 900,     //
    0.03, 0, 450, 1100,    //
    0.10, 0, 800, 1500};
// Rock: (q_u,k; q_b; q_s), q_b independent of the settlement.
constexpr double kDinRock[] = {0, 0, 0, 500, 1500, 80, 5000, 5000, 500, 20000, 10000, 500};
// Skin friction of bored piles: (q_c; q_s) and (c_u; q_s).
constexpr double kDinBoredSkinSand[] = {0, 0, 5000, 40, 10000, 80, 15000, 120};
constexpr double kDinBoredSkinClay[] = {0, 0, 25, 25, 100, 40, 200, 60};
// Annex C, driven piles in non-cohesive soil: table C.1 (base) and C.2 (skin) by q_c.
constexpr double kDinDrivenBase[] = {0, 0, 7500, 2000, 15000, 5000, 25000, 12000};
constexpr double kDinDrivenSkin[] = {0, 0, 2500, 23, 7500, 70, 15000, 140, 25000, 230};
// Table C.4: loads (kN) of driven piles in cohesive soil by embedment t (rows) and pile
// size (columns); -1: no value.
constexpr double kDinC4[] = {
    0, 0.20, 0.25, 0.30, 0.35, 0.40,  //
    0, 0, 0, 0, 0, 0,                 //
    3.0, 200, 250, 350, 450, 550,     //
    4.0, 250, 350, 450, 600, 700,     //
    5.0, -1, 400, 550, 700, 850,      //
    6.0, -1, -1, 650, 800, 1000};

// EA-Pfähle section 5.4, lower and upper tables. Bored piles, base by q_c and by c_u.
constexpr double kEaBoredBaseSandLow[] = {
    0, 0, 7500, 15000, 25000,     //
    0, 0, 0, 0, 0,                //
    0.02, 0, 550, 1050, 1750,     //
    0.03, 0, 700, 1350, 2250,     //
    0.10, 0, 1600, 3000, 4000};
constexpr double kEaBoredBaseSandHigh[] = {
    0, 0, 7500, 15000, 25000,     //
    0, 0, 0, 0, 0,                //
    0.02, 0, 800, 1400, 2300,     //
    0.03, 0, 1050, 1800, 2950,    //
    0.10, 0, 2300, 4000, 5300};
constexpr double kEaBoredBaseClayLow[] = {
    0, 0, 100, 150, 250,        //
    0, 0, 0, 0, 0,              //
    0.02, 0, 350, 600, 950,     //
    0.03, 0, 450, 700, 1200,    //
    0.10, 0, 800, 1200, 1600};
constexpr double kEaBoredBaseClayHigh[] = {
    0, 0, 100, 150, 250,         //
    0, 0, 0, 0, 0,               //
    0.02, 0, 450, 750, 1200,     //
    0.03, 0, 550, 900, 1450,     //
    0.10, 0, 1000, 1500, 2000};
// Rock (2012 only): (q_u,k; q_b lower, upper; q_s lower, upper).
constexpr double kEaRock[] = {0,    0,     0,     0,   0,     //
                              500,  1500,  2500,  70,  250,   //
                              5000, 5000,  10000, 500, 1000,  //
                              20000, 10000, 20000, 500, 2000};
// Driven piles of types 1 to 3, base by q_c; types 2 and 3 also by c_u.
constexpr double kEaDrivenBaseSandLow[] = {
    0, 0, 7500, 15000, 25000,      //
    0, 0, 0, 0, 0,                 //
    0.035, 0, 2200, 4000, 4500,    //
    0.10, 0, 4200, 7600, 8750};
constexpr double kEaDrivenBaseSandHigh[] = {
    0, 0, 7500, 15000, 25000,       //
    0, 0, 0, 0, 0,                  //
    0.035, 0, 5000, 6500, 7500,     //
    0.10, 0, 6000, 10200, 11500};
constexpr double kEaDrivenBaseClayLow[] = {
    0, 0, 100, 150, 250,       //
    0, 0, 0, 0, 0,             //
    0.035, 0, 350, 550, 800,   //
    0.10, 0, 600, 850, 1150};
constexpr double kEaDrivenBaseClayHigh[] = {
    0, 0, 100, 150, 250,        //
    0, 0, 0, 0, 0,              //
    0.035, 0, 450, 700, 950,    //
    0.10, 0, 750, 1100, 1500};

// Skin friction rows (key; value 1 lower, upper) or (key; value 1 lower, upper; value 2
// lower, upper); keys q_c or c_u.
constexpr double kEaSkinBoredSand[] = {0, 0, 0, 7500, 55, 80, 15000, 105, 140, 25000, 130, 170};
constexpr double kEaSkinBoredClay[] = {0, 0, 0, 60, 30, 40, 150, 50, 65, 250, 65, 85};
constexpr double kEaSkinDriven1Sand[] = {0, 0, 0, 7500, 55, 70, 15000, 105, 135, 25000, 130, 165};
constexpr double kEaSkinDriven1Clay[] = {0, 0, 0, 60, 25, 40, 150, 45, 65, 250, 60, 85};
constexpr double kEaSkinDriven23Sand[] = {0,     0,  0,  0,   0,    //
                                          7500,  30, 40, 40,  60,   //
                                          15000, 65, 90, 95,  125,  //
                                          25000, 85, 120, 125, 160};
constexpr double kEaSkinDriven23Clay[] = {0,   0,  0,  0,  0,   //
                                          60,  20, 30, 20, 35,  //
                                          150, 35, 50, 40, 60,  //
                                          250, 45, 65, 55, 80};
constexpr double kEaSkinDriven4Sand[] = {0, 0, 0, 7500, 70, 95, 15000, 115, 150, 25000, 135, 180};
constexpr double kEaSkinDriven4Clay[] = {0, 0, 0, 60, 35, 45, 150, 55, 70, 250, 70, 90};
constexpr double kEaSkinMicroSand[] = {0, 0, 0, 7500, 135, 175, 15000, 215, 280, 25000, 255, 315};
constexpr double kEaSkinMicroClay[] = {0, 0, 0, 60, 55, 65, 150, 95, 105, 250, 115, 125};

double Clamp_Factor(double f) { return std::clamp(f, 0.0, 1.0); }

double Blend(double lower, double upper, double f) { return lower + f * (upper - lower); }

double Blend2D(const Table2D& low, const Table2D& high, double s_over_d, double key, double f) {
  return Blend(Lookup(low, s_over_d, key), Lookup(high, s_over_d, key), Clamp_Factor(f));
}

// Strength limit of the tables: the difference rounded to 2 decimals, so that a value a
// hair below the limit (9999.996) counts as reaching it.
bool Reaches(double value, double limit) { return Num_Round(value - limit, 2) >= 0.0; }

bool Valid_EA_Edition(int edition) { return edition == 1 || edition == 2; }

// Is the layer strong enough for base values (non-cohesive by q_c, cohesive by c_u)?
bool Strong_Enough(const Profilschicht& layer, double min_qc, double min_cu) {
  if (layer.soil_kind == kNonCohesive) return Reaches(layer.cone_resistance, min_qc);
  if (layer.soil_kind == kCohesive) return Reaches(layer.undrained_shear_strength, min_cu);
  return true;
}

// EA skin pair (value 1, value 2) of the pile kind, driven type and soil kind; null when
// the combination has no table.
const double* Ea_Skin_Table(const Pfahl& pile, int soil_kind, int* rows, int* row_length) {
  struct Entry {
    const double* data;
    int size;
    int row_length;
  };
  auto entry = [](const auto& data, int row_length) {
    return Entry{data, static_cast<int>(std::size(data)), row_length};
  };
  const bool sand = soil_kind == kNonCohesive;
  Entry e{nullptr, 0, 0};
  if (pile.kind == kBored) {
    e = sand ? entry(kEaSkinBoredSand, 3) : entry(kEaSkinBoredClay, 3);
  } else if (pile.kind == kMicropile) {
    e = sand ? entry(kEaSkinMicroSand, 3) : entry(kEaSkinMicroClay, 3);
  } else if (pile.kind == kDriven) {
    switch (pile.driven_type) {
      case 1: e = sand ? entry(kEaSkinDriven1Sand, 3) : entry(kEaSkinDriven1Clay, 3); break;
      case 2:
      case 3: e = sand ? entry(kEaSkinDriven23Sand, 5) : entry(kEaSkinDriven23Clay, 5); break;
      case 4: e = sand ? entry(kEaSkinDriven4Sand, 3) : entry(kEaSkinDriven4Clay, 3); break;
      default: break;
    }
  }
  if (e.data == nullptr) return nullptr;
  *rows = e.size / e.row_length;
  *row_length = e.row_length;
  return e.data;
}

}  // namespace

const char* Get_Pfahl_Tabellenquelle(int index) {
  switch (index) {
    case 0: return "DIN 1054:2005-01";
    case 1: return "EA-Pfähle 2007"_cp;
    case 2: return "EA-Pfähle 2012"_cp;
    default: return nullptr;
  }
}

double Get_Min_qc_Pfahlfuss() { return 7500.0; }
double Get_Min_cu_Pfahlfuss() { return 100.0; }

double Get_Spitzenwiderstand_DIN1054(const Profilschicht* layer, double s_over_d) {
  switch (layer->soil_kind) {
    case kNonCohesive: return Lookup(T2(kDinBoredBaseSand, 5), s_over_d, layer->cone_resistance);
    case kCohesive:
      return Lookup(T2(kDinBoredBaseClay, 3), s_over_d, layer->undrained_shear_strength);
    case kRock: return Lookup(TC(kDinRock, 3), layer->compressive_strength, 1);
    default: return 0.0;
  }
}

double Get_Spitzenwiderstand_EA_Bohrpfahl(int edition, const Profilschicht* layer,
                                          double s_over_d, double f) {
  if (!Valid_EA_Edition(edition)) return -1.0;
  switch (layer->soil_kind) {
    case kNonCohesive:
      return Blend2D(T2(kEaBoredBaseSandLow, 4), T2(kEaBoredBaseSandHigh, 4), s_over_d,
                     layer->cone_resistance, f);
    case kCohesive:
      return Blend2D(T2(kEaBoredBaseClayLow, 4), T2(kEaBoredBaseClayHigh, 4), s_over_d,
                     layer->undrained_shear_strength, f);
    case kRock: {
      if (edition != 2) return -1.0;
      const ColumnTable rock = TC(kEaRock, 5);
      return Blend(Lookup(rock, layer->compressive_strength, 1),
                   Lookup(rock, layer->compressive_strength, 2), Clamp_Factor(f));
    }
    default: return 0.0;
  }
}

double Get_Spitzenwiderstand_EA_Rammpfahl23(int edition, const Profilschicht* layer,
                                            double s_over_d, double f) {
  if (!Valid_EA_Edition(edition)) return -1.0;
  switch (layer->soil_kind) {
    case kNonCohesive:
      return Blend2D(T2(kEaDrivenBaseSandLow, 4), T2(kEaDrivenBaseSandHigh, 4), s_over_d,
                     layer->cone_resistance, f);
    case kCohesive:
      return Blend2D(T2(kEaDrivenBaseClayLow, 4), T2(kEaDrivenBaseClayHigh, 4), s_over_d,
                     layer->undrained_shear_strength, f);
    default: return 0.0;
  }
}

double Get_Spitzenwiderstand_EA_Rammpfahl1(int edition, const Profilschicht* layer,
                                           double s_over_d, double f) {
  if (!Valid_EA_Edition(edition)) return -1.0;
  if (layer->soil_kind == kNonCohesive) {
    return Blend2D(T2(kEaDrivenBaseSandLow, 4), T2(kEaDrivenBaseSandHigh, 4), s_over_d,
                   layer->cone_resistance, f);
  }
  if (layer->soil_kind == kCohesive) Pfh_Hinweis_Simplexpfaehle();
  return 0.0;
}

int Calc_Spitzenwiderstand_Punkte(const Pfahl* pile, const Bodenprofil* profile, double d,
                                  int layer_index, double** settlements, double** values,
                                  double** model_factors) {
  constexpr int kSlots = 5;
  *settlements = static_cast<double*>(Realloc_Block(*settlements, sizeof(double) * kSlots, 1));
  *values = static_cast<double*>(Realloc_Block(*values, sizeof(double) * kSlots, 1));
  double* s = *settlements;
  double* q = *values;
  double eta[kSlots];
  std::fill(std::begin(eta), std::end(eta), pile->model_factors ? pile->eta_b : 1.0);
  if (model_factors != nullptr) {
    *model_factors =
        static_cast<double*>(Realloc_Block(*model_factors, sizeof(double) * kSlots, 1));
    std::copy(std::begin(eta), std::end(eta), *model_factors);
  }
  if (profile == nullptr || layer_index < 0 || layer_index >= profile->count ||
      pile->resistance_input == 2) {
    return 0;
  }
  const Profilschicht& layer = profile->layers[layer_index];
  int n = 0;
  auto add = [&](double settlement, double value) {
    s[n] = settlement;
    q[n] = value;
    ++n;
  };
  if (pile->resistance_input == 1) {
    add(0.0, 0.0);
    if (pile->settlement_levels_mode == 1) {
      add(0.02 * d, layer.base_resistance[0]);
      add(0.03 * d, layer.base_resistance[1]);
      add(0.10 * d, layer.base_resistance[2]);
    } else if (pile->settlement_levels_mode == 2) {
      for (int i = 0; i < 3; ++i) add(pile->settlement_levels[i], layer.base_resistance[i]);
    } else {
      add(0.035 * d, layer.base_resistance[0]);
      add(0.10 * d, layer.base_resistance[2]);
    }
  } else if (pile->table_source == 0) {
    if (pile->kind != kBored) {
      double qb = 0.0;
      if (layer.soil_kind == kNonCohesive) {
        qb = Lookup(TC(kDinDrivenBase, 2), layer.cone_resistance, 1);
      } else if (layer.soil_kind == kCohesive || layer.soil_kind == kRock) {
        qb = -1.0;
      }
      add(0.0, qb);
    } else {
      if (!Strong_Enough(layer, 10000.0, 100.0)) return 0;
      for (double ratio : {0.0, 0.02, 0.03, 0.10}) {
        add(ratio * d, Get_Spitzenwiderstand_DIN1054(&layer, ratio));
      }
    }
  } else if (pile->table_source == 1 || pile->table_source == 2) {
    if (!Strong_Enough(layer, Get_Min_qc_Pfahlfuss(), Get_Min_cu_Pfahlfuss())) return 0;
    const int edition = pile->table_source;
    const double f = pile->interpolation_factor;
    if (pile->kind == kBored) {
      for (double ratio : {0.0, 0.02, 0.03, 0.10}) {
        add(ratio * d, Get_Spitzenwiderstand_EA_Bohrpfahl(edition, &layer, ratio, f));
      }
    } else if (pile->kind == kDriven && pile->driven_type >= 1 && pile->driven_type <= 3) {
      auto lookup = pile->driven_type == 1 ? Get_Spitzenwiderstand_EA_Rammpfahl1
                                           : Get_Spitzenwiderstand_EA_Rammpfahl23;
      for (double ratio : {0.0, 0.035, 0.10}) add(ratio * d, lookup(edition, &layer, ratio, f));
    }
  }
  // EA-Pfähle and DIN 1054 take 75 % of the tabulated base resistance for an enlarged
  // base of a bored pile in soil.
  if (pile->resistance_input != 1 && pile->kind == kBored && pile->enlarged_base &&
      layer.soil_kind != kRock) {
    for (int i = 0; i < n; ++i) q[i] *= 0.75;
  }
  for (int i = 0; i < n; ++i) q[i] *= eta[i];
  return n;
}

double Get_Mantelreibung_Schicht(const Pfahl* pile, const Bodenprofil* profile,
                                 int layer_index, double* value1, double* model_factor) {
  double v1 = -1.0;
  double v2 = -1.0;
  double eta = 1.0;
  auto finish = [&]() {
    if (value1 != nullptr) *value1 = v1;
    if (model_factor != nullptr) *model_factor = eta;
    return v2;
  };
  if (profile == nullptr || layer_index < 0 || layer_index >= profile->count) return finish();
  const Profilschicht& layer = profile->layers[layer_index];
  eta = pile->model_factors ? pile->eta_s : 1.0;
  const double none = -eta;
  auto both = [&](double value) { v1 = v2 = value; };
  const int soil = layer.soil_kind;

  if (pile->resistance_input == 1) {
    v2 = eta * layer.skin_friction_limit;
    v1 = pile->settlement_levels_mode == 1 ? v2 : eta * layer.skin_friction_failure;
  } else if (pile->resistance_input == 2) {
    both(none);
  } else if (pile->table_source == 0) {
    if (pile->kind != kBored) {
      if (pile->driven_type == 2 && !pile->equivalent_diameter) {
        if (soil == kNonCohesive) {
          both(eta * Lookup(TC(kDinDrivenSkin, 2), layer.cone_resistance, 1));
        } else {
          both(soil == kCohesive || soil == kRock ? none : 0.0);
        }
      } else {
        both(none);
      }
    } else if (soil == kNonCohesive) {
      both(eta * Lookup(TC(kDinBoredSkinSand, 2), layer.cone_resistance, 1));
    } else if (soil == kCohesive) {
      both(eta * Lookup(TC(kDinBoredSkinClay, 2), layer.undrained_shear_strength, 1));
    } else if (soil == kRock) {
      both(eta * Lookup(TC(kDinRock, 3), layer.compressive_strength, 2));
    } else {
      both(0.0);
    }
  } else if (pile->table_source == 1 || pile->table_source == 2) {
    const int edition = pile->table_source;
    const double f = Clamp_Factor(pile->interpolation_factor);
    const bool weak = (soil == kCohesive && !Reaches(layer.undrained_shear_strength, 60.0)) ||
                      (soil == kNonCohesive && !Reaches(layer.cone_resistance, 7500.0));
    if (weak && !pile->weak_layers) {
      both(0.0);
    } else if (soil == kRock) {
      if (pile->kind != kBored) {
        both(0.0);
      } else if (edition == 2) {
        const ColumnTable rock = TC(kEaRock, 5);
        both(eta * Blend(Lookup(rock, layer.compressive_strength, 3),
                         Lookup(rock, layer.compressive_strength, 4), f));
      } else {
        both(none);
      }
    } else if (soil != kNonCohesive && soil != kCohesive) {
      both(pile->kind == kBored && edition == 2 ? none : 0.0);
    } else {
      int rows = 0;
      int row_length = 0;
      const double* table = Ea_Skin_Table(*pile, soil, &rows, &row_length);
      if (table == nullptr) {
        both(0.0);
      } else {
        const double key = soil == kNonCohesive ? layer.cone_resistance
                                                : layer.undrained_shear_strength;
        const ColumnTable t{table, rows, row_length};
        v1 = eta * Blend(Lookup(t, key, 1), Lookup(t, key, 2), f);
        v2 = row_length == 5 ? eta * Blend(Lookup(t, key, 3), Lookup(t, key, 4), f) : v1;
      }
    }
  } else {
    both(none);
  }
  return finish();
}

double Get_Pfahlwiderstand_Tabelle_C4(int soil_kind, double t, double size) {
  if (soil_kind == kNonCohesive || soil_kind == kRock) return -1.0;
  if (soil_kind != kCohesive) return 0.0;
  const Table2D table = T2(kDinC4, 5);
  const int width = table.columns + 1;
  // Bracketing index and weight of the upper neighbour along one key row, clamped.
  auto bracket = [](const double* keys, int stride, int n, double x, int* i0, double* w) {
    if (x <= keys[0]) {
      *i0 = 0;
      *w = 0.0;
      return;
    }
    for (int i = 0; i + 1 < n; ++i) {
      const double a = keys[i * stride];
      const double b = keys[(i + 1) * stride];
      if (x <= b) {
        *i0 = i;
        *w = (x - a) / (b - a);
        return;
      }
    }
    *i0 = n - 1;
    *w = 0.0;
  };
  int r0 = 0;
  int c0 = 0;
  double wr = 0.0;
  double wc = 0.0;
  bracket(table.data + width, width, table.rows, t, &r0, &wr);
  bracket(table.data + 1, 1, table.columns, size, &c0, &wc);
  auto cell = [&](int r, int c) { return table.data[(r + 1) * width + c + 1]; };
  double result = 0.0;
  for (int dr = 0; dr < 2; ++dr) {
    for (int dc = 0; dc < 2; ++dc) {
      const double weight = (dr ? wr : 1.0 - wr) * (dc ? wc : 1.0 - wc);
      if (weight <= 0.0) continue;
      const double value = cell(r0 + dr, c0 + dc);
      // A cell without a load gives no load: blending -1 in would invent one.
      if (value < 0.0) return -1.0;
      result += weight * value;
    }
  }
  return result;
}
