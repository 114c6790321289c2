// Fastener design: the values of a fastener by its nominal diameter d (mm): yield moments
// (Nmm) of the approved screw families and the power formulas 0.3·fu·d^2.6, the diameter of
// the threaded part of a bolt, tensile capacities (N) of the approved screws and the outer
// diameter of a bolt's washer (mm).
//
// The step tables are read from the top: the first row whose threshold d reaches gives the
// value; below the last threshold the table's floor value applies (0, except for the two
// ASSY tensile tables). Where a table has a second form, Holz_NAD_EC5 set chooses it.
//
// No module state.
#pragma once

double Get_Fliessmoment_SPAX(double d);
// 60·d^2.6 with the EC5 annex block, else 0.
double Get_Fliessmoment_SPAX_Variante(double d);
double Get_Fliessmoment_ASSY(double d);
double Get_Fliessmoment_ASSY_Variante(double d);
// 4270 for k = 2; else 3500 below d = 4.1 and 5000 from there on.
double Get_Fliessmoment_Verbinderschraube(double d, int k);
double Calc_Fliessmoment_fu(double d, double fu);
double Calc_Fliessmoment_fu_Halb(double d, double fu);
double Get_Gewinde_Durchmesser(double d);
double Get_Zugtragfaehigkeit_SPAX_VG(double d);
double Get_Zugtragfaehigkeit_SPAX(double d);
double Get_Zugtragfaehigkeit_ASSY(double d, int flag);
double Get_Zugtragfaehigkeit_ASSY_Variante(double d);
// Washer kinds 0-3; -1 where the kind has no washer for d, and for any other kind.
double Get_Scheibendurchmesser(double d, int kind);
