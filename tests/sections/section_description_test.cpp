// The cross-section description: stored form, references on imported sections, tapering,
// refresh from the library, builder requests, round tubes and the section store.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "profil_fixture.h"
#include "sections/imported_sections.h"
#include "sections/round_tubes.h"
#include "sections/section_description.h"
#include "support/file_bytes.h"
#include "support/reset_all.h"

namespace {

class Description : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Init_Querschnittsbeschreibung(&q);
  }
  void TearDown() override { Reset_All_State(); }

  static std::string written(const Querschnittsbeschreibung& d) {
    TestFile f(std::tmpfile());
    EXPECT_EQ(Write_Querschnittsbeschreibung(f.get(), &d), 1);
    return File_Bytes(f.get());
  }
  static int read(const std::string& bytes, Querschnittsbeschreibung* d) {
    TestFile f = File_With(bytes);
    return Read_Querschnittsbeschreibung(f.get(), d);
  }
  Querschnittsbeschreibung q{};
};

const std::string kNewDescription =
    "0 5 110\n"
    " 0 5 32 0 0 311 0 0 0 7319\n"
    " 180.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
    "0.000000\n" +
    std::string(" 0.000000") + " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
    "0.000000 0.000000\n"
    " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
    "0.000000\n"
    "\xAEIPE300\xAF\n"
    "0\n";

TEST_F(Description, NewDescriptionIsStoredAndReadBack) {
  EXPECT_TRUE(Bytes_Equal(written(q), kNewDescription));
  Querschnittsbeschreibung back{};
  ASSERT_EQ(read(kNewDescription, &back), 1);
  EXPECT_EQ(std::memcmp(&back, &q, sizeof q), 0);
}

// A description whose kind would index later tables out of range, a missing field and an
// empty name fail the read; kind 999 needs its key to name a stored section.
TEST_F(Description, DamagedStoredFormsFailTheRead) {
  auto with_line = [](int line, const std::string& text) {
    std::string bytes = kNewDescription;
    std::size_t at = 0;
    for (int i = 0; i < line; ++i) at = bytes.find('\n', at) + 1;
    const std::size_t end = bytes.find('\n', at);
    return bytes.replace(at, end - at, text);
  };
  Querschnittsbeschreibung d{};
  struct Case {
    std::string bytes;
    int result;
  } const cases[] = {
      {with_line(0, "13 5 110"), 0},    {with_line(0, "-1 5 110"), 0},
      {with_line(0, "12 5 110"), 1},    {with_line(0, "999 5 110"), 1},
      {with_line(5, "\xAE\xAF"), 0},
      {kNewDescription.substr(0, kNewDescription.size() - 2), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.bytes, &d), c.result) << c.bytes.substr(0, 12);

  New_Imported_Section();
  New_Imported_Section();
  const std::string imported = "999" + with_line(6, "2").substr(1);
  EXPECT_EQ(read("999" + with_line(6, "3").substr(1), &d), 0) << "key 3 of two sections";
  ASSERT_EQ(read(imported, &d), 1);
  EXPECT_EQ(d.section, Get_Section_By_Key(2));
  EXPECT_EQ(d.section->references, 1);
  EXPECT_TRUE(Bytes_Equal(written(d), imported));
  ASSERT_EQ(read(with_line(6, "1"), &d), 1) << "another kind keeps the section it names";
  EXPECT_EQ(Get_Section_By_Key(1)->references, 1);
}

TEST_F(Description, CopiesAndPositionsHoldOneReferenceEach) {
  ImportedSection* s = New_Imported_Section();
  ASSERT_EQ(Set_Querschnitt_Imported(&q, 5, 110, s), 1);
  EXPECT_EQ(s->references, 1);
  Querschnittsbeschreibung copy{}, at{};
  Copy_Querschnittsbeschreibung(&copy, &q);
  Get_Querschnittsbeschreibung_At(&at, &q, 0.5);
  EXPECT_EQ(s->references, 3);
  EXPECT_EQ(Release_Querschnittsbeschreibung(&copy), s);
  EXPECT_EQ(Release_Querschnittsbeschreibung(&at), s);
  EXPECT_EQ(s->references, 1);
  EXPECT_EQ(Copy_Querschnittsbeschreibung(nullptr, &q), 0);
  EXPECT_EQ(Init_Querschnittsbeschreibung(nullptr), 0);
}

