// The one-line error boxes and the numbers their callers pass on.
#include <gtest/gtest.h>

#include "component/error_boxes.h"
#include "platform/winlib/testing.h"

TEST(ErrorBoxes, ShowTheirLineAndGiveTheirNumber) {
  struct Case {
    int (*show)();
    const char* text;
    int result;
  } const cases[] = {
      {Show_Read_Error_Box, "Lesefehler !!!", 101},
      {Show_Write_Error_Box, "Schreibfehler !!!", 102},
      {Show_Data_Error_Box, "Datenfehler !!!", 103},
  };
  for (const Case& k : cases) {
    Winlib_Reset();
    EXPECT_EQ(k.show(), k.result);
    ASSERT_EQ(Winlib_Boxes().size(), 1u);
    EXPECT_EQ(Winlib_Boxes()[0].lines, std::vector<std::string>{k.text});
  }
}
