// Long and short labels of result sources, on records made here (heads only: the labels
// read identifiers, names, type words and owner links).
#include "checkengine/result_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "loads/check_model.h"
#include "loads/load_model.h"

namespace {

template <typename Record>
Record Named(int id, const char* name, int type = 1) {
  Record r{};
  r.head.type = type;
  r.head.id = id;
  r.head.number = id;
  r.head.name = const_cast<char*>(name);
  return r;
}

template <typename F>
std::string Made(F f, int expected_answer = 1) {
  char buffer[128] = "x";
  EXPECT_EQ(f(buffer, sizeof buffer), expected_answer);
  return buffer;
}

class ResultLabelsTest : public ::testing::Test {
 protected:
  Nachweis check1 = Named<Nachweis>(1, "");
  Nachweis check2 = Named<Nachweis>(2, "");
  Einwirkung action2 = Named<Einwirkung>(2, "Wind");
  Einwirkung imperfections = Named<Einwirkung>(7, "");
  Lastfall ordinary = Named<Lastfall>(3, "");
  Lastfall imperfection = Named<Lastfall>(Make_Imperfektion_Id(3), "a", 99);
  void SetUp() override {
    imperfections.flags = kEwImperfektionen;
    ordinary.owner = &action2;
    imperfection.owner = &imperfections;
  }
};

TEST_F(ResultLabelsTest, LongLabelsOfTheCheckModelsRecords) {
  Lastkollektiv x3 = Named<Lastkollektiv>(3, "");
  auto extremierung = [&](int flags) {
    return Made([&](char* d, std::size_t n) { return Label_Extremierung(d, n, flags, &x3); });
  };
  EXPECT_EQ(extremierung(1), "Extremierung 3");
  EXPECT_EQ(extremierung(3), "Extremierung 3");
  x3.check = &check1;
  x3.head.name = const_cast<char*>("Bauzustand");
  EXPECT_EQ(extremierung(7), "Nachweis 1: Extremierung 3: Bauzustand");

  LastkollektivGruppe lk4 = Named<LastkollektivGruppe>(4, "N");
  lk4.check = &check2;
  auto lastkollektiv = [&] {
    return Made([&](char* d, std::size_t n) { return Label_Lastkollektiv(d, n, 7, &lk4); });
  };
  EXPECT_EQ(lastkollektiv(), "Nachweis 2: Lastkollektiv 4: N");
  Extremierung rule = Named<Extremierung>(1, "G");
  lk4.extremisation = &rule;
  EXPECT_EQ(lastkollektiv(), "Nachweis 2: Generierungsvorschrift 1: G: Lastkollektiv 4");
  rule.check = &check2;
  EXPECT_EQ(Made([&](char* d, std::size_t n) { return Label_LastkollektivGruppe(d, n, 7, &rule); }),
            "Nachweis 2: Generierungsvorschrift 1: G");
}

TEST_F(ResultLabelsTest, ActionsAndLoadCases) {
  EXPECT_EQ(Made([&](char* d, std::size_t n) { return Label_Einwirkung(d, n, 3, &action2); }),
            "Einwirkung 2: Wind");
  EXPECT_EQ(Made([&](char* d, std::size_t n) { return Label_Einwirkung(d, n, 3, &imperfections); }),
            "Imperfektionen");
  EXPECT_EQ(Made([&](char* d, std::size_t n) { return Short_Label_Einwirkung(d, n, &imperfections); }),
            "Imperfektionen");
  EXPECT_EQ(Made([&](char* d, std::size_t n) { return Label_Lastfall(d, n, 3, &imperfection); }),
            "Imperfektion 3 [a]");
  EXPECT_EQ(Made([&](char* d, std::size_t n) { return Short_Label_Lastfall(d, n, &imperfection); }),
            "I3/a");
  EXPECT_EQ(Made([&](char* d, std::size_t n) { return Short_Label_Lastfall(d, n, &ordinary); }),
            "E2/L3");
  // The owning action's label in front (bits 2 and 3 as its bits 0 and 1).
  EXPECT_EQ(Made([&](char* d, std::size_t n) { return Label_Lastfall(d, n, 0xD, &ordinary); }),
            "Einwirkung 2: Wind: Lastfall 3");
}

TEST_F(ResultLabelsTest, ShortLabelsAndSourceCodes) {
  LastkollektivGruppe lk5 = Named<LastkollektivGruppe>(5, "");
  EXPECT_EQ(Made([&](char* d, std::size_t n) { return Short_Label_Lastkollektiv(d, n, &lk5); }),
            "LK5");
  Extremierung rule = Named<Extremierung>(1, "");
  lk5.extremisation = &rule;
  lk5.check = &check2;
  const struct {
    int code;
    const void* object;
    const char* text;
    int answer;
  } rows[] = {
      {114, &check1, "Nachw. 1", 1},  // code 14 of owner's number 1
      {1, &check1, "", 0},
      {2, &ordinary, "E2/L3", 1},
      {2, &imperfection, "I3", 1},
      {60, &imperfections, "Imperf.", 1},
      {60, &action2, "Einw. 2", 1},
      {12, &lk5, "NW2/LG1/LK5", 1},
      {60, nullptr, "", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    char buffer[64] = "x";
    EXPECT_EQ(Short_Label_Result_Source(buffer, sizeof buffer, row.code, row.object), row.answer);
    EXPECT_STREQ(buffer, row.text);
  }
  EXPECT_EQ(Get_Result_Source_Group(108), 7);
  EXPECT_EQ(Get_Result_Source_Group(23), 21);
}

TEST_F(ResultLabelsTest, LongLabelsBySourceCode) {
  Lastkollektiv outer = Named<Lastkollektiv>(4, "");
  outer.check = &check1;
  Lastkollektiv variant = Named<Lastkollektiv>(2, "Bau  ");
  variant.parent = &outer;
  const struct {
    int flags, code;
    const void* object;
    const char* text;
    int answer;
  } rows[] = {
      {0x11, 106, &variant, "Nachweis 1: Extremierung 4/2: Bau", 1},  // name trimmed
      {0x30, 2, &ordinary, "Einwirkung 2: Lastfall 3", 1},
      {0x10, 2, &imperfection, "Imperfektion 3: a", 1},
      {0x20, 5, nullptr, "Zusammenfassung aller Nachweise", 1},
      {0x00, 5, nullptr, "", 0},
      {0x10, 60, &imperfections, "Imperfektion", 1},
      {0x10, 99, &action2, "", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    char buffer[64] = "x";
    EXPECT_EQ(Label_Result_Source(buffer, sizeof buffer, row.flags, row.code, row.object),
              row.answer);
    EXPECT_STREQ(buffer, row.text);
  }
}

TEST_F(ResultLabelsTest, NullObjectsBuffersAndShortBuffers) {
  char buffer[8] = "x";
  EXPECT_EQ(Label_Extremierung(buffer, sizeof buffer, 7, nullptr), 0);
  EXPECT_STREQ(buffer, "?????");
  EXPECT_EQ(Short_Label_Lastfall(buffer, sizeof buffer, nullptr), 0);
  EXPECT_STREQ(buffer, "?????");
  EXPECT_EQ(Label_Einwirkung(nullptr, 8, 1, &action2), 0);
  EXPECT_EQ(Label_Nachweis(buffer, 0, 1, &check1), 0);
  EXPECT_STREQ(buffer, "?????");  // untouched
  EXPECT_EQ(Label_Nachweis(buffer, 1, 1, &check1), 1);
  EXPECT_STREQ(buffer, "");
  Label_Nachweis(buffer, sizeof buffer, 1, &check1);
  EXPECT_STREQ(buffer, "Nachwei");  // cut at len - 1
}

}  // namespace
