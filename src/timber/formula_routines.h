// Fastener library: small formula routines — capacity minima with their governing case,
// utilisation, end-distance sums, support reactions of continuous battens, frequency and
// deflection expressions, polynomials and piecewise tables. Arguments are plain numbers in
// the caller's units; places for intermediate values may be null.
//
// No module state.
#pragma once

// The smallest of three capacities v, r, w and its case: 2 when v governs, 0 when r > w,
// else 1.
double Calc_Minimum_Drei_Modi(double a, double b, double c, double d, double e, double f, double g,
                              double h, double l, double m, int* fall, double* w, double* r,
                              double* v);
double Calc_Minimum_Drei_Modi_B(double a, double b, double c, double d, double e, double f,
                                int* fall, double* l, double* g, double* h);

namespace timber {
// |a| / b · 100 (percent) into *prozent, result that divided by c.
double Calc_Ausnutzung(double a, double b, double c, double* prozent);
}  // namespace timber

double Calc_Randsumme_Produkt(int category, double a, double b, double c, double d, double e,
                              double f, double g, int h);
double Calc_Randsumme_Verhaeltnis(int category, double a, double b, double c, double d, double e,
                                  double f, int g, double h, double l, double m, double o,
                                  double* F);
double Calc_Randsumme_Anteil(int category, double a, double b, double c, double d, double e,
                             double f, int g, double h, double l, double m);
void Calc_Randsummen(double a, double b, double c, double d, double e, double* out1, double* out2,
                     double* out3);

// Support reactions of a batten continuous over ⌊b⌋ / c spans.
double Calc_Auflagerkraft_Rand(double a, double b, double c, double d, double e, double f,
                               double g, double h, double l);
double Calc_Auflagerkraft_Innen(double a, double b, double c, double d, double e, double f,
                                double g, double h, double l);

double Calc_Zwei_Anteile_Quotient(double a, double b, double c, double d, double e, double f,
                                  double g);
double Calc_Doppelquotient(double a, double b, double c, double d, double e);
double Calc_Kubik_Anteil(double a, double b, double c, double d, double e);
double Calc_Schub_Faktor(double a, double b, double c, double d, double e, double f, double g);
double Calc_Eigenfrequenz(double l, double b, double c);
double Calc_Eigenfrequenz_Orthotrop(double l, double b, double c, double d, double e);
double Calc_Viertelwurzel_Verhaeltnis(double a, double b, double c, double d);
double Calc_Wurzel_Eins_Plus(double x);
double Calc_Verhaeltnis_Abminderung(double a, double b, double c);
double Calc_Faktor_Wurzel_Vier_Drittel(double a, double b, double c, double d);
double Calc_Faktor_Wurzel_Zwei_Drittel(double a, double b, double c, double d);
double Calc_Polynom_Lage(double a, double b, double c, double* e, double* s);
double Calc_Polynom_Kubisch(double a, double b, double c, double* s);
double Calc_Polynom_13(double a, double b, double c, double* s);
double Calc_Polynom5(double a, double b);
double Calc_Mittel_Gewichtet(int flag, double a, double b);
double Calc_Minimum_Zuschlag(int flag, double b, double c, double d);
double Calc_Ausdruck_Drei(double a, double b, double c);
double Calc_Quotient_0008(double a, double b);
double Calc_Produkt_Halb(double a, double b, double c, double d);
double Calc_Faktor_184(double a, double b, double c);
double Calc_Mittelwert_Begrenzt(int flag, double a, double b, double c, double d, double e,
                                double f);
double Calc_Winkel_Interaktion(double alpha, double b, double c, double d);
double Calc_Winkelfaktor_Festigkeit(double a, double b, double c, double alpha);

double Get_Grenzwert_Verhaeltnis(double x);
double Get_Faktor_Tabelle(double x);
