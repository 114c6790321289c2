// The assertion of the test build: a broken invariant ends the process with its condition,
// file and line; a kept one does nothing.
#include <gtest/gtest.h>

#include "base/check.h"

namespace {

TEST(TarnoAssertDeathTest, BrokenInvariantAbortsNamingConditionAndPlace) {
#ifdef NDEBUG
  GTEST_SKIP() << "the release build does not check invariants";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const int count = 3;
  const int index = 3;
  EXPECT_DEATH(TARNO_ASSERT(index < count),
               "assertion failed: index < count \\(.*check_test\\.cpp:[0-9]+\\)");
  int evaluated = 0;
  TARNO_ASSERT(++evaluated == 1);
  EXPECT_EQ(evaluated, 1);
#endif
}

}  // namespace