// The value at x of a tapered member is (1 - x) A + x B.
TEST_F(Description, TaperingCutsAndTakesValuesAlongTheMember) {
  for (int i = 0; i < 10; ++i) q.A[i] = 100 + i, q.B[i] = 200 + 2 * i;
  q.settings[Qs_Tapered] = 1;
  Querschnittsbeschreibung cut = q;
  ASSERT_EQ(Cut_Querschnittsbeschreibung(&cut, 0.25, 0.75), 1);
  for (int i = 0; i < 10; ++i) {
    EXPECT_DOUBLE_EQ(cut.A[i], 0.75 * q.A[i] + 0.25 * q.B[i]);
    EXPECT_DOUBLE_EQ(cut.B[i], 0.25 * q.A[i] + 0.75 * q.B[i]);
  }
  cut = q;
  Cut_Querschnittsbeschreibung(&cut, 0, 1);
  EXPECT_EQ(std::memcmp(&cut, &q, sizeof q), 0);
  Querschnittsbeschreibung plain = q;
  plain.settings[Qs_Tapered] = 0;
  cut = plain;
  Cut_Querschnittsbeschreibung(&cut, 0.25, 0.75);
  EXPECT_EQ(std::memcmp(&cut, &plain, sizeof q), 0);

  Querschnittsbeschreibung at{};
  Get_Querschnittsbeschreibung_At(&at, &plain, 0.3);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(at.B[i], plain.A[i]);
  Get_Querschnittsbeschreibung_At(&at, &q, 0.5);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(at.A[i], 150 + 1.5 * i);
}

TEST_F(Description, LibraryProfilesTakeTheirOutlineFromTheLibrary) {
  ProfilFixture profil;
  float L[35];
  ASSERT_EQ(Set_Querschnitt_Library_Profile(&q, 5, 110, "IPE300"), 1);
  ProfilFixture::Values_Of("IPE300", L);
  EXPECT_EQ(q.settings[Qs_Library_Number], profil.Record_Of("IPE300"));
  EXPECT_EQ(q.A[0], L[0]);
  EXPECT_EQ(q.A[1], L[1]);
  EXPECT_EQ(q.A[5], L[3]);
  EXPECT_EQ(q.A[6], L[2]);
  EXPECT_EQ(std::memcmp(q.A, q.B, sizeof q.A), 0);

  Set_Querschnitt_Library_Profile(&q, 5, 110, "Z100");
  ProfilFixture::Values_Of("Z100", L);
  EXPECT_DOUBLE_EQ(q.A[1], (double(L[1]) + L[2]) / 2);

  Set_Querschnitt_Library_Profile(&q, 5, 110, "F30X5");
  ProfilFixture::Values_Of("F30X5", L);
  q.settings[Qs_Mirrored] = 1;
  double o[10];
  Get_Querschnitt_Outline(&q, o, nullptr);
  EXPECT_EQ(o[0], L[1]);
  EXPECT_EQ(o[1], L[2]);
  EXPECT_EQ(o[2], L[0]);
  double w = 0, t = 0;
  q.kind = 10;
  EXPECT_EQ(Get_Flat_Bar_Dimensions(&q, 0, &w, &t), 1);
  EXPECT_EQ(w, L[1]);
  EXPECT_EQ(t, L[0]);

  Set_Querschnitt_Library_Profile(&q, 5, 110, "NIX");
  EXPECT_EQ(q.settings[Qs_Library_Number], 0);
  EXPECT_EQ(q.A[0], 20);
  EXPECT_EQ(q.A[1], 10);
  EXPECT_EQ(q.A[5], 1);
  EXPECT_EQ(q.A[6], 1);

  // Names near a library profile's are no profile: the refresh and the builder's request
  // say so, so nobody computes with the stand-in outline above as if it were the profile.
  SectionRequest r{};
  float v[8];
  char text[40];
  for (const char* name : {"HE300X", "IPE300A", "HEB300", "NIX"}) {
    ASSERT_EQ(profil.Record_Of(name), 0) << name;
    Set_Querschnitt_Library_Profile(&q, 5, 110, name);
    EXPECT_EQ(Update_Querschnittsbeschreibung(&q), 0) << name;
    EXPECT_EQ(Get_Querschnitt_Request(&q, 0, &r, v, text), 0) << name;
  }
  Set_Querschnitt_Library_Profile(&q, 5, 110, "IPE300");
  EXPECT_EQ(Update_Querschnittsbeschreibung(&q), 1);
  EXPECT_EQ(Get_Querschnitt_Request(&q, 0, &r, v, text), 1);
}

