// Output selections as the writers see them: Is_Output_Selected with its switches, and the
// selection files written and read back (object lines, node id 0, object groups, parent
// paths, redirects of the short form, instances).
#include <gtest/gtest.h>

#include <string>

#include "installation.h"
#include "support/file_bytes.h"

namespace {

// The states of a selection after reading `text` and applying the defaults.
void read_states(OutputSelection* s, const std::string& text, int short_form = 0) {
  Clear_Selection_States(s);
  TestFile file = File_With(text);
  EXPECT_EQ(Read_Selection_States(file.get(), s, short_form), 1);
  Default_Selection_States(s);
}

std::string written(const OutputSelection* s, int short_form = 0) {
  TestFile file(std::tmpfile());
  EXPECT_EQ(Write_Selection_File(file.get(), s, short_form), 1);
  std::rewind(file.get());
  return Rest_Of(file.get());
}

const OutputNode& node_named(const OutputSelection& s, const char* name) {
  for (const auto& n : s.nodes)
    if (std::string(n->name) == name) return *n;
  throw std::runtime_error(name);
}

int state_of(const OutputSelection& s, const char* node, int key) {
  for (const OutputObjectState& st : node_named(s, node).objectStates)
    if (st.def->key == key) return st.state;
  return -99;
}

// A selection loaded from a print definition of tests/fixtures/resultout.
class Loaded : public ::testing::Test {
 protected:
  OutputSelection* load(const char* print) {
    inst_.put_files("control.psl", print);
    EXPECT_EQ(Load_Selections(), 1);
    return Output_Selection(0);
  }
  Installation inst_;
};
using OutputQueryLoaded = Loaded;
using SelectionFilesLoaded = Loaded;

}  // namespace

// Node N1: 10 on, switch 20 (level 1) off, 21 on, switch 30 (level 0) off, 31 on, 40 off;
// node N2: 10 off, 50 on.
TEST_F(OutputQueryLoaded, SwitchesGateTheLaterObjectsOfTheirNode) {
  OutputSelection* s = load("print_gates.psl");
  ASSERT_NE(s, nullptr);
  read_states(s,
              "0 1 1 10 0x2 0\n0\n#\n0 1 1 20 0x0 0\n0\n#\n0 1 1 21 0x2 0\n0\n#\n"
              "0 1 1 30 0x0 0\n0\n#\n0 1 1 31 0x2 0\n0\n#\n0 1 1 40 0x0 0\n0\n#\n"
              "0 2 1 10 0x0 0\n0\n#\n0 2 1 50 0x2 0\n0\n#\n-1\n");
  const struct {
    int key, selected;
    const char* why;
  } cases[] = {
      {10, 1, "a key in two nodes: the first occurrence decides"},
      {20, 0, "the switch itself is off"},
      {21, 0, "behind a level-1 switch that is off"},
      {30, 0, "a level-0 switch answers its own state"},
      {31, 1, "behind a level-0 switch: its own state"},
      {40, 0, "behind a level-0 switch: its own state"},
      {50, 1, "the switch value starts again in each node"},
      {99999, 1, "a key no object has"},
  };
  for (const auto& c : cases) EXPECT_EQ(Is_Output_Selected(0, c.key), c.selected) << c.why;
  EXPECT_EQ(Is_Output_Selected(1, 99999), 1) << "the screen selection has no nodes";

  Set_Output_Selected(0, 20, 1);
  EXPECT_EQ(Is_Output_Selected(0, 21), 1);
}

TEST_F(OutputQueryLoaded, BeforeTheDefaultsEveryObjectCountsAsOn) {
  OutputSelection* s = load("print_gates.psl");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Is_Output_Selected(0, 21), 1);
  Default_Selection_States(s);
  EXPECT_EQ(Is_Output_Selected(0, 21), 0) << "an object no file names is off after the defaults";
}

