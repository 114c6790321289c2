// Export objects: section lines, the block-end and header objects byte for byte, the count
// word and the markers of objects with text and type data, damaged objects, cut data and
// the axes of cut points and point objects.
#include "hostlink/export_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "hostlink/library.h"
#include "platform/winlib/environment.h"
#include "support/file_bytes.h"
#include "support/reset_all.h"

namespace {

struct ObjectFree {
  void operator()(ZEPExportObject* o) const { Free_ZEPExport_Object(o); }
};
using Object = std::unique_ptr<ZEPExportObject, ObjectFree>;

template <typename Write>
std::string written(Write write) {
  TestFile out(std::tmpfile());
  EXPECT_EQ(write(out.get()), 1);
  return File_Bytes(out.get());
}

class ExportObject : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

TEST_F(ExportObject, SectionLinesAndUnknownIndexes) {
  const std::pair<int, const char*> cases[] = {
      {0, "\n#QEX_??????\n"},  {5, "\n#QEX_??????\n"},   {-1, "\n#QEX_??????\n"},
      {1, "\n#QEX_HEADER\n"},  {2, "\n#QEX_EINWNCHW\n"}, {3, "\n#QEX_OBJECTS\n"},
      {4, "\n#QEX_PARAM\n"}};
  for (const auto& [index, line] : cases)
    EXPECT_EQ(written([&](std::FILE* f) { return Write_ZEPExport_Section(f, index); }), line)
        << index;
  EXPECT_EQ(Write_ZEPExport_Section(nullptr, 1), 0);

  // Found behind the keyword line; without rewinding an earlier section is not found again.
  TestFile in = File_With("\n#QEX_HEADER\nx\n#QEX_OBJECTS\ny\n");
  ASSERT_EQ(Find_ZEPExport_Section(in.get(), 3, 0), 1);
  EXPECT_EQ(Rest_Of(in.get()), "y\n");
  EXPECT_EQ(Find_ZEPExport_Section(in.get(), 1, 0), 0);
  EXPECT_EQ(Find_ZEPExport_Section(in.get(), 1, 1), 1);
}

TEST_F(ExportObject, BlockEndIsOneObjectWhoseIdFollowsTheBlock) {
  EXPECT_EQ(written([](std::FILE* f) { return Write_ZEPExport_End(f, 2); }),
            "\n0x1 2 \xAE" "End_Of_ZEPExportBlock\xAF -1 0\n0\n0 0 0\n");
  const std::string three = written([](std::FILE* f) {
    return Write_ZEPExport_End(f, 1) && Write_ZEPExport_End(f, 2) && Write_ZEPExport_End(f, 3);
  });
  std::string want;
  for (int block = 1; block <= 3; ++block)
    want += "\n0x1 " + std::to_string(block) + " \xAE" "End_Of_ZEPExportBlock\xAF -1 0\n0\n0 0 0\n";
  EXPECT_TRUE(Bytes_Equal(three, want));
  EXPECT_EQ(Write_ZEPExport_End(nullptr, 1), 0);
}

TEST_F(ExportObject, DefaultHeaderCarriesThePlatformIdentity) {
  // Before a component is named the platform gives no directory, base name or suffix.
  const std::string head = "\n0x2 1 \xAEZEPExportObject_Header\xAF 0 0\n0\n3 0 6\n";
  const std::string tail = "\xAEtarno_ec\xAF\n\xAEtarno_ec\xAF\n\xAE" "1.0\xAF\n";
  EXPECT_TRUE(Bytes_Equal(written([](std::FILE* f) { return Write_ZEPExport_Header(f, nullptr); }),
                          head + " 1 81 0\n\xAE\xAF\n\xAE\xAF\n\xAE\xAF\n" + tail));
  CurOb_Set_Component("/proj/walls/WAND");
  EXPECT_TRUE(Bytes_Equal(written([](std::FILE* f) { return Write_ZEPExport_Header(f, nullptr); }),
                          head + " 1 81 1\n\xAE" + CurOb_Filername() + "\xAF\n\xAEWAND\xAF\n\xAE\xAF\n" +
                              tail));
}

TEST_F(ExportObject, HeaderIsResizedOnReadingAndOtherTypesAreRefused) {
  TestFile in = File_With("\n0x2 1 \xAEH\xAF 0 0\n0\n2 0 4\n 1 81\n\xAE" "a\xAF\n\xAE" "b\xAF\n"
                          "\xAE" "c\xAF\n\xAE" "d\xAF\n");
  Object header(Read_ZEPExport_Header(in.get()));
  ASSERT_NE(header, nullptr);
  ASSERT_EQ(header->values.int_count, 3);
  EXPECT_EQ(header->values.ints[1], 81);
  EXPECT_EQ(header->values.ints[2], 0);
  ASSERT_EQ(header->values.text_count, 6);
  EXPECT_STREQ(header->values.texts[3], "d");
  EXPECT_EQ(header->values.texts[4], nullptr);
  EXPECT_EQ(header->values.texts[5], nullptr);

  TestFile other = File_With("\n0x3 1 \xAEH\xAF 0 0\n0\n0 0 0\n");
  EXPECT_EQ(Read_ZEPExport_Header(other.get()), nullptr);
}

TEST_F(ExportObject, CountWordAnnouncesTextAndType) {
  Object plain(Create_ZEPExport_Object(4, 7, 8, "Knoten 7", 0, nullptr));
  EXPECT_EQ(written([&](std::FILE* f) { return Write_ZEPExport_Object(f, plain.get()); }),
            "\n0x4 7 \xAEKnoten 7\xAF 8 0\n0\n0 0 0\n");

  // Standard type without cut values, and a text: 0x10000001.
  Object cut(Create_ZEPExport_Object(3, 1, 2, "Punkt 1", kExportStandardSelector, nullptr));
  ASSERT_EQ(Set_ZEPExport_Object_Text(cut.get(), "Zeile 1\nZeile 2"), 1);
  EXPECT_EQ(written([&](std::FILE* f) { return Write_ZEPExport_Object(f, cut.get()); }),
            "\n0x3 1 \xAEPunkt 1\xAF 2 0\n268435457\n0 0 0\nTXB15\n\xAEZeile 1\x01Zeile 2\xAF\n"
            "#QEX_OBJECT_EOC\n0\n\n#QEX_OBJECT_EOD\n");
  ASSERT_EQ(Set_ZEPExport_Object_Text(cut.get(), ""), 1);
  EXPECT_EQ(Get_ZEPExport_Object_Text(cut.get()), nullptr);
}

TEST_F(ExportObject, ReaderPassesOverTypeDataItDoesNotKnow) {
  TestFile in = File_With(
      "\n0x3 5 \xAEP\xAF 6 0\n268435458\n1 0 0\n 9\nTXB2\n\xAEok\xAF\n#QEX_OBJECT_EOC\n"
      "fremde Daten\n\n#QEX_OBJECT_EOD\n\n0x4 1 \xAEN\xAF 1 0\n0\n0 0 0\n");
  Object first(Read_ZEPExport_Object(in.get()));
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->text, "ok");
  EXPECT_EQ(first->type, nullptr);
  EXPECT_EQ(first->data, nullptr);
  EXPECT_EQ(first->values.ints[0], 9);
  Object next(Read_ZEPExport_Object(in.get()));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->head.type, 4);
}

