// Fastener design: the characteristic parameters the axial capacity of a fastener rests on —
// the withdrawal parameter of the point side (f1,k or f_ax,k, N/mm²), the head pull-through
// parameter (f2,k or f_head,k, N/mm²), the bearing area under a bolt's washer — the rule
// whether the rope effect may be added to a lateral capacity, and the effective-number
// factor of a nail row.
//
// Densities are characteristic densities in kg/m³, cut at 500 before squaring unless a rule
// names another cap; lengths in mm. While Holz_NAD_EC5 is null the DIN 1052 rules apply;
// with the EC5 annex block its variant (0 recommended values, else the German annex) decides
// several rules ("variant 0" below).
//
// No module state.
#pragma once

// Nails, staples and special nails: v is the staple's value that reduces its withdrawal
// above 20; kernloch marks a special nail in a predrilled hole not wider than its core
// (× 0.7). The special nails of withdrawal class 1 and 2 give 0 in predrilled holes, class 3
// with variant 0.
double Get_Ausziehparameter_Nagel(int typ, double v, int vorgebohrt, int kernloch, double rho);
// Screws: the wood screws by ρ², the approved screw families by their tables; 0 with
// variant 0.
double Get_Ausziehparameter_Schraube(int typ, int vorgebohrt, double rho, double d);
double Get_Ausziehparameter_ASSY_Tabelle(double d);
double Get_Ausziehparameter_SPAX_Tabelle(double d);

// Nails, staples and special nails by head class; reduktion (with the annex block) × 2/3.
double Get_Kopfdurchziehparameter_Nagel(int typ, int reduktion, double rho);
// Wood screws by head class and the screws 11-13 by head diameter dk, member category art
// and thickness t; scheibe: a washer wider than d is used.
double Get_Kopfdurchziehparameter_Schraube(int typ, int art, double rho, double t, double dk,
                                           int scheibe);
// The screws 14, 15 and 43; dScheibe the washer's diameter (0 or less: none).
double Get_Kopfdurchzieh_ASSY(double dk, double dScheibe, double d, double t, int art);
double Get_Kopfdurchzieh_ASSY_2(double dk, double d, double t, int art);
// The screws 11-13 and 44 with head form kopf (type 44); dScheibe as above.
double Get_Kopfdurchzieh_SPAX(int typ, int kopf, double dk, double d, double dScheibe, double t,
                              int art);
double Get_Kopfdurchzieh_SPAX_2(int typ, int kopf, double dk, double d, int scheibe, double t,
                                int art);

// Bearing area under the washer (outer diameter dw) of a bolt of diameter d, mm².
double Calc_Scheibenflaeche_Bolzen(double d, double dw);
double Calc_Scheibenflaeche(double d, double dw);
// The washer's outer diameter limited to min(4·d, 12·t).
double Calc_Scheibenflaeche_Begrenzt(double d, double t);

// 1 when the rope effect may be added to the lateral capacity, else 0. klammer marks a
// staple that may take it; modusRk is the failure mode of the lateral step (a staple in mode
// 0 takes none).
int Check_Einhaengeeffekt(int typ, int klammer, int vorgebohrt, int art1, int art2, int modusRk);

// Effective-number factor of a row of nails with spacing a1.
double Calc_kef_Nagelreihe(double d, double a1, int vorgebohrt);
