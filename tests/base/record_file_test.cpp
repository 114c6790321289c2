// Versioned record files: the written form of every field, reading it back, older and
// newer versions, the exact and the rounded version tests, and damaged files.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/file_bytes.h"
#include "base/memory.h"
#include "base/messages.h"
#include "base/record_file.h"
#include "platform/winlib/testing.h"

namespace {

const std::string kVersions =
    " 1.000000  # Datenversionsnummer\n"
    " 1.100000 # Strukturversionsnummer\n";
constexpr char kTooNew[] = "Alte Programmversion -> kann Daten nicht lesen!";

class RecordFile : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    DFile_Reset_State();
    Msg_Reset_State();
    Winlib_Reset();
  }
  // Opens a file holding the bytes and reads its data and structure version.
  TestFile open_record(const std::string& bytes, double structure = 9.0) {
    TestFile file = File_With(bytes);
    EXPECT_EQ(DFile_Read_Begin(file.get(), 1.0), 0);
    EXPECT_EQ(DFile_Read_Struct_Version(structure), 0);
    return file;
  }
};

TEST_F(RecordFile, EveryFieldIsWrittenInItsFormAndReadBack) {
  TestFile file(std::tmpfile());
  const char c = 'A';
  const double d = 1.35;
  const int i = -7;
  char* counted = const_cast<char*>("x\ny");
  ASSERT_EQ(DFile_Write_Begin(file.get(), 1.0), 0);
  DFile_Write_Comment("Teilsicherheiten");
  DFile_Write_Struct_Version(1.2);
  for (auto [value, type] : {std::pair<const void*, int>{&c, 'c'}, {&d, 'd'}, {&i, 'i'},
                             {"GZ1", 's'}, {"a b", 't'}, {"", 't'}})
    EXPECT_EQ(DFile_Write_Field(value, type), 0);
  DFile_Write_Newline();
  DFile_Write_Counted_Text(&counted);
  for (int type : {'c', 'd', 'i', 's', 't'}) EXPECT_EQ(DFile_Write_Missing_Field(type), 0);
  EXPECT_EQ(DFile_Write_Field(&i, 'x'), 1);
  EXPECT_EQ(DFile_Write_End_Struct(), 0);
  EXPECT_TRUE(Bytes_Equal(File_Bytes(file.get()),
                          " 1.000000  # Datenversionsnummer\n"
                          "# Teilsicherheiten\n"
                          " 1.200000 # Strukturversionsnummer\n"
                          " A  1.350000e+00  -7  GZ1  a\x8C" "b  !\xA7$%&/()=? \n"
                          " 3 x\ny\n"
                          " *  -1.000000e+00  0  ***  *** "));

  std::rewind(file.get());
  ASSERT_EQ(DFile_Read_Begin(file.get(), 1.0), 0);
  ASSERT_EQ(DFile_Read_Struct_Version(1.2), 0);
  char rc = 0;
  double rd = 0;
  int ri = 0;
  char rs[8], rt[8], re[8] = "voll";
  char* rcounted = nullptr;
  EXPECT_EQ(DFile_Read_Field(&rc, 'c', 1.0, 0), 0);
  EXPECT_EQ(DFile_Read_Field(&rd, 'd', 1.0, 0), 0);
  EXPECT_EQ(DFile_Read_Field(&ri, 'i', 1.0, 0), 0);
  EXPECT_EQ(DFile_Read_Field(rs, 's', 1.0, 0, sizeof rs), 0);
  EXPECT_EQ(DFile_Read_Field(rt, 't', 1.0, 0, sizeof rt), 0);
  EXPECT_EQ(DFile_Read_Field(re, 't', 1.0, 0, sizeof re), 0);
  EXPECT_EQ(DFile_Read_Counted_Text(&rcounted, 1.0, nullptr), 0);
  EXPECT_EQ(rc, 'A');
  EXPECT_EQ(rd, 1.35);
  EXPECT_EQ(ri, -7);
  EXPECT_STREQ(rs, "GZ1");
  EXPECT_STREQ(rt, "a b");
  EXPECT_STREQ(re, "");
  ASSERT_NE(rcounted, nullptr);
  EXPECT_EQ(std::string(rcounted), "x\ny");  // the line feed inside is kept
  Free_Block(&rcounted);
  for (int type : {'c', 'd', 'i', 's', 't'}) EXPECT_EQ(DFile_Skip_Field(type), 0) << char(type);
  EXPECT_EQ(DFile_Skip_Field('x'), 1);
  DFile_End_Struct();
  EXPECT_EQ(DFile_Current_Version(), 1.0);
}

