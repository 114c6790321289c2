// Window library: the number helpers of the sheets and drawings. Owns no state.
#pragma once

// A tidy step for dividing the range from start to end into intervals: the smallest value
// of the form 1, 2, 2.5 or 5 times a power of ten that is at least (end - start) /
// intervals. 0 when that span or the interval count is not positive, or the quotient is
// not a finite number.
double calcNumberStep(double start, double end, int intervals);
