// The blocks "EINWIRK-2003" and "EINWIRK-ARGS": the exact layout, round trips through the
// golden fixture, the older versions, and what damaged blocks give.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/text_block.h"
#include "loadeditor/einw_block.h"
#include "loadeditor/einw_edit.h"
#include "loadeditor/einw_texts.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "structure.h"
#include "support/file_bytes.h"
#include "support/files.h"

namespace {

std::string cp(const std::string& utf8) { return Utf8_To_Cp850(utf8); }

std::string written() {
  TestFile out(std::tmpfile());
  EXPECT_EQ(Write_Einw_2003(out.get()), 1);
  return File_Bytes(out.get());
}

int read(const std::string& bytes) {
  TestFile in = File_With(bytes);
  return Read_Einw_2003(in.get());
}

std::string text_of(const char* text) { return text != nullptr ? text : "-"; }

// Everything the block carries, as one text to compare.
std::string lists() {
  std::string s;
  const auto add = [&s](const std::string& part) { s += part + "\n"; };
  for (const Einw* e = Einw_Head; e != nullptr; e = e->next)
    add("E " + std::to_string(e->id) + " " + std::to_string(e->nr) + " " + std::to_string(e->kind) +
        " " + std::to_string(e->category) + " " + std::to_string(e->fatigue) + " " +
        std::to_string(e->kled) + " " + std::to_string(e->kled_auto) + " [" + e->name + "] " +
        text_of(e->text));
  for (const Ordner* o = Ordner_Head; o != nullptr; o = o->next)
    add("O " + std::to_string(o->kind) + " " + std::to_string(o->bridge_kind) + " " +
        std::to_string(Ordner_Position(o->parent)) + " " + std::to_string(Einw_Position(o->einw)) +
        " [" + o->name + "] " + text_of(o->text));
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next)
    add("L " + std::to_string(l->id) + " " + std::to_string(l->nr) + " " + std::to_string(l->type) +
        " " + std::to_string(l->group) + " " + std::to_string(Einw_Position(l->einw)) + " " +
        std::to_string(Ordner_Position(l->ordner)) + " [" + l->name + "] " + text_of(l->text));
  for (const Imperf* m = Imperf_Head; m != nullptr; m = m->next) {
    std::string pairs;
    for (const ImperfPair& p : m->pairs)
      pairs += " " + std::to_string(p.lastf_nr) + ":" + std::to_string(p.factor);
    add("I " + std::to_string(m->id) + " " + std::to_string(m->nr) + " " + std::to_string(m->type) +
        pairs + " [" + m->name + "] " + text_of(m->text));
  }
  for (const auto& name : Alt_Group_Names) add(name);
  add(std::to_string(Einw_Last_Id) + " " + std::to_string(Lastf_Last_Id) + " " +
      std::to_string(Imperf_Last_Id) + " " + std::to_string(Einw_Mode));
  return s;
}

char* text(const char* utf8) {
  return New_Text_Copy(cp(utf8).c_str(), static_cast<int>(cp(utf8).size()));
}

// Two actions, nested folders (one alternative, one of bridge kind 9 = table type 110), load
// cases in and outside folders, type-2 load cases in groups, a load case without action,
// imperfections of both types with pairs, two group names, annotations with line breaks.
void build_fixture_structure() {
  Einw* a = Make_Einw(1, 1, 1, cp("ständige Lasten").c_str());
  Einw* b = Make_Einw(2, 2, 7, "Schnee");
  Ordner* alt = Make_Ordner(a, nullptr, 1, "Alternativen");
  Ordner* bridge = Make_Ordner(a, alt, 2, "Temperatur", 9);
  Ordner* add = Make_Ordner(b, nullptr, 0, "Additiv");
  Make_Lastf(1, a, alt, "Eigengewicht links");
  Make_Lastf(2, a, bridge, "Temperatur warm");
  Make_Lastf(3, a, nullptr, "Ausbau");
  Make_Lastf(4, b, nullptr, "Schnee voll", 2, 3);
  Make_Lastf(5, b, nullptr, "Schnee halb", 2, 3);
  Make_Lastf(6, b, add, "Verwehung");
  Make_Lastf(7, nullptr, nullptr, "ohne Nachweis");
  Make_Imperf(1, 1, "Schiefstellung");
  Make_Imperf(2, 2, "Eigenform 1", {{1, 1.35}, {3, 1.0}});
  Set_Alt_Group_Name(0, "Wind links");
  Set_Alt_Group_Name(2, "Kran");
  Einw_Head->text = text("erste Zeile\nzweite Zeile");
  bridge->text = text("Ordner mit\nUmbruch");
  Lastf_Head->next->next->text = text("Lastfall-Notiz");
  Imperf_Tail->text = text("Kriechen\n\nberücksichtigt");
  Update_Auto_Kled();  // as the writer does, so that the lists compare with what is read
}