TEST_F(SelectionFilesLoaded, ObjectLinesPropertiesAndTheEnd) {
  OutputSelection* s = load("print_gates.psl");
  ASSERT_NE(s, nullptr);
  read_states(s, "0 1 1 10 0x6 0\n0\n#\n-1\n");
  const std::string text = written(s);
  EXPECT_EQ(text.substr(0, 21), "0 1 1 10 0x6 0\n0\n#\n0 ");
  EXPECT_EQ(text.substr(21, 14), "1 1 20 0x4 0\n0");
  EXPECT_EQ(written(Output_Selection(1)), "-1\n") << "an empty selection";
  // A full write after a full read gives the same bytes.
  read_states(s, text);
  EXPECT_TRUE(Bytes_Equal(written(s), text));
}

// Nodes of print_selection.psl, result 1: tree node Baum (id 3) with children Kind 1 and
// Kind 2 (mask 1), then Alle (id 0, mask 1) and Sieben (id 7) at the top; object 101 has
// mask 2, so it does not apply to the nodes of mask 1.
TEST_F(SelectionFilesLoaded, ReadingDecidesEachStateByItsFirstLine) {
  OutputSelection* s = load("print_selection.psl");
  ASSERT_NE(s, nullptr);

  // A second line for the same object changes nothing, and its properties are consumed
  // even when they are not a number the default kind reads.
  read_states(s, "0 1 7 102 0x2 0\n0\n#\n0 1 7 102 0x0 0\nnicht gelesen\n#\n-1\n");
  EXPECT_EQ(state_of(*s, "Sieben", 102), 1);

  // Node id 0 stands for every node of the result not set before; off where the object
  // does not apply.
  read_states(s, "0 1 7 101 0x0 0\n0\n#\n0 1 0 101 0x2 0\n0\n#\n-1\n");
  EXPECT_EQ(state_of(*s, "Sieben", 101), 0) << "set by the earlier line";
  EXPECT_EQ(state_of(*s, "Alle", 101), 1) << "the node the line names";
  EXPECT_EQ(state_of(*s, "Baum", 101), 1);
  EXPECT_EQ(state_of(*s, "Kind 1", 101), 0) << "mask 1: the object does not apply";

  // A parent path that resolves searches under its tree node; one that does not resolve
  // makes the following lines search at the top level.
  read_states(s, "1 3 -1\n0 1 1 102 0x2 0\n0\n#\n1 99 -1\n0 1 7 102 0x2 0\n0\n#\n-1\n");
  EXPECT_EQ(state_of(*s, "Kind 1", 102), 1);
  EXPECT_EQ(state_of(*s, "Sieben", 102), 1);

  // An object group: its first member's state is used and the others follow it.
  read_states(s, "0 1 7 500 0x2 0\n0\n#\n-1\n");
  EXPECT_EQ(state_of(*s, "Sieben", 100), 1);
  EXPECT_EQ(state_of(*s, "Sieben", 101), 1);
  EXPECT_EQ(state_of(*s, "Sieben", 102), 0);
}

TEST_F(SelectionFilesLoaded, ParentPathsAreWrittenAndReadBack) {
  OutputSelection* s = load("print_selection.psl");
  ASSERT_NE(s, nullptr);
  read_states(s, "1 3 -1\n0 1 2 102 0x2 0\n0\n#\n-1\n");
  const std::string text = written(s);
  EXPECT_NE(text.find("1 3 -1\n0 1 1 100 "), std::string::npos) << text;
  EXPECT_NE(text.find("1 -1\n0 1 0 100 "), std::string::npos) << "back to the top level";
  EXPECT_NE(text.find(" 1073741827 100 "), std::string::npos) << "a tree node keeps its bit";
  read_states(s, text);
  EXPECT_EQ(state_of(*s, "Kind 2", 102), 1);
  EXPECT_TRUE(Bytes_Equal(written(s), text));
}

