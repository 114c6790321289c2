// Numeric routines of the tool layer: decimal rounding, power, the digit count of an
// integer, the extremes of an array and the sign of a real.
//
// State: Num_Last_Min and Num_Last_Max, which the extreme-value routines leave behind
// for callers that want both ends after asking for one. Everything else is stateless.
//
// Rounding is floor(x * 10^n + 0.5) / 10^n: halves go up, also for negative x
// (-2.5 rounds to -2). Results printed in the lists and compared in the checks depend on
// exactly this rule, so never replace it by std::round.
#pragma once

// Minimum and maximum of the array last seen by Num_Max_Of or Num_Min_Of
// (1e100 and -1e100 after an empty one).
extern double Num_Last_Min;
extern double Num_Last_Max;

// x rounded to n decimals. n above 13 goes through the printed text of x.
double Num_Round(double x, int n);

// Num_Round(x, n) compared with 0, with the same answer for every x and n (a NaN compares
// false in all of them). For n from 0 to 13 the sign of floor(x * 10^n + 0.5) decides: the
// division that follows in Num_Round keeps it, and the inner loops of the earth pressure
// and the geometry ask these questions millions of times in a calculation.
namespace num_detail {
inline constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,
                                          1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13};
inline bool direct(int n) { return n >= 0 && n <= 13; }
inline double shifted(double x, int n) { return x * kPowersOfTen[n] + 0.5; }
}  // namespace num_detail

inline bool Num_Round_Below_Zero(double x, int n) {
  return num_detail::direct(n) ? num_detail::shifted(x, n) < 0.0 : Num_Round(x, n) < 0.0;
}
inline bool Num_Round_Above_Zero(double x, int n) {
  return num_detail::direct(n) ? num_detail::shifted(x, n) >= 1.0 : Num_Round(x, n) > 0.0;
}
inline bool Num_Round_Is_Zero(double x, int n) {
  if (!num_detail::direct(n)) return Num_Round(x, n) == 0.0;
  const double s = num_detail::shifted(x, n);
  return s >= 0.0 && s < 1.0;
}
// Num_Round(x, n) >= 0 and <= 0 (false for a NaN, as the comparisons are).
inline bool Num_Round_At_Least_Zero(double x, int n) {
  return num_detail::direct(n) ? num_detail::shifted(x, n) >= 0.0 : Num_Round(x, n) >= 0.0;
}
inline bool Num_Round_At_Most_Zero(double x, int n) {
  return num_detail::direct(n) ? num_detail::shifted(x, n) < 1.0 : Num_Round(x, n) <= 0.0;
}

// x to the power y; 0 for x <= 0; exactly x * x for y == 2.
double Num_Power(double x, double y);

// Number of decimal digits of n (10 -> 2, 100 -> 3); 1 for n <= 0.
int Num_Digits(int n);

// Largest (smallest) of count values; both extremes are left in Num_Last_Min/Max.
// With count <= 0: -1e100 (1e100).
double Num_Max_Of(int count, const double* values);
double Num_Min_Of(int count, const double* values);

// 1 for values >= 0, -1 otherwise.
int Sign_Of(double value);

// Ordinates at start and end of a linearly varying distribution over the length whose
// resultant and its distance from the start are given; both 0 for a length below 1e-5.
void Trapezoid_From_Resultant(double* start, double* end, double resultant, double distance,
                              double length);
