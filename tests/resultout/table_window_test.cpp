// Table and information windows, headless: the table window's menu and its end, the table
// file that is always closed and removed, printing a shown table and information, the
// properties action, the table properties' window table, the information entry points and
// the information kept in the key file "PVLB".
#include "resultout/table_window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "feview/library.h"
#include "feview/result_layers.h"
#include "feview/view_part.h"
#include "geometry/point.h"
#include "platform/grft/table_sheet.h"
#include "platform/grft/tree_view.h"
#include "platform/winlib/keyfile.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"
#include "resultout/print_hooks.h"
#include "resultout/table_output.h"
#include "resultout/table_props.h"
#include "resultout/view_list.h"
#include "resultout/view_tree.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

std::int32_t kKeys[] = {11, 12};

// A node with the values x and y for the keys 11 and 12.
class ValueNode : public Point3D {
 public:
  ValueNode(int n, float x, float y) : Point3D(x, y, 0), num(n) {}
  int number() const override { return num; }
  float nodeScalarValue(std::int32_t* status, std::int32_t key, std::int32_t) const override {
    *status = key == 11 || key == 12 ? kValueOk : kValueNoData;
    return key == 11 ? position().x : position().y;
  }
  int num;
};

// An object whose information is a small table, written `tables` times.
class InfoObject : public Point3D {
 public:
  int showInfo(int mode, const void* argument) override {
    if (mode != 1) return Point3D::showInfo(mode, argument);
    const auto* sink = static_cast<const InfoSink*>(argument);
    if (tables <= 0 || !sink || !sink->file) return 0;
    --tables;
    return std::fputs("\n#SHOWTABLE\n 1 0 0\n Information\n 0 0 -1 -1 0\n Zeile\n#END_OF_TEXT\n",
                      sink->file) >= 0;
  }
  int tables = 1;
};

int print_errors = 0;
void on_print_error() { ++print_errors; }

bool drawn(const std::string& text) {
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
    if (t.text == text) return true;
  return false;
}

class TableWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    Reset_All_State();
    FEView_Register_Classes();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Set_Component_Path(dir_.file("W1").c_str());
    Register_Result_Print_Hooks({nullptr, nullptr, on_print_error, nullptr});
    print_errors = 0;
    for (int k = 0; k < 20; ++k) part_.addChild(new ValueNode(k + 1, k * 0.5f, -k * 0.25f));
    range_ = Box2D{-100, -100, 100, 100, 0};
  }
  void TearDown() override {
    Reset_All_State();
    Winlib_Reset();
  }
  static void queue(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) ASSERT_TRUE(Winlib_Queue(line)) << line;
  }
  int show_nodes(OLITable** handle) {
    return writeNodeTableToWindow(Test_Format("T_NODE0"), {kKeys, 2}, &part_, range_,
                                  node_of, "Knoten",
                                  0, handle);
  }
  static Point* node_of(Geometric* object) { return dynamic_cast<ValueNode*>(object); }

  TempDir dir_;
  FEViewPart part_{1, "Wand"};
  Box2D range_;
};

TEST_F(TableWindows, EndOfTheTableMenuEndsTheWindowAtItsNextPoll) {
  // The menu button, then "Ende Tabelle"; the OK after it is left for whoever comes next.
  queue({"button 32100", "button 3", "button 1"});
  EXPECT_EQ(show_nodes(Current_Table_Handle()), 1);
  EXPECT_TRUE(Table_Window_Flags() & kWindowCloseRequested);
  EXPECT_EQ(Winlib_Queued_Events(), 1) << "the window ended without the OK";
  for (const char* entry : {"Eigenschaften", "Ausdruck", "Ende Tabelle"})
    EXPECT_TRUE(drawn(entry)) << entry;
  EXPECT_TRUE(drawn("  1   0.00   0.00   0.00   0.00"));  // the first blank is the mark-up's
  EXPECT_FALSE(Component_File_Exists("TAB.TMP"));
  EXPECT_EQ(TableProps_Current_Table(), nullptr) << "the handle is reset after the showing";
  EXPECT_EQ(PROP_SHEET_MENUE.show, nullptr) << "the menu went with its sheet";
}