// In the short form the lines of a grouping result with a node id above 0 go through the
// redirects only (node 9 of result 2001 leads to its node 0); in the full form the same line
// reaches node 9 itself.
TEST_F(SelectionFilesLoaded, ShortFormReachesGroupingNodesThroughTheRedirects) {
  OutputSelection* s = load("print_selection.psl");
  ASSERT_NE(s, nullptr);
  const std::string line = "0 2001 9 200 0x2 0\n0\n#\n-1\n";
  read_states(s, line, 1);
  EXPECT_EQ(state_of(*s, "Gruppe 0", 200), 1);
  EXPECT_EQ(state_of(*s, "Gruppe 9", 200), 0);
  read_states(s, line, 0);
  EXPECT_EQ(state_of(*s, "Gruppe 0", 200), 0);
  EXPECT_EQ(state_of(*s, "Gruppe 9", 200), 1);
  EXPECT_EQ(written(s, 1).find("0 2001 9 "), std::string::npos) << "not written in the short form";
  EXPECT_NE(written(s, 1).find("0 2001 0 "), std::string::npos);
}

TEST_F(SelectionFilesLoaded, InstancesAreListedOnlyWhenOneIsOff) {
  OutputSelection* s = load("print_selection.psl");
  ASSERT_NE(s, nullptr);
  // Tree node Baum (id 3 with the tree bit) comes before Alle, whose node id 0 would
  // stand for the nodes after it.
  read_states(s, "0 1 1073741827 100 0x6 0\n0\n#\n-1\n");
  std::string text = written(s);
  EXPECT_NE(text.find("0 1 1073741827 100 0x6 0\n0\n#\n0 1 1073741827 101"), std::string::npos)
      << "all on: count 0";
  read_states(s, text);
  for (const OutputInstanceState& i : node_named(*s, "Baum").objectStates[0].instances)
    EXPECT_EQ(i.on, 1);

  read_states(s, "0 1 1073741827 100 0x6 1\n0\n#\n2 0x0 5\n-1\n");
  text = written(s);
  EXPECT_NE(text.find("0 1 1073741827 100 0x6 2\n0\n#\n1 0x1 5\n2 0x0 5\n"), std::string::npos)
      << text;
  read_states(s, text);
  EXPECT_TRUE(Bytes_Equal(written(s), text));
}

TEST_F(SelectionFilesLoaded, DamagedFilesFailAndTheDefaultsFillTheRest) {
  OutputSelection* s = load("print_gates.psl");
  ASSERT_NE(s, nullptr);
  for (const char* text : {"0 1 1 10 0x2 0\n0\n", "1 1 2 3 4 5 6 7 8 9 10 11 -1\n-1\n",
                           "0 1 1 10 0x2\n", "0 1 1 10 0x2 -5\n0\n#\n-1\n", "0 1 1 10 0x2 0\n"}) {
    SCOPED_TRACE(text);
    Clear_Selection_States(s);
    TestFile file = File_With(text);
    EXPECT_EQ(Read_Selection_States(file.get(), s, 0), 0);
    Default_Selection_States(s);
    EXPECT_EQ(Is_Output_Selected(0, 50), 0);
  }
}

// Result views repeat an object per view object: the view object's number picks the
// instance by id2, a match callback picks it by anything, and without a decision the last
// instance with id2 0 (else 1) answers.
TEST(OutputQuery, InstanceSelectionOfAViewObject) {
  const OutputInstance general{nullptr, "", 0, 0, 0, 1}, first{nullptr, "", 5, 1, 1, 1},
      second{nullptr, "", 5, 2, 2, 1};
  OutputObjectState st{nullptr, {{&general, 0}, {&first, 1}, {&second, 0}}, 1, nullptr, nullptr};
  EXPECT_EQ(Is_Instance_Selected(1, &st), 1);
  EXPECT_EQ(Is_Instance_Selected(2, &st), 0);
  EXPECT_EQ(Is_Instance_Selected(9, &st), 0) << "no id2 9: the instance with id2 0 answers";
  EXPECT_EQ(Is_Instance_Selected(0, &st), 1) << "number 0: one instance on is enough";
  EXPECT_EQ(Is_Instance_Selected(0, &st, [](const OutputInstance& i) { return i.number == 2; }), 0);
  st.instances.erase(st.instances.begin());
  EXPECT_EQ(Is_Instance_Selected(9, &st), 1) << "nothing decides";
}
