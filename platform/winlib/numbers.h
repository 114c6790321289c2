// Window library: the number helpers of the sheets and drawings. Owns no state.
#pragma once

// A tidy step for dividing the range from start to end into intervals: the smallest value
// of the form 1, 2, 2.5 or 5 times a power of ten that is at least (end - start) /
// intervals. 0 when that span or the interval count is not positive, or the quotient is
// not a finite number.
double calcNumberStep(double start, double end, int intervals);

// Number formats of legends: a printf format of at most kNumberFormatSize - 1 characters
// for the numbers of a value range. The rule:
// - decimals are bounded to 0 ... 9; fewer and most are swapped when fewer > most;
// - a bound that is not a finite number, or kind 0, gives the general form "% .<d>G" with
//   d = most (at least 1), so the default of 3 decimals is "% .3G";
// - any other kind looks at the larger magnitude m of the two bounds: for m = 0 or
//   1e-3 <= m < 1e7 the fixed form "% <w>.<d>f", whose decimals d show the span hi - lo
//   with three figures (2 - floor(log10(span))) held between fewer and most (fewer for a
//   span of 0); outside that the exponent form "% <w>.<most>E";
// - w is the width (0 ... 20; 0 writes none).
inline constexpr int kNumberFormatSize = 30;
// Writes the format into `format` (kNumberFormatSize bytes); its length.
int numberFormat(double lo, double hi, int width, int kind, int fewer, int most, char* format);
// Writes the value with a format made by numberFormat into buffer (size bytes, cut when
// shorter); a format of any other shape is not used: "% .3G" stands in for it. A value
// that is not a finite number is written "*". The length written.
int formatNumberFormat(char* buffer, int size, const char* format, double value);
