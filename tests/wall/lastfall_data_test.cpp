// The wall's data on load cases and load pictures: their text forms inside the input file,
// the real readers on the input-file fixtures, and the accessors and name table.
#include <gtest/gtest.h>

#include "component/input_support.h"
#include "loads/input_block.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "wall/library.h"
#include "wall_support.h"

namespace {

using LastfallData = WallTest;
using LastbildValues = WallTest;

std::string Written_Settings(const LastfallSettings* record) {
  TestFile f(std::tmpfile());
  EXPECT_EQ(Write_LastfallSettings(f.get(), record), 1);
  return File_Bytes(f.get());
}

TEST_F(LastfallData, NewSettingsAreWrittenInVersionThree) {
  auto* record = static_cast<LastfallSettings*>(Create_LastfallSettings(nullptr));
  std::string want = "3   0 ";
  for (int i = 0; i < 20; ++i) want += "0 ";
  want += "0 1 2 0 \n";
  EXPECT_TRUE(Bytes_Equal(Written_Settings(record), want));
  Free_LastfallSettings(record);
}

// Each version reads what it holds; the rest keeps the defaults (0, 1, 2, 0, inactive).
TEST_F(LastfallData, SettingsReadInEveryVersion) {
  struct Case {
    const char* text;
    int umlagerung, stage0, stage19, s0, s3;
  };
  const Case cases[] = {
      {"3 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 1 2 5", 1, 1, 1, 1, 5},
      {"2 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 3 16777234 5", 0, 1, 1, 1, 5},
      {"1 1 1 2 5", 0, 0, 0, 1, 5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    TestFile f = File_With(k.text);
    LastfallSettings* r = Read_LastfallSettings(f.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->s[kSettingUmlagerung], k.umlagerung);
    EXPECT_EQ(r->s[kSettingAushub], k.stage0);
    EXPECT_EQ(r->s[kSettingAushub + 19], k.stage19);
    EXPECT_EQ(r->s[0], k.s0);
    EXPECT_EQ(r->s[3], k.s3);
    EXPECT_EQ(r->s[25], 0);
    Free_LastfallSettings(r);
  }
  // A version the reader does not know, a line longer or shorter than its version, and a
  // setting outside its list fail, and the file stands at the line's start again.
  const std::string flags = " 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
  const std::string refused[] = {
      "4 0 0 0 0", "3 1 1 1", "1 7 1", "", "0" + flags + " 0 1 2 0",
      "-1" + flags + " 0 1 2 0", "-2147483648" + flags + " 0 1 2 0",
      "2" + flags + " 0 1 2 0",                 // version 2 holds no redistribution mark
      "1 0 1 2 0 0",                            // one word too many for version 1
      "3" + flags + " -1 1 2 0",                // setting 0: type word 0 or 1
      "3" + flags + " 0 4 2 0",                 // setting 1: marks 1 and 2
      "3" + flags + " 0 1 -1 0",                // setting 2: every bit
      "3" + flags + " 0 1 3 0",                 // setting 2: bit 1 is no situation code
      "3" + flags + " 0 1 2 -1",                // setting 3: a group number
  };
  for (const std::string& bad : refused) {
    SCOPED_TRACE(bad);
    TestFile f = File_With(bad);
    EXPECT_EQ(Read_LastfallSettings(f.get()), nullptr);
    EXPECT_EQ(std::ftell(f.get()), 0);
  }
}

TEST_F(LastfallData, SurfaceLoadRecordWrittenAndCountsChecked) {
  LastbildDaten* r = Create_LastbildDaten(nullptr);
  TestFile out(std::tmpfile());
  ASSERT_EQ(Write_LastbildDaten(out.get(), r), 1);
  std::string want = "10 0 0 0 0 0 0 0 1 1 0\n10";
  for (int i = 0; i < 10; ++i) want += " 0.0000";
  want += "\n";
  EXPECT_TRUE(Bytes_Equal(File_Bytes(out.get()), want));
  Free_LastbildDaten(r);

  // More values than ten are read and dropped; a short read, a negative count or one above
  // the limit fail without keeping a record.
  TestFile longer = File_With("12 1 2 3 4 5 6 7 8 9 10 11 12\n11 1 2 3 4 5 6 7 8 9 10 11\n");
  r = Read_LastbildDaten(longer.get(), nullptr);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->ints[9], 10);
  EXPECT_DOUBLE_EQ(r->values[9], 10.0);
  Free_LastbildDaten(r);
  for (const char* bad : {"10 0 0 0\n", "10 0 0 0 0 0 0 0 0 0 0\n10 1.0\n", "-1\n0\n",
                          "101 0\n0\n", "2 1 1\n1000000000\n"}) {
    SCOPED_TRACE(bad);
    TestFile f = File_With(bad);
    EXPECT_EQ(Read_LastbildDaten(f.get(), nullptr), nullptr);
  }
}

// The values of a load are held to the ranges of the loads sheet's fields; a negative
// horizontal load, line load or moment is a direction and reads, a negative q does not.
TEST_F(LastbildValues, HeldToTheRangesOfTheLoadsSheet) {
  struct Case {
    const char* ints;
    const char* values;
    bool reads;
  };
  const char* area = "10 0 1 0 0 0 0 0 1 1 0\n";
  const char* line = "10 1 0 0 0 0 0 0 0 0 0\n";
  const Case cases[] = {
      {area, "10 0 0 -1 10 0 0 0 0 0 0", true},           // the surcharge of the examples
      {area, "10 2.5 1 4 10000 -10000 999 0 0 0 0", true},  // every bound itself
      {line, "10 -5 -20 -3.5 2 0 0 0 0 0 0", true},         // P_y, P_z, M point the other way
      {area, "10 0 0 -1 -1 0 0 0 0 0 0", false},          // q = -1: no suction on the terrain
      {area, "10 0 0 -1 -1e300 0 0 0 0 0 0", false},
      {area, "10 0 0 -1 10000.5 0 0 0 0 0 0", false},
      {area, "10 -0.5 0 -1 10 0 0 0 0 0 0", false},       // start in front of the wall
      {area, "10 0 1000 -1 10 0 0 0 0 0 0", false},       // depth below any layer
      {area, "10 0 0 -0.5 10 0 0 0 0 0 0", false},        // a length is -1 or 0 to 999 m
      {area, "10 0 0 -1 10 1e5 0 0 0 0 0", false},        // H
      {area, "10 0 0 -1 10 0 -2 0 0 0 0", false},         // block width
      {area, "10 0 0 -1 10 0 0 nan 0 0 0", false},        // a place no one reads: finite
      {line, "10 0 0 0 -1 0 0 0 0 0 0", false},           // level above the wall head
      {line, "10 0 1e300 0 0 0 0 0 0 0 0", false},
      {"10 2 0 0 0 0 0 0 0 0 0\n", "10 0 0 0 0 0 0 0 0 0 inf", false},
      {"10 0 1 0 0 3 0 0 1 1 0\n", "10 0 0 -1 10 0 0 0 0 0 0", false},  // shape 0 to 2
      {"10 0 1 2 0 0 0 0 1 1 0\n", "10 0 0 -1 10 0 0 0 0 0 0", false},  // length flag
      {"10 0 -1 0 0 0 0 0 1 1 0\n", "10 0 0 -1 10 0 0 0 0 0 0", false}, // reference point
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.values);
    const std::string ints = k.ints;
    TestFile f = File_With(ints + k.values + "\n");
    LastbildDaten* r = Read_LastbildDaten(f.get(), nullptr);
    EXPECT_EQ(r != nullptr, k.reads);
    // A refused line is named by the reader's error: the file stands at its start.
    if (r == nullptr && k.ints == area) {
      EXPECT_EQ(std::ftell(f.get()), static_cast<long>(ints.size()));
    }
    Free_LastbildDaten(r);
  }
}