TEST_F(RecordFile, TextFieldsKeepBlanksControlBytesAndTheirBound) {
  TestFile file(std::tmpfile());
  DFile_Write_Begin(file.get(), 1.0);
  const std::string long_text(300, 'z');
  DFile_Write_Field("Zeile\teins\nzwei", 't');
  DFile_Write_Field(long_text.c_str(), 't');
  EXPECT_TRUE(Bytes_Equal(File_Bytes(file.get()), " 1.000000  # Datenversionsnummer\n"
                                                  " Zeile\x8C" "eins\x8Czwei  " +
                                                      long_text.substr(0, 255) + " "));

  char text[] = "a b";
  EXPECT_EQ(DFile_Encode_Blanks(text, sizeof text), 3);
  EXPECT_STREQ(text, "a\x8C" "b");
  EXPECT_EQ(DFile_Restore_Blanks(text), 3);
  EXPECT_STREQ(text, "a b");
  char empty[2] = "";
  DFile_Encode_Blanks(empty, sizeof empty);
  EXPECT_STREQ(empty, "\x8C");
  EXPECT_EQ(DFile_Restore_Blanks(empty), 0);  // a single blank is the empty text
}

TEST_F(RecordFile, VersionsNewerThanTheProgramAreRefused) {
  struct Case {
    const char* bytes;
    double program;
    int result;
  };
  const Case cases[] = {
      {" 2.000000  # Datenversionsnummer\n", 1.0, 2},
      {" 1.000000  # Datenversionsnummer\n", 1.0, 0},  // equal versions are read
      {" -1.000000  # Datenversionsnummer\n", 1.0, -1},
      {" zwei\n", 1.0, 1},
      {"", 1.0, 1},
      {" nan  # Datenversionsnummer\n", 1.0, 1},  // would pass every version test
      {" inf  # Datenversionsnummer\n", 1.0, 1},
  };
  for (const Case& c : cases) {
    Winlib_Reset();
    TestFile file = File_With(c.bytes);
    EXPECT_EQ(DFile_Read_Begin(file.get(), c.program), c.result) << c.bytes;
    const bool refused = c.result == 2;
    ASSERT_EQ(Winlib_Boxes().size(), refused ? 1u : 0u) << c.bytes;
    if (refused) {
      EXPECT_EQ(Winlib_Boxes()[0].lines, std::vector<std::string>{kTooNew});
    }
  }

  // A record newer than the program, in any output mode: the box all the same.
  Winlib_Reset();
  Msg_Set_Mode(kMsgDiscard);
  TestFile file = File_With(kVersions + " 1.300000 # Strukturversionsnummer\n");
  ASSERT_EQ(DFile_Read_Begin(file.get(), 1.0), 0);
  EXPECT_EQ(DFile_Read_Struct_Version(1.1), 0);
  EXPECT_EQ(DFile_Read_Struct_Version(1.2), 2);
  EXPECT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Msg_Get_Mode(), kMsgDiscard);
  EXPECT_EQ(DFile_Current_Version(), 1.3);
  DFile_End_Struct();
  EXPECT_EQ(DFile_Current_Version(), 1.1);
}

TEST_F(RecordFile, RecordsNestAtMostNineteenDeep) {
  std::string bytes = " 1.0\n";
  for (int i = 0; i < kDFileVersions; ++i) bytes += " 1.0\n";
  TestFile file = File_With(bytes);
  ASSERT_EQ(DFile_Read_Begin(file.get(), 1.0), 0);
  for (int i = 1; i < kDFileVersions; ++i) ASSERT_EQ(DFile_Read_Struct_Version(1.0), 0);
  EXPECT_EQ(DFile_Read_Struct_Version(1.0), 1);
}