using EinwBlock = EditorTest;

// One action written byte for byte: keyword line, header, the action line with the name
// framed by 0xAE/0xAF and padded to 24, then the ends of the six lists.
TEST_F(EinwBlock, WritesOneActionExactly) {
  Einw* e = Make_Einw(1, 1, 1, cp("ständige Lasten").c_str());
  e->fatigue = 1;
  e->kled_auto = 1;
  const std::string want =
      cp("\nEINWIRK-2003 7\n 1 1 0 0 0 0 0 0\n 1 1 1 1 1 0 1 2 «ständige Lasten         »\n") +
      " -1\n -1\n -1\n -1\n -1\n -1\n";
  EXPECT_TRUE(Bytes_Equal(written(), want));
}

TEST_F(EinwBlock, FixtureRoundTripsByteForByteAndListForList) {
  build_fixture_structure();
  const std::string golden = Read_File_Bytes(Fixture_Path("loadeditor", "einwirk_v7.txt"));
  ASSERT_FALSE(golden.empty());
  EXPECT_TRUE(Bytes_Equal(written(), golden));
  const std::string before = lists();

  Set_Alt_Group_Name(0, "");
  Set_Alt_Group_Name(2, "");
  ASSERT_EQ(read(golden), 1);
  EXPECT_EQ(lists(), before);
  EXPECT_TRUE(Bytes_Equal(written(), golden));
  // Parents and actions are links again, not only positions.
  const Ordner* bridge = Ordner_Head->next;
  EXPECT_EQ(bridge->parent, Ordner_Head);
  EXPECT_EQ(bridge->einw, Einw_Head);
  EXPECT_EQ(Lastf_Tail->einw, nullptr);
}

TEST_F(EinwBlock, ReaderAcceptsCrLf) {
  build_fixture_structure();
  const std::string before = lists();
  std::string golden = Read_File_Bytes(Fixture_Path("loadeditor", "einwirk_v7.txt"));
  std::string crlf;
  for (char c : golden) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  ASSERT_EQ(read(crlf), 1);
  // Annotations keep their own line breaks as written (byte 1 back to LF).
  EXPECT_EQ(lists(), before);
}

// "EINWIRK-2001": six header numbers, five per action, no folders, load cases without
// folder position; the defaults of the missing values.
TEST_F(EinwBlock, ReadsVersion2001AsVersionOne) {
  Einw_Mode = 3;
  ASSERT_EQ(read(Read_File_Bytes(Fixture_Path("loadeditor", "einwirk_2001.txt"))), 1);
  ASSERT_EQ(Einw_Count, 3);
  EXPECT_EQ(Ordner_Count, 0);
  EXPECT_EQ(Einw_Mode, 0);
  const int kled[] = {0, 2, 2};
  int i = 0;
  for (const Einw* e = Einw_Head; e != nullptr; e = e->next, ++i) {
    EXPECT_EQ(e->kled, kled[i]);
    EXPECT_EQ(e->fatigue, 0);
    EXPECT_EQ(e->kled_auto, 0);
    EXPECT_EQ(e->tree_flags, 2);
  }
  ASSERT_EQ(Lastf_Count, 2);
  EXPECT_EQ(Lastf_Head->einw, Einw_Head);
  EXPECT_EQ(Lastf_Tail->einw, Einw_Tail);
  EXPECT_EQ(Lastf_Tail->ordner, nullptr);
  EXPECT_STREQ(Lastf_Tail->name, "Wind                    ");
  EXPECT_EQ(Lastf_Last_Id, 2);
}

