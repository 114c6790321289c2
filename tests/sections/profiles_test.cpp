// The steel-profile lookup against a profile library made by the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "profil_fixture.h"
#include "sections/profiles.h"
#include "support/reset_all.h"

namespace {

class Profiles : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
  float values[35] = {};
  char kind[5] = {};
};

TEST_F(Profiles, NamesAreFoundWhateverTheirCaseAndBlanks) {
  ProfilFixture profil;
  struct Case {
    const char* asked;
    const char* stored;  // null: not found
  } const cases[] = {
      {"ipe300", "IPE300"},  {" IPE300 ", "IPE300"}, {"HE140A", "HE140A"},
      {"r114.3x6.3", "R114.3X6.3"}, {"A0000", "A0000"}, {"ZZ0230", "ZZ0230"},
      {"IPE 300", nullptr},  // searched as "IPE"
      {"IPE301", nullptr},   {"", nullptr},
  };
  for (const Case& c : cases) {
    const int result = Get_Profile_Values(c.asked, values, kind);
    if (!c.stored) {
      EXPECT_EQ(result, 0) << c.asked;
      EXPECT_STREQ(kind, "ERR") << c.asked;
      for (float v : values) EXPECT_EQ(v, 0.0f) << c.asked;
      continue;
    }
    EXPECT_EQ(result, profil.Record_Of(c.stored)) << c.asked;
    float want[35];
    ProfilFixture::Values_Of(c.stored, want);
    EXPECT_EQ(std::memcmp(values, want, sizeof want), 0) << c.asked;
    EXPECT_STREQ(kind, "   I") << c.asked;
  }
  EXPECT_EQ(profil.Record_Of("R10.2X1.0"), 895);

  // Eleven narrowing steps reach every record of a full library.
  std::FILE* f = std::fopen(profil.path().c_str(), "rb");
  ASSERT_NE(f, nullptr);
  int missed = 0;
  for (std::size_t i = 0; i < profil.names.size(); ++i)
    if (Search_Profile_Library(profil.names[i].c_str(), f, 2364, values, kind) != int(i) + 1)
      ++missed;
  std::fclose(f);
  EXPECT_EQ(missed, 0);
}

TEST_F(Profiles, TheLastLookupIsRememberedAndAFailureForgetsIt) {
  ProfilFixture profil;
  ASSERT_GT(Get_Profile_Values("IPE300", values, kind), 0);
  std::remove(profil.path().c_str());  // no more file: only the remembered values can answer
  EXPECT_EQ(Get_Profile_Values("ipe300", values, kind), profil.Record_Of("IPE300"));
  EXPECT_EQ(values[0], 300.0f);
  values[0] = -1;
  EXPECT_EQ(Get_Profile_Values("HE140A", values, kind), 0) << "missing file";
  EXPECT_EQ(values[0], -1.0f) << "a missing library leaves the values alone";
  EXPECT_EQ(Get_Profile_Values("IPE300", values, kind), 0) << "forgotten after the failure";
}

TEST_F(Profiles, ShortOrMissingLibraryIsNotData) {
  TempDir dir("profil");
  const std::string path = dir.write("PROFIL", std::string(160 * 3 + 17, 'A'));
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Search_Profile_Library("AAAAAAAAAAAAAAA", f, 2364, values, kind), 1);
  EXPECT_EQ(Profile_Not_In_Library("IPE300", f, 2364, values, kind), 1);
  std::fclose(f);
  setenv("ZEP_DATA", (dir.path() + "/none").c_str(), 1);
  Reset_All_State();
  EXPECT_EQ(Get_Profile_Values("IPE300", values, kind), 0);
  unsetenv("ZEP_DATA");
}

