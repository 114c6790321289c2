// Fastener design: the member thicknesses a laterally loaded dowel-type joint needs so that
// the full characteristic capacity per shear plane may be used (DIN 1052:2008
// "Mindestholzdicke"), and the reduction of nails, staples and screws whose side member is
// too thin or whose point does not reach deep enough.
//
// The thickness formulas take the fastener's characteristic yield moment M_y,k (Nmm) and
// the embedding strengths f_h,1,k and f_h,2,k of the two members (joint_embedding.h), with
// β = f_h,2,k / f_h,1,k:
//   side member              t1 = 1.15 · (2·√(β/(1+β)) + 2) · √(M_y,k / (f_h,1,k · d))
//   member 2, single shear   t2 = 1.15 · (2·√(1/(1+β)) + 2) · √(M_y,k / (f_h,2,k · d))
//   middle member            t2 = 1.15 · 4/√(1+β)         · √(M_y,k / (f_h,2,k · d))
// Ring and disc dowels (25-28) need no yield moment: 3·h (side member) or 5·h (middle member),
// at least 24 mm, with h the dowel dimension.
//
// Lengths in mm, f_u,k in N/mm²; the members' angles between force and grain in radians.
// screwTable selects the second yield-moment table of the two approved screw families. A
// joint whose embedding strength is not positive (codes 158/159 of the embedding routines)
// cannot be designed: its required thickness is infinite, so that no capacity is credited.
//
// No module state; Calc_Mindestdicke_Mittenholz and the penetration routines add the codes
// of the penetration check to Vm_Hinweisliste and Vm_Fehlerliste (message_lists.h).
#pragma once

struct Lochleibungsformel;
struct VmErgebnis;
struct VmGlied;
struct VmMittel;

// The yield moment the thickness formulas take: the approved screws by their tables, wood
// screws 60·d^2.6, a bolt with its thread in the shear plane 0.3·f_u,k·d_s^2.6 with the
// thread diameter, the connector screws 3500 or 5000, every other type 0.3·f_u,k·d^2.6.
double Calc_Fliessmoment_Mindestdicke(const VmMittel& mittel, int screwTable, double fuk);

// The penetration a nail (or special nail of type typ) needs beside a metal plate of
// thickness t1 as member 1 (category 12 steel, 16 aluminium): 10·d in a plate at least d
// thick (aluminium 1.4422·d), 9·d in one at most half as thick, linear between; special
// nails 22-24 in a plate of 2 mm (aluminium 2.88 mm) or more 10·d, types 45 and 46 8·d.
double Calc_Nagel_Blech_Einschlagtiefe(int typ, int art, double d, double t1);

// The side member's required thickness t raised to the panel minimum of its category: OSB
// and particleboard 7·d, plywood 7·d (grades 0, 1, 2, 14 and user-defined) or 6·d,
// fibreboard 6·d, gypsum board 10·d; with schraubenregel the approved screws (11-15, 43, 44)
// need 1.2·d there instead. Fermacell takes 7·d outright; other categories keep t.
double Get_Seitenholz_Mindestdicke(int typ, const VmGlied& glied1, double d, double t,
                                   int schraubenregel);

// The reduction factor of a nail, staple or screw by its penetration case (penetration.h):
// 0 for case 0 and for a point shorter than 4·d in member 2; min(k_t, l_ef / l_req) in cases
// 1 and 2; in case 3 min(k_t, t2 / l_req), k_t taken as l_ef / t_req where the point in the
// third member is shorter than t_req (a point shorter than 4·d leaves l_ef = t2); 1 otherwise.
// k_t = t1 / t_req for a side member thinner than t_req, else 1 (always 1 beside a metal
// plate). lEf is read and may be replaced.
double Calc_Eindring_Faktor(int fall, double d, double t1, double t2, double tErf, double lErf,
                            int blech1, double* lEf);

// Side member (member 1). Screws 11-15, 43 and 44 with a panel as member 1: at least 1.2·d.
double Calc_Mindestdicke_Seitenholz(const VmMittel& mittel, int screwTable, double h, double fuk,
                                    const VmGlied& glied1, const VmGlied& glied2,
                                    const Lochleibungsformel* formel1,
                                    const Lochleibungsformel* formel2);