// Header and action lines of the versions between: what each adds, and the defaults.
TEST_F(EinwBlock, ReadsTheActionLineOfEveryVersion) {
  struct Case {
    int version;
    const char* header;
    const char* action;  // id nr kind category [fatigue [kled [kled_auto]]] tree_flags
    int fatigue, kled, kled_auto;
  };
  const Case cases[] = {
      {2, " 1 1 0 0 0 0 0", " 1 1 2 3 2", 0, 0, 0},
      {3, " 1 1 0 0 0 0 0 1", " 1 1 2 3 2", 0, 0, 0},
      {4, " 1 1 0 0 0 0 0 1", " 1 1 2 3 1 2", 1, 0, 0},
      {5, " 1 1 0 0 0 0 0 1", " 1 1 2 3 1 4 2", 1, 4, 0},
      // kled_auto set: the class follows kind 2 category 3 ("lang").
      {6, " 1 1 0 0 0 0 0 1", " 1 1 2 3 1 4 1 2", 1, 1, 1},
  };
  for (const Case& c : cases) {
    const std::string block = "\nEINWIRK-2003 " + std::to_string(c.version) + "\n" + c.header +
                              "\n" + c.action +
                              " \xAE"
                              "A\xAF\n -1\n" +
                              (c.version >= 2 ? " -1\n" : "") + " -1\n -1\n -1\n";
    EXPECT_EQ(read(block), 1) << c.version;
    ASSERT_EQ(Einw_Count, 1) << c.version;
    EXPECT_EQ(Einw_Head->fatigue, c.fatigue) << c.version;
    EXPECT_EQ(Einw_Head->kled, c.kled) << c.version;
    EXPECT_EQ(Einw_Head->kled_auto, c.kled_auto) << c.version;
    EXPECT_EQ(Einw_Head->tree_flags, 2) << c.version;
    EXPECT_EQ(Einw_Mode, c.version >= 3 ? 1 : 0) << c.version;
  }
}

TEST_F(EinwBlock, NewerVersionWarnsAndReadsAsSeven) {
  build_fixture_structure();
  const std::string before = lists();
  std::string golden = Read_File_Bytes(Fixture_Path("loadeditor", "einwirk_v7.txt"));
  golden.replace(golden.find("EINWIRK-2003 7"), 14, "EINWIRK-2003 8");
  Winlib_Reset();
  ASSERT_EQ(read(golden), 1);
  EXPECT_EQ(lists(), before);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  const WinlibBox& box = Winlib_Boxes()[0];
  EXPECT_EQ(box.title, "Warnung");
  ASSERT_EQ(box.lines.size(), 4u);
  EXPECT_EQ(box.lines[0], "Die das System beschreibende Datei wurde mit");
  EXPECT_EQ(box.lines[1], cp("einer jüngeren Version des Eingabemoduls erzeugt."));
  EXPECT_EQ(box.lines[2], "Der Versuch, die Struktur von Einwirkungen und");
  EXPECT_EQ(box.lines[3], cp("Lastfällen einzulesen, kann hierbei fehlschlagen!"));
}

int no_block_calls = 0;

TEST_F(EinwBlock, FileWithoutBlockEmptiesTheListsAndKeepsTheSettings) {
  build_fixture_structure();
  Einw_Mode = 2;
  Einw_Imperf_Types = 3;
  no_block_calls = 0;
  EinwAppHooks hooks{};
  hooks.no_block = [] { ++no_block_calls; };
  Set_Einw_App_Hooks(&hooks);
  EXPECT_EQ(read("\nNACHWEISE-2003 1\n 0\n"), 0);
  EXPECT_EQ(Einw_Head, nullptr);
  EXPECT_EQ(Ordner_Head, nullptr);
  EXPECT_EQ(Lastf_Head, nullptr);
  EXPECT_EQ(Imperf_Head, nullptr);
  EXPECT_EQ(Einw_Count + Ordner_Count + Lastf_Count + Imperf_Count, 0);
  EXPECT_EQ(Einw_Last_Id, 0);
  EXPECT_EQ(no_block_calls, 1);
  EXPECT_STREQ(Get_Alt_Group_Name(0), "Wind links");
  EXPECT_EQ(Einw_Mode, 2);
  EXPECT_EQ(Einw_Imperf_Types, 3);
}

