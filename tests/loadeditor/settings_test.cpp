// Editor settings, the state block "EINWIRK-STATE", the assistant's scheme switches and the
// texts of kinds, bridge kinds and alternative groups.
#include <gtest/gtest.h>

#include <string>

#include "loadeditor/einw_settings.h"
#include "loadeditor/einw_texts.h"
#include "loadeditor/library.h"
#include "platform/text/cp850.h"
#include "structure.h"
#include "support/file_bytes.h"

namespace {

std::string cp(const std::string& utf8) { return Utf8_To_Cp850(utf8); }

using EinwSettings = EditorTest;

TEST_F(EinwSettings, LoadSchemesRoundTrip) {
  const int offered[] = {0, 1, 0, 1};
  Set_Load_Schemes(offered, 3, 4);
  EXPECT_EQ(Load_Scheme_Choice, 1);  // slot 3 is the second offered scheme
  int switches[10], slot = -1, count = 0;
  Get_Load_Schemes(switches, &slot, &count, 10);
  EXPECT_EQ(slot, 9);  // slots 4 to 9 are off and share position 1
  EXPECT_EQ(count, 10);
  Load_Scheme_Choice = 0;
  Set_Load_Schemes(switches, slot, count);
  EXPECT_EQ(Load_Scheme_Choice, 1);

  Get_Load_Schemes(nullptr, &slot, &count, 0);
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(count, 10);
}

TEST_F(EinwSettings, TheWallsStartUpOffersOnlyTheBuildingScheme) {
  Register_Loadeditor();
  EXPECT_EQ(Load_Scheme_Choice, 0);
  EXPECT_EQ(Load_Scheme_Enabled[0], 1);
  for (int i = 1; i < kLoadSchemes; ++i) EXPECT_EQ(Load_Scheme_Enabled[i], 0) << i;
  EXPECT_EQ(Einw_Mode, 0);
  EXPECT_EQ(Einw_Imperf_Types, 0);
}

std::string state_block(int n_schemes, const std::string& switches, const std::string& key) {
  return "\nEINWIRK-STATE 0\n1 3\n2 " + std::to_string(n_schemes) + "\n" + switches +
         "1 0 1 0\n1\n0\n\xAE" + key + "\xAF\n250\n\xAE" + key + "\xAF\n";
}

TEST_F(EinwSettings, StateBlockKeepsTwentySchemesAndReadsOn) {
  std::string switches;
  for (int i = 0; i < 25; ++i) switches += std::to_string(i % 2) + "\n";
  TestFile in = File_With(state_block(25, switches, "XEINW_GLOBAL"));
  EinwState state{};
  ASSERT_EQ(Read_Einw_State(in.get(), &state), 1);
  EXPECT_EQ(state.n_schemes, 20);
  EXPECT_EQ(state.schemes[19], 1);
  EXPECT_EQ(state.notes[0] + state.notes[2], 2);
  EXPECT_EQ(state.show_fatigue, 1);
  EXPECT_EQ(state.lastf_limit, 250);
  EXPECT_STREQ(state.help_key, "XEINW_GLOBAL");
}

TEST_F(EinwSettings, StateBlockWithoutSchemesAndLongTexts) {
  const std::string key(60, 'K');
  TestFile in = File_With(state_block(0, "", key));
  EinwState state{};
  ASSERT_EQ(Read_Einw_State(in.get(), &state), 1);
  EXPECT_EQ(state.scheme_choice, 2);
  EXPECT_EQ(state.notes[0], 1);
  EXPECT_EQ(state.notes[1], 0);
  EXPECT_EQ(std::string(state.help_key), key.substr(0, 49));
  EXPECT_EQ(std::string(state.program_name), key.substr(0, 49));
  ASSERT_EQ(Set_Einw_Args(&state), 1);
  EXPECT_EQ(std::string(Einw_Help_Key), key.substr(0, 49));
  EXPECT_EQ(std::string(Einw_Program_Name), key.substr(0, 43));
  EXPECT_EQ(Einw_Mode, 1);
  EXPECT_EQ(Einw_Imperf_Types, 3);

  Set_Einw_Lastf_Limit(100, key.c_str());
  EXPECT_EQ(std::string(Einw_Program_Name).size(), 43u);

  TestFile broken = File_With("\nEINWIRK-STATE 0\n1\n");
  EXPECT_EQ(Read_Einw_State(broken.get(), &state), 0);
  EXPECT_EQ(Read_Einw_State(nullptr, &state), 0);
}

TEST_F(EinwSettings, StateBlockRoundTrip) {
  const int schemes[] = {1, 0, 1};
  Set_Load_Schemes(schemes, 2, 3);
  Set_Einw_Notes_Allowed(1, 1, 0, 1);
  Set_Einw_Show_Kled(1);
  Set_Einw_Help_Key("XHILFE");
  Set_Einw_Lastf_Limit(500, "Wand");
  EinwState state{};
  ASSERT_EQ(Get_Einw_Args(&state), 1);
  TestFile out(std::tmpfile());
  ASSERT_EQ(Write_Einw_State(out.get(), &state), 1);
  const std::string bytes = File_Bytes(out.get());
  EXPECT_EQ(bytes.substr(0, 30), "\nEINWIRK-STATE 0\n0 0\n9 10\n1\n0\n");
  Reset_All_State();
  TestFile in = File_With(bytes);
  EinwState back{};
  ASSERT_EQ(Read_Einw_State(in.get(), &back), 1);
  ASSERT_EQ(Set_Einw_Args(&back), 1);
  EXPECT_EQ(Load_Scheme_Choice, 1);
  EXPECT_EQ(Load_Scheme_Enabled[2], 1);
  EXPECT_EQ(Einw_Notes_Allowed[3], 1);
  EXPECT_EQ(Einw_Show_Kled, 1);
  EXPECT_STREQ(Einw_Help_Key, "XHILFE");
  EXPECT_EQ(Einw_Lastf_Limit, 500);
  EXPECT_STREQ(Einw_Program_Name, "Wand");
}

TEST_F(EinwSettings, LookupsByIdentity) {
  Einw* a = Make_Einw(4, 2, 8, "A");
  Make_Lastf(1, a, nullptr, "x");
  Make_Lastf(2, nullptr, nullptr, "y");
  EXPECT_EQ(Get_Lastf_Einw_Id(1), a->id);
  EXPECT_EQ(Get_Lastf_Einw_Id(2), 0);
  EXPECT_EQ(Get_Lastf_Einw_Id(3), 0);
  int nr = -1, kind = -1, category = -1;
  EXPECT_EQ(Get_Einw_Info(9, &nr, &kind, &category), 0);
  EXPECT_EQ(nr, -1);
  ASSERT_EQ(Get_Einw_Info(a->id, &nr, &kind, &category), 1);
  EXPECT_EQ(nr * 100 + kind * 10 + category, 428);
  EXPECT_EQ(Get_Einw_At(0), a);
  EXPECT_EQ(Get_Einw_At(1), nullptr);
  EXPECT_EQ(Get_Einw_Text(a->id), nullptr);
}

TEST_F(EinwSettings, KindTextsByMode) {
  const struct {
    int mode, kind, category;
    const char* text;
  } cases[] = {
      {0, 3, 1, "Flüssigkeitsdruck/Maschinenlasten (└=1.35)"},  // └ is the byte 0xC0
      {0, 4, 8, "????????"},
      {0, 4, 10, "Zwang aus Baugrundsetzungen"},
      {0, 2, 7, "veränderliche Schneelasten"},
      {0, 2, 12, "????????"},
      {1, 3, 5, "sonstige veränderliche Einwirkungen"},
      {1, 7, 1, "????????"},
      {2, 5, 1, "veränderliche Lasten"},
      {3, 4, 1, "Zwangslasten"},
      {4, 6, 1, "veränderliche Lasten"},
      {5, 1, 1, ""},
      {6, 1, 1, "????????"},
  };
  for (const auto& c : cases) {
    Einw_Mode = c.mode;
    EXPECT_EQ(Get_Einw_Kind_Text(c.kind, c.category), cp(c.text)) << c.mode << "/" << c.kind;
  }
}

TEST_F(EinwSettings, BridgeKindAndFolderTexts) {
  Ordner folder{};
  folder.kind = 2;
  folder.bridge_kind = 27;
  EXPECT_EQ(std::string(Get_Bridge_Kind_Text(&folder)), cp("Brückenbau:  ??? "));
  folder.bridge_kind = 9;
  EXPECT_EQ(std::string(Get_Ordner_Kind_Text(&folder)),
            cp("Brückenbau: alt. gleichmäßige Temperatur"));
  EXPECT_EQ(Ordner_Table_Type(&folder), 110);
  EXPECT_EQ(Is_Alternative_Bridge_Kind(110), 1);
  EXPECT_EQ(Is_Alternative_Bridge_Kind(112), 0);
  folder.kind = 999;
  EXPECT_STREQ(Get_Ordner_Kind_Text(&folder), "additiv (abschnittsweise aufzuteilen)");
  EXPECT_STREQ(Get_Ordner_Kind_Text(nullptr), "additiv");
}

TEST_F(EinwSettings, KindLabelsByMode) {
  Make_Einw_Kind_Labels();
  EXPECT_EQ(std::string(Einw_Kind_Label(7)), cp("Nutzlast: Wohn-, Büroräume"));
  Einw_Mode = 3;
  Make_Einw_Kind_Labels();
  EXPECT_STREQ(Einw_Kind_Label(3), "Zwang");
  EXPECT_STREQ(Einw_Kind_Label(5), " ");
  EXPECT_STREQ(Einw_Kind_Label(13), " ");
  Einw_Mode = 5;
  Make_Einw_Kind_Labels();
  EXPECT_STREQ(Einw_Kind_Label(4), "Vorspannung");
  EXPECT_STREQ(Einw_Kind_Label(5), "Sonderlast");
  Einw_Mode = 7;  // leaves the labels as they were
  Make_Einw_Kind_Labels();
  EXPECT_STREQ(Einw_Kind_Label(4), "Vorspannung");
}

TEST_F(EinwSettings, AlternativeGroupNames) {
  EXPECT_STREQ(Get_Alt_Group_Name(0), "");
  EXPECT_EQ(Set_Alt_Group_Name(9, std::string(50, 'x').c_str()), 1);
  EXPECT_EQ(std::string(Alt_Group_Names[9]), "J: " + std::string(41, 'x'));
  EXPECT_EQ(Set_Alt_Group_Name(10, "k"), 0);
  EXPECT_STREQ(Get_Alt_Group_Name(10), "");
}

}  // namespace