TEST_F(RecordFile, FieldsNewerThanTheRecordTakeTheirDefaults) {
  // A record of version 1.1 holds only the field 7; fields since 1.2 are not read.
  TestFile file = open_record(kVersions + " 7 ");
  double d = 0;
  int i = 0, rounded_up = 0, rounded_down = 0;
  char t[8] = "alt";
  EXPECT_EQ(DFile_Read_Field(&d, 'd', 1.2, 5.0), 0);
  EXPECT_EQ(DFile_Read_Field(&rounded_up, 'i', 1.2, 2.5), 0);
  EXPECT_EQ(DFile_Read_Field(&rounded_down, 'i', 1.2, -2.5), 0);
  EXPECT_EQ(DFile_Read_Field(t, 't', 1.2, 0, sizeof t), 0);
  EXPECT_EQ(DFile_Read_Field(&i, 'q', 1.2, 0), 1);
  EXPECT_EQ(DFile_Read_Int_Since(1.2, 4.5), 5);
  EXPECT_EQ(DFile_Skip_Field_Since('d', 1.2), 0);
  EXPECT_EQ(DFile_Read_Field(&i, 'i', 1.1, 0), 0);  // the next field, where it stands
  EXPECT_EQ(d, 5.0);
  EXPECT_EQ(rounded_up, 3);  // half away from zero
  EXPECT_EQ(rounded_down, -3);
  EXPECT_STREQ(t, "");
  EXPECT_EQ(i, 7);
}

TEST_F(RecordFile, TextDefaultsCompareRoundedVersions) {
  // 1.199 - 1.2 = -0.001 rounds to 0.00: the text field counts as present, where the exact
  // test of DFile_Read_Field takes the default.
  TestFile file = open_record(" 1.0\n 1.199\n Wand\x8C" "A ");
  const long start = DFile_Tell();
  char text[16];
  EXPECT_EQ(DFile_Read_Text_Default(text, 1.2, "Vorgabe", sizeof text), 0);
  EXPECT_STREQ(text, "Wand A");
  ASSERT_EQ(DFile_Seek(start), 0);
  EXPECT_EQ(DFile_Read_Field(text, 't', 1.2, 0, sizeof text), 0);
  EXPECT_STREQ(text, "");
  ASSERT_EQ(DFile_Seek(start), 0);
  EXPECT_EQ(DFile_Read_Text_Default(text, 1.21, "Vorgabe", sizeof text), 0);
  EXPECT_STREQ(text, "Vorgabe");
  EXPECT_EQ(DFile_Read_Text_Default(text, 1.21, nullptr, sizeof text), 0);
  EXPECT_STREQ(text, "");

  char* counted = nullptr;
  Reset_Block_Count();
  EXPECT_EQ(DFile_Read_Counted_Text(&counted, 1.21, "vorher"), 0);
  ASSERT_NE(counted, nullptr);
  EXPECT_STREQ(counted, "vorher");
  EXPECT_EQ(DFile_Read_Counted_Text(&counted, 1.21, nullptr), 0);  // the old one is released
  EXPECT_EQ(counted, nullptr);
  EXPECT_EQ(Get_Block_Count(), 0);
}

TEST_F(RecordFile, CommentsMayStandBetweenAnyFields) {
  TestFile file = open_record(kVersions +
                              " 1.5\r\n# Bodenschicht 2\r\n"
                              "   # eine Bemerkung mit #, Blanks und 1.0\n"
                              " 4 \n");
  double d = 0;
  int i = 0;
  EXPECT_EQ(DFile_Read_Field(&d, 'd', 1.0, 0), 0);
  EXPECT_EQ(DFile_Read_Field(&i, 'i', 1.0, 0), 0);
  EXPECT_EQ(d, 1.5);
  EXPECT_EQ(i, 4);
}