// An imperfection announcing three pairs of which two can be read keeps two; the reading
// goes on with the next imperfection and to the end of the block.
TEST_F(EinwBlock, UnreadablePairEndsOnlyThatImperfection) {
  const std::string block =
      "\nEINWIRK-2003 7\n 0 0 0 0 2 2 0 0\n -1\n -1\n -1\n"
      " 1 1 2 3 1 1 0.000000 2.500000 \xAE"
      "eins\xAF\n     4 1.000000\n     5 0.500000\n"
      " 2 2 1 0 1 1 0.000000 2.500000 \xAE"
      "zwei\xAF\n"
      " -1\n 1 \xAE"
      "Kran\xAF\n -1\n -1\n";
  ASSERT_EQ(read(block), 1);
  ASSERT_EQ(Imperf_Count, 2);
  ASSERT_EQ(Imperf_Head->pairs.size(), 2u);
  EXPECT_EQ(Imperf_Head->pairs[1].lastf_nr, 5);
  EXPECT_DOUBLE_EQ(Imperf_Head->pairs[1].factor, 0.5);
  EXPECT_EQ(Imperf_Tail->nr, 2);
  EXPECT_STREQ(Get_Alt_Group_Name(1), "Kran");
}

// Counts from a damaged block bound nothing: a negative pair count gives no pairs, a huge
// one reads the pairs that are there.
TEST_F(EinwBlock, PairCountsAreBoundedByTheFile) {
  for (const char* count : {"-5", "2000000000"}) {
    const std::string block = std::string("\nEINWIRK-2003 7\n 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n") +
                              " 1 1 2 " + count +
                              " 1 1 0.0 2.5 \xAE"
                              "eins\xAF\n" +
                              (count[0] == '-' ? "" : "     4 1.0\n") + " -1\n -1\n -1\n";
    EXPECT_EQ(read(block), 1) << count;
    ASSERT_EQ(Imperf_Count, 1) << count;
    EXPECT_EQ(Imperf_Head->pairs.size(), count[0] == '-' ? 0u : 1u) << count;
  }
}

TEST_F(EinwBlock, EmptyGroupNameListKeepsTheNames) {
  Set_Alt_Group_Name(4, "Bremsen");
  ASSERT_EQ(read("\nEINWIRK-2003 7\n 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n -1\n -1\n"), 1);
  EXPECT_STREQ(Get_Alt_Group_Name(4), "Bremsen");
  EXPECT_STREQ(Alt_Group_Names[0], "A: ");
}

TEST_F(EinwBlock, NamesAreCutAndPadded) {
  const std::string block =
      "\nEINWIRK-2003 7\n 1 1 1 1 0 0 1 0\n"
      " 1 1 1 1 1 0 0 2 \xAE"
      "123456789012345678901234567890\xAF\n -1\n"
      " 0 0 0 0 0 0 2 \xAE"
      "1234567890123456789012345678901234567890\xAF\n -1\n"
      " 1 1 1 0 0 1 \xAE"
      "kurz\xAF\n -1\n -1\n -1\n -1\n";
  ASSERT_EQ(read(block), 1);
  EXPECT_STREQ(Einw_Head->name, "123456789012345678901234");
  EXPECT_STREQ(Ordner_Head->name, "1234567890123456789012345678901");
  EXPECT_STREQ(Lastf_Head->name, "kurz                    ");
  EXPECT_EQ(Lastf_Head->ordner, Ordner_Head);
}

// Two folders naming each other, and a folder naming itself: the links taken in list order
// that would close a cycle are dropped, so every folder walk ends.
TEST_F(EinwBlock, ParentCyclesAreDropped) {
  const std::string block =
      "\nEINWIRK-2003 7\n 1 1 1 1 0 0 3 0\n"
      " 1 1 1 1 1 0 0 2 \xAE"
      "A\xAF\n -1\n"
      " 0 0 0 0 2 0 2 \xAE"
      "eins\xAF\n"
      " 0 0 0 0 1 0 2 \xAE"
      "zwei\xAF\n"
      " 0 0 0 0 3 0 2 \xAE"
      "selbst\xAF\n -1\n"
      " 1 1 1 0 0 1 \xAE"
      "x\xAF\n -1\n -1\n -1\n -1\n";
  ASSERT_EQ(read(block), 1);
  Ordner* one = Ordner_Head;
  Ordner* two = one->next;
  Ordner* self = two->next;
  EXPECT_EQ(one->parent, two);
  EXPECT_EQ(two->parent, nullptr);
  EXPECT_EQ(self->parent, nullptr);
  Propagate_Ordner_Einw(two);
  Delete_Ordner_Contents(two);
  EXPECT_EQ(Ordner_Count, 2);
  EXPECT_EQ(Lastf_Count, 0);  // its load case lay in the first folder, deleted with it
}

