// Released diagram entries leave nothing behind: the arrays of both curves and of their
// copies go, whatever was copied over what. The block count sees the tracked arrays; the
// leak detector of the sanitized build sees every allocation, so an array released without
// being counted off, or memory owned through a record, would show there too.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "base/memory.h"
#include "earthpressure/citations.h"
#include "earthpressure/output.h"

namespace {

// In a frame of its own, so that no pointer to what it made stays on the live stack.
[[gnu::noinline]] void fill_copy_and_release() {
  ErddruckAusgabe a, b, c;
  Init_Erddruck_Ausgabe(&a, 3, 2);
  Init_Erddruck_Ausgabe(&b, 1, 4);
  Init_Erddruck_Ausgabe(&c, 0, 0);
  a.results1[2].quelle[0] = Erddruck_Quelle_Text("Gl. (7)");
  a.results2[1].quelle[5] = Erddruck_Quelle_Text("DIN 4085");
  Copy_Erddruck_Ausgabe(&b, &a);  // b's own arrays give way to copies of a's
  Copy_Erddruck_Ausgabe(&c, &b);
  Copy_Erddruck_Ausgabe(&a, &c);  // and back over arrays of the same size
  Free_Erddruck_Ausgabe(&a);
  Free_Erddruck_Ausgabe(&b);
  Free_Erddruck_Ausgabe(&c);
  Free_Erddruck_Ausgabe(&c);  // a second release finds nothing left
}

TEST(ErddruckAusgabeRelease, CopiesAndReleasesLeaveNothingBehind) {
#if defined(__SANITIZE_ADDRESS__)
  ASSERT_EQ(__lsan_do_recoverable_leak_check(), 0) << "leaks before the test";
#endif
  const int blocks = Get_Block_Count();
  fill_copy_and_release();
  EXPECT_EQ(Get_Block_Count(), blocks);
#if defined(__SANITIZE_ADDRESS__)
  // 0 also when the detector is off (ASAN_OPTIONS=detect_leaks=0); ctest runs it on.
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

}  // namespace