// The same, but 0.1 at once when member 1 is a metal plate.
double Calc_Mindestdicke_Seitenholz_Blech(const VmMittel& mittel, int screwTable, double h,
                                          double fuk, const VmGlied& glied1,
                                          const VmGlied& glied2,
                                          const Lochleibungsformel* formel1,
                                          const Lochleibungsformel* formel2);
// Member 2 of a single-shear joint; the panel minimum when either member is a panel.
double Calc_Mindestdicke_Mittenholz_Einschnittig(const VmMittel& mittel, int screwTable, double h,
                                                 double fuk, const VmGlied& glied1,
                                                 const VmGlied& glied2,
                                                 const Lochleibungsformel* formel1,
                                                 const Lochleibungsformel* formel2);
// Middle member of a double-shear joint, and the required penetration of nails: a plain nail
// (type 0) whose point ends in member 2 (penetration cases 1 and 2 for n shear planes, length
// l and the angle in degrees between nail and surface) takes the single-shear form
// 1.15 · (2 + 2/√(1+β)) · √(M_y,k / (f_h,2,k · d)).
double Calc_Mindestdicke_Mittenholz(int n, const VmMittel& mittel, double l, double winkel,
                                    int screwTable, double h, double fuk, const VmGlied& glied1,
                                    const VmGlied& glied2, const Lochleibungsformel* formel1,
                                    const Lochleibungsformel* formel2);
// Both members of one material (the one member stands for both; member 2's embedding value):
// the middle-member formula with β = 1 (3.2526911934581184 · √(M_y,k / (f_h,k · d))) and the
// side-member formula with β = 1 (3.926345596729059 · √…).
double Calc_Mindestdicke_Mittenholz_Gleich(const VmMittel& mittel, int screwTable, double h,
                                           double fuk, const VmGlied& glied,
                                           const Lochleibungsformel* formel1,
                                           const Lochleibungsformel* formel2);
double Calc_Mindestdicke_Seitenholz_Gleich(const VmMittel& mittel, int screwTable, double h,
                                           double fuk, const VmGlied& glied,
                                           const Lochleibungsformel* formel1,
                                           const Lochleibungsformel* formel2);

// What the thickness and penetration check of a nail, staple or screw finds: the effective
// penetration, the reduction factor (0 to 1), the required side-member thickness and the
// required penetration, and the effective number of shear planes of the penetration check.
struct VmEinschlagtiefe {
  double lEf = 0.0;
  double faktor = 0.0;
  double tErf = 0.0;
  double lErf = 0.0;
  int schnitte = 0;
};

// The check of nails (0, 16-24, 34-42, 45, 46), staples (1) and screws (2-15, 43, 44) of
// length l driven at winkel degrees to the surface through n shear planes; both members are
// taken with force perpendicular to the grain. Returns the penetration case (penetration.h);
// every other type gives 0 and leaves *out alone. out may be null.
int Calc_Dicke_Einschlagtiefe(const VmMittel& mittel, double fuk, int n, double l, double winkel,
                              int screwTable, const VmGlied& glied1, const VmGlied& glied2,
                              const Lochleibungsformel* formel1,
                              const Lochleibungsformel* formel2, VmEinschlagtiefe* out);

// A plain nail of diameter mittel.d and length l (perpendicular to the surface) by the
// simplified DIN 1052 formula R_k = √(2 · M_y,k · f_h,1,k · d), reduced by the thickness and
// penetration factor. Writes M_y,k, f_u,k, f_h,1,k, f_h,2,k, the factor (kEindring), R_k per
// shear plane (FvRk) and the message code (hinweis: the embedding routines' code, 6 when the
// nail is too short, 11 when it passes through the outer side member) into *ergebnis.
void Calc_Nagel_Rk_DIN(int n, const VmMittel& mittel, double l, double fuk, const VmGlied& glied1,
                       const VmGlied& glied2, const Lochleibungsformel* formel1,
                       const Lochleibungsformel* formel2, VmErgebnis* ergebnis);