// A damaged block keeps what was read up to the damage and never hangs.
TEST_F(EinwBlock, DamagedBlockKeepsWhatWasRead) {
  const std::string block =
      "\nEINWIRK-2003 7\n 2 2 5 5 0 0 0 0\n"
      " 1 1 1 1 1 0 0 2 \xAE"
      "A\xAF\n 2 2 2 1 1 0 0 2 \xAE"
      "B\xAF\n -1\n -1\n"
      " 1 1 1 0 0 0 \xAE"
      "x\xAF\n 2 2 1 kaputt\n";
  EXPECT_EQ(read(block), 0);
  EXPECT_EQ(Einw_Count, 2);
  EXPECT_EQ(Lastf_Count, 1);
  EXPECT_EQ(read("\nEINWIRK-2003 7\n 2 2\n"), 0);
  EXPECT_EQ(Einw_Count, 0);
}

TEST_F(EinwBlock, KeylessBlocksTakeTheCallersVersion) {
  Make_Einw(1, 1, 1, "A");
  Set_Einw_Keyless_Blocks(1, kEinwBlockVersion);
  const std::string bytes = written();
  EXPECT_EQ(bytes.find("EINWIRK"), std::string::npos);
  ASSERT_EQ(read(bytes), 1);
  EXPECT_EQ(Einw_Count, 1);
}

// The wall's record: flags 0xBE8, no identities, modes {0}, load-case types {1, 999, 2},
// folder kinds {0, 999, 1, 2}.
TEST_F(EinwBlock, ArgsOfTheWallRoundTrip) {
  EinwArgs wall;
  wall.flags = 0xBE8;
  wall.modes = {0};
  wall.lastf_types = {1, 999, 2};
  wall.ordner_kinds = {0, 999, 1, 2};
  TestFile out(std::tmpfile());
  ASSERT_EQ(Write_Einw_Args(out.get(), &wall), 1);
  const std::string bytes = File_Bytes(out.get());
  EXPECT_TRUE(Bytes_Equal(bytes,
                          "\nEINWIRK-ARGS 7\n1 3 4\n3048\n-1 -1 -1\n-1 -1 -1\n0\n1\n999\n2\n0\n"
                          "999\n1\n2\n"));
  TestFile in = File_With(bytes);
  const auto back = Read_Einw_Args(in.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->flags, 0xBE8);
  EXPECT_EQ(back->cur_imperf, -1);
  EXPECT_EQ(back->given_einw, -1);
  EXPECT_EQ(back->modes, wall.modes);
  EXPECT_EQ(back->lastf_types, wall.lastf_types);
  EXPECT_EQ(back->ordner_kinds, wall.ordner_kinds);
}

TEST_F(EinwBlock, ArgsReadFailures) {
  const char* cases[] = {
      "\nEINWIRK-ARGS 7\n1 3 4\n3048\n-1 -1 -1\n-1 -1 -1\n0\n1\n999\n",  // short
      "\nEINWIRK-ARGS 7\n-1 0 0\n0\n-1 -1 -1\n-1 -1 -1\n",               // negative length
      "\nEINWIRK-ARGS 7\n2000000000 0 0\n0\n-1 -1 -1\n-1 -1 -1\n5\n",    // huge length
      "\nEINWIRK-2003 7\n",                                              // no block
  };
  for (const char* bytes : cases) {
    TestFile in = File_With(bytes);
    EXPECT_EQ(Read_Einw_Args(in.get()), nullptr) << bytes;
  }
  TestFile out(std::tmpfile());
  ASSERT_EQ(Write_Einw_Args(out.get(), nullptr), 1);
  EXPECT_EQ(File_Bytes(out.get()), "\nEINWIRK-ARGS 7\n0 0 0\n0\n-1 -1 -1\n-1 -1 -1\n");
}

}  // namespace
