// Result layers: header checks of result files, the multi-set scan, caching in the
// temporary buffer, the names and result-set paths of layers, the current layer of lists
// and definition files.
#include "feview/result_layers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "classlib/tool_error.h"
#include "feview/feview_fixture.h"
#include "feview/view_world.h"
#include "support/files.h"

namespace {

class ResultLayersTest : public FEViewTest {
 protected:
  // The prefix of the temporary directory, with the program's backslash.
  std::string prefix() const { return temp_.path() + "\\"; }

  TempDir temp_{"result-layers"};
};

// A world that takes its values from a result set: two rows of two values, text row
// format without header numbers. Counts its text reads.
class ResultWorld : public FEViewWorld {
 public:
  void readValuesText(std::istream& is, const LayerRef& layer) override {
    ++textReads;
    lastLayerType = layer.layerTypeNumber;
    getValues(0, is, 2, 2, 0, 0, 0);
  }
  void storeValuesBinary(std::streambuf* sb) const override { storeValueTablesBinary(sb); }
  void readValuesBinary(std::streambuf* sb, const LayerRef&) override {
    readValueTableBinary(0, sb, 2, 2, 0, 0);
  }
  float at(int row, int column) const {
    std::int32_t status = 0;
    return value(0, row, column, &status);
  }
  int textReads = 0;
  int lastLayerType = -2;
};

// Result files are written in code page 850: 0xAE and 0xAF enclose the strings.
std::string set_header(const char* keyword, const char* version, int number, const char* name) {
  return std::string(keyword) + " " + version + " " + std::to_string(number) + " \xAE" + name +
         "\xAF";
}

TEST_F(ResultLayersTest, HeaderKeywordAndVersionRangeDecideWhetherALayerIsMade) {
  struct Case {
    const char* file;
    const char* keyword;
    const char* version;
    bool accepted;
  };
  const Case cases[] = {
      {"MIN.ERG", "ERG", "100", true},  {"MAX.ERG", "ERG", "102", true},
      {"LOW.ERG", "ERG", "99", false},  {"HIGH.ERG", "ERG", "103", false},
      {"KEY.ERG", "ERX", "101", false},
  };
  FEViewLayerList list(1, "Statik", "LK", prefix().c_str(), "ERG", 102, 100, nullptr, nullptr);
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    temp_.write(c.file, set_header(c.keyword, c.version, 1, "Satz") + "\n1 2 3 4\n");
    ::testing::internal::CaptureStderr();
    FEViewLayerType* type = list.addLayerType(++number, "Lastfall", c.file, false);
    const std::string reported = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->childCount(), c.accepted ? 1 : 0);
    // A refused header raises the version error once, with the list's highest version,
    // and the program goes on.
    EXPECT_EQ(reported, c.accepted ? ""
                                   : "PVWERR: Unzulaessige Version der Eingabedateien "
                                     "(Lastfall 1.02).\n");
  }
  FEViewLayer* layer = list.firstLoadedLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->version, 100u);
  EXPECT_EQ(layer->label(), std::string("Satz"));
  EXPECT_EQ(list.loadedLayerCount(), 2);

  // A layer opened with an expected keyword and no list shows 0.00.
  ::testing::internal::CaptureStderr();
  FEViewLayer alone((temp_.path() + "/KEY.ERG").c_str(), "ERG", ResultStreamPos{0, 0}, nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "PVWERR: Unzulaessige Version der Eingabedateien (????? 0.00).\n");
  EXPECT_FALSE(alone.isValid());
}