// With the real readers the fixture of every block comes back byte for byte, and so does
// the installation's template.
TEST_F(LastfallData, InputFilesRoundTripWithTheWallsReaders) {
  Register_Einwirkungen_Block();
  for (const std::string& path : {Fixture_Path("component", "v32.INP"),
                                  std::string(std::getenv("TARNO_HOME")) + "/LEER_001.INP",
                                  std::string(std::getenv("TARNO_HOME")) + "/../examples/baugrube/WAND.INP"}) {
    SCOPED_TRACE(path);
    const std::string bytes = Read_File_Bytes(path);
    ASSERT_FALSE(bytes.empty());
    ComponentData d{};
    ASSERT_EQ(Read_From_Bytes(bytes, &d), 0);
    EXPECT_FALSE(Input_File_Read_Failed());
    EXPECT_TRUE(Same_Bytes(bytes, Written(&d)));
  }
  EXPECT_TRUE(Winlib_Boxes().empty());
  // The load cases of the fixture carry the wall's settings.
  ComponentData d{};
  ASSERT_EQ(Read_From_Bytes(Read_File_Bytes(Fixture_Path("component", "v32.INP")), &d), 0);
  EXPECT_EQ(Get_Lastfall_Count(), 2);  // Eigengewicht, Wasser; "Verkehr" has none
  EXPECT_EQ(Get_Lastfall_Aushub_Flag(0, 19), 1);
  EXPECT_EQ(Get_Lastfall_Umlagerung(0), 20);
  EXPECT_EQ(Get_Lastfall_Aushub_Flag(1, 0), 0);
}

// A settings line cut short: the load model's box, an empty structure, the rest of the file
// read as before.
TEST_F(LastfallData, CutSettingsLineGivesTheBoxAndAnEmptySet) {
  Register_Einwirkungen_Block();
  std::string bytes = Read_File_Bytes(Fixture_Path("component", "v32.INP"));
  const std::string line = "3   20 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0 1 2 0 \n";
  const std::size_t at = bytes.find(line);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, line.size(), "3   20 1 1\n");
  ComponentData d{};
  Read_From_Bytes(bytes, &d);
  ASSERT_FALSE(Winlib_Boxes().empty());
  EXPECT_NE(Winlib_Boxes().front().lines.at(0).find("Fehler beim Lesen der Einwirkungen"),
            std::string::npos);
  ASSERT_NE(Cur_Einwirkungsgruppe, nullptr);
  EXPECT_EQ(Get_Lastfall_Count(), 0);
  EXPECT_EQ(d.stage_count > 0, true);
}