TEST_F(Profiles, RegisteredProfilesHaveKeys) {
  ProfilFixture profil;
  EXPECT_EQ(Register_Profile("IPE300"), 0x20001);
  EXPECT_EQ(Register_Profile(" IPE300"), 0x20001);
  EXPECT_EQ(Register_Profile("U100"), 0x20002);
  EXPECT_EQ(Register_Profile("NIX"), 0);
  float v[40];
  std::fill(v, v + 40, 9.0f);
  int shape = -1;
  EXPECT_EQ(Get_Registered_Profile("IPE300", v, 40, &shape), 0x20001);
  EXPECT_EQ(v[0], 300.0f);
  EXPECT_EQ(v[34], 17.0f);
  for (int i = 35; i < 40; ++i) EXPECT_EQ(v[i], 0.0f);
  EXPECT_EQ(shape, 1);
  char name[4];
  EXPECT_EQ(Get_Registered_Profile_By_Key(0x20002, name, sizeof name, v, 2, &shape), 0x20002);
  EXPECT_STREQ(name, "U10");
  EXPECT_EQ(shape, 3);
  EXPECT_EQ(Get_Registered_Profile_By_Key(0x20003, name, sizeof name, v, 2, &shape), 0);

  char field[40];
  int32_t result = 0;
  std::memcpy(field, "U100      ", 10);
  Register_Profile_Fixed(&result, field, 4);
  EXPECT_EQ(result, 0x20002);
  Get_Registered_Profile_By_Key_Fixed(&result, 0x20001, v, 35, &shape, field, 40);
  EXPECT_EQ(std::string(field, 40), "IPE300" + std::string(34, ' '));
  int r = 0;
  Get_Profile_Values_Fixed(&r, v, "IPE300", 6);
  EXPECT_EQ(r, -1) << "only through the profile manager";
}

TEST_F(Profiles, ShapeCodesFromTheNameOrTheManager) {
  struct Case {
    const char* name;
    int shape;
  } const cases[] = {{"RR100X5", 4}, {"QR80X4", 4}, {"R114.3X6.3", 7}, {"Q1", 0},
                     {"HE140A", 1},  {"1/2IPE300", 2}, {"U100", 3}, {"Z100", 6},
                     {"l120x80x12", 5}, {"F30X5", 11}, {"\xAB" "100", 2}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(Get_Profile_Shape_Code(c.name), c.shape) << c.name;
  EXPECT_EQ(Get_Profile_Shape_Code(nullptr), 0);

  // With the manager in use its record's type letter decides, and its words give the values.
  static unsigned char record[200];
  std::memset(record, 0, sizeof record);
  for (int w = 1; w <= 50; ++w) {
    const float v = w == 37 ? -3.0f : float(w);
    std::memcpy(record + 4 * (w - 1), &v, 4);
  }
  record[12] = 'O';  // the type letter sits in word 4, which carries no value
  Register_Profile_Manager_Services(
      {[] { return 1; }, [](const char* n) -> const unsigned char* {
         return std::strcmp(n, "X") == 0 ? record : nullptr;
       }});
  EXPECT_EQ(Get_Profile_Shape_Code("X"), 12);
  EXPECT_EQ(Get_Profile_Shape_Code("U100"), 3) << "not known to the manager: from the name";
  EXPECT_EQ(Get_Profile_Values("X", values, kind), 65536);
  EXPECT_STREQ(kind, "0   ");
  EXPECT_EQ(values[0], 10.0f);   // value 1 = word 10
  EXPECT_EQ(values[9], 20.0f);   // value 10 = word 20
  EXPECT_EQ(values[26], 0.0f);   // value 27 = word 37, negative: 0
  EXPECT_EQ(values[27], 39.0f);  // value 28 = word 39
  EXPECT_EQ(values[28], 0.0f);
  EXPECT_EQ(values[33], 44.0f);  // value 34 = word 44
  EXPECT_EQ(values[34], 0.0f);
  EXPECT_EQ(Get_Profile_Values("Y", values, kind), 0);
  EXPECT_STREQ(kind, "ERR");
}

}  // namespace
