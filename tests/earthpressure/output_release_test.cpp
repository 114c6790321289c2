// Released diagram entries leave nothing behind: the arrays of both curves and of their
// copies go, whatever was copied over what. The block count sees the tracked arrays; the
// allocator of the sanitized build counts every byte, so memory owned through a record, or
// an array released without being counted off, would show there too.
#include <gtest/gtest.h>

#include <cstddef>

#include "base/memory.h"
#include "earthpressure/citations.h"
#include "earthpressure/output.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer allocator's count of the bytes in use (its allocator interface; the
// compiler ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Three entries filled, copied over each other and released.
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
  // The citation store keeps each text once for the process: stored before counting.
  Erddruck_Quelle_Text("Gl. (7)");
  Erddruck_Quelle_Text("DIN 4085");
  const int blocks = Get_Block_Count();
#if defined(__SANITIZE_ADDRESS__)
  const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
#endif
  fill_copy_and_release();
  EXPECT_EQ(Get_Block_Count(), blocks);
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(__sanitizer_get_current_allocated_bytes(), bytes);
#endif
}

}  // namespace