TEST_F(ResultLayersTest, MultiSetScanTakesSetsAtLineStartsUpToTheFirstEmptyLine) {
  const std::string lines[] = {
      set_header("ERG", "101", 3, "Drei") + "\n30 31 32 33\n",
      "  " + set_header("ERG", "101", 9, "Neun") + " (in a line)\n",
      // A line longer than 99 characters goes on; its rest is no line start.
      std::string(100, 'x') + set_header("ERG", "101", 8, "Acht") + "\n",
      set_header("ERG", "101", 1, "Eins") + "\n10 11 12 13\n",
      set_header("ERG", "101", 2, "Zwei") + "\n20 21 22 23\n",
      "\n" + set_header("ERG", "101", 4, "Vier") + "\n40 41 42 43\n",
  };
  std::string file;
  for (const std::string& line : lines) file += line;
  temp_.write("MULTI.ERG", file);
  FEViewLayerList list(1, "Statik", "", prefix().c_str(), "ERG", 101, 101, nullptr, nullptr);
  FEViewLayerType* type = list.addLayerType(7, "Lastfall", "M*.ERG", true);
  ASSERT_NE(type, nullptr);
  ASSERT_EQ(type->childCount(), 3);
  const char* names[] = {"Eins", "Zwei", "Drei"};  // sorted by number
  ResultWorld world;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    FEViewLayer* layer = static_cast<FEViewLayer*>(type->childAt(i)->castTo(&FEViewLayer::desc));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->number(), i + 1);
    EXPECT_EQ(layer->label(), std::string(names[i]));
    EXPECT_EQ(layer->owner(), type);
    // The data begin right after the set's name: the set's own values.
    ASSERT_TRUE(layer->loadValues(&world));
    EXPECT_EQ(world.at(0, 0), 10.0f * (i + 1));
    EXPECT_EQ(world.at(1, 1), 10.0f * (i + 1) + 3);
    EXPECT_EQ(world.lastLayerType, 7);
  }
}

TEST_F(ResultLayersTest, ValuesComeFromTheFileOrOnceCachedFromTheBuffer) {
  const std::string path = temp_.write("LF.ERG", set_header("ERG", "1", 1, "LF") + "\n1.5 2.5 3.5 4.5\n");
  FEViewLayerList list(1, "Statik", "", prefix().c_str(), "ERG", 1, 1, nullptr, nullptr);
  FEViewLayerType* type = list.addLayerType(1, "Lastfall", "LF.ERG", false);
  ASSERT_EQ(type->childCount(), 1);
  FEViewLayer* layer = list.firstLoadedLayer();
  ResultWorld world;

  // Without a buffer every load reads the file.
  EXPECT_FALSE(layer->saveToTemp(&world));
  ASSERT_TRUE(layer->loadValues(&world));
  ASSERT_TRUE(layer->loadValues(&world));
  EXPECT_EQ(world.textReads, 2);
  EXPECT_EQ(world.at(0, 1), 2.5f);
  EXPECT_EQ(world.at(1, 1), 4.5f);

  // A stream of the caller's: at the set number after the header, or at the data.
  std::ifstream header, data;
  ASSERT_TRUE(layer->openResultStream(header, 1));
  int number = 0;
  header >> number;
  EXPECT_EQ(number, 1);
  ASSERT_TRUE(layer->openResultStream(data, 0));
  float first = 0;
  data >> first;
  EXPECT_EQ(first, 1.5f);

  // With a buffer: read once, cached, then read from the buffer even when the file changed.
  std::stringbuf buffer;
  list.attachTempBuffer(&buffer);
  ASSERT_TRUE(layer->loadValues(&world));
  EXPECT_EQ(world.textReads, 3);
  ASSERT_TRUE(layer->saveToTemp(&world));
  EXPECT_FALSE(layer->saveToTemp(&world));  // one copy only
  temp_.write("LF.ERG", set_header("ERG", "1", 1, "LF") + "\n9 9 9 9\n");
  world.resetValueTables();
  ASSERT_TRUE(layer->loadValues(&world));
  EXPECT_EQ(world.textReads, 3);
  EXPECT_EQ(world.at(0, 0), 1.5f);
  EXPECT_EQ(world.at(1, 1), 4.5f);

  // A new buffer forgets the copy.
  std::stringbuf other;
  list.attachTempBuffer(&other);
  EXPECT_FALSE(layer->tempPosition.valid());
  ASSERT_TRUE(layer->loadValues(&world));
  EXPECT_EQ(world.at(0, 0), 9.0f);

  // A missing file warns and answers false; the program goes on.
  std::filesystem::remove(path);
  list.attachTempBuffer(nullptr);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(layer->loadValues(&world));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "PVWERR: Fehler bei der Dateieroeffnung (Lastfall 1).\n");

  // Data that cannot be read raise the read error.
  temp_.write("LF.ERG", set_header("ERG", "1", 1, "LF") + "\n1 x\n");
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(layer->loadFromFile(&world));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "PVWERR: Fehler beim Lesen der Eingabedatei (Lastfall 1).\n");
  ::testing::internal::GetCapturedStdout();
}

