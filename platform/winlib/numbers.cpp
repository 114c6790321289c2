// Window library: the number helpers (see numbers.h).
#include "platform/winlib/numbers.h"

#include <cmath>
#include <initializer_list>

double calcNumberStep(double start, double end, int intervals) {
  const double span = end - start;
  if (!(span > 0) || intervals <= 0) return 0.0;
  const double wanted = span / intervals;
  if (!std::isfinite(wanted) || wanted <= 0) return 0.0;
  // The decade below the wanted step, then the first tidy multiple that reaches it; the
  // tolerance keeps a wanted step that is itself tidy (0.5 = 5 x 0.1) from going up.
  const double decade = std::pow(10.0, std::floor(std::log10(wanted)));
  for (const double factor : {1.0, 2.0, 2.5, 5.0})
    if (factor * decade >= wanted * (1 - 1e-12)) return factor * decade;
  return 10.0 * decade;
}
