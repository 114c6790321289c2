// The services beside the member option pages: the material hand-over between the two code
// blocks of the page state and the named sets of design options, saved and loaded through
// the scheme dialog driven like a user.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "concrete/option_sets.h"
#include "concrete/page_state.h"
#include "dialogkit/scheme_store.h"
#include "fresh_process.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"
#include "tests/support/files.h"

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

class StbemSets : public FreshProcess {
 protected:
  void SetUp() override {
    setenv("ZEP_DRAM", dram.path().c_str(), 1);
    FreshProcess::SetUp();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Load_Bemessungsoptionen_Page(r, 4);
  }
  void TearDown() override {
    Free_Bemessungsoptionen(r);
    FreshProcess::TearDown();
    unsetenv("ZEP_DRAM");
  }
  int run(const std::vector<std::string>& events) {
    for (const std::string& e : events) EXPECT_TRUE(Winlib_Queue(e)) << e;
    return Edit_Bemessungsangaben_Sets(4);
  }
  // A click on the first listed set (the list starts 20 and 100 pixels into the dialog).
  static std::string first_row() {
    const int x = NPIXEL_X / 2 - 280 + 120, y = NPIXEL_Y / 2 - 210 + 100 + 15;
    return "click " + std::to_string(x) + " " + std::to_string(y);
  }
  bool drawn(const std::string& text) const {
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.text == text) return true;
    return false;
  }
  TempDir dram{"dram"};
  Bemessungsoptionen* r = Create_Bemessungsoptionen();
  OptionPageState& page = *Option_Page_State();
};

TEST_F(StbemSets, ASavedSetLoadsBackTheSamePageState) {
  page.v.din_crack_width = 0.25;
  page.v.ec_crack_width = 0.35;
  page.v.din_stress_on = 1;
  page.v.ec_min_reinf_rule = 3;
  // The store normalises what the page state leaves open (the diameters of a symmetric
  // layout, the strength of a listed class); one cycle makes the state its own fixed point.
  Store_Bemessungsoptionen_Page(r, 4);
  Load_Bemessungsoptionen_Page(r, 4);
  const OptionPageState saved = page;

  EXPECT_EQ(run({"type Satz A", "button 11"}), 0);
  EXPECT_TRUE(drawn("Bemessungsangaben für Stäbe speichern und laden"_cp));
  const std::string store = Read_File_Bytes(Scheme_Store_Filename());
  EXPECT_EQ(store.rfind("##### STBEM_DATA\n~~~~~ Satz A\n", 0), 0u) << store;
  EXPECT_NE(store.find("\n0 58\n"), std::string::npos) << "one block of version 58, index 0";

  page.v.din_crack_width = 0.4;
  page.v.ec_crack_width = 0.5;
  page.v.din_stress_on = 0;
  page.v.ec_min_reinf_rule = 0;
  EXPECT_EQ(run({"button 10002", first_row(), "pause", "button 21"}), 1);
  EXPECT_EQ(std::memcmp(&page, &saved, sizeof page), 0);
  EXPECT_EQ(page.v.din_crack_width, 0.25);
  EXPECT_EQ(page.v.ec_min_reinf_rule, 3);
}

TEST_F(StbemSets, ABlockThatCannotBeReadChangesNothing) {
  TempDir dir;
  std::FILE* f = std::fopen(dir.write("bad", "0 58 1 x\n").c_str(), "r");
  ASSERT_NE(f, nullptr);
  const OptionPageState before = page;
  int kind = 4;
  EXPECT_EQ(Read_Stbem_Scheme(f, &kind), 0);
  std::fclose(f);
  EXPECT_EQ(std::memcmp(&page, &before, sizeof page), 0);
}

}  // namespace
