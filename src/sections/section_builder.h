// The section builder: turns a section request into a calculated thin-walled section whose
// stress-point tables are ready for the stresses. A request names its section by values
// given directly (shape code -1), as an imported section of SEKO.EIN (99, its key as the
// name), as a library profile (library number 1 or more), as a parametric shape (codes 1 to
// 13 with the dimension record d1 … d8) or as a solid flat (11) or round bar (12). A request
// equal to the remembered one (section_request.h) keeps the results.
//
// Request text: 40 characters, the first four a prefix ("-" first: mirrored), the name from
// the fifth on (trimmed, at most 35 characters).
// Stress mode: how the checks combine forces (stress_points.h); a bar's mode 1 becomes 5 and
// 2 becomes 6. Lengths are cm; values given directly (code -1) are SI: d1 A in m², d2 I in
// m⁴, d3 and d4 the two section moduli in m³.
//
// Sections given by their values, directly or as a solid bar, have no line model: their
// values go to the exchange block's value area and four stress points take the edges of
// the two axes (σ = N/A + M_y/W_y − M_z/W_z with the signed moduli; τ = V/A_shear with the
// area itself when no shear area is known, and M_T/W_T).
//
// A library profile of the kinds D, L, R, T, U and Z takes the line model of the profile
// manager's outline (rounding radii, tapered flanges) while the manager is in use and has an
// outline with the node and line counts of the shape table's template; it is laid onto the
// template's node and line numbers and directions, so the rest of the build cannot tell the
// two apart. Otherwise, and for every other profile, the shape table builds the model.
//
// A double-T library profile with root fillets and parallel flanges offers the plastic moduli
// of its outline, fillets included (Dwqb_Plastic_Values), in place of its centre lines'.
//
// Module state (section_builder.cpp): the value selection word (30: a library profile's
// values are all given to the analysis, the standard-shape values never asked for).
#pragma once

#include <cstdio>

struct SectionRequest;

inline constexpr int kDefaultValueSelection = 30;
// The shape code of an imported section (its record in SEKO.EIN).
inline constexpr int kImportedShapeCode = 99;

// 0 when the section is ready; 1 when it equals the remembered request while no stress
// mode is in force, or cannot be remembered, or its library profile is unknown ("Profil
// nicht bekannt." to `messages`); 99 for a missing or malformed SEKO.EIN record; else the
// status of the thin-walled calculation. transformation: offset y, offset z, angle (may be
// null). section_file: SEKO.EIN open for reading (may be null).
int Build_Section(const double* transformation, const SectionRequest* request, const char* text,
                  const float* dims, int mode, std::FILE* section_file, std::FILE* messages);
int Build_Section_Default(const SectionRequest* request, const char* text, const float* dims,
                          int mode, std::FILE* section_file, std::FILE* messages);

// Bits 2, 4, 8, 16 give a library profile's area group, torsion constant, warping constant
// and shear-centre values; 0x2000, 0x4000, 0x8000, 0x10000 ask a parametric shape's
// closed-form section values, torsion constant, warping and shear-centre values.
void Set_Section_Value_Selection(int word);

void Reset_Section_Builder();