TEST_F(ResultLayersTest, NamesAndResultSetPaths) {
  FEViewLayerList list(1, "Statik", "LK", "", "ERG", 1, 1, nullptr, nullptr);
  FEViewLayerType* type = new FEViewLayerType(&list, 5, "Lastfall");
  ASSERT_TRUE(list.addChild(type));
  FEViewLayerList* phase = list.addSubList(2, "Bauphase", "BP1", nullptr, nullptr);
  FEViewLayerType* inner = new FEViewLayerType(phase, 6, "Lastfall");
  ASSERT_TRUE(phase->addChild(inner));
  auto layer_in = [](FEViewLayerType* owner, int number) {
    FEViewLayer* layer = new FEViewLayer();
    layer->FEViewObjectDesc::number = number;
    layer->setOwner(owner);
    EXPECT_TRUE(owner->addChild(layer));
    return layer;
  };
  FEViewLayer* second = layer_in(type, 2);
  FEViewLayer* zero = layer_in(type, 0);
  FEViewLayer* deep = layer_in(inner, 3);
  FEViewLayer loose;
  loose.FEViewObjectDesc::number = 4;
  FEViewLayer inList;  // owned by the list itself, not by a type
  inList.FEViewObjectDesc::number = 4;
  inList.setOwner(&list);

  EXPECT_STREQ(second->displayName(), "Lastfall 2");
  EXPECT_STREQ(zero->displayName(), "Lastfall");
  EXPECT_STREQ(loose.displayName(), "?????");

  struct Case {
    const FEViewLayer* layer;
    int flags;
    const char* text;
  };
  const Case cases[] = {
      {second, 1, "Statik [LK]: Lastfall 2"},
      {second, 0, "Statik: Lastfall 2"},
      {zero, 1, "Statik [LK]"},
      {zero, 0, "Statik"},
      {deep, 1, "Statik [LK]: Bauphase [BP1]: Lastfall 3"},
      {&loose, 1, "Ergebnissatz 4"},
      {&inList, 0, "Statik: Ergebnissatz 4"},
  };
  char buffer[80];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(formatResultSetText(c.layer, buffer, sizeof buffer, c.flags),
              static_cast<int>(std::strlen(c.text)));
    EXPECT_STREQ(buffer, c.text);
  }
  EXPECT_EQ(formatListPathText(phase, buffer, sizeof buffer, 1), 27);
  EXPECT_STREQ(buffer, "Statik [LK]: Bauphase [BP1]");

  // Cut to the buffer, never past it; nothing for no object or no room.
  char small[8] = "xxxxxxx";
  EXPECT_EQ(formatResultSetText(second, small, sizeof small, 1), 7);
  EXPECT_STREQ(small, "Statik ");
  EXPECT_EQ(formatResultSetText(nullptr, buffer, sizeof buffer, 1), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(formatResultSetText(second, buffer, 0, 1), 0);

  // The current result layer of the tables: none by default.
  EXPECT_EQ(currentResultSetText(buffer, sizeof buffer), 0);
  Current_Result_Layer = second;
  EXPECT_EQ(currentResultSetText(buffer, sizeof buffer), 23);
  Current_Result_Layer = nullptr;
}