TEST_F(ExportObject, RoundTripKeepsNamesTextAndCutData) {
  const std::string long_name(250, 'n');
  Object cut(Create_ZEPExport_Object(3, 1, 2, "Punkt 1: Stab 4 bei s = 2.50 m",
                                     kExportStandardSelector, nullptr));
  Object named(Create_ZEPExport_Object(4, 2, 3, long_name.c_str(), 0, nullptr));
  ZEPParam_Resize(&cut->values, 3, 16, 0);
  cut->values.ints[2] = 17;
  cut->values.doubles[0] = 2.5;
  const ZEPExportSchnitt data = {{1, 2, 3, 4, 5}, {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5}, "Schnitt A"};
  ASSERT_EQ(Set_ZEPExport_Schnitt(cut.get(), &data), 1);
  Set_ZEPExport_Object_Text(cut.get(), "Bemerkung");

  TestFile file(std::tmpfile());
  ASSERT_EQ(Write_ZEPExport_Object(file.get(), cut.get()), 1);
  ASSERT_EQ(Write_ZEPExport_Object(file.get(), named.get()), 1);
  std::rewind(file.get());
  Object back(Read_ZEPExport_Object(file.get()));
  Object back_named(Read_ZEPExport_Object(file.get()));
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back_named, nullptr);
  EXPECT_STREQ(back->head.name, "Punkt 1: Stab 4 bei s = 2.50 m");
  EXPECT_STREQ(back->text, "Bemerkung");
  EXPECT_EQ(back->type, &ZEPExport_Standard_Type);
  EXPECT_EQ(Get_ZEPExport_Point_Code(back.get()), 17);
  EXPECT_EQ(Get_ZEPExport_Double(back.get(), 3, 0), 2.5);
  EXPECT_EQ(Get_ZEPExport_Double(back.get(), 4, 0), 0.0) << "another type word gives 0";
  ZEPExportSchnitt got;
  ASSERT_EQ(Get_ZEPExport_Schnitt(back.get(), &got), 1);
  EXPECT_EQ(got.ints[4], 5);
  EXPECT_EQ(got.doubles[7], 7.5);
  EXPECT_STREQ(got.text, "Schnitt A");
  EXPECT_EQ(std::string(back_named->head.name), long_name.substr(0, 199));

  // Clearing the cut data leaves the flags without 0x1 and a cleared record for callers.
  ASSERT_EQ(Set_ZEPExport_Schnitt(back.get(), nullptr), 1);
  ASSERT_EQ(Get_ZEPExport_Schnitt(back.get(), &got), 1);
  EXPECT_EQ(got.ints[0], 0);
  EXPECT_EQ(got.text, nullptr);
  EXPECT_EQ(Set_ZEPExport_Schnitt(back_named.get(), &data), 0) << "a point object has no cut";
  EXPECT_EQ(Get_ZEPExport_Schnitt(back_named.get(), &got), 0) << "no type data";
}

