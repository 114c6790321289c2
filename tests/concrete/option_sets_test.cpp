// The services beside the member option pages: the material hand-over between the two code
// blocks of the page state.
#include <gtest/gtest.h>

#include <cstring>

#include "concrete/option_sets.h"
#include "concrete/page_state.h"
#include "fresh_process.h"

namespace {

class OptionSets : public FreshProcess {
 protected:
  void SetUp() override {
    FreshProcess::SetUp();
    v.din_concrete_class = 7;
    v.din_long_steel = 3;
    v.din_fck = 37;
    v.din_es = 195000;
    v.din_alpha = 0.85;
    v.ec_concrete_class = 11;
    v.ec_long_steel = 4;
    v.ec_fck = 45;
    v.ec_es = 200000;
    v.ec_alpha = 1.0;
  }
  Bemessungsoptionen& v = Option_Page_State()->v;
};

TEST_F(OptionSets, MaterialHandOverBetweenTheCodeBlocks) {
  const Bemessungsoptionen before = v;
  const struct {
    int from, to, result;
  } untouched[] = {{1, 1, 1}, {4, 4, 1}, {1, 2, 0}, {0, 4, 0}, {4, 7, 0}};
  for (const auto& c : untouched) {
    EXPECT_EQ(Copy_Material_Between_Working_Copies(c.from, c.to), c.result)
        << c.from << " -> " << c.to;
    EXPECT_EQ(std::memcmp(&v, &before, sizeof v), 0) << c.from << " -> " << c.to;
  }

  EXPECT_EQ(Copy_Material_Between_Working_Copies(1, 4), 1);
  EXPECT_EQ(v.ec_concrete_class, 7);
  EXPECT_EQ(v.ec_long_steel, 3);
  EXPECT_EQ(v.ec_fck, 37.0);
  EXPECT_EQ(v.ec_es, 195000.0);
  EXPECT_EQ(v.ec_alpha, 1.0) << "alpha is not part of the EC 2 block";

  v.ec_fck = 50;
  v.ec_concrete_class = 12;
  EXPECT_EQ(Copy_Material_Between_Working_Copies(4, 1), 1);
  EXPECT_EQ(v.din_fck, 50.0);
  EXPECT_EQ(v.din_concrete_class, 12);
  EXPECT_EQ(v.din_alpha, 0.85) << "the DIN alpha stays";
}

}  // namespace