TEST_F(ResultLayersTest, FirstLoadedLayerSkipsUnnumberedAndInvalidLayers) {
  temp_.write("A.ERG", set_header("ERG", "1", -1, "A") + "\n0 0 0 0\n");
  temp_.write("B.ERG", set_header("ERG", "1", -1, "B") + "\n0 0 0 0\n");
  FEViewLayerList list(1, "Statik", "", prefix().c_str(), "ERG", 1, 1, nullptr, nullptr);
  FEViewLayerType* type = list.addLayerType(1, "Lastfall", "?.ERG", false);
  ASSERT_EQ(type->childCount(), 2);
  EXPECT_EQ(type->firstLoadedLayer(), nullptr);
  EXPECT_EQ(type->loadedLayerCount(), 0);
  EXPECT_EQ(list.firstLoadedLayer(), nullptr);

  // A layer without a file is not loaded, whatever its number.
  FEViewLayer* empty = new FEViewLayer();
  empty->FEViewObjectDesc::number = 3;
  type->addChild(empty);
  EXPECT_EQ(type->firstLoadedLayer(), nullptr);
}

// The switch calls of a list, recorded.
std::vector<std::pair<FEViewLayer*, FEViewLayer*>> switches;
FEViewLayer* substitute = nullptr;
FEViewLayer* record_switch(FEViewLayer* previous, FEViewLayer* next) {
  switches.emplace_back(previous, next);
  return substitute ? substitute : next;
}

TEST_F(ResultLayersTest, CurrentLayerWalksUpTheListsAndAsksTheSwitch) {
  switches.clear();
  substitute = nullptr;
  {
    FEViewLayerList list(1, "Statik", "LK", "", "ERG", 1, 1, nullptr, record_switch);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].first, nullptr);
    EXPECT_EQ(switches[0].second, nullptr);
    FEViewLayerType* other = new FEViewLayerType(&list, 1, "Andere");
    list.addChild(other);
    FEViewLayerList* sub = list.addSubList(2, "Bauphase", "BP", nullptr, nullptr);
    ASSERT_EQ(switches.size(), 2u);  // the sub-list's switch is the list's
    FEViewLayerType* type = new FEViewLayerType(sub, 3, "Lastfall");
    sub->addChild(type);
    FEViewLayer* layers[2];
    for (FEViewLayer*& layer : layers) {
      layer = new FEViewLayer();
      layer->setOwner(type);
      type->addChild(layer);
    }

    EXPECT_EQ(list.setCurrentLayer(layers[1]), nullptr);
    EXPECT_EQ(list.currentLayer, layers[1]);
    EXPECT_EQ(sub->currentLayer, layers[1]);
    EXPECT_EQ(type->currentIndex, 1);
    EXPECT_EQ(sub->currentIndex, 0);
    EXPECT_EQ(list.currentIndex, 1);
    EXPECT_EQ(switches.back().first, nullptr);
    EXPECT_EQ(switches.back().second, layers[1]);
    const std::size_t calls = switches.size();
    EXPECT_EQ(list.setCurrentLayer(layers[1]), layers[1]);  // unchanged: no call
    EXPECT_EQ(switches.size(), calls);
    // From one current layer to the next: the indices are the new layer's.
    EXPECT_EQ(list.setCurrentLayer(layers[0]), layers[1]);
    EXPECT_EQ(type->currentIndex, 0);
    EXPECT_EQ(sub->currentLayer, layers[0]);
    EXPECT_EQ(list.setCurrentLayer(layers[1]), layers[0]);
    EXPECT_EQ(type->currentIndex, 1);

    // The switch's answer becomes the current layer.
    substitute = layers[0];
    EXPECT_EQ(list.setCurrentLayer(nullptr), layers[1]);
    EXPECT_EQ(list.currentLayer, layers[0]);
    substitute = nullptr;
    switches.clear();
  }
  // Going: the list and its sub-list each with their current layer.
  ASSERT_EQ(switches.size(), 2u);
  EXPECT_EQ(switches[0].second, nullptr);
  EXPECT_NE(switches[0].first, nullptr);
}

