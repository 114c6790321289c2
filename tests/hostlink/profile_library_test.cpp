// The steel-profile library and the older profile table, against files the tests write
// from the record layouts; the shear areas against EN 1993-1-1.
#include "hostlink/profile_library.h"

#include <sys/stat.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "tests/hostlink/profil_data.h"
#include "tests/support/files.h"
#include "tests/support/reset_all.h"

namespace {

// Five profiles in the library's order ("HEB 200" < "ipe 300" < ... folded to lower case).
std::vector<LibraryProfile> sorted_library() {
  return {
      {"HEB 200", "", 0, 1, 0, {200, 200, 9, 15, 7808}},
      {"IPE 300", "IPE300", 0, 1, 3, {300, 150, 7.1f, 10.7f, 5381}},
      {"IPE 400", "", 0, 1, 5, {400, 180, 8.6f, 13.5f, 8446}},
      {"L 50X5", "Winkel", 3, 19, 8, {50, 50, 5, 5, 480}},
      {"U 100", "", 1, 15, 0, {100, 50, 6, 8.5f, 1350}},
  };
}

class ProfileLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ZEP_DATA", data.path().c_str(), 1);
    setenv("ZEP_EXEC", exec.path().c_str(), 1);
    Reset_All_State();
  }
  void TearDown() override {
    Reset_All_State();
    unsetenv("ZEP_DATA");
    unsetenv("ZEP_EXEC");
  }
  void library(const std::vector<LibraryProfile>& profiles) {
    data.write("ProfilData.bin", Library_File(profiles));
  }
  void install(const std::string& name) {
    const std::string path = exec.write(name, "#!/bin/sh\n");
    chmod(path.c_str(), 0755);
  }
  // Records the search read for the key, -1 when it found nothing, else the count.
  int reads_to_find(const char* key, const char* expected_name) {
    const int before = Profile_Library_Records_Read();
    const auto found = hostlink::Search_Profile_Library(key);
    if (!found) return -1;
    EXPECT_EQ(found->name, expected_name) << key;
    return Profile_Library_Records_Read() - before;
  }

  TempDir data{"data"};
  TempDir exec{"exec"};
};