TEST_F(TableWindows, TableFileIsClosedAndRemovedWhetherReadOrNot) {
  std::FILE* damaged = Open_Component_File("TAB.TMP", "w+");
  ASSERT_NE(damaged, nullptr);
  std::fputs("keine Tabelle\n", damaged);
  OLITable* handle = reinterpret_cast<OLITable*>(&handle);
  EXPECT_EQ(showTableFile(damaged, "Tabelle", 0, Table_Window_Hooks(), &handle), 0);
  EXPECT_FALSE(Component_File_Exists("TAB.TMP"));
  EXPECT_EQ(handle, reinterpret_cast<OLITable*>(&handle)) << "untouched without a table";
  EXPECT_EQ(showTableFile(nullptr, "Tabelle", 0, nullptr, nullptr), 0);

  // A missing format writes nothing; the file is still closed and removed.
  EXPECT_EQ(writeNodeTableToWindow(nullptr, {kKeys, 2}, &part_, range_, node_of, "x", 0,
                                   nullptr),
            0);
  EXPECT_FALSE(Component_File_Exists("TAB.TMP"));
}

TEST_F(TableWindows, EveryWindowProducerShowsItsTableAndRemovesTheFile) {
  // The grids over nodes without areas: head and foot lines, shown all the same.
  const GridLayout grid{range_, 10, 10, 0, 0};
  TableFormat* g1 = Test_Format("T_GRID1");
  TableFormat* g2 = Test_Format("T_GRID2");
  TableFormat* n0 = Test_Format("T_NODE0");
  const ValueKeyList ids{kKeys, 2};
  OLITable* handle = nullptr;
  struct Case {
    const char* what;
    std::function<int(FEViewPart*, OLITable**)> produce;
  };
  const Box2D& r = range_;
  const Case cases[] = {
      {"nodes", [&](FEViewPart* p, OLITable** h) {
         return writeNodeTableToWindow(n0, ids, p, r, node_of, "t", 0, h);
       }},
      {"nodes paired", [&](FEViewPart* p, OLITable** h) {
         return writeNodeTableToWindowPaired(n0, ids, p, r, node_of, "t", 0, h);
       }},
      {"grid", [&](FEViewPart* p, OLITable** h) {
         return writeGridTableToWindow(g1, ids, p, grid, Standard_Grid_Getter, Grid_Row_Box,
                                       "t", 0, h);
       }},
      {"grid paired", [&](FEViewPart* p, OLITable** h) {
         return writeGridTableToWindowPaired(g1, ids, p, grid, Standard_Grid_Getter,
                                             Grid_Row_Box, "t", 0, h);
       }},
      {"min/max", [&](FEViewPart* p, OLITable** h) {
         return writeMinMaxGridTableToWindow(g2, ids, p, grid, Standard_Grid_Range_Getter,
                                             Grid_Row_Box, "t", 0, h);
       }},
      {"min/max paired", [&](FEViewPart* p, OLITable** h) {
         return writeMinMaxGridTableToWindowPaired(g2, ids, p, grid,
                                                   Standard_Grid_Range_Getter, Grid_Row_Box,
                                                   "t", 0, h);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    queue({"button 1"});
    EXPECT_EQ(c.produce(&part_, &handle), 1);
    EXPECT_EQ(Winlib_Queued_Events(), 0) << "the table was shown";
    EXPECT_EQ(handle, nullptr);
    EXPECT_FALSE(Component_File_Exists("TAB.TMP"));
    EXPECT_EQ(c.produce(nullptr, &handle), 0) << "no part";
    EXPECT_FALSE(Component_File_Exists("TAB.TMP"));
  }
}

TEST_F(TableWindows, PrintOfTheShownTableGoesToThePrinterAndIsRemoved) {
  TableProps props("", 0, 0, 0);
  Set_Table_Window_Props(&props);
  queue({"button 32100", "button 2", "button 32100", "button 3"});
  EXPECT_EQ(show_nodes(Current_Table_Handle()), 1);
  EXPECT_EQ(print_errors, 0);
  EXPECT_FALSE(Component_File_Exists("_PVW.TMP"));
  EXPECT_FALSE(Read_File_Bytes(dir_.file("W1_PVW.pdf")).empty())
      << "the print list went to Quick_OLI_Print";

  // Without the window's properties "Ausdruck" does nothing.
  Set_Table_Window_Props(nullptr);
  std::remove(dir_.file("W1_PVW.pdf").c_str());
  queue({"button 32100", "button 2", "button 32100", "button 3"});
  EXPECT_EQ(show_nodes(Current_Table_Handle()), 1);
  EXPECT_TRUE(Read_File_Bytes(dir_.file("W1_PVW.pdf")).empty());
  EXPECT_EQ(print_errors, 0);
}

TEST_F(TableWindows, InformationPrintOfAnObjectWithoutTableIsAPrintFileError) {
  InfoObject object;
  object.tables = 1;  // the window's table, none for the print
  queue({"button 32100", "button 1", "button 32100", "button 2"});
  EXPECT_EQ(showObjectInfo(&object), 1);
  EXPECT_TRUE(drawn("Ende Informationen"));
  EXPECT_TRUE(drawn("Zeile"));
  EXPECT_EQ(print_errors, 1);
  EXPECT_FALSE(Component_File_Exists("_PVW.TMP"));
  EXPECT_TRUE(Read_File_Bytes(dir_.file("W1_PVW.pdf")).empty());
  EXPECT_EQ(Current_Info_Object(), nullptr) << "the previous one is back";

  object.tables = 2;
  queue({"button 32100", "button 1", "button 32100", "button 2"});
  EXPECT_EQ(showObjectInfo(&object), 1);
  EXPECT_EQ(print_errors, 1);
  EXPECT_FALSE(Read_File_Bytes(dir_.file("W1_PVW.pdf")).empty());
}

TEST_F(TableWindows, PropertiesActionFlagsAChangeOnlyAfterOk) {
  TableProps props("", 0, 0, 0);
  props.update(&part_);
  Set_Table_Window_Props(&props);
  editShownTableProps();  // the script is used up: the sheet ends as cancelled
  EXPECT_TRUE(drawn("Tabelleneigenschaften"));
  EXPECT_EQ(Table_Window_Flags(), 0);
  queue({"button 4"});  // OK of the properties sheet
  editShownTableProps();
  EXPECT_EQ(Table_Window_Flags(), kWindowCloseRequested | kWindowPropsChanged);
}

TEST_F(TableWindows, WindowTableShowsTheRowsTableAndRestoresTheCurrentTable) {
  ValueKeyList keys{kKeys, 2};
  struct AskedPart : FEViewPart {
    using FEViewPart::FEViewPart;
    const ValueKeyList* keys = nullptr;
    std::uintptr_t askOwner(std::int32_t request) const override {
      return request == 5 ? reinterpret_cast<std::uintptr_t>(keys) : 0;
    }
  } part(2, "Teil");
  part.keys = &keys;
  for (int k = 0; k < 3; ++k) part.addChild(new ValueNode(k + 1, k, k));
  Test_Format("T_NODE0");
  ViewSelectionList list;
  list.init("Ergebnisse", nullptr, 5, 0, 0);
  ResultTableEntry entry{0, 5, "T_NODE", 0, nullptr};
  ViewSelectionListRow* row =
      ViewSelectionListRow::init(&list, nullptr, "Werte", 1, 1, 0, &entry, -1);
  TableProps props("", 0, 0, 0);
  props.setValueCallbacks(node_of, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  props.update(&part);
  OLITable* before = reinterpret_cast<OLITable*>(&props);
  *Current_Table_Handle() = before;
  queue({"button 1"});
  EXPECT_EQ(props.windowTable(0, row), 1);
  EXPECT_TRUE(drawn("Werte")) << "titled with the row's text";
  EXPECT_TRUE(drawn("  3   2.00   2.00   2.00   2.00"));
  EXPECT_EQ(TableProps_Current_Table(), before);
  *Current_Table_Handle() = nullptr;
  TableProps parts("", 0, 3, 0);
  parts.update(&part);
  EXPECT_EQ(parts.windowTable(0, row), 0) << "parts tables have no window";
}

TEST_F(TableWindows, InformationEntryPoints) {
  // A group shows its information (a view part writes none: no window); any other object
  // of a tree item shows the item's path, a menu action the row's object.
  ViewTree tree;
  tree.init(nullptr, 0);
  ValueNode node(9, 1, 2);
  ViewTreeItem* top = tree.add(nullptr, "Wand", 0, 0, 1, &part_);
  ViewTreeItem* leaf = tree.add(top, "Knoten 9", 0, 0, 2, &node);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(showTreeItemInfo(top), 1);
  EXPECT_TRUE(Winlib_Boxes().empty());
  EXPECT_EQ(showTreeItemInfo(leaf), 1);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  const std::string shown = Winlib_Boxes()[0].lines.empty() ? "" : Winlib_Boxes()[0].lines[0];
  EXPECT_NE(shown.find("Knoten 9"), std::string::npos) << shown;
  EXPECT_LE(shown.size(), 60u);
  tree.destroy();

  InfoObject object;
  ViewSelectionList list;
  list.init("Objekte", nullptr, 5, 0, 0);
  ViewSelectionListRow::init(&list, nullptr, "Objekt", 1, 1, 0, &object, -1);
  list.selectIndex(0);
  MENUE_EXEC_DATA = &list;
  EXPECT_EQ(showMenuRowInfo(), 1);
  EXPECT_TRUE(drawn("Zeile"));
  MENUE_EXEC_DATA = nullptr;
  EXPECT_EQ(showMenuRowInfo(), 0);
  EXPECT_EQ(showBeamViewInfo(), 0) << "no current beam view";
}

TEST_F(TableWindows, StoredInformationFromTheKeyFile) {
  FEViewLayerType type(nullptr, 5, "Lastfall");
  FEViewLayer layer;
  layer.setOwner(&type);
  Current_Result_Layer = &layer;
  FEViewPart object(12, "Anker");
  char name[81] = "";
  object.typeNameText(name, sizeof name);
  const std::string title = std::string("Lastfall ") + name + ":";

  EXPECT_EQ(showStoredInfo(&object), 0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines,
            (std::vector<std::string>{"Fehler beim Lesen der Informationen:", title, "Anker"}));
  EXPECT_FALSE(Component_File_Exists("PVLB")) << "reading makes no store";

  const int store = ZEPKeyFileOpen(Component_Filename("PVLB"));
  ASSERT_GE(store, 0);
  ASSERT_EQ(ZEPKeyFileNew(store, 105, "        12"), 0);
  const std::string text = "Anker gespannt\nVorspannkraft 300 kN\n";
  ASSERT_EQ(ZEPKeyFileWrite(store, text.data(), static_cast<int>(text.size())),
            static_cast<int>(text.size()));
  ASSERT_EQ(ZEPKeyFileClose(store), 0);
  EXPECT_EQ(showStoredInfo(&object), 1);
  EXPECT_TRUE(drawn("Vorspannkraft 300 kN"));
  EXPECT_TRUE(drawn(title));
  EXPECT_FALSE(Component_File_Exists("PVLB.TMP"));
  EXPECT_EQ(Winlib_Boxes().size(), 1u);
  Current_Result_Layer = nullptr;
}

}  // namespace
