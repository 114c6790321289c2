// The material set of one reinforced-concrete member (StbMaterial): which rules apply, the
// material partial factors, concrete rows (StbBeton), reinforcing-steel rows (StbStahl) and
// an owned copy of the EC2 block of the national annex.
//
// Units: stresses and moduli MN/m², strains per mille (compression negative), density kg/m³.
//
// Material code (Material_Code): 0 DIN 1045 (1988), 1 DIN 1045-1 (also the bridge rules of
// that family), 3 the Austrian rules, 4 Eurocode 2 with the annex values. The rule routines
// (material_rules.h) take it as their first argument; a negative code counts as 4.
//
// Concrete class indexes: 0-4 " B15" … " B55" (DIN 1045 (1988)), 5-19 " C12/15" …
// " C100/115" (lightweight " LC12/13" … " LC80/88" for 5-17), 20-29 the Austrian classes,
// 30 user-defined " frei". Steel grade indexes: 0-2 " BSt 220/340" … " BSt 500", 3-12 the
// current grades, 13 user-defined " frei". Names keep their leading blanks and grades 3-12
// their trailing blanks, as the lists show them.
//
// Ownership: the header owns the two row arrays and the annex block; the record itself is the
// caller's. Owns no module state.
#pragma once

#include <cstdint>

struct NadEC2;

struct StbBeton {
  int32_t klasse;
  int32_t leicht;
  double fck;  // code 0: the nominal strength beta_WN
  double reserved_1;
  double eps_c2;   // nonlinear law: eps_c1
  double eps_c2u;  // nonlinear law: eps_c1u
  double n;        // parabola exponent, at least 1 (nonlinear law: plasticity number k)
  double ecm;
  double rho;
  double fctm;
  double fcm;
  double eps_cs_used;
  double reserved_2[2];
  double phi;
  double eps_cs;
  int32_t reserved_int[3];
  double reserved_3[6];
  char name[24];
  double fcd;     // alpha fck / gamma_c (code 0: beta_R)
  double eta1;    // 0.4 + 0.6 rho/2200 for lightweight concrete, else 1
  double fctk05;  // 0.7 fctm (code 0: fctm)
  double reserved_4[2];
  double alpha;  // alpha_cc
  int32_t law_kind;
};

struct StbStahl {
  int32_t sorte;
  double fyk_c;  // yield strength in compression, never above fyk
  double fyk;
  double ftk;
  double reserved_1;  // zeroed by every build
  double eps_uk;
  double eps_s;  // design strain limit
  double es;
  double reserved_2;
  char name[24];
  double fyd;
  double ftd;
};

struct StbMaterial {
  int32_t new_rules;  // 0: DIN 1045 (1988); 1: current rules
  int32_t bridge_mode;
  int32_t austria;
  int32_t ec2;
  int32_t ec2_bridges;
  int32_t situation;  // 0 persistent and transient, otherwise accidental (2: glass fibre)
  int32_t reserved[2];
  double gamma_c;
  double gamma_s;
  int32_t law;  // special analyses: 1 nonlinear, 2 bilinear, 3 bilinear with Es/Ec, 4 factors
  double ratio_es_ec;
  int32_t n_beton;
  int32_t n_stahl;
  StbBeton* beton;
  StbStahl* stahl;
  NadEC2* nad_ec2;
  int32_t nonlinear;
  double xi_lim;  // limit of x/d; 0: from the first steel's strain limit
};

inline constexpr int kStbKlasseFrei = 30;
inline constexpr int kStbSorteFrei = 13;

int Material_Code(const StbMaterial* set);

// 0 on success; 1 for a null set or a failed allocation (the blocks obtained stay attached).
int Alloc_StbMaterial(StbMaterial* set, int n_beton, int n_stahl);
void Free_StbMaterial(StbMaterial* set);
void Clear_StbMaterial(StbMaterial* set);
void Init_StbMaterial_Values(StbMaterial* set);
void Copy_StbMaterial(const StbMaterial* source, StbMaterial* target);
void Copy_StbStahl(const StbStahl* source, StbStahl* target);
// Normalises flags, indexes, densities and factors before a build; always 0.
int Check_StbMaterial(StbMaterial* set);
// which 0: a user-defined concrete into the first concrete row (a fck, b alpha·fck, c eps_c2,
// d eps_c2u, e n, f ecm, g fctm); which 1: a user-defined steel into steel row `index`
// (a fyk, b ftk, d eps_uk, e es; c unused).
void Set_Freies_Material(StbMaterial* set, int which, int index, double a, double b, double c,
                         double d, double e, double f, double g);

// Derives every value of the set from its choices. use_annex: a Eurocode 2 set copies the
// active annex set's EC2 block. 1 when a steel row's design strain limit had to be cut to its
// eps_uk by more than 0.001 per mille (a warning), else 0.
int Build_StbMaterial(StbMaterial* set, int use_annex);