TEST_F(RecordFile, DamagedFieldsFailTheReadInsteadOfTheProgram) {
  // A word longer than the caller's buffer fails and is passed over whole.
  {
    TestFile file = open_record(kVersions + " Spundwandprofil 3 ");
    char word[8] = "x";
    int i = 0;
    EXPECT_EQ(DFile_Read_Field(word, 's', 1.0, 0, sizeof word), 1);
    EXPECT_EQ(DFile_Read_Field(word, 's', 1.0, 0), 1);  // no buffer size: nothing is read
    EXPECT_EQ(DFile_Read_Field(&i, 'i', 1.0, 0), 0);
    EXPECT_EQ(i, 3);
  }
  // Numbers must be numbers as a whole and fit their type.
  for (const char* bytes : {" 12abc ", " 99999999999 ", " x ", ""}) {
    TestFile file = open_record(kVersions + bytes);
    int i = -5;
    EXPECT_EQ(DFile_Read_Field(&i, 'i', 1.0, 0), 1) << bytes;
  }
  // A double is a finite number: strtod takes each of these words whole, but no field
  // means them, and a partial factor of "nan" passes every check. The field keeps what
  // it held.
  for (const char* bytes : {" nan ", " -NAN ", " inf ", " -Infinity ", " 1e999 ", " -1e400 ",
                            " 0x1p2000 ", " 1.3x0000e+00 "}) {
    double d = 1.35;
    {
      TestFile file = open_record(kVersions + bytes);
      EXPECT_EQ(DFile_Read_Field(&d, 'd', 1.0, 0), 1) << bytes;
    }
    EXPECT_EQ(d, 1.35) << bytes;
    TestFile file = open_record(kVersions + bytes);
    EXPECT_EQ(DFile_Skip_Field('d'), 1) << bytes;
  }
  // Counted texts: a length beyond the end of the file, or none at all, fails; a length of
  // 0 or less is the absent text.
  struct Case {
    const char* bytes;
    int result;
  };
  for (const Case& c : {Case{" 2000000000 abc\n", 1}, Case{" drei abc\n", 1},
                        Case{" 5 abc", 1}, Case{" -4 \n", 0}, Case{" 0 \n", 0}}) {
    TestFile file = open_record(kVersions + c.bytes);
    char* text = Strdup_Block("alt");
    EXPECT_EQ(DFile_Read_Counted_Text(&text, 1.0, "Vorgabe"), c.result) << c.bytes;
    EXPECT_EQ(text, nullptr) << c.bytes;
  }
}

TEST_F(RecordFile, ExtremeValuesComeBackAsWritten) {
  // 'd' fields keep the seven significant digits of "%e": the value read back is the one
  // "%e" shows, and a number the format holds exactly comes back bit for bit.
  const double doubles[] = {0.0, -0.0, 1.234567e+89, -DBL_MAX, DBL_MIN, 4.940656e-324,
                            -1.0e-300, 1.0 / 3.0};
  const int ints[] = {INT_MIN, INT_MAX, 0, -1};
  TestFile file(std::tmpfile());
  DFile_Write_Begin(file.get(), 1.0);
  DFile_Write_Struct_Version(1.0);
  for (const double& d : doubles) ASSERT_EQ(DFile_Write_Field(&d, 'd'), 0);
  for (const int& i : ints) ASSERT_EQ(DFile_Write_Field(&i, 'i'), 0);
  DFile_Write_Newline();
  std::rewind(file.get());
  ASSERT_EQ(DFile_Read_Begin(file.get(), 1.0), 0);
  ASSERT_EQ(DFile_Read_Struct_Version(1.0), 0);
  for (const double& d : doubles) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%e", d);
    double read = 1;
    ASSERT_EQ(DFile_Read_Field(&read, 'd', 1.0, 0), 0) << shown;
    EXPECT_EQ(read, std::strtod(shown, nullptr)) << shown;
    EXPECT_EQ(std::signbit(read), std::signbit(d)) << shown;
  }
  for (const int& i : ints) {
    int read = 1;
    ASSERT_EQ(DFile_Read_Field(&read, 'i', 1.0, 0), 0);
    EXPECT_EQ(read, i);
  }
}