TEST_F(Description, RequestsOfTheSectionBuilder) {
  SectionRequest r{};
  float v[8];
  char text[40];
  for (int i = 0; i < 4; ++i) New_Imported_Section();
  Set_Querschnitt_Imported(&q, 7, 110, Get_Section_By_Key(4));
  ASSERT_EQ(Get_Querschnitt_Request(&q, 0, &r, v, text), 1);
  EXPECT_STREQ(text, "    #Q000004");
  EXPECT_EQ(r.shape_code, 99);
  EXPECT_EQ(r.grade, 7);
  Set_Querschnitt_Imported(&q, 7, 110, nullptr);
  EXPECT_EQ(Get_Querschnitt_Request(&q, 0, &r, v, text), 0) << "no key";

  ProfilFixture profil;  // the request of a library profile needs the profile in it
  Set_Querschnitt_Library_Profile(&q, 5, 110, nullptr);
  q.settings[Qs_Mirrored] = 1;
  ASSERT_EQ(Get_Querschnitt_Request(&q, 0, &r, v, text), 1);
  EXPECT_EQ(std::string(text), "-   IPE300" + std::string(29, ' '));
  EXPECT_EQ(r.shape_code, 0);
  EXPECT_EQ(r.library_number, 311);

  const double outline[10] = {4, 3, 2, 1, 3, 6, 5, 5, 1, 1};
  Set_Querschnitt_Parametric(&q, 5, 110, 7, 0, outline, outline);
  ASSERT_EQ(Get_Querschnitt_Request(&q, 0, &r, v, text), 1);
  EXPECT_EQ(r.shape_code, 8);
  // Kind 7 stores A1 = o4, A2 = o3, A3 = o2, A4 = o1, A5 = o7; the request is
  // A3, A1, A5, 0, A3, A1, 2 A2, A4.
  const float want[8] = {3, 1, 5, 0, 3, 1, 4, 4};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(v[i], want[i]) << i;
  q.kind = 13;
  EXPECT_EQ(Get_Querschnitt_Request(&q, 0, &r, v, text), 0);
  EXPECT_EQ(Get_Querschnitt_Request_At(&q, 0, &r, nullptr, text), 0);

  EXPECT_EQ(Get_Querschnitt_Kind_Of_Name("HE140A"), 0);
  EXPECT_EQ(Get_Querschnitt_Kind_Of_Name("U100"), 2);
  EXPECT_EQ(Get_Querschnitt_Kind_Of_Name("R114.3X6.3"), 6);
  EXPECT_EQ(Get_Querschnitt_Kind_Of_Name("F30X5"), 10);
  EXPECT_EQ(Get_Querschnitt_Kind_Of_Name("Q1"), -1);
}

// Outline and dimension sets agree in both directions for every parametric kind.
TEST_F(Description, OutlinesRoundTripThroughTheDimensionSets) {
  for (int kind = 0; kind <= 12; ++kind) {
    double o[10], start[10], end[10];
    for (int i = 0; i < 10; ++i) o[i] = 10 + i;
    Set_Querschnitt_Parametric(&q, 5, 110, kind, 1, o, o);
    const int taper = Get_Querschnitt_Outline(&q, start, end);
    EXPECT_EQ(taper, 1) << kind;
    Querschnittsbeschreibung again = q;
    Set_Querschnitt_Outline(&again, start, end);
    EXPECT_EQ(std::memcmp(again.A, q.A, sizeof q.A), 0) << kind;
  }
}

TEST_F(Description, RoundTubes) {
  ProfilFixture profil;
  int d = 0, p = 0, t = 0;
  ASSERT_EQ(Find_Round_Tube("R114.3X6.3", &d, &p, &t), 1);
  EXPECT_EQ(d, 28);
  EXPECT_EQ(t, 15);
  EXPECT_EQ(p, 10);
  EXPECT_EQ(Find_Round_Tube("R114.3X99", &d, &p, &t), 0);
  EXPECT_EQ(t, -1);
  EXPECT_EQ(Find_Round_Tube("X", &d, &p, &t), 0);
  char name[16];
  Get_Round_Tube_Name(28, 15, name);
  EXPECT_STREQ(name, "R114.3X6.3");
  Get_Round_Tube_Name(0, 9, name);
  EXPECT_STREQ(name, " ??? ");
  Get_Round_Tube_Name(54, 32, name);
  EXPECT_STREQ(name, "R1016.0X40.0");
  d = -3, t = 99;
  EXPECT_EQ(Clamp_Round_Tube_Indices(&d, &t, &p), 7);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(t, 7);
  int pairs = 0;
  for (int i = 0; i < kRoundTubeDiameters; ++i) {
    int first = 0, last = 0;
    Round_Tube_Range(i, &first, &last);
    pairs += last - first + 1;
  }
  EXPECT_EQ(pairs, 1237);
}

TEST_F(Description, SectionStoreKeysMergesAndPurges) {
  ImportedSection* a = New_Imported_Section();
  ImportedSection* b = New_Imported_Section();
  ImportedSection* c = New_Imported_Section();
  EXPECT_EQ(Get_Section_Key(c), 3);
  Delete_Imported_Section(a);
  EXPECT_EQ(Get_Section_Key(c), 2);
  EXPECT_EQ(Get_Section_By_Key(3), nullptr);
  EXPECT_EQ(Get_Section_By_Key(0), nullptr);

  b->kind = 1;
  std::strcpy(b->name, "Blech                   ");
  b->text = static_cast<char*>(std::malloc(4));
  std::memcpy(b->text, "abc", 4);
  b->text_length = 4;
  Add_Section_Reference(b, 2);
  ImportedSection* twin = Duplicate_Imported_Section(b);
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->references, 0);
  EXPECT_EQ(Compare_Imported_Sections(b, twin), 0);
  Add_Section_Reference(twin, 1);
  EXPECT_EQ(Merge_Imported_Section(twin), b);
  EXPECT_EQ(b->references, 3);
  EXPECT_EQ(Count_Imported_Sections(), 2);
  EXPECT_EQ(Compare_Imported_Sections(b, c), 1);
  Purge_Imported_Sections();
  EXPECT_EQ(Count_Imported_Sections(), 1);
  EXPECT_EQ(Get_Section_By_Key(1), b);
  EXPECT_STREQ(Get_Section_Name(nullptr), nullptr);
  EXPECT_EQ(Get_Section_Kind(b), 1);
}

}  // namespace
