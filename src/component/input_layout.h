// Layout of the wall's own lines in the component's input file.
//
// Each line that maps one-to-one onto fields of a record is a table of items in file order:
// the reader scans the items of the file's data version, the writer prints all of them, so
// both sides share one description. An item names an int, a real or a name field and the data
// version from which it is in the file. Written lines separate their values by one blank;
// `lead` lines begin with a blank. Integers are written "%d", reals "%lf", names as one token
// (see Name_Token).
//
// Owns no module state.
#pragma once

#include <span>
#include <string>

#include "component/component.h"

inline constexpr int Input_Data_Version = 32;

namespace input_layout {

template <class R>
struct Item {
  int R::*i = nullptr;
  double R::*d = nullptr;
  char (R::*s)[Name_Field_Size] = nullptr;
  int from_version = 0;
};

template <class R>
constexpr Item<R> I(int R::*m, int from = 0) { return {m, nullptr, nullptr, from}; }
template <class R>
constexpr Item<R> D(double R::*m, int from = 0) { return {nullptr, m, nullptr, from}; }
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

// L3: one soil layer.
inline constexpr Item<Bodenschicht> Layer_Items[] = {
    S(&Bodenschicht::name), D(&Bodenschicht::thickness), D(&Bodenschicht::bottom_level),
    D(&Bodenschicht::friction_angle), D(&Bodenschicht::soil_weight),
    D(&Bodenschicht::buoyant_weight), D(&Bodenschicht::cohesion),
    D(&Bodenschicht::layer_value_7), D(&Bodenschicht::delta_a), D(&Bodenschicht::delta_p),
    D(&Bodenschicht::k_ah), D(&Bodenschicht::k_ph), D(&Bodenschicht::k_ch),
    I(&Bodenschicht::flags), D(&Bodenschicht::stiffness),
    I(&Bodenschicht::soil_type, 26), D(&Bodenschicht::c_uk, 26), D(&Bodenschicht::q_c, 26),
    D(&Bodenschicht::q_uk, 26),
};
inline constexpr LineLayout<Bodenschicht> Layer_Line{true, Layer_Items};

// L5: one berm.
inline constexpr Item<Boeschung> Berm_Items[] = {
    D(&Boeschung::berm_start_y), D(&Boeschung::berm_length), D(&Boeschung::berm_height),
    D(&Boeschung::berm_unit_weight), D(&Boeschung::berm_value_4),
};
inline constexpr LineLayout<Boeschung> Berm_Line{true, Berm_Items};

// L6: the terrain beyond its edge.
inline constexpr Item<C> Terrain_Items[] = {
    D(&C::terrain_angle), D(&C::terrain_edge_y), D(&C::terrain_unit_weight),
    D(&C::terrain_value_4), D(&C::terrain_value_5),
};
inline constexpr LineLayout<C> Terrain_Line{false, Terrain_Items};

// L7: the general settings.
inline constexpr Item<C> Settings_Items[] = {
    I(&C::din_2005_flag), I(&C::standard), I(&C::min_pressure_mode), I(&C::seepage_pressure),
    D(&C::min_pressure_coefficient), I(&C::passive_method), I(&C::settings_value_7, 15),
    I(&C::wall_friction_active), I(&C::wall_friction_passive), D(&C::block_load_spread_angle),
    I(&C::settings_value_11), I(&C::design_basis), D(&C::min_pressure_factor),
    D(&C::anchor_wall_friction), I(&C::anchor_dialog_value), D(&C::eb14_factor),
    I(&C::settings_value_17, 16), I(&C::weissenbach_correction, 17),
};
inline constexpr LineLayout<C> Settings_Line{false, Settings_Items};

// L10: the check settings.
inline constexpr Item<C> Check_Settings_Items[] = {
    I(&C::footing_safety), I(&C::soldier_pile_delta_eah), I(&C::settings_int_3),
    I(&C::settings_int_4), I(&C::design_passive_mode), I(&C::deformation_passive_mode),
};
inline constexpr LineLayout<C> Check_Settings_Line{false, Check_Settings_Items};

// L13: one anchor.
inline constexpr Item<Anker> Anchor_Items[] = {
    S(&Anker::name), I(&Anker::anchor_type), D(&Anker::anchor_level), D(&Anker::anchor_angle),
    D(&Anker::anchor_length_k), D(&Anker::anchor_length_r), D(&Anker::anchor_stiffness),
    D(&Anker::anchor_force), D(&Anker::anchor_spacing), D(&Anker::anchor_value_9),
    D(&Anker::anchor_value_10), I(&Anker::id),
};
inline constexpr LineLayout<Anker> Anchor_Line{false, Anchor_Items};

// L15: one support.
inline constexpr Item<Auflager> Support_Items[] = {
    S(&Auflager::name), I(&Auflager::support_int_1), D(&Auflager::support_level),
    D(&Auflager::support_angle), D(&Auflager::spring_y), D(&Auflager::support_value_5),
    D(&Auflager::spring_z), D(&Auflager::support_value_7), D(&Auflager::support_value_8),
    D(&Auflager::support_value_9), D(&Auflager::spring_m), D(&Auflager::support_value_11),
    I(&Auflager::id), I(&Auflager::kind_y), I(&Auflager::support_int_14), I(&Auflager::kind_z),
    I(&Auflager::support_int_16), I(&Auflager::kind_m), I(&Auflager::support_int_18),
};
inline constexpr LineLayout<Auflager> Support_Line{false, Support_Items};

// L16: the wall and its sheet-pile profile. The shear area of one pile stands twice.
inline constexpr Item<W> Wall_Items[] = {
    I(&W::wall_kind), S(&W::profile_name), I(&W::profile_index), I(&W::profile_id),
    I(&W::steel_grade), I(&W::sheet_pile_checks), I(&W::wall_int_7), I(&W::interlock_position),
    D(&W::section_area), D(&W::inertia_y), D(&W::inertia_z), D(&W::modulus_y),
    D(&W::modulus_z), D(&W::single_shear_area), D(&W::single_value_15),
    D(&W::single_value_16), D(&W::single_modulus_y), D(&W::single_value_18),
    D(&W::single_shear_area), D(&W::single_width), D(&W::height), D(&W::wall_value_22),
    D(&W::wall_value_23), D(&W::web_thickness), D(&W::flange_thickness),
    D(&W::profile_angle), D(&W::weight), D(&W::partial_factor_p), D(&W::base_resistance),
    D(&W::factor_n), I(&W::sheet_pile_options), D(&W::allowed_deflection, 22),
    D(&W::shear_area, 27),
};
inline constexpr LineLayout<W> Wall_Line{false, Wall_Items};

// L17: the soldier piles.
inline constexpr Item<W> Soldier_Items[] = {
    S(&W::girder_profile_name), I(&W::girder_profile_index), I(&W::soldier_int_3),
    I(&W::girder_steel_grade), I(&W::soldier_checks), D(&W::girder_area),
    D(&W::girder_inertia_y), D(&W::girder_inertia_z), D(&W::girder_modulus_y),
    D(&W::soldier_value_10), D(&W::girder_shear_area), D(&W::girder_spacing),
    D(&W::girder_height), D(&W::girder_width), D(&W::girder_flange_thickness),
    D(&W::girder_weight), D(&W::girder_foot_width), D(&W::girder_partial_factor_p),
    D(&W::skin_friction), I(&W::soldier_design), D(&W::density_factor, 18),
    D(&W::lagging_weight, 19), D(&W::girder_allowed_deflection, 22),
};
inline constexpr LineLayout<W> Soldier_Line{false, Soldier_Items};

// L18: concrete grades of the primary piles.
inline constexpr Item<W> Concrete_Items[] = {
    I(&W::concrete_grade_b), I(&W::concrete_grade), I(&W::concrete_grade_2),
};
inline constexpr LineLayout<W> Concrete_Line{false, Concrete_Items};

// L20: the bored-pile block.
inline constexpr Item<W> Bored_Items[] = {
    S(&W::bored_pile_name), I(&W::pile_arrangement), I(&W::pile_ratio), D(&W::pile_diameter),
    D(&W::pile_spacing), D(&W::bored_value_6), I(&W::bored_pile_checks), D(&W::bored_value_8),
    D(&W::bored_value_9), I(&W::bored_pile_options), D(&W::bored_allowed_deflection, 22),
};
inline constexpr LineLayout<W> Bored_Line{false, Bored_Items};

// L24: timber grades of the lagging.
inline constexpr Item<W> Timber_Items[] = {
    I(&W::timber_grade_lagging), I(&W::timber_grade_2),
};
inline constexpr LineLayout<W> Timber_Line{false, Timber_Items};

// L23: load cases of the self weight and the water pressure.
inline constexpr Item<C> Load_Case_Items[] = {
    I(&C::self_weight_load_case), I(&C::water_pressure_load_case),
};
inline constexpr LineLayout<C> Load_Case_Line{true, Load_Case_Items};

// First line of a stage block.
inline constexpr Item<A> Stage_Items[] = {
    S(&A::name), I(&A::active), D(&A::excavation_level), D(&A::water_level_earth_side),
    D(&A::water_level_air_side), I(&A::design_situation), I(&A::foot_support),
    D(&A::foot_level), D(&A::driving_depth_addition), D(&A::fixity_degree),
    I(&A::design_earth_pressure), D(&A::design_pressure_factor), D(&A::stage_factor),
    I(&A::wall_yielding), I(&A::compaction_pressure), D(&A::compaction_ev),
    I(&A::driving_depth_mode), D(&A::driving_depth_factor), I(&A::zero_shear_given),
    D(&A::zero_shear_level), I(&A::passive_centroid_mode, 20), D(&A::passive_centroid_x, 20),
};
inline constexpr LineLayout<A> Stage_Line{true, Stage_Items};

// The redistribution line of a stage block.
inline constexpr Item<A> Redistribution_Items[] = {
    I(&A::redistribution_active), I(&A::redistribution_figure), I(&A::redistribution_range),
    I(&A::redistribution_value), I(&A::redistribution_rows), D(&A::redistribution_z1),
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
