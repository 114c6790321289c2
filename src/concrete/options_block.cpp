// The input-file block of a design-option record (see options_block.h).
//
// kBlockLines is the block's layout as data: one row per run of items that share a line of
// the written block and the version from which the file holds them, in file order. The
// writer walks it for version 58 and the reader for the version of the block, so both keep
// the same order; the din_/ec_ twins interleave here differently than in Bemop_Fields, which
// gives each named item its member. "0" is a constant the writer puts and the reader drops.
//
// Module state: the plate-width question (asked at most once per run) and its answer.
#include "concrete/options_block.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "concrete/design_options.h"
#include "concrete/normalisation.h"
#include "platform/text/cp850.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/message.h"

namespace {

enum Kind { kInt, kMask, kReal };

struct BlockLine {
  int line;     // line of the written block (the header is line 1)
  int from;     // the block holds the items from this version on
  bool skip52;  // version 52 holds them as placeholders of no meaning
  Kind kind;
  const char* names;
};

constexpr BlockLine kBlockLines[] = {
    {2, 0, false, kInt,
     "design_member arrangement spiral_on d88_concrete d88_long_steel d88_shear_steel "
     "d88_shear_on d88_staggered d88_full_shear d88_k_rule d88_precast d88_min_reinf "
     "d88_plate_strip d88_crack_on d88_fatigue_on"},
    {3, 0, false, kInt,
     "d88_environment d88_bond din_concrete_class din_long_steel din_shear_steel din_shear_on "
     "din_min_reinf_rule din_shear_min_on din_crack_on din_fatigue_on din_stress_on "
     "din_crack_reserved din_bond"},
    {4, 3, false, kInt, "d88_first_crack din_k_induction din_fatigue_bar_dia"},
    {4, 7, false, kInt, "din_avoid_shear_reinf"},
    {4, 9, false, kInt, "din_concrete_from_material"},
    {4, 12, false, kInt, "din_joint_on din_joint_surface"},
    {4, 10, false, kInt, "din_k_given"},
    {4, 11, false, kInt, "din_stress_as_factor"},
    {5, 13, false, kInt,
     "ec_concrete_class ec_long_steel ec_shear_steel ec_shear_on ec_min_reinf_rule "
     "ec_shear_min_on ec_crack_on ec_fatigue_on ec_stress_on ec_bond"},
    {6, 13, false, kInt,
     "ec_k_induction ec_fatigue_bar_dia ec_avoid_shear_reinf ec_concrete_from_material "
     "ec_joint_on ec_joint_surface ec_k_given ec_stress_as_factor"},
    {7, 14, true, kInt,
     "din_strut_angle ec_strut_angle din_joint_tension ec_joint_tension din_short_term "
     "ec_short_term reserved_int_1 reserved_int_2"},
    {8, 14, true, kInt, "reserved_int_3 reserved_int_4 reserved_int_5 reserved_int_6 reserved_int_7"},
    {9, 15, false, kInt, "d88_static_rules din_crack_load_on ec_crack_load_on"},
    {9, 15, true, kInt, "reserved_int_8"},
    {10, 16, false, kInt, "din_utilisation_on ec_utilisation_on"},
    {11, 20, false, kInt, "din_lever_arm din_crack_method ec_lever_arm ec_crack_method"},
    {11, 20, true, kInt, "reserved_int_9 reserved_int_10"},
    {11, 21, false, kInt, "d88_crack_method"},
    {12, 22, false, kInt, "din_creep_on ec_creep_on"},
    {12, 23, false, kInt, "0 0"},
    {12, 27, false, kInt, "din_min_vrdct_on ec_min_vrdct_on"},
    {13, 28, false, kInt, "din_fire_on din_fire_minutes din_aggregate din_fire_zones din_steel_make"},
    {14, 29, false, kInt, "ec_fire_on ec_fire_minutes ec_aggregate ec_fire_zones ec_steel_make"},
    {15, 30, false, kInt, "din_fire_sides ec_fire_sides"},
    {15, 31, false, kInt, "din_conductivity ec_conductivity"},
    {16, 32, false, kInt, "din_fire_accuracy ec_fire_accuracy din_fire_mean_temps ec_fire_mean_temps"},
    {17, 33, false, kInt, "din_strength_reduction ec_strength_reduction"},
    {17, 34, false, kInt, "din_fire_option ec_fire_option"},
    {18, 37, false, kInt, "din_min_tensile"},
    {18, 38, false, kInt, "din_fire_resistance ec_fire_resistance"},
    {19, 39, false, kInt,
     "din_exposure_1 din_exposure_2 din_exposure_3 ec_exposure_1 ec_exposure_2 ec_exposure_3"},
    {20, 40, false, kInt, "din_min_reinf_off ec_min_reinf_off"},
    {20, 41, false, kInt, "ec_min_tensile"},
    {20, 43, false, kInt, "din_slow_concrete ec_slow_concrete"},
    {21, 44, false, kInt, "din_fire_switch ec_fire_switch"},
    {21, 45, false, kInt, "din_buckling_on ec_buckling_on"},
    {22, 48, false, kInt, "din_basic_bar ec_basic_bar"},
    {23, 8, false, kMask, "copy_mask"},
    {24, 0, false, kReal,
     "axis_1 axis_2 axis_3 axis_4 transverse_ratio beff_start basic_reinf_1 basic_reinf_2 "
     "basic_reinf_3 basic_reinf_4"},
    {24, 42, false, kReal, "stirrup_basic"},
    {24, 3, false, kReal, "beff_increase"},
    {25, 0, false, kReal,
     "spiral_dw spiral_bar spiral_pitch spiral_length d88_crack_dia_1 d88_crack_dia_2 "
     "d88_crack_dia_3 d88_crack_dia_4 d88_crack_width d88_stress_range"},
    {26, 0, false, kReal,
     "din_density din_d_sigma_rsk din_conc_stress_limit din_steel_stress_limit din_crack_width "
     "din_crack_dia_1 din_crack_dia_2 din_crack_dia_3 din_crack_dia_4"},
    {27, 2, false, kReal,
     "din_fck din_alpha din_eps_c2 din_eps_c2u din_n din_fyk din_ftk din_eps_su din_es din_fyk_2 "
     "din_ftk_2 din_eps_su_2 din_es_2"},
    {28, 3, false, kReal, "d88_k_zt din_k_zt"},
    {28, 4, false, kReal, "din_strut_degrees"},
    {28, 5, false, kReal, "max_reinf_ratio"},
    {28, 6, false, kReal, "din_ecm"},
    {28, 12, false, kReal, "din_joint_angle"},
    {29, 13, false, kReal,
     "ec_density ec_d_sigma_rsk ec_conc_stress_limit ec_steel_stress_limit ec_crack_width "
     "ec_crack_dia_1 ec_crack_dia_2 ec_crack_dia_3 ec_crack_dia_4"},
    {30, 13, false, kReal,
     "ec_fck ec_alpha ec_eps_c2 ec_eps_c2u ec_n ec_fyk ec_ftk ec_eps_su ec_es ec_fyk_2 ec_ftk_2 "
     "ec_eps_su_2 ec_es_2"},
    {31, 13, false, kReal, "ec_k_zt ec_strut_degrees max_reinf_ratio ec_ecm ec_joint_angle"},
    {32, 14, true, kReal, "din_k_zt0 ec_k_zt0 0 reserved_real_1 reserved_real_2"},
    {33, 14, true, kReal,
     "reserved_real_3 reserved_real_4 reserved_real_5 reserved_real_6 reserved_real_7 "
     "reserved_real_8 reserved_real_9 reserved_real_10 reserved_real_11 reserved_real_12 "
     "reserved_real_13 reserved_real_14"},
    {34, 14, true, kReal,
     "reserved_real_15 reserved_real_16 max_reinf_ratio reserved_real_17 reserved_real_18"},
    {35, 17, false, kReal, "din_joint_width ec_joint_width"},
    {35, 17, true, kReal, "reserved_real_19"},
    {35, 18, false, kReal, "din_utilisation"},
    {35, 26, false, kReal, "din_alpha_star din_reduction_ed"},
    {36, 19, false, kReal, "din_torsion_wall ec_torsion_wall"},
    {36, 19, true, kReal, "reserved_real_20"},
    {36, 19, false, kReal, "din_efficiency ec_efficiency"},
    {36, 19, true, kReal, "reserved_real_21"},
    {37, 20, false, kReal, "din_z_limit"},
    {37, 22, false, kReal, "din_creep_coeff din_shrinkage ec_creep_coeff ec_shrinkage"},
    {38, 23, false, kReal, "din_d_sigma_rskv ec_d_sigma_rskv"},
    {39, 24, false, kReal, "din_concrete_value ec_concrete_value"},
    {39, 24, true, kReal, "reserved_real_22"},
    {40, 25, false, kReal, "din_crack_width_2 ec_crack_width_2"},
    {40, 25, true, kReal, "reserved_real_23"},
    {41, 29, false, kReal, "din_moisture din_edge_zone_u din_concrete_temp din_steel_temp"},
    {42, 29, false, kReal, "ec_moisture ec_edge_zone_u ec_concrete_temp ec_steel_temp"},
    {43, 33, false, kReal, "din_edge_zone_2 ec_edge_zone_2"},
    {43, 35, false, kReal, "din_m_ratio ec_m_ratio"},
    {44, 36, false, kReal, "din_crit_temp ec_crit_temp"},
    {44, 38, false, kReal, "din_col_length_fire ec_col_length_fire"},
    {45, 47, false, kReal, "din_edge_zone_o ec_edge_zone_o din_steel_temp_o ec_steel_temp_o"},
    {46, 48, false, kReal, "din_basic_area ec_basic_area din_basic_spacing ec_basic_spacing"},
    {47, 49, false, kReal, "din_density_rc ec_density_rc"},
    {47, 50, false, kReal, "ec_z_limit"},
    {48, 51, false, kReal,
     "din_conc_stress_factor din_steel_stress_factor ec_conc_stress_factor ec_steel_stress_factor"},
};

// One item of the block with its field (null for a constant).
struct Item {
  const BlockLine* row;
  const BemopField* field;
};

std::vector<Item> resolve() {
  std::vector<Item> items;
  for (const BlockLine& row : kBlockLines) {
    const char* p = row.names;
    while (*p != '\0') {
      const char* end = std::strchr(p, ' ');
      if (end == nullptr) end = p + std::strlen(p);
      const std::string name(p, end);
      items.push_back({&row, name == "0" ? nullptr : Find_Bemop_Field(name.c_str())});
      p = *end == ' ' ? end + 1 : end;
    }
  }
  return items;
}

const std::vector<Item>& block_items() {
  static const std::vector<Item> items = resolve();
  return items;
}

struct State {
  bool question_due = true;
  bool keep_100 = false;
};

State state;

// --- writing ---

bool put_item(std::FILE* file, const Item& item, const Bemessungsoptionen* r) {
  if (item.row->kind == kMask)
    return std::fprintf(file, "%ld", static_cast<long>(r->copy_mask)) > 0;
  if (item.field == nullptr)
    return (item.row->kind == kInt ? std::fprintf(file, "0") : std::fprintf(file, "%lf", 0.0)) > 0;
  if (item.field->i != nullptr) return std::fprintf(file, "%d", r->*item.field->i) > 0;
  return std::fprintf(file, "%lf", r->*item.field->d) > 0;
}

// --- reading ---

// Longer than any number the writer puts ("%lf" of the largest double has 316 characters).
constexpr std::size_t kMaxToken = 400;

// The next whitespace-separated token, read up to its end; the character after it stays in
// the file, as formatted input leaves it. False at the end of the file, and for a token too
// long to be a number unless the caller drops it (keep false).
bool next_token(std::FILE* file, std::string* token, bool keep) {
  int ch;
  do ch = std::getc(file);
  while (ch != EOF && std::isspace(ch));
  if (ch == EOF) return false;
  token->clear();
  bool fits = true;
  while (ch != EOF && !std::isspace(ch)) {
    if (keep && token->size() < kMaxToken) token->push_back(static_cast<char>(ch));
    else if (keep) fits = false;
    ch = std::getc(file);
  }
  if (ch != EOF) std::ungetc(ch, file);
  return fits;
}

// A token that is no number stays in the file, as formatted input leaves it: the reader of
// the next block then fails on it too instead of reading the rest of this one.
class NumberToken {
 public:
  explicit NumberToken(std::FILE* file) : file_(file), at_(std::ftell(file)) {
    ok_ = next_token(file, &text_, true);
  }
  const char* text() const { return text_.c_str(); }
  bool ok() const { return ok_; }
  // The parse of the whole token; a failed one puts the token back.
  bool parsed(bool whole) {
    if (ok_ && whole) return true;
    if (at_ >= 0) std::fseek(file_, at_, SEEK_SET);
    return false;
  }