TEST_F(RecordFile, AFileCutAtAnyByteNeverGivesAWrongRecord) {
  // The record read from every prefix of its file: either some read fails, so the caller
  // abandons the record, or every field holds what was written. A number cut inside its
  // digits ("1.234567e+00" cut to "1.23") must not pass as a value.
  const char c = 'K';
  const int i = 12345;
  const double d = 1.234567;
  char* counted = const_cast<char*>("a\nb");
  TestFile file(std::tmpfile());
  DFile_Write_Begin(file.get(), 1.0);
  DFile_Write_Struct_Version(1.0);
  DFile_Write_Field(&c, 'c');
  DFile_Write_Field(&i, 'i');
  DFile_Write_Field("Profil", 's');
  DFile_Write_Field("Wand A", 't');
  DFile_Write_Counted_Text(&counted);
  DFile_Write_Field(&d, 'd');
  const std::string whole = File_Bytes(file.get());
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    DFile_Reset_State();
    TestFile part = File_With(whole.substr(0, cut));
    char rc = 0, rs[16] = "", rt[16] = "";
    int ri = 0;
    double rd = 0;
    char* rcounted = nullptr;
    const bool read = DFile_Read_Begin(part.get(), 1.0) == 0 &&
                      DFile_Read_Struct_Version(1.0) == 0 &&
                      DFile_Read_Field(&rc, 'c', 1.0, 0) == 0 &&
                      DFile_Read_Field(&ri, 'i', 1.0, 0) == 0 &&
                      DFile_Read_Field(rs, 's', 1.0, 0, sizeof rs) == 0 &&
                      DFile_Read_Field(rt, 't', 1.0, 0, sizeof rt) == 0 &&
                      DFile_Read_Counted_Text(&rcounted, 1.0, nullptr) == 0 &&
                      DFile_Read_Field(&rd, 'd', 1.0, 0) == 0;
    if (read) {
      EXPECT_EQ(rc, c) << cut;
      EXPECT_EQ(ri, i) << cut;
      EXPECT_STREQ(rs, "Profil") << cut;
      EXPECT_STREQ(rt, "Wand A") << cut;
      EXPECT_EQ(std::string(rcounted ? rcounted : ""), "a\nb") << cut;
      EXPECT_EQ(rd, d) << cut;
    }
    Free_Block(&rcounted);
  }
}

TEST_F(RecordFile, ValuesThatCannotBeReadBackAreNotWritten) {
  // Each of these would be read as a comment or leave its field to the next word, and
  // every later field of the record would be read one place off.
  struct Case {
    const void* value;
    int type;
  };
  static const char blank = ' ', hash = '#', nul = '\0';
  static const double not_a_number = NAN, infinite = -INFINITY;
  const Case cases[] = {{&blank, 'c'}, {&hash, 'c'},         {&nul, 'c'},      {"", 's'},
                        {"a b", 's'},  {"a\tb", 's'},        {"#3", 's'},      {"#3 Wand", 't'},
                        {&not_a_number, 'd'}, {&infinite, 'd'}};
  TestFile file(std::tmpfile());
  DFile_Write_Begin(file.get(), 1.0);
  const std::string before = File_Bytes(file.get());
  for (const Case& c : cases) EXPECT_EQ(DFile_Write_Field(c.value, c.type), 1) << char(c.type);
  EXPECT_EQ(File_Bytes(file.get()), before);
  // A '#' inside a word is no comment.
  EXPECT_EQ(DFile_Write_Field("Nr.#3", 's'), 0);
  EXPECT_EQ(DFile_Write_Field("Wand #3", 't'), 0);
}

TEST_F(RecordFile, WriteErrorsAreResults) {
  std::FILE* read_only = std::fopen("/dev/null", "r");
  ASSERT_NE(read_only, nullptr);
  EXPECT_EQ(DFile_Write_Begin(read_only, 1.0), 1);
  EXPECT_EQ(DFile_Write_Newline(), 1);
  std::fclose(read_only);
  DFile_Reset_State();
  EXPECT_EQ(DFile_Write_Newline(), 1);  // no output file
}

}  // namespace
