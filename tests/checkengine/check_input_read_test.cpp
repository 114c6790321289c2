// The check-input file's reader: what it builds, the numbers it gives, its messages.
#include <gtest/gtest.h>

#include <string>

#include "base/calc_abort.h"
#include "checkengine/check_input.h"
#include "checkengine/nw_interface.h"
#include "component_dir.h"
#include "check_input_model.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "support/file_bytes.h"

namespace {

// Holds the two sets that read() fills, so a test can look into them after the reader returns and
// TearDown can free them. A test that gives the sets to the working globals has to null these
// members, or the same objects would have two owners.
class CheckInputRead : public ComponentDirTest {
 protected:
  // The checks go first, while the load cases and actions their entries point to still exist.
  // Either pointer can be null here, for instance after a failed read or after a test that gave
  // its sets away.
  void TearDown() override {
    Free_Nachweisgruppe_With_Data(checks_);
    Free_Einwirkungsgruppe(actions_);
    ComponentDirTest::TearDown();
  }
  // Passes the addresses of the members, so the reader sets them itself: 1 means both sets are in
  // place, 0 that both are null. Without a lookup the reader gets no layout for a check type.
  // Tests call this repeatedly, and the members then still hold the result of the previous call.
  int read(const std::string& text, NwDataTypeLookup lookup = nullptr) {
    TestFile f = File_With(text);
    return Read_Check_Input(f.get(), &actions_, &checks_, lookup);
  }
  // Gives the first line of the newest box, or an empty text without a box or line. Boxes pile up
  // during a test, so an old message can come back when the last call showed none; a test that
  // must tell them apart also compares the box count.
  static std::string last_message() {
    const auto& boxes = Winlib_Boxes();
    return boxes.empty() || boxes.back().lines.empty() ? "" : boxes.back().lines[0];
  }
  Einwirkungsgruppe* actions_ = nullptr;
  Nachweisgruppe* checks_ = nullptr;
};

// Layouts of the check types 501 (superposed: a source without collective getter), 502
// (the source delivers collectives whole) and 503 (the objects 1, 4 and 9).
int no_results(int32_t, int32_t, void*, ResultArray*) { return 0; }
// The null behind the first getter is what makes collectives of type 501 superposed; the reader
// then numbers them from 1000001.
const NwResultSource kSuperposed{1, no_results, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// With the second getter filled in, the collectives count as delivered whole and are numbered from
// 1.
const NwResultSource kWhole{1, no_results, no_results, nullptr, nullptr, nullptr, nullptr, nullptr};
// The position in this list, not the id, is the index into a check's selection words: object 4 has
// index 1.
const int32_t kObjectIds[] = {1, 4, 9};
const NwResultLayout kLayout501{{0, nullptr, 0}, nullptr, &kSuperposed, nullptr, nullptr, 0, nullptr};
const NwResultLayout kLayout502{{0, nullptr, 0}, nullptr, &kWhole, nullptr, nullptr, 0, nullptr};
// The 3 in the head is the length of kObjectIds, and the two must change together.
const NwResultLayout kLayout503{{0, nullptr, 3}, kObjectIds, &kWhole, nullptr, nullptr, 0, nullptr};
// Keyed by the second number of a check line, so "8 503 ..." gets kLayout503. Other types used
// here, such as 7 and 409, get null.
const NwDataTypeHead* layouts(int32_t code) {
  if (code == 501) return &kLayout501.head;
  if (code == 502) return &kLayout502.head;
  if (code == 503) return &kLayout503.head;
  return nullptr;
}

// Smallest action part that checks can refer to: action 1 with load cases 1 and 2, both with kind
// code 1 and no group. As there is no "LOADBOXES" section, the load case lines may end without a
// group number.
const char* const kOneAction =
    "\nEINWIRK\n1 /\n1 0 0 1 'G' 1 1 1 0 0 /\n"
    "\nLOADCASES\n2 /\n1 1 1 0 'Lk 1' /\n2 1 1 0 'Lk 2' /\n";

// One word per object of the layout, in the order of its id list. The casts are unchecked, so this
// may be used just for checks read with a layout that has objects.
const int32_t* selection(const Nachweis* check) {
  return static_cast<const int32_t*>(static_cast<const NwData*>(check->data)->extra);
}

// Read back and written again, the fixture keeps its bytes except the two parameter lines,
// which now hold the reader's ten doubles and ten ints.
TEST_F(CheckInputRead, GoldenFileReadBackWritesTheSameRecords) {
  ASSERT_EQ(read(fixture("nwin_two_actions.tmp")), 1);
  ASSERT_EQ(Count_Einwirkung(actions_), 2);
  const Einwirkung* q = Get_Einwirkung(actions_, 1);
  EXPECT_EQ(q->head.number, 2);
  EXPECT_EQ(q->head.type, 1);
  EXPECT_EQ(q->kind, 2);
  EXPECT_EQ(q->category, 1);
  EXPECT_EQ(q->class_word, 2);
  EXPECT_EQ(q->flags, 0);
  ASSERT_EQ(Count_Lastfallgruppe(q), 1);
  EXPECT_EQ(Get_Lastfallgruppe(q, 0)->owner, q);
  // The lookup goes by id over the whole set, so it finds load case 1 under the first action and 2
  // and 3 under the second.
  for (int32_t id = 1; id <= 3; ++id) EXPECT_EQ(Find_Lastfall(actions_, id)->head.number, id);
  EXPECT_EQ(Find_Lastfall(actions_, 3)->group, Get_Lastfallgruppe(q, 0));
  EXPECT_EQ(Find_Lastfall(actions_, 2)->head.type, 31);

  const Nachweis* check = Get_Nachweis(checks_, 0);
  EXPECT_EQ(check->head.type, kNwHasLastkollektive | kNwExtremierungList);
  const Lastkollektiv* e1 = Get_Lastkollektiv(check, 0);
  EXPECT_EQ(e1->head.type, kEntryLastfall);
  ASSERT_EQ(Count_Lastkollektiv_Eintrag(e1), 2);
  const LastkollektivEintrag* entry = Get_Lastkollektiv_Eintrag(e1, 1);
  EXPECT_EQ(entry->kind, kEntryLastfall);
  // Compares addresses: the entry has to point to the load case that was read in, not to a copy.
  EXPECT_EQ(entry->target, Find_Lastfall(actions_, 2));
  // Read as floats, then widened: 0.7 is not 0.7 as a double.
  EXPECT_EQ(entry->factor[2], static_cast<double>(0.7F));
  // 1.5 has an exact float form, so widening leaves it unchanged and the plain double can be
  // compared.
  EXPECT_EQ(entry->factor[1], 1.5);

  // The writer has no parameter for the sets and works on the working globals. Ownership moves
  // there too, hence the nulls below, which keep TearDown from freeing the sets a second time.
  Cur_Einwirkungsgruppe = actions_;
  Cur_Nachweisgruppe = checks_;
  actions_ = nullptr;
  checks_ = nullptr;
  ASSERT_EQ(Write_Nachweis_Input("NWIN.TMP", nullptr, nullptr), 1);
  std::string want = fixture("nwin_two_actions.tmp");
  // The file gave a single double, 1.1; the other nine of the ten are written as zeros with four
  // decimals.
  std::string doubles = "1.1000 ";
  for (int i = 0; i < 9; ++i) doubles += "0.0000 ";
  const std::string lines = "1.1000  /\n /\n";
  // The searched text spans both parameter lines, the second of which is empty in the fixture. If
  // the fixture ever loses it, find gives npos and replace throws, so the test cannot pass by
  // accident.
  want.replace(want.find(lines), lines.size(), doubles + " /\n0 0 0 0 0 0 0 0 0 0  /\n");
  EXPECT_TRUE(Bytes_Equal(bytes("NWIN.TMP"), want));
}

TEST_F(CheckInputRead, ActionPartSectionsAreFoundAndNumberedIndependently) {
  // No "EINWIRK": an empty action set; that the other sections are still read shows in the
  // messages of DamagedFilesGiveTheirMessageAndNoSet.
  EXPECT_EQ(read("\nLOADBOXES\n0 /\n\nLOADCASES\n1 /\n1 1 0 0 'L' /\n"), 1);
  // The load case names action 0, which is no error even in an empty set: the line is read and
  // creates nothing.
  EXPECT_EQ(Count_Einwirkung(actions_), 0);

  // Action id 0 advances the numbering; "ADDLOADS" goes on with it; parents may stand
  // behind their children; a negative action id creates nothing and advances nothing.
  ASSERT_EQ(read("\nEINWIRK\n1 /\n4 1 0 1 'Q' 1 2 3 4 5 /\n"
                 "\nLOADBOXES\n2 /\n0 7 4 2 'Kind' /\n2 0 4 0 'Eltern' /\n"
                 "\nLOADCASES\n4 /\n11 3 4 1 'a' 2 /\n0 0 0 0 ' ' 0 /\n12 0 -1 1 'b' 0 /\n"
                 "13 0 4 1 'c' 1 /\n"
                 "\nADDLOADS\n1 /\n14 26 4 1 'd' 0 /\n"),
            1);
  const Einwirkung* q = Get_Einwirkung(actions_, 0);
  // The name is followed by 1 2 3 4 5; the fields checked here come from the second number
  // onwards.
  EXPECT_EQ(q->kind, 2);
  EXPECT_EQ(q->category, 3);
  EXPECT_EQ(q->class_word, 4);
  EXPECT_EQ(q->flags, 5);
  const Lastfallgruppe* child = Find_Lastfallgruppe(q, 1);
  const Lastfallgruppe* parent = Find_Lastfallgruppe(q, 2);
  EXPECT_EQ(child->head.type, 1);
  EXPECT_EQ(child->value, 7);
  EXPECT_EQ(parent->head.type, 1000);
  EXPECT_EQ(child->parent, parent);
  EXPECT_EQ(parent->parent, nullptr);
  struct Expected {
    int32_t id, number, type;
    const Lastfallgruppe* group;
  };
  // Numbers traced: 'a' takes 1, the line with action 0 takes 2, 'b' with action -1 takes none,
  // 'c' takes 3, and 'd' from "ADDLOADS" takes 4. Types are 29 plus the kind code, so 3 gives 32
  // and 26 gives 55, while code 0 gives 1. The last number of a line is the group's position, 0
  // for none.
  const Expected cases[] = {{11, 1, 32, parent}, {13, 3, 1, child}, {14, 4, 55, nullptr}};
  ASSERT_EQ(Count_Lastfall(q), 3);
  for (const Expected& c : cases) {
    const Lastfall* lf = Find_Lastfall(actions_, c.id);
    ASSERT_NE(lf, nullptr) << c.id;
    EXPECT_EQ(lf->head.number, c.number) << c.id;
    EXPECT_EQ(lf->head.type, c.type) << c.id;
    EXPECT_EQ(lf->group, c.group) << c.id;
  }
}

TEST_F(CheckInputRead, ExtremisationFlagWordsGiveTheTypeWords) {
  // For these words the low four bits choose the entry kind: zero gives 2 (load cases), anything
  // else 1 (actions), which is why 0x4 ends as 0x1. The bits above move up by twelve places, so
  // 0x110 becomes 0x110000 and, with the kind, 0x110002.
  const int32_t cases[][2] = {
      {0x110, 0x110002}, {0x111, 0x110001}, {0x300, 0x300002}, {0x10, 0x10002}, {0x1, 0x1},
      {0x0, 0x2},        {0x4, 0x1},
  };
  for (const auto& c : cases) {
    // The flag word stands in the file as a decimal number, 272 for 0x110. The extremisation has
    // an entry count of 0, so the closing "0 /" of the section follows at once.
    const std::string text = std::string(kOneAction) + "\n#NACHWEISE\n3 7 1 0 0 'N' 0 /\n /\n /\n" +
                             "1 " + std::to_string(c[0]) + " 0 'E' /\n0 /\n";
    ASSERT_EQ(read(text), 1) << c[0];
    EXPECT_EQ(Get_Lastkollektiv(Get_Nachweis(checks_, 0), 0)->head.type, c[1]) << c[0];
  }
}

// The sub-records and parameter lines of the timber forms; the numbers of sub-extremisations
// and collectives run over the whole section.
TEST_F(CheckInputRead, SubRecordsAndCollectivesAreNumberedOverTheSection) {
  // A check line holds id, type, the counts of extremisations, collectives and objects, the name
  // and the count of groups; 'A' thus has one extremisation, one collective and one group. A
  // parameter line starts with three counts: "0 3 0" announces three doubles, "1 0 0" one int. "/
  // #EOF" ends the nested part, after which the entries of the outer record follow.
  const std::string text = std::string(kOneAction) +
                           "\n#NACHWEISE\n"
                           "1 501 1 1 0 'A' 1 /\n /\n /\n"
                           "1 0 1 'E1' 2 /\n"
                           "  2 / \n"
                           "  1 0 1 'Fall 1 (kmod=0.60)' 1 /\n"
                           "  0 3 0 1.3000 0.6000 1.0000 \n"
                           "  1 1.0000 1.0000 1.0000 1.3500 /\n"
                           "  2 0 0 'Teil B' 1 /\n"
                           "  1 0 0   2 \n"
                           "/ #EOF\n"
                           "2 1.0000 1.0000 1.3500 1.0000 /\n"
                           "5 0 2 'K5' /\n1 1.0000 1.3500 /\n-3 1.0000 1.0000 /\n"
                           "7 1 0 'G7' /\n2 /\n1 0 1 'K1' /\n1 1.0000 1.3500 /\n2 0 0 'K2' /\n"
                           "2 502 1 2 0 'B' 0 /\n /\n /\n"
                           "3 0 0 'E3' 2 /\n  1 / \n  1 0 0 'S' /\n/ #EOF\n"
                           "3 0 0 'K3' 1 /\n0 0 0\n/ #EOF\n"
                           "4 0 0 'K4' /\n"
                           "0 /\n";
  ASSERT_EQ(read(text, layouts), 1) << last_message();
  const Nachweis* a = Get_Nachweis(checks_, 0);
  const Nachweis* b = Get_Nachweis(checks_, 1);
  // The low three bits tell which record kinds a check has. 'A' has all three, 'B' has no group.
  EXPECT_EQ(a->head.type, 0x7 | kNwExtremierungList);
  EXPECT_EQ(b->head.type, kNwHasLastkollektive | kNwHasGruppen | kNwExtremierungList);
  EXPECT_EQ(b->head.number, 2);

  const Lastkollektiv* e1 = Get_Lastkollektiv(a, 0);
  ASSERT_EQ(Count_Lastkollektiv_Variante(e1), 2);
  const Lastkollektiv* fall = Get_Lastkollektiv_Variante(e1, 0);
  EXPECT_EQ(fall->head.number, 1000001);
  EXPECT_STREQ(fall->head.name, "Fall 1 (kmod=0.60)");
  // Parameters are read as doubles, so 0.6 compares exactly, unlike the factors, which pass
  // through float. The last number of the entry line, 1.3500, lands in factor 0.
  EXPECT_EQ(ZEPParam_Get_Double(&fall->params, 1), 0.6);
  EXPECT_EQ(Get_Lastkollektiv_Eintrag(fall, 0)->factor[0], static_cast<double>(1.35F));
  EXPECT_EQ(ZEPParam_Get_Int(&Get_Lastkollektiv_Variante(e1, 1)->params, 0), 2);
  EXPECT_EQ(Get_Lastkollektiv_Variante(e1, 1)->head.number, 1000002);
  ASSERT_EQ(Count_Lastkollektiv_Eintrag(e1), 1);  // its own entry, behind "/ #EOF"
  EXPECT_EQ(Get_Lastkollektiv_Eintrag(e1, 0)->target, Find_Lastfall(actions_, 2));
  const Lastkollektiv* e3 = Get_Lastkollektiv(b, 0);
  // The number is the running position in the section, not the id: 'E3' has id 3 but is the second
  // extremisation. Its sub-extremisation likewise goes on from the two of check 'A' and gets
  // 1000003.
  EXPECT_EQ(e3->head.number, 2);
  EXPECT_EQ(Get_Lastkollektiv_Variante(e3, 0)->head.number, 1000003);

  // Superposed collectives from 1000001; the group takes 1000002 without using it and its
  // two collectives advance the sequence; a negative load case (an imperfection) is skipped.
  const LastkollektivGruppe* k5 = Get_LastkollektivGruppe(a, 0);
  // Equal to the number of the first sub-extremisation without a clash, since collectives run in a
  // sequence of their own.
  EXPECT_EQ(k5->head.number, 1000001);
  EXPECT_EQ(Count_GruppenEintrag(k5), 1);
  Extremierung* g7 = Get_Extremierung(a, 0);
  EXPECT_EQ(g7->head.number, 1000002);
  EXPECT_EQ(g7->type_id, 0);
  ASSERT_EQ(Count_Extremierung_Gruppe(g7), 2);
  EXPECT_EQ(Get_Extremierung_Gruppe(g7, 1)->head.number, 1000003);
  // Collectives the source delivers whole count from 1.
  EXPECT_EQ(Get_LastkollektivGruppe(b, 0)->head.number, 1);
  // The superposed collectives of check 'A' have not advanced this second sequence, so 'K3' and
  // 'K4' get 1 and 2.
  EXPECT_EQ(Get_LastkollektivGruppe(b, 1)->head.number, 2);
  EXPECT_STREQ(Get_LastkollektivGruppe(b, 1)->head.name, "K4");
}

TEST_F(CheckInputRead, ObjectLinesSelectObjectsOfTheAcceptedKinds) {
  // The count 3 in the check line announces three object lines, each with id and kind. Object 1
  // has no line, so it shows the difference between the two modes.
  const std::string text = std::string(kOneAction) +
                           "\n#NACHWEISE\n8 503 0 0 3 'O' 0 /\n /\n /\n4 2\n9 4\n77 5\n0 /\n";
  const int32_t kinds[] = {2, 4};
  struct Case {
    int32_t mode;
    int32_t selected[3];
  };
  // Object 77 is of kind 5, which is not accepted, so it is no error.
  const Case cases[] = {{0, {0, 1, 1}}, {kNwInputSelectAll, {1, 1, 1}}};
  for (const Case& c : cases) {
    // The check part needs actions to resolve against, so a fresh action set is read first. The
    // file is opened anew in each round because reading moves its position.
    ASSERT_EQ(read(kOneAction), 1);
    TestFile f = File_With(text);
    ASSERT_EQ(Read_Check_Input_Nachweise(f.get(), actions_, &checks_, layouts, nullptr, kinds, 2,
                                         c.mode),
              1)
        << last_message();
    const int32_t* sel = selection(Get_Nachweis(checks_, 0));
    // Just the lowest bit is the selection; the test leaves the other bits of the word open.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(sel[k] & 1, c.selected[k]) << c.mode << " " << k;
  }
}

// Every message is a finished text; after it the reader answers 0 and leaves no set.
TEST_F(CheckInputRead, DamagedFilesGiveTheirMessageAndNoSet) {
  // A sound action part and an open check section, so that in the cases built on it the fault lies
  // in the check records.
  const std::string checks = std::string(kOneAction) + "\n#NACHWEISE\n";
  struct Case {
    std::string text;
    std::string message;
  };
  // Messages count records by position ("1. Lastfall") but name missing targets by id ("Lastfall
  // 9"). Once groups exist, a load case line must end with a group number, so the same line that
  // passes without "LOADBOXES" fails here. Kind code 2147483647 must be refused before 29 is
  // added, as the sum would overflow 32 bits.
  const Case cases[] = {
      {"\nEINWIRK\nx /\n", "Lesefehler: Anzahl Einwirkungen."},
      {"\nEINWIRK\n1 /\n1 0 'G' /\n", "Lesefehler: 1. Einwirkung."},
      {"\nEINWIRK\n1 /\n1 0 0 1 'G' /\n\nLOADBOXES\n1 /\n1 0 9 0 'X' /\n",
       "Fehler: 1. Lastfallgruppe: Einwirkung 9 existiert nicht."},
      {"\nLOADBOXES\n/\n", "Lesefehler: Anzahl Lastfallgruppen."},
      {"\nLOADBOXES\n99999 /\n", "Lesefehler: Speicher Lastfallgruppen."},
      {"\nLOADCASES\n/\n", "Lesefehler: Anzahl Lastfälle."_cp},
      {"\nLOADCASES\n1 /\n1 1 9 0 'L' /\n", "Fehler: 1. Lastfall: Einwirkung 9 existiert nicht."},
      {"\nEINWIRK\n1 /\n1 0 0 1 'G' /\n\nLOADBOXES\n1 /\n1 0 1 0 'X' /\n"
       "\nLOADCASES\n1 /\n1 1 1 0 'L' /\n",
       "Lesefehler: 1. Lastfall: Lastfallgruppe."},
      {"\nEINWIRK\n1 /\n1 0 0 1 'G' /\n\nLOADBOXES\n1 /\n1 0 1 0 'X' /\n"
       "\nLOADCASES\n1 /\n1 1 1 0 'L' 2 /\n",
       "Fehler: 1. Lastfall: 2. Lastfallgruppe in Einwirkung 1 existiert nicht."},
      {"\nLOADCASES\n0 /\n\nADDLOADS\n/\n", "Lesefehler: 1. Lastfall: ADDLOADS."},
      // Kind codes stand for the types 30 to 55 (code 1 to 26) or any other type (0).
      {"\nEINWIRK\n1 /\n1 0 0 1 'G' /\n\nLOADCASES\n1 /\n1 2147483647 1 0 'L' /\n",
       "Lesefehler: 1. Lastfall: Lastfallart 2147483647."},
      {"\nEINWIRK\n1 /\n1 0 0 1 'G' /\n\nLOADCASES\n2 /\n1 26 1 0 'L' /\n2 27 1 0 'M' /\n",
       "Lesefehler: 2. Lastfall: Lastfallart 27."},
      {"\nEINWIRK\n1 /\n1 0 0 1 'G' /\n\nLOADCASES\n1 /\n1 -1 1 0 'L' /\n",
       "Lesefehler: 1. Lastfall: Lastfallart -1."},
      {checks + "409 409 1\n", "Lesefehler: Nachweis 409."},
      {checks + "409 409 0 0 0 'S' 0 /\n", "Lesefehler: Nachweis 409: Nachweisparameter."},
      {checks + "409 409 1 0 0 'S' 0 /\n /\n /\n", "Lesefehler: Nachweis 409: 1. Extremierung."},
      {checks + "409 409 1 0 0 'S' 0 /\n /\n /\n1 0 1 'E' /\n9 1 1 1 1 /\n",
       "Fehler: Nachweis 409: Extremierung 1: Lastfall 9 existiert nicht."},
      {checks + "409 409 1 0 0 'S' 0 /\n /\n /\n1 0 1 'E' /\n1 1 1\n",
       "Lesefehler: Nachweis 409: 1. Extremierung."},
      // A factor that is no finite number is a damaged line like a missing one.
      {checks + "409 409 1 0 0 'S' 0 /\n /\n /\n1 0 1 'E' /\n1 1 nan 1 1 /\n",
       "Lesefehler: Nachweis 409: 1. Extremierung."},
      {checks + "409 409 1 0 0 'S' 0 /\n /\n /\n1 0 0 'E' 2 /\n1 /\nx\n",
       "Lesefehler: Nachweis 409: Extremierung 1, 1. Unterextremierung."},
      {checks + "409 409 1 0 0 'S' 0 /\n /\n /\n1 0 0 'E' 2 /\n1 /\n6 1 1 'U' /\n3 1 1 1 1 /\n",
       "Fehler: Nachweis 409: Extremierung 1, Unterextremierung 6: Einwirkung 3 existiert nicht."},
      {checks + "409 409 0 1 0 'S' 0 /\n /\n /\n5 1 1 'K' /\n9 1 1 /\n",
       "Fehler: Nachweis 409: Lastkollektiv 5: Einwirkung 9 existiert nicht."},
      {checks + "409 409 0 1 0 'S' 0 /\n /\n /\n5 0 1 'K' /\n1 1\n",
       "Lesefehler: Nachweis 409: Lastkollektiv 5."},
      {checks + "409 409 0 1 0 'S' 0 /\n /\n /\n5 0 1 'K' /\n1 inf 1 /\n",
       "Lesefehler: Nachweis 409: Lastkollektiv 5."},
      {checks + "409 409 0 0 0 'S' 1 /\n /\n /\n", "Lesefehler: Nachweis 409: 1. Lastkollektivgruppe."},
      {checks + "409 503 0 0 1 'S' 0 /\n /\n /\n7 2\n",
       "Lesefehler: Nachweis 409: Nachweisobjekt 7 existiert nicht."},
  };
  for (const Case& c : cases) {
    // Taken before the call, as boxes of earlier cases remain; one more afterwards proves that a
    // failure shows exactly one message.
    const std::size_t shown = Winlib_Boxes().size();
    EXPECT_EQ(read(c.text, layouts), 0) << c.message;
    EXPECT_EQ(Winlib_Boxes().size(), shown + 1) << c.message;
    EXPECT_EQ(last_message(), c.message);
    // Holds also where the action part was read without error and just a check failed: both sets
    // are dropped together.
    EXPECT_EQ(actions_, nullptr) << c.message;
    EXPECT_EQ(checks_, nullptr) << c.message;
  }
  // A section that stops before its closing 0 fails without a message of its own.
  const std::size_t shown = Winlib_Boxes().size();
  // The check itself is complete, but the file ends where the next check or the closing 0 should
  // stand.
  EXPECT_EQ(read(checks + "409 409 0 0 0 'S' 0 /\n /\n /\n"), 0);
  EXPECT_EQ(Winlib_Boxes().size(), shown);
  // Without actions to resolve against nothing is read.
  Nachweisgruppe* set = nullptr;
  TestFile f = File_With(checks);
  EXPECT_EQ(Read_Check_Input_Nachweise(f.get(), nullptr, &set, nullptr, nullptr, nullptr, 0, 1), 0);
  EXPECT_EQ(last_message(), "Unzulässige Einwirkungsgruppe"_cp);
}

// Appending keeps the checks read before, also those of a failed read.
TEST_F(CheckInputRead, AppendModeKeepsWhatWasRead) {
  ASSERT_EQ(read(std::string(kOneAction) + "\n#NACHWEISE\n3 7 0 0 0 'N' 0 /\n /\n /\n0 /\n"), 1);
  // Check 4 is complete, while the line of check 5 breaks off after its third number.
  TestFile f = File_With("\n#NACHWEISE\n4 7 0 0 0 'M' 0 /\n /\n /\n5 7 1\n");
  EXPECT_EQ(Read_Check_Input_Nachweise(f.get(), actions_, &checks_, nullptr, nullptr, nullptr, 0,
                                       kNwInputAppend),
            0);
  // Checks 3 and 4 remain and the broken check 5 leaves nothing behind. Unlike a failed read(), a
  // 0 in append mode therefore does not mean an empty set.
  ASSERT_EQ(Count_Nachweis(checks_), 2);
  EXPECT_EQ(Get_Nachweis(checks_, 1)->head.id, 4);
  // A file without the section hands the set back as it is.
  TestFile g = File_With("\nEINWIRK\n0 /\n");
  EXPECT_EQ(Read_Check_Input_Nachweise(g.get(), actions_, &checks_, nullptr, nullptr, nullptr, 0,
                                       kNwInputAppend),
            1);
  EXPECT_EQ(Count_Nachweis(checks_), 2);
}

// A whole model: two actions, groups with parents, three load cases, a check with records
// of all three kinds. The plain form carries no sub-extremisations, so a variant of the
// model stays behind.
TEST_F(CheckInputRead, ModelRoundTripKeepsTheStructure) {
  TwoActions m = Build_Two_Actions();
  Einwirkung* q = m.lk[1]->owner;
  // Created after "Alt" and so behind it in the list, which makes the file name a parent that
  // comes later.
  Lastfallgruppe* outer = Create_Lastfallgruppe_In(q, 1000, 3, 2, 2, "Aussen", 0, nullptr, nullptr);
  Get_Lastfallgruppe(q, 0)->parent = outer;
  Add_Lastkollektiv_Variante(m.e1, Create_Lastkollektiv(kEntryLastfall, 9, 9, "V"));
  LastkollektivGruppe* k = Create_LastkollektivGruppe_In(m.check, kEntryEinwirkung, 5, 1, "K5");
  // The factor has more digits than the file keeps: 1.23456 is written as 1.2346 and comes back as
  // that float, widened to double.
  Add_GruppenEintrag(k, kEntryEinwirkung, q, 1.23456, 0.5);
  Extremierung* g = Create_Extremierung_In(m.check, 0, 7, 1, "G7", 0, nullptr);
  // Carries a flag besides the entry kind, to show that the flag survives the way through the
  // file.
  LastkollektivGruppe* k1 = Create_LastkollektivGruppe(kEntryLastfall | kLkErdbeben, 1, 1, "K1");
  Add_GruppenEintrag(k1, kEntryLastfall, m.lk[2], 1.0, 0.3);
  Add_Generic_Gruppe(g, k1);

  ASSERT_EQ(Write_Nachweis_Input("NWIN.TMP", nullptr, nullptr), 1);
  // Read into the fixture's members, while the model that was written stays in the working sets.
  // Targets must therefore be compared with the new set, not with the pointers in m.
  TestFile f(std::fopen(path("NWIN.TMP").c_str(), "r"));
  ASSERT_EQ(Read_Check_Input(f.get(), &actions_, &checks_, nullptr), 1) << last_message();

  const Einwirkung* rq = Get_Einwirkung(actions_, 1);
  ASSERT_EQ(Count_Lastfallgruppe(rq), 2);
  EXPECT_EQ(Get_Lastfallgruppe(rq, 0)->parent, Get_Lastfallgruppe(rq, 1));
  EXPECT_EQ(Get_Lastfallgruppe(rq, 1)->head.type, 1000);
  EXPECT_EQ(Get_Lastfallgruppe(rq, 1)->value, 3);
  EXPECT_EQ(Count_All_Lastfall(actions_), 3);

  const Nachweis* check = Get_Nachweis(checks_, 0);
  EXPECT_EQ(check->head.type, 0x7 | kNwExtremierungList);
  // The variant "V" added above was not written, and its absence does not disturb the records that
  // follow.
  EXPECT_EQ(Count_Lastkollektiv_Variante(Get_Lastkollektiv(check, 0)), 0);
  const LastkollektivGruppe* rk = Get_LastkollektivGruppe(check, 0);
  EXPECT_EQ(rk->head.type, kEntryEinwirkung);
  EXPECT_EQ(Get_GruppenEintrag(rk, 0)->target, rq);
  EXPECT_EQ(Get_GruppenEintrag(rk, 0)->factor[0], static_cast<double>(1.2346F));
  Extremierung* rg = Get_Extremierung(check, 0);
  ASSERT_EQ(Count_Extremierung_Gruppe(rg), 1);
  const LastkollektivGruppe* rk1 = Get_Extremierung_Gruppe(rg, 0);
  EXPECT_EQ(rk1->head.type, kEntryLastfall | kLkErdbeben);
  EXPECT_EQ(Get_GruppenEintrag(rk1, 0)->target, Find_Lastfall(actions_, 3));
  EXPECT_EQ(Get_GruppenEintrag(rk1, 0)->factor[1], static_cast<double>(0.3F));
}

// The check runs read the check part into the working set against the working actions;
// a file that cannot be read goes to the calculation log and the restart point.
TEST_F(CheckInputRead, CheckRunReadsIntoTheWorkingSetOrFailsToTheRestartPoint) {
  Build_Two_Actions();
  ASSERT_EQ(Write_Nachweis_Input("NWIN.TMP", nullptr, nullptr), 1);
  TestFile f(std::fopen(path("NWIN.TMP").c_str(), "r"));
  // The actions must be replaced before the checks are read, because check entries are resolved to
  // pointers into the working actions of that moment.
  ASSERT_EQ(Read_Check_Input_Einwirkungen(f.get(), &Cur_Einwirkungsgruppe), 1);
  ASSERT_EQ(Read_Nachweisgruppe_Input("NWIN.TMP", nullptr, 2), 1);
  ASSERT_EQ(Count_Nachweis(Cur_Nachweisgruppe), 1);
  // Load case 1 is looked up in the newly read actions, so an entry still pointing into the built
  // model would fail here.
  EXPECT_EQ(Get_Lastkollektiv_Eintrag(Get_Lastkollektiv(Get_Nachweis(Cur_Nachweisgruppe, 0), 0), 0)
                ->target,
            Find_Lastfall(Cur_Einwirkungsgruppe, 1));

  // With the restart point armed, the failure arrives as a Calc_Restart exception that the test
  // can catch. No file FEHLT.TMP is created, so opening it fails.
  Set_Calc_Restart_Armed(1);
  EXPECT_THROW(Read_Nachweisgruppe_Input("FEHLT.TMP", nullptr, 2), Calc_Restart);
  // Searches instead of comparing the whole log, so other lines in it do not matter.
  EXPECT_NE(bytes("NMSG.OLI").find(" Fehler : Fehler beim Lesen der Nachweisinformationen !!!"),
            std::string::npos);
  // The failed run must not block a later one: the sets can still be restored from the file
  // written at the start.
  EXPECT_EQ(Restore_Nachweis_Sets("NWIN.TMP"), 1);
}

}  // namespace