TEST_F(ResultLayersTest, DefinitionFilesBuildListsTypesAndLayers) {
  temp_.write("ONE.ERG", set_header("ERG", "5", 1, "Eins") + "\n1 2 3 4\n");
  temp_.write("MANY.ERG", set_header("ERG", "5", 1, "Eins") + "\n1 2 3 4\n" +
                              set_header("ERG", "5", 2, "Zwei") + "\n5 6 7 8\n");
  // A sub-list with one type of two files, then a type of the list itself.
  temp_.write("LISTE.DEF",
              "LISTE 1\n"
              "0 2 \xAE" "Bauphase\xAF \xAE" "BP1\xAF\n"
              "  1 3 \xAE" "Lastfall\xAF\n"
              "    0 \xAE" "ONE.ERG\xAF\n"
              "    1 \xAE" "MANY.ERG\xAF\n"
              "    0 \xAE" "MISSING.ERG\xAF\n"
              "    -1 \xAE\xAF\n"
              "  -1 0 \xAE\xAF\n"
              "1 4 \xAE" "Einzeln\xAF\n"
              "  0 \xAE" "ONE.ERG\xAF\n"
              "  -1 \xAE\xAF\n"
              "-1 0 \xAE\xAF\n");
  FEViewLayerList list(1, "Statik", "", prefix().c_str(), "ERG", 9, 1, nullptr, nullptr);
  EXPECT_FALSE(list.loadDefinitions(nullptr));
  EXPECT_TRUE(list.loadDefinitions("*.DEF"));
  ASSERT_EQ(list.childCount(), 2);
  FEViewLayerList* sub =
      static_cast<FEViewLayerList*>(list.childAt(0)->castTo(&FEViewLayerList::desc));
  ASSERT_NE(sub, nullptr);
  EXPECT_STREQ(sub->typeName(), "Bauphase");
  EXPECT_EQ(sub->keyword, "ERG");
  ASSERT_EQ(sub->childCount(), 1);
  EXPECT_EQ(static_cast<FEViewLayerPart*>(sub)->loadedLayerCount(), 3);
  EXPECT_EQ(list.loadedLayerCount(), 4);

  // Without a prefix nothing is read; a pattern that makes the path too long is refused.
  FEViewLayerList bare(1, "Statik", "", "", "ERG", 9, 1, nullptr, nullptr);
  EXPECT_FALSE(bare.loadDefinitions("*.DEF"));
  EXPECT_EQ(list.addLayerType(9, "Lang", std::string(200, 'A').c_str(), false), nullptr);
  EXPECT_EQ(bare.addLayerType(9, "Ohne", "ONE.ERG", false), nullptr);
}

TEST_F(ResultLayersTest, ListDefinitionTextRoundTrips) {
  temp_.write("ONE.ERG", set_header("ERG", "5", 1, "Eins") + "\n1 2 3 4\n");
  const FEViewLayerList list(4, "Statik", "LK", prefix().c_str(), "ERG", 9, 2, nullptr, nullptr);
  std::ostringstream os;
  list.storeText(os);
  // The stored line has no entries; add one as a definition would.
  std::string text = os.str();
  ASSERT_EQ(text.substr(text.size() - 6), "9 2 0\n");
  text.replace(text.size() - 2, 2, "1\n7 \xAE" "Lastfall\xAF \xAE" "ONE.ERG\xAF\n");
  std::istringstream is(text);
  FEViewLayerList read(is);
  EXPECT_EQ(read.number(), 4);
  EXPECT_STREQ(read.label(), "LK");
  EXPECT_EQ(read.prefix, prefix());
  EXPECT_EQ(read.keyword, "ERG");
  EXPECT_EQ(read.maxVersion, 9);
  EXPECT_EQ(read.minVersion, 2);
  EXPECT_STREQ(read.typeName(), "");
  ASSERT_EQ(read.childCount(), 1);
  EXPECT_EQ(read.childAt(0)->number(), 7);
  EXPECT_EQ(read.loadedLayerCount(), 1);
}

}  // namespace