 private:
  std::FILE* file_;
  long at_;
  std::string text_;
  bool ok_ = false;
};

bool read_long(std::FILE* file, long* value, long low = LONG_MIN, long high = LONG_MAX) {
  NumberToken t(file);
  char* end = nullptr;
  errno = 0;
  *value = t.ok() ? std::strtol(t.text(), &end, 10) : 0;
  return t.parsed(t.ok() && errno == 0 && end != t.text() && *end == '\0' && *value >= low &&
                  *value <= high);
}

bool read_int(std::FILE* file, int32_t* value) {
  long v = 0;
  if (!read_long(file, &v, INT32_MIN, INT32_MAX)) return false;
  *value = static_cast<int32_t>(v);
  return true;
}

bool read_real(std::FILE* file, double* value) {
  NumberToken t(file);
  char* end = nullptr;
  *value = t.ok() ? std::strtod(t.text(), &end) : 0;
  return t.parsed(t.ok() && end != t.text() && *end == '\0' && std::isfinite(*value));
}

bool read_item(std::FILE* file, const Item& item, Bemessungsoptionen* r) {
  if (item.row->kind == kMask) {
    long dropped = 0;
    return read_long(file, &dropped);
  }
  if (item.field == nullptr) {
    int32_t i = 0;
    double d = 0;
    return item.row->kind == kInt ? read_int(file, &i) : read_real(file, &d);
  }
  if (item.field->i != nullptr) return read_int(file, &(r->*item.field->i));
  return read_real(file, &(r->*item.field->d));
}

bool read_items(std::FILE* file, int version, Bemessungsoptionen* r) {
  for (const Item& item : block_items()) {
    if (version < item.row->from) continue;
    if (version == 52 && item.row->skip52) {
      std::string dropped;
      if (!next_token(file, &dropped, false)) return false;
    } else if (!read_item(file, item, r)) {
      return false;
    }
  }
  return true;
}

// Older blocks become what the current version means by them.
void adjust_old_versions(Bemessungsoptionen* r, int v) {
  r->din_crack_reserved = -1;
  if (r->arrangement > 3) r->arrangement = 0;
  if (v <= 53) r->din_strut_angle = r->ec_strut_angle = 0;
  if (v <= 45) r->din_slow_concrete = r->ec_slow_concrete = 0;
  r->copy_mask = 0;
  if (v <= 26) r->transverse_ratio = 0.2;
  if (v <= 52) r->din_k_zt0 = r->ec_k_zt0 = 1.0;
  if (v <= 52)
    for (int k = 0; k < Bemop_Field_Count; ++k) {
      const BemopField& f = Bemop_Fields[k];
      if (std::strncmp(f.name, "reserved_", 9) != 0) continue;
      if (f.i != nullptr) r->*f.i = 0;
      else r->*f.d = 0;
    }
}

// The steel lists of these applications gained five entries with version 55.
void shift_steel_positions(Bemessungsoptionen* r, int v) {
  const int app = CurOb_Application_Number();
  if (v > 54) return;
  int threshold;
  if (app == 32 || app == 56) threshold = 7;
  else if (app == 50 || app == 58) threshold = 4;
  else return;
  for (int32_t* steel :
       {&r->din_long_steel, &r->din_shear_steel, &r->ec_long_steel, &r->ec_shear_steel})
    if (*steel >= threshold) *steel += 5;
}

// An effective plate width of 0 was taken as 100 cm before version 58 and is the web width
// now; the user decides once per run whether old beams keep 100 cm.
void convert_plate_width(Bemessungsoptionen* r, int v) {
  const int app = CurOb_Application_Number();
  if (v > 57 || (app != 105 && app != 115)) return;
  const double s = r->beff_start;
  const double e = s + r->beff_increase;
  if (s >= 0.1 && e >= 0.1) return;
  if (state.question_due) {
    state.question_due = false;
    Init_Message();
    Fill_Message("Werden Stabträger als Unter-/Überzug angeordnet, erfolgt die Bemessung als "
                 "Plattenbalken."_cp);
    Fill_Message("Die Breite der Platte ist im DIN-Eigenschaftsblatt als wirksame Plattenbreite "
                 "beff einzugeben."_cp);
    Fill_Message("Bei Eingabe von beff = 0 wurde bisher mit einer Plattenbreite von 100 cm "
                 "gerechnet."_cp);
    Fill_Message("Nun wird bei beff = 0 die Stegbreite verwendet (Bemessung als Rechteck)."_cp);
    Fill_Message("-------------------------------------------------------"_cp);
    Fill_Message("Soll für alle betroffenen Unter-/Überzüge der Wert von beff = 100 cm "
                 "beibehalten werden?"_cp);
    state.keep_100 = Answer_is_Yes(0) != 0;
  }
  if (!state.keep_100) return;
  if (s >= 0.1) {
    r->beff_increase = 100 - s;
  } else if (e < 0.1) {
    r->beff_start = 100;
    r->beff_increase = 0;
  } else {
    r->beff_start = 100;
    r->beff_increase = e - 100;
  }
}

}  // namespace

