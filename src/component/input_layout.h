// Layout of the wall's own lines in the component's input file.
//
// Each line that maps one-to-one onto fields of a record is a table of items in file order:
// the reader scans the items of the file's data version, the writer prints all of them, so
// both sides share one description. An item names an int, a real or a name field and the data
// version from which it is in the file. Written lines separate their values by one blank;
// `lead` lines begin with a blank. Integers are written "%d", reals "%lf", names as one token
// (see Name_Token). A number item carries the range its meaning bounds (value_ranges.h): a
// value outside it is a read error of its line, and so is a bit word with a bit set that is
// not among its bits. Values without a known meaning (the fields named by their place in the
// line) take any number.
//
// Owns no module state.
#pragma once

#include <span>
#include <string>

#include "component/component.h"
#include "component/value_ranges.h"

inline constexpr int Input_Data_Version = 32;

namespace input_layout {

template <class R>
struct Item {
  int R::*i = nullptr;
  double R::*d = nullptr;
  char (R::*s)[Name_Field_Size] = nullptr;
  int from_version = 0;
  ValueRange range = value_ranges::Any;
  int bits = -1;  // the bits an int may hold
};

template <class R>
constexpr Item<R> I(int R::*m, int from = 0) { return {m, nullptr, nullptr, from}; }
template <class R>
constexpr Item<R> I(int R::*m, ValueRange r, int from = 0) { return {m, nullptr, nullptr, from, r}; }
// A bit word that holds only `bits`.
template <class R>
constexpr Item<R> B(int R::*m, int bits, int from = 0) {
  return {m, nullptr, nullptr, from, value_ranges::Any, bits};
}
template <class R>
constexpr Item<R> D(double R::*m, int from = 0) { return {nullptr, m, nullptr, from}; }
template <class R>
constexpr Item<R> D(double R::*m, ValueRange r, int from = 0) { return {nullptr, m, nullptr, from, r}; }
template <class R>
constexpr Item<R> S(char (R::*m)[Name_Field_Size], int from = 0) { return {nullptr, nullptr, m, from}; }

template <class R>
struct LineLayout {
  bool lead;
  std::span<const Item<R>> items;
};

using C = ComponentData;
using W = WallData;
using A = Aushubzustand;
using namespace value_ranges;

// L3: one soil layer.
inline constexpr Item<Bodenschicht> Layer_Items[] = {
    S(&Bodenschicht::name), D(&Bodenschicht::thickness, Depth),
    D(&Bodenschicht::bottom_level, Depth), D(&Bodenschicht::friction_angle, Friction_Angle),
    D(&Bodenschicht::soil_weight, Unit_Weight), D(&Bodenschicht::buoyant_weight, Unit_Weight),
    D(&Bodenschicht::cohesion, Cohesion), D(&Bodenschicht::layer_value_7),
    D(&Bodenschicht::delta_a, Wall_Friction), D(&Bodenschicht::delta_p, Wall_Friction),
    D(&Bodenschicht::k_ah, Coefficient), D(&Bodenschicht::k_ph, Coefficient),
    D(&Bodenschicht::k_ch, Coefficient), B(&Bodenschicht::flags, Layer_Flag_Bits),
    D(&Bodenschicht::stiffness, Not_Negative), I(&Bodenschicht::soil_type, Codes(3), 26),
    D(&Bodenschicht::c_uk, Not_Negative, 26), D(&Bodenschicht::q_c, Not_Negative, 26),
    D(&Bodenschicht::q_uk, Not_Negative, 26),
};
inline constexpr LineLayout<Bodenschicht> Layer_Line{true, Layer_Items};

// L5: one berm.
inline constexpr Item<Boeschung> Berm_Items[] = {
    D(&Boeschung::berm_start_y, Depth), D(&Boeschung::berm_length, Depth),
    D(&Boeschung::berm_height, Depth), D(&Boeschung::berm_unit_weight, Unit_Weight),
    D(&Boeschung::berm_value_4),
};
inline constexpr LineLayout<Boeschung> Berm_Line{true, Berm_Items};

// L6: the terrain beyond its edge.
inline constexpr Item<C> Terrain_Items[] = {
    D(&C::terrain_angle, Slope), D(&C::terrain_edge_y, Depth),
    D(&C::terrain_unit_weight, Unit_Weight),
    D(&C::terrain_value_4), D(&C::terrain_value_5),
};
inline constexpr LineLayout<C> Terrain_Line{false, Terrain_Items};

// L7: the general settings.
inline constexpr Item<C> Settings_Items[] = {
    I(&C::din_2005_flag, Switch), I(&C::standard, Codes(3)), I(&C::min_pressure_mode, Codes(3)),
    I(&C::seepage_pressure, Switch), D(&C::min_pressure_coefficient, Coefficient),
    I(&C::passive_method, Codes(2)), I(&C::settings_value_7, 15),
    I(&C::wall_friction_active, Codes(5)), I(&C::wall_friction_passive, Codes(6)),
    D(&C::block_load_spread_angle, Spread_Angle), I(&C::settings_value_11, Switch),
    I(&C::design_basis, Codes(2)), D(&C::min_pressure_factor, Not_Negative),
    D(&C::anchor_wall_friction, Fraction), I(&C::anchor_dialog_value),
    D(&C::eb14_factor, Not_Negative), I(&C::settings_value_17, 16),
    I(&C::weissenbach_correction, Switch, 17),
};
inline constexpr LineLayout<C> Settings_Line{false, Settings_Items};

// L10: the check settings.
inline constexpr Item<C> Check_Settings_Items[] = {
    I(&C::footing_safety, Switch), I(&C::soldier_pile_delta_eah, Switch), I(&C::settings_int_3),
    I(&C::settings_int_4), I(&C::design_passive_mode, Passive_Mode),
    I(&C::deformation_passive_mode, Passive_Mode),
};
inline constexpr LineLayout<C> Check_Settings_Line{false, Check_Settings_Items};

// L13: one anchor.
inline constexpr Item<Anker> Anchor_Items[] = {
    S(&Anker::name), I(&Anker::anchor_type, Codes(3)), D(&Anker::anchor_level, Depth),
    D(&Anker::anchor_angle, Inclination), D(&Anker::anchor_length_k, Depth),
    D(&Anker::anchor_length_r, Depth), D(&Anker::anchor_stiffness, Stiffness_Or_Rigid),
    D(&Anker::anchor_force, Prestress), D(&Anker::anchor_spacing, Spacing),
    D(&Anker::anchor_value_9, Depth), D(&Anker::anchor_value_10, Depth), I(&Anker::id),
};
inline constexpr LineLayout<Anker> Anchor_Line{false, Anchor_Items};

// L15: one support.
inline constexpr Item<Auflager> Support_Items[] = {
    S(&Auflager::name), I(&Auflager::support_int_1), D(&Auflager::support_level, Depth),
    D(&Auflager::support_angle, Inclination), D(&Auflager::spring_y, Not_Negative),
    D(&Auflager::support_value_5), D(&Auflager::spring_z, Not_Negative),
    D(&Auflager::support_value_7), D(&Auflager::support_value_8), D(&Auflager::support_value_9),
    D(&Auflager::spring_m, Not_Negative), D(&Auflager::support_value_11), I(&Auflager::id),
    I(&Auflager::kind_y, Codes(3)), I(&Auflager::support_int_14), I(&Auflager::kind_z, Codes(3)),
    I(&Auflager::support_int_16), I(&Auflager::kind_m, Codes(3)), I(&Auflager::support_int_18),
};
inline constexpr LineLayout<Auflager> Support_Line{false, Support_Items};

// L16: the wall and its sheet-pile profile. The shear area of one pile stands twice.
inline constexpr Item<W> Wall_Items[] = {
    I(&W::wall_kind, Codes(3)), S(&W::profile_name), I(&W::profile_index, Index_Or_None),
    I(&W::profile_id), I(&W::steel_grade, Steel_Grade), B(&W::sheet_pile_checks, Check_Word_Bits),
    I(&W::wall_int_7),
    I(&W::interlock_position, Switch), D(&W::section_area, Section_Area),
    D(&W::inertia_y, Section_Inertia), D(&W::inertia_z, Section_Inertia),
    D(&W::modulus_y, Section_Modulus), D(&W::modulus_z, Section_Modulus),
    D(&W::single_shear_area, Section_Area), D(&W::single_value_15), D(&W::single_value_16),
    D(&W::single_modulus_y, Section_Modulus), D(&W::single_value_18),
    D(&W::single_shear_area, Section_Area), D(&W::single_width, Section_Size),
    D(&W::height, Section_Size), D(&W::wall_value_22), D(&W::wall_value_23),
    D(&W::web_thickness, Section_Size), D(&W::flange_thickness, Section_Size),
    D(&W::profile_angle), D(&W::weight, Section_Weight), D(&W::partial_factor_p, Partial_Factor),
    D(&W::base_resistance, Not_Negative), D(&W::factor_n, Not_Negative),
    B(&W::sheet_pile_options, Sheet_Pile_Option_Bits),
    D(&W::allowed_deflection, Allowed_Deflection, 22),
    D(&W::shear_area, Section_Area, 27),
};
inline constexpr LineLayout<W> Wall_Line{false, Wall_Items};

// L17: the soldier piles.
inline constexpr Item<W> Soldier_Items[] = {
    S(&W::girder_profile_name), I(&W::girder_profile_index, Index_Or_None),
    I(&W::soldier_int_3), I(&W::girder_steel_grade, Steel_Grade),
    B(&W::soldier_checks, Check_Word_Bits),
    D(&W::girder_area, Section_Area), D(&W::girder_inertia_y, Section_Inertia),
    D(&W::girder_inertia_z, Section_Inertia), D(&W::girder_modulus_y, Section_Modulus),
    D(&W::soldier_value_10), D(&W::girder_shear_area, Section_Area),
    D(&W::girder_spacing, Depth), D(&W::girder_height, Section_Size),
    D(&W::girder_width, Section_Size), D(&W::girder_flange_thickness, Section_Size),
    D(&W::girder_weight, Section_Weight), D(&W::girder_foot_width, Section_Size),
    D(&W::girder_partial_factor_p, Partial_Factor), D(&W::skin_friction, Not_Negative),
    B(&W::soldier_design, Soldier_Design_Bits), D(&W::density_factor, Not_Negative, 18),
    D(&W::lagging_weight, Not_Negative, 19),
    D(&W::girder_allowed_deflection, Allowed_Deflection, 22),
};
inline constexpr LineLayout<W> Soldier_Line{false, Soldier_Items};

// L18: concrete grades of the primary piles.
inline constexpr Item<W> Concrete_Items[] = {
    I(&W::concrete_grade_b, Codes(5)), I(&W::concrete_grade, Codes(21)),
    I(&W::concrete_grade_2, Codes(21)),
};
inline constexpr LineLayout<W> Concrete_Line{false, Concrete_Items};

// L20: the bored-pile block.
inline constexpr Item<W> Bored_Items[] = {
    S(&W::bored_pile_name), I(&W::pile_arrangement, Codes(3)), I(&W::pile_ratio, Not_Negative),
    D(&W::pile_diameter, Depth), D(&W::pile_spacing, Depth), D(&W::bored_value_6),
    B(&W::bored_pile_checks, Check_Word_Bits), D(&W::bored_value_8), D(&W::bored_value_9),
    B(&W::bored_pile_options, Bored_Pile_Option_Bits),
    D(&W::bored_allowed_deflection, Allowed_Deflection, 22),
};
inline constexpr LineLayout<W> Bored_Line{false, Bored_Items};

// L24: timber grades of the lagging.
inline constexpr Item<W> Timber_Items[] = {
    I(&W::timber_grade_lagging, Not_Negative), I(&W::timber_grade_2),
};
inline constexpr LineLayout<W> Timber_Line{false, Timber_Items};

// L23: load cases of the self weight and the water pressure.
inline constexpr Item<C> Load_Case_Items[] = {
    I(&C::self_weight_load_case), I(&C::water_pressure_load_case),
};
inline constexpr LineLayout<C> Load_Case_Line{true, Load_Case_Items};

// First line of a stage block.
inline constexpr Item<A> Stage_Items[] = {
    S(&A::name), I(&A::active, Switch), D(&A::excavation_level, Depth),
    D(&A::water_level_earth_side, Level), D(&A::water_level_air_side, Level),
    I(&A::design_situation, Codes(4)), I(&A::foot_support, Codes(5)), D(&A::foot_level, Depth),
    D(&A::driving_depth_addition, Depth), D(&A::fixity_degree, Percent),
    I(&A::design_earth_pressure, Codes(7)), D(&A::design_pressure_factor, Fraction),
    D(&A::stage_factor), I(&A::wall_yielding, Switch), I(&A::compaction_pressure, Switch),
    D(&A::compaction_ev, Not_Negative), I(&A::driving_depth_mode, Codes(2)),
    D(&A::driving_depth_factor, Allowance_Ratio), I(&A::zero_shear_given, Switch),
    D(&A::zero_shear_level, Depth), I(&A::passive_centroid_mode, Codes(3), 20),
    D(&A::passive_centroid_x, Fraction, 20),
};
inline constexpr LineLayout<A> Stage_Line{true, Stage_Items};

// The redistribution line of a stage block.
inline constexpr Item<A> Redistribution_Items[] = {
    I(&A::redistribution_active, Switch), I(&A::redistribution_figure, Codes(5)),
    I(&A::redistribution_range, Codes(3)), I(&A::redistribution_value),
    I(&A::redistribution_rows, Codes(Max_Redistribution_Rows + 1)), D(&A::redistribution_z1),
    D(&A::redistribution_z2), D(&A::redistribution_f), D(&A::redistribution_F),
};
inline constexpr LineLayout<A> Redistribution_Line{true, Redistribution_Items};

// A name as one token of the file: blank, line feed and carriage return become 0xFE, 0xFD
// and 0xFC; any other blank-like byte becomes 0xFE too, and an empty name is written as one
// coded blank, so that the token can neither split nor vanish.
std::string Name_Token(const char* name);

// Turns a token read from the file back into a name of at most `width` characters (cut
// there); with `pad` it is filled up with blanks to `width`.
void Store_Name_Token(const std::string& token, char* field, int width, bool pad);

}  // namespace input_layout