TEST_F(ProfileLibrary, FirstAndLastByDirectReadsTheRestByBisectionOrSecondName) {
  library(sorted_library());
  struct Case {
    const char* key;
    const char* name;
    int reads;  // -1: not found
  } const cases[] = {
      {"HEB 200", "HEB 200", 1},  // record 0
      {"u 100", "U 100", 2},      // the last record, lower-case key
      {"IPE 400", "IPE 400", 3},  // the middle: 0, last, then (0 + 4) / 2
      {"ipe 300", "IPE 300", 4},  // bisection: middle 2, then 1
      {"Winkel", "L 50X5", 2 + 2 + 4},  // bisection misses (steps 2, 3), scan to record 3
      {"IPE300", "IPE 300", 2 + 3 + 2},  // middles 2, 3, 2; scan to record 1
      {"IPE 500", nullptr, -1},
      {"", nullptr, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(reads_to_find(c.key, c.name ? c.name : ""), c.reads) << c.key;
}

TEST_F(ProfileLibrary, SmallAndUnsortedLibraries) {
  library({{"IPE 300", "I300"}});
  EXPECT_EQ(reads_to_find("ipe 300", "IPE 300"), 1);
  EXPECT_EQ(reads_to_find("I300", "IPE 300"), 3) << "record 0 twice, then the scan";
  EXPECT_EQ(reads_to_find("IPE 30", nullptr), -1);

  library({{"A", ""}, {"B", "Zweit"}});
  EXPECT_EQ(reads_to_find("b", "B"), 2);
  EXPECT_EQ(reads_to_find("Zweit", "B"), 2 + 2) << "no bisection step in two records";

  // Out of order: bisection (middles 2, 1, 0) misses "B 2" at record 3, and the scan
  // finds a profile only by its second name.
  library({{"A 1", ""}, {"C 3", ""}, {"Z 9", ""}, {"B 2", "Bee"}, {"D 4", ""}});
  EXPECT_EQ(reads_to_find("B 2", nullptr), -1);
  EXPECT_EQ(reads_to_find("Bee", "B 2"), 2 + 3 + 4);

  // Bytes above 0x7F sort after the letters (compared unsigned): bisection goes up from "Z".
  library({{"A", ""}, {"B", ""}, {"Z", ""}, {"\x8E" "1", ""}, {"\x99" "2", ""}});
  EXPECT_EQ(reads_to_find("\x8E" "1", "\x8E" "1"), 2 + 2);

  // Unreadable sources: no library, a file shorter than a record, no DATA directory.
  EXPECT_EQ(std::remove(data.file("ProfilData.bin").c_str()), 0);
  EXPECT_EQ(reads_to_find("A 1", nullptr), -1);
  data.write("ProfilData.bin", std::string(199, 'A'));
  EXPECT_EQ(reads_to_find("A 1", nullptr), -1);
}

TEST_F(ProfileLibrary, RecordFieldsRotationAndCorrections) {
  struct Case {
    int rotation;
    int kind_index;
    int kind;
  } const cases[] = {{0, 0, 'D'}, {3, 6, 'Z'}, {8, 9, 'O'}, {1, 10, 0}};
  for (const Case& c : cases) {
    LibraryProfile p{"Zx \xC4" "9", "s\xFF", c.kind_index, 200, c.rotation, {}, 0xEA};
    p.values.assign(39, 0);
    for (int v = 0; v < 39; ++v) p.values[v] = float(v + 1);
    const std::string bytes = Library_Record(p);
    if (c.rotation == 0 || c.rotation == 8) {
      EXPECT_EQ(bytes.substr(5, 7), p.name + p.second_name);
    } else if (c.rotation == 3) {
      EXPECT_EQ(static_cast<unsigned char>(bytes[5]), ('Z' << 3 | 'Z' >> 5) & 0xFF);
    }
    data.write("one", bytes);
    std::FILE* f = std::fopen(data.file("one").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ProfilEintrag e;
    ASSERT_EQ(Read_Profile_Library_Record(f, &e), 1);
    EXPECT_EQ(Read_Profile_Library_Record(f, &e), 0) << "short read";
    std::fclose(f);
    EXPECT_EQ(e.name, p.name) << c.rotation;
    EXPECT_EQ(e.second_name, p.second_name) << c.rotation;
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.type, 200);
    // 0xEA = 1 1 101 010
    EXPECT_EQ(e.flag7, 1);
    EXPECT_EQ(e.flag6, 1);
    EXPECT_EQ(e.field_high, 5);
    EXPECT_EQ(e.field_low, 2);
    EXPECT_FLOAT_EQ(e.values[12], 1.3f) << "stored ten times its size";
    EXPECT_FLOAT_EQ(e.values[13], 1.4f);
    EXPECT_FLOAT_EQ(e.values[1], c.kind == 'Z' ? 2 * 2 - 3 : 2) << "Z: 2 b - tw";
    EXPECT_EQ(e.values[38], 39.0f);
  }
}

TEST_F(ProfileLibrary, RecordWhoseNameLengthsOverrunTheFieldIsNeverTaken) {
  LibraryProfile damaged{"IPE 300", std::string(33, 'x')};  // 7 + 33 > 39
  library({{"A", ""}, damaged, {"Z", ""}});
  EXPECT_EQ(reads_to_find("IPE 300", nullptr), -1);
  LibraryProfile long_name{"IPE 400", "", 0, 1, 0, {}, 0, 40};
  library({{"A", ""}, long_name, {"Z", ""}});
  EXPECT_EQ(reads_to_find("IPE 400", nullptr), -1);
  EXPECT_EQ(reads_to_find("z", "Z"), 2) << "the records around it still read";
}

TEST_F(ProfileLibrary, FoundProfilesAreCachedForTheProcess) {
  library(sorted_library());
  const ProfilEintrag* by_second = Find_Profile("IPE300");
  ASSERT_NE(by_second, nullptr);
  EXPECT_EQ(by_second->name, "IPE 300");
  const ProfilEintrag* heb = Find_Profile("heb 200");
  ASSERT_NE(heb, nullptr);
  ASSERT_EQ(std::remove(data.file("ProfilData.bin").c_str()), 0);
  const int reads = Profile_Library_Records_Read();
  EXPECT_EQ(Find_Profile("ipe300"), by_second) << "second name, from the cache";
  EXPECT_EQ(Find_Profile("IPE 300"), by_second);
  EXPECT_EQ(Find_Profile("HEB 200"), heb) << "the first entry stays where it was";
  EXPECT_EQ(Profile_Library_Records_Read(), reads);
  EXPECT_EQ(Find_Profile("IPE 400"), nullptr);
  EXPECT_EQ(Find_Profile(nullptr), nullptr);
}

// The cache entry as the cross-section library takes it over: word w (from 1) holds value
// w - 10, the kind letter is byte 12.
TEST_F(ProfileLibrary, RecordImageOfACachedProfile) {
  LibraryProfile z{"Z 100", "", 6, 44, 2, {}};
  for (int v = 0; v < 39; ++v) z.values.push_back(float(100 + v));
  library({z});
  const unsigned char* record = Find_Profile_Record("z 100");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record, Find_Profile_Record("Z 100"));
  auto word = [record](int w) {
    float v;
    std::memcpy(&v, record + 4 * (w - 1), sizeof v);
    return v;
  };
  EXPECT_EQ(record[12], 'Z');
  EXPECT_EQ(record[16], 44);
  EXPECT_EQ(word(10), 100.0f);
  EXPECT_EQ(word(11), 2 * 101.0f - 102.0f);
  EXPECT_FLOAT_EQ(word(22), 11.2f);
  EXPECT_EQ(word(39), 129.0f);
  EXPECT_EQ(word(44), 134.0f);
  EXPECT_EQ(word(48), 138.0f);
  EXPECT_EQ(Find_Profile_Record("Y"), nullptr);
}

TEST_F(ProfileLibrary, SwitchAndInstallationCaches) {
  EXPECT_EQ(Use_Profile_Manager(), 0);
  install("Stabrix.exe");
  EXPECT_EQ(Use_Profile_Manager(), 0) << "switched off: the tool is not looked at";
  Enable_Profile_Manager();
  EXPECT_EQ(Use_Profile_Manager(), 1) << "the earlier answer was not cached";
  ASSERT_EQ(std::remove(exec.file("Stabrix.exe").c_str()), 0);
  EXPECT_EQ(Use_Profile_Manager(), 1) << "tested once";
  EXPECT_EQ(Check_Profile_Manager_Installed(), 0);
  EXPECT_EQ(Use_Profile_Manager(), 0);

  exec.write("QJ-Seko/Ravelbox.exe", "not executable");
  EXPECT_EQ(Check_Modeller_Installed(), 0);
  install("QJ-Seko/Ravelbox.exe");
  EXPECT_EQ(Check_Modeller_Installed(), 0) << "tested once";
  Reset_All_State();
  EXPECT_EQ(Check_Modeller_Installed(), 1);
  unsetenv("ZEP_EXEC");
  Reset_All_State();
  EXPECT_EQ(Check_Modeller_Installed(), 0);
  EXPECT_EQ(Check_Profile_Manager_Installed(), 0);
}

TEST_F(ProfileLibrary, EnablingTheManagerCallsTheRegisteredHook) {
  static int calls = 0;
  calls = 0;
  Enable_Profile_Manager();  // nothing registered: nothing happens
  Register_Profile_Library_Hooks({[] { ++calls; }});
  Enable_Profile_Manager();
  EXPECT_EQ(calls, 1);
}

class ProfileTable : public ProfileLibrary {
 protected:
  void SetUp() override {
    ProfileLibrary::SetUp();
    data.write("PROFIL", Table_Record("HEB 200", {20, 20, 0.9f, 1.5f, 78.08f}, 'D') +
                             Table_Record("IPE 300", {30, 15, 0.71f, 1.07f, 53.81f}, 'D') +
                             Table_Record("ipe 360", {36, 17}, 'D') +
                             Table_Record("L 50X5", {5, 5, 0.5f, 0.5f, 4.8f}, 'L'));
  }
};

TEST_F(ProfileTable, KeysAreTrimmedUpperCasedAndMatchTheBeginningOfAName) {
  struct Case {
    const char* key;
    const char* name;  // the padded key; null: not found
    float h;
    char kind;
  } const cases[] = {
      {"IPE 30", "IPE 30         ", 30, 'D'},  // the first name beginning with it
      {"  ipe 360 ", "IPE 360        ", 36, 'D'},
      {"IPE 3", "IPE 3          ", 30, 'D'},
      {"l 50x5", "L 50X5         ", 5, 'L'},
      {"HEB 200 and far too long", nullptr, 0, 0},  // cut to 15: "HEB 200 AND FAR"
      {"IPE 400", nullptr, 0, 0},
      {"   ", nullptr, 0, 0},
      {nullptr, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    const ProfilTabellenSatz* r = Get_Profile_Table_Record(c.key);
    if (!c.name) {
      EXPECT_EQ(r, nullptr) << (c.key ? c.key : "null");
      continue;
    }
    ASSERT_NE(r, nullptr) << c.key;
    EXPECT_STREQ(r->name, c.name);
    EXPECT_EQ(r->values[0], c.h);
    EXPECT_EQ(r->kind, c.kind);
  }
  ASSERT_EQ(std::remove(data.file("PROFIL").c_str()), 0);
  EXPECT_EQ(Get_Profile_Table_Record("IPE 300"), nullptr);
}

TEST_F(ProfileTable, LibraryProfilesInTheOlderLayout) {
  std::vector<float> values;
  for (int v = 0; v < 39; ++v) values.push_back(float(v));
  library({{"HEB 200", "", 0, 1, 0, values},
           {"IPE 300", "IPE 300 (neu) mit langem Namen", 0, 1, 0, values}});
  ProfilTabellenSatz r{};
  EXPECT_EQ(Copy_Profile_Table_Record("HEB 200", &r), 1);
  EXPECT_STREQ(r.name, "neues Profil   ");
  EXPECT_EQ(r.kind, 'D');
  EXPECT_EQ(r.values[8], 8.0f);
  EXPECT_EQ(r.values[9], 10.0f) << "library value 9 is not taken over";
  EXPECT_FLOAT_EQ(r.values[11], 1.2f);
  EXPECT_EQ(r.values[26], 27.0f);
  EXPECT_EQ(Copy_Profile_Table_Record("IPE 300", &r), 1);
  EXPECT_STREQ(r.name, "IPE 300 (neu) mit ") << "cut to 18 characters";
  EXPECT_EQ(Copy_Profile_Table_Record("IPE 360", &r), 0);

  // Switched on and installed, the older lookup takes the library.
  EXPECT_EQ(Get_Profile_Table_Record("HEB 200")->values[0], 20.0f);
  install("Stabrix.exe");
  Enable_Profile_Manager();
  const ProfilTabellenSatz* from_library = Get_Profile_Table_Record("HEB 200");
  ASSERT_NE(from_library, nullptr);
  EXPECT_EQ(from_library->values[0], 0.0f);
  EXPECT_STREQ(from_library->name, "neues Profil   ");
  EXPECT_EQ(Get_Profile_Table_Record("L 50X5"), nullptr) << "not in the library";
}

// Web and shear areas. The rolled rows are EN 1993-1-1 6.2.6(3) a),
// A_v = A - 2 b tf + (tw + 2 r) tf; the hollow sections 6.2.6(3) f) A h / (b + h) and
// g) 2 A / pi. Millimetres.
TEST(ProfileShearAreas, TableOfTypeNumbers) {
  struct Case {
    const char* what;
    int type;
    std::vector<float> values;  // h b tw tf A; r as value 26
    float r;
    int known;
    double web, y, z;
  } const cases[] = {
      // IPE 300: 2568 mm2 (the section tables give A_v,z = 25.68 cm2)
      {"IPE 300", 1, {300, 150, 7.1f, 10.7f, 5381}, 15, 1, 7.1 * (300 - 21.4), 3210,
       5381 - 3210 + 37.1 * 10.7},
      {"HEB 200", 58, {200, 200, 9, 15, 7808}, 18, 1, 9 * 170, 6000, 2483},
      {"UPN 200", 15, {200, 75, 8.5f, 11.5f, 3220}, 11.5f, 1, 8.5 * 177, 1725,
       3220 - 1725 + 20 * 11.5},
      {"T 100", 48, {100, 100, 11, 11, 2090}, 11, 1, 11 * 89, 1100, 2090 - 1100 + 33 * 11 / 2.0},
      {"RHS 200x100", 26, {200, 100, 6, 6, 3363}, 0, 1, 0, 3363 * 100 / 300.0,
       3363 * 200 / 300.0},
      {"CHS 168.3x5", 24, {168.3f, 168.3f, 5, 5, 2565}, 0, 1, 0, 2 * 2565 / std::numbers::pi,
       2 * 2565 / std::numbers::pi},
      {"Flach 100x10", 60, {100, 10, 10, 10, 1000}, 0, 1, 0, 100, 1000},
      {"type 30", 30, {1, 1, 1, 1, 1}, 1, 1, 0, 0, 0},
      {"type 56", 56, {1, 1, 1, 1, 1}, 1, 1, 0, 0, 0},
      {"type 57", 57, {1, 1, 1, 1, 1}, 1, 1, 0, 0, 0},
      {"unknown 61", 61, {1, 1, 1, 1, 1}, 1, 0, 0, 0, 0},
      {"unknown 0", 0, {1, 1, 1, 1, 1}, 1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ProfilEintrag e;
    e.type = c.type;
    for (std::size_t v = 0; v < c.values.size(); ++v) e.values[v] = c.values[v];
    e.values[26] = c.r;
    double web = -1, y = -1, z = -1;
    EXPECT_EQ(Calc_Profile_Shear_Areas(&e, &web, &y, &z), c.known) << c.what;
    EXPECT_NEAR(web, c.web, 0.05) << c.what;
    EXPECT_NEAR(y, c.y, 0.05) << c.what;
    EXPECT_NEAR(z, c.z, 0.05) << c.what;
  }
  double web = -1, y = -1, z = -1;
  EXPECT_EQ(Calc_Profile_Shear_Areas(nullptr, &web, &y, &z), 0);
  EXPECT_EQ(web + y + z, 0.0);
  ProfilEintrag ipe;
  ipe.type = 1;
  const float v[] = {300, 150, 7.1f, 10.7f, 5381};
  std::copy(v, v + 5, ipe.values);
  ipe.values[26] = 15;
  Calc_Profile_Shear_Areas(&ipe, &web, &y, &z);
  EXPECT_NEAR(z, 2568, 0.5) << "EN 1993-1-1 6.2.6(3) a) for IPE 300";
}

}  // namespace