int Write_Bemessungsoptionen(Bemessungsoptionen* record, int index, std::FILE* file) {
  if (record == nullptr) return 1;
  return Write_Bemessungsoptionen_Block(record, index, file);
}

int Write_Bemessungsoptionen_Block(Bemessungsoptionen* record, int index, std::FILE* file) {
  if (record == nullptr || file == nullptr) return 0;
  Adjust_Bemessungsoptionen(record, -1);
  bool ok = std::fprintf(file, "%d %d", index, kBemopBlockVersion) > 0;
  int line = 1;
  for (const Item& item : block_items()) {
    ok = std::fputc(item.row->line != line ? '\n' : ' ', file) != EOF && ok;
    line = item.row->line;
    ok = put_item(file, item, record) && ok;
  }
  return std::fputc('\n', file) != EOF && ok ? 1 : 0;
}

Bemessungsoptionen* Read_Bemessungsoptionen(int* index, std::FILE* file) {
  if (file == nullptr) return nullptr;
  Bemessungsoptionen* r = Create_Bemessungsoptionen();
  if (r == nullptr) return nullptr;
  int32_t first = 0, version = 0;
  if (!read_int(file, &first) || !read_int(file, &version) || version > kBemopBlockVersion) {
    return Free_Bemessungsoptionen(r);
  }
  if (index != nullptr) *index = first;
  if (version >= 0) {
    if (!read_items(file, version, r)) return Free_Bemessungsoptionen(r);
    adjust_old_versions(r, version);
    shift_steel_positions(r, version);
    if (version <= 55) {
      r->din_joint_tension = r->ec_joint_tension = 1;
      r->stirrup_basic = 0;
    } else if (version == 56) {
      r->stirrup_basic = 0;
    }
    convert_plate_width(r, version);
  }
  Adjust_Bemessungsoptionen(r, -1);
  return r;
}

void Reset_Options_Block() { state = State{}; }