TEST_F(LastfallData, AccessorsAnswerWithoutSettings) {
  Einwirkung* a = Action(0, 1, {"Eigengewicht", "Wasser"});
  Create_Lastfall_In(a, 0, 99, 99, "ohne", 5, nullptr, nullptr);
  Settings(Get_Lastfall(a, 0)).s[kSettingAushub + 3] = 1;
  EXPECT_EQ(Get_Lastfall_Count(), 3);
  EXPECT_EQ(Get_Lastfall_Aushub_Flag(0, 3), 1);
  EXPECT_EQ(Set_Lastfall_Aushub_Flag(1, 3, 1), 1);
  EXPECT_EQ(Get_Lastfall_Aushub_Flag(1, 3), 1);
  EXPECT_EQ(Get_Lastfall_Aushub_Flag(0, 20), -1);
  EXPECT_EQ(Find_Lastfall_By_Nummer(Get_Lastfall(a, 1)->head.number), 1);
  EXPECT_EQ(Get_Lastfall_Name(5), nullptr);
  EXPECT_EQ(Get_Lastfall_Einwirkung_Typ(0), 0);
  EXPECT_EQ(Get_Lastfall_Einwirkung_Typ(5), -1);
  EXPECT_EQ(Set_Lastfall_Umlagerung(0, 1), 1);
  EXPECT_EQ(Get_Lastfall_Umlagerung(0), 1);
}

TEST_F(LastfallData, LoadPictureWalksFindAndCount) {
  Einwirkung* a = Action(1, 2, {"Verkehr", "Kran"});
  LastbildDaten* q = Add_LastbildDaten(Get_Lastfall(a, 0));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->lastfall, Get_Lastfall(a, 0));
  EXPECT_EQ(q->action, a);
  LastbildDaten soil;
  Init_LastbildDaten(2, &soil);
  ASSERT_EQ(Add_LastbildDaten_Copy(1, &soil), 1);
  int number = 0;
  Find_LastbildDaten_Kind(2, 0, 1, &number);
  EXPECT_EQ(number, Get_Lastfall(a, 1)->head.number);
  q->ints[4] = 2;
  Settings(Get_Lastfall(a, 0)).s[kSettingAushub + 1] = 1;
  EXPECT_EQ(Count_LastbildDaten_Aushub(1, 2), 1);
  EXPECT_EQ(Count_LastbildDaten_Aushub(0, 2), 0);
  // Deleting every record of a kind.
  Find_LastbildDaten_Kind(2, -1, 1, nullptr);
  EXPECT_EQ(Count_Lastbild(Get_Lastfall(a, 1)), 0);
  Remove_LastbildDaten(q);
  EXPECT_EQ(Count_Lastbild(Get_Lastfall(a, 0)), 0);
  LastbildDaten d;
  Init_LastbildDaten_Default(&d);
  EXPECT_EQ(d.ints[1], -1);
  EXPECT_EQ(d.ints[3] + d.ints[7] + d.ints[8], 3);
  EXPECT_DOUBLE_EQ(d.values[1], 2.4);
}

TEST_F(LastfallData, NameTableCutsAndMarksMissingRows) {
  Action(0, 1, {"Eigengewicht", "Wasser"});
  ASSERT_EQ(Build_Lastfall_Namen(5), 1);
  EXPECT_STREQ(Get_Lastfall_Name_Row(0), "Eigen");
  EXPECT_STREQ(Get_Lastfall_Name_Row(1), "Wasse");
  EXPECT_STREQ(Get_Lastfall_Name_Row(2), "?????");
  ASSERT_EQ(Build_Lastfall_Namen(8), 1);
  EXPECT_STREQ(Get_Lastfall_Name_Row(1), "Wasser  ");
  ASSERT_EQ(Build_Lastfall_Namen(0), 1);
  EXPECT_STREQ(Get_Lastfall_Name_Row(0), "");
  EXPECT_STREQ(Get_Lastfall_Name_Row(1), "");
}

TEST_F(LastfallData, WallBeamLoadTypes) {
  Einwirkung* a = Action(1, 2, {"Verkehr"});
  Lastfall* lf = Get_Lastfall(a, 0);
  Lastbild* single = Create_Lastbild_In(lf, 1, nullptr);
  Lastbild* row = Create_Lastbild_In(lf, 2, nullptr);
  ASSERT_NE(single, nullptr);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(static_cast<WallEinzellast*>(single->record)->lastfall, lf);
  EXPECT_EQ(static_cast<WallErddrucklast*>(row->record)->row, -1);
  EXPECT_EQ(Get_Wall_Load_Type(3), nullptr);
  EXPECT_EQ(Get_Lastbild_Type(100)->kind_id, 100);
}

}  // namespace