TEST_F(ExportObject, MissingMarkerLeavesTheFileAtItsEnd) {
  TestFile in = File_With("\n0x3 1 \xAEP\xAF 1 0\n1\n0 0 0\n1\n2 0 0\n 4 5\n");
  Object object(Read_ZEPExport_Object(in.get()));
  ASSERT_NE(object, nullptr);
  ASSERT_NE(object->data, nullptr);
  EXPECT_EQ(static_cast<ZEPExportStdData*>(object->data)->values.ints[1], 5);
  EXPECT_EQ(std::fgetc(in.get()), EOF);
}

TEST_F(ExportObject, DamagedObjectsAreRefused) {
  const char* cases[] = {
      "\n#QEX_PARAM\n",                                    // no head
      "\n0x3 1 \xAEP\xAF 1 0\nx\n",                         // no count word
      "\n0x3 1 \xAEP\xAF 1 0\n0\n-1 0 0\n",                 // negative value count
      "\n0x3 1 \xAEP\xAF 1 0\n0\n0 500000 0\n 1.0\n",       // more values than the file holds
      "\n0x3 1 \xAEP\xAF 1 0\n268435456\n0 0 0\nkein Text\n",  // announced text missing
  };
  for (const char* bytes : cases) {
    TestFile in = File_With(bytes);
    EXPECT_EQ(Read_ZEPExport_Object(in.get()), nullptr) << bytes;
  }
}

// The axes of a cut point: origin doubles 1 to 3, matrix doubles 4 to 12, angle double 13.
Object cut_with_axes(double angle) {
  Object cut(Create_ZEPExport_Object(3, 1, 1, "S", kExportStandardSelector, nullptr));
  ZEPParam_Resize(&cut->values, 3, 16, 0);
  const double values[] = {0.0, 1.0, 2.0, 3.0,
                           // a rotation about z by 30 degrees, row by row
                           std::sqrt(3.0) / 2, 0.5, 0.0, -0.5, std::sqrt(3.0) / 2, 0.0, 0.0, 0.0, 1.0,
                           angle};
  for (int i = 0; i < 14; ++i) cut->values.doubles[i] = values[i];
  return cut;
}

TEST_F(ExportObject, AxesOfCutPointsTurnAboutTheFirstAxis) {
  double axes[12];
  Object tiny = cut_with_axes(1e-11);
  ASSERT_EQ(Get_ZEPExport_Axes(tiny.get(), axes, 1, 0), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(axes[i], 1.0 + i);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(axes[3 + i], tiny->values.doubles[4 + i]) << i;

  // A quarter turn: each row (m1, m2, m3) becomes (m1, -m3, m2).
  Object quarter = cut_with_axes(std::numbers::pi / 2);
  ASSERT_EQ(Get_ZEPExport_Axes(quarter.get(), axes, 1, 0), 1);
  const double* m = quarter->values.doubles + 4;
  for (int row = 0; row < 3; ++row) {
    EXPECT_NEAR(axes[3 + 3 * row], m[3 * row], 1e-12);
    EXPECT_NEAR(axes[4 + 3 * row], -m[3 * row + 2], 1e-12);
    EXPECT_NEAR(axes[5 + 3 * row], m[3 * row + 1], 1e-12);
  }
  // Still orthonormal: M * M^T = I.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double sum = 0.0;
      for (int k = 0; k < 3; ++k) sum += axes[3 + 3 * i + k] * axes[3 + 3 * j + k];
      EXPECT_NEAR(sum, i == j ? 1.0 : 0.0, 1e-12) << i << j;
    }
  double transposed[12];
  ASSERT_EQ(Get_ZEPExport_Axes(quarter.get(), transposed, 1, 1), 1);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(transposed[3 + 3 * i + j], axes[3 + 3 * j + i]);

  // Mode 2 builds the matrix from the angle alone.
  ASSERT_EQ(Get_ZEPExport_Axes(quarter.get(), axes, 2, 0), 1);
  const double mode2[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(axes[3 + i], mode2[i], 1e-12) << i;
}

TEST_F(ExportObject, AxesOfPointObjectsAndOtherKinds) {
  Object point(Create_ZEPExport_Object(4, 1, 1, "K", 0, nullptr));
  ZEPParam_Resize(&point->values, 3, 12, 0);
  for (int i = 0; i < 12; ++i) point->values.doubles[i] = i + 1;
  double axes[12];
  ASSERT_EQ(Get_ZEPExport_Axes(point.get(), axes, 1, 0), 1);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(axes[i], i + 1.0);

  Object other(Create_ZEPExport_Object(7, 1, 1, "X", 0, nullptr));
  ASSERT_EQ(Get_ZEPExport_Axes(other.get(), axes, 1, 0), 1);
  const double identity[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(axes[i], identity[i]);
  EXPECT_EQ(Get_ZEPExport_Axes(other.get(), nullptr, 1, 0), 0);
}

}  // namespace
