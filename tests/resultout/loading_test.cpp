// Loading the output control and the definition files: the messages of each failure, the
// node blocks (serials, trees), the mirroring of print nodes into the screen selection and
// the cutting of quoted texts.
#include <gtest/gtest.h>

#include <filesystem>

#include <cstring>
#include <string>
#include <vector>

#include "base/print_gaps.h"
#include "installation.h"

namespace {

struct LoadingCase {
  const char* what;
  const char* control;  // fixtures; empty: the file is missing
  const char* print;
  std::vector<std::string> boxes;
  bool print_selection;
};

const LoadingCase kLoadingCases[] = {
    {"no control file", "", "print_empty_block.psl", {"Steuerdatei (Ausgabe)\nnicht vorhanden !!!"}, false},
    {"control without types, applications and instances", "control_empty.psl",
     "print_empty_block.psl", {"Fehler beim Lesen\nder Eingabedaten (Ausgabesteuerung)."}, false},
    {"definition file without its node block", "control.psl", "print_without_nodes.psl",
     {"Fehler beim Lesen\nder Eingabedaten (Druckausgabe)."}, false},
    {"absurd result count", "control.psl", "print_absurd_count.psl",
     {"Fehler beim Lesen\nder Eingabedaten (Druckausgabe)."}, false},
    {"definition named with a path", "control_path_name.psl", "print_empty_block.psl",
     {"Steuerdatei (Druckausgabe)\nnicht vorhanden !!!"}, false},
    {"no print definition", "control.psl", "", {"Steuerdatei (Druckausgabe)\nnicht vorhanden !!!"}, false},
    {"\"0\" alone is an empty node block", "control.psl", "print_empty_block.psl", {}, true},
};

}  // namespace

TEST(OutputLoading, FailuresShowTheirBoxAndLeaveThePrintSelectionOut) {
  for (const LoadingCase& c : kLoadingCases) {
    SCOPED_TRACE(c.what);
    Installation inst;
    inst.put_files(c.control, c.print);
    EXPECT_EQ(Load_Selections(), c.print_selection ? 1 : 0);
    EXPECT_EQ(Box_Texts(), c.boxes);
    EXPECT_EQ(Output_Selection(0) != nullptr, c.print_selection);
    // Without a print selection every gated chapter is left out: the print notes the gap
    // (the frame refuses a document that would lack its chapters).
    EXPECT_EQ(Is_Output_Selected(0, 10), c.print_selection ? 1 : 0);
    EXPECT_EQ(Print_Gaps().empty(), c.print_selection);
  }
}

// The installation's default selections, read for a component without selection files of
// its own: one missing gets the box of its siblings and the file's name, a damaged one its
// read error; without them every output would stay off, so a print default that failed is
// a gap of the print, a screen default not. A component with its own print selection file
// does not need the print default.
TEST(OutputLoading, MissingOrDamagedDefaultSelectionIsToldAndAGapOfThePrint) {
  struct Case {
    const char* what;
    const char* print_default;   // null: not installed
    const char* screen_default;  // null: not installed
    bool own_print;              // the component's own print selection file
    std::vector<std::string> boxes;
    bool gap;
  };
  const Case cases[] = {
      {"both installed", "-1\n", "-1\n", false, {}, false},
      {"print default missing", nullptr, "-1\n", false,
       {"Steuerdatei (Druckausgabe)\nnicht vorhanden !!!\nS0000081.PSL"}, true},
      {"screen default missing", "-1\n", nullptr, false,
       {"Steuerdatei (Bildschirmausgabe)\nnicht vorhanden !!!\nY0000081.PSL"}, false},
      {"print default damaged", "0 x\n", "-1\n", false,
       {"Fehler beim Lesen\nder Auswahldatei (Druckausgabe) !!!"}, true},
      {"own print file, print default missing", nullptr, "-1\n", true, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Installation inst;
    inst.put_files("control.psl", "print_empty_block.psl");
    std::filesystem::remove(inst.file("S0000081.PSL"));
    std::filesystem::remove(inst.file("Y0000081.PSL"));
    if (c.print_default) inst.write("S0000081.PSL", c.print_default);
    if (c.screen_default) inst.write("Y0000081.PSL", c.screen_default);
    if (c.own_print) inst.write("WANDS000.PSL", "-1\n");
    ASSERT_EQ(Load_Selections(), 1);
    Read_Output_Selection_Files(0);
    EXPECT_EQ(Box_Texts(), c.boxes);
    EXPECT_EQ(!Print_Gaps().empty(), c.gap);
  }
}

TEST(OutputLoading, MissingScreenDefinitionIsReportedButThePrintSelectionStays) {
  Installation inst;
  inst.put_files("control.psl", "print_empty_block.psl", "");
  EXPECT_EQ(Load_Selections(), 1);
  EXPECT_EQ(Box_Texts(), std::vector<std::string>{"Steuerdatei (Bildschirmausgabe)\nnicht vorhanden !!!"});
  EXPECT_EQ(Output_Selection(1), nullptr);
}

TEST(OutputLoading, InstallationFilesAreFoundInEitherCase) {
  Installation inst;
  inst.put("objs0081.psl", "control.psl");
  inst.put("l0000081.psl", "print_empty_block.psl");
  inst.put("X0000081.psl", "screen_empty.psl");
  EXPECT_EQ(Load_Selections(), 1);
  EXPECT_TRUE(Box_Texts().empty());
}

// Plain nodes with serial -999 take one more than the largest serial of their result so far
// (here 1, 2, 3, 4 -> 5) and an id of -999 the serial; a tree node's block of children
// follows it directly, and the plain nodes after that block belong to the outer block.
TEST(OutputLoading, NodeBlocksGiveSerialsAndParents) {
  Installation inst;
  inst.put_files("control.psl", "print_nodes.psl");
  ASSERT_EQ(Load_Selections(), 1);
  const OutputSelection& s = *Output_Selection(0);
  struct Expected {
    const char* name;
    int serial, id, display;
    const char* parent;
  };
  const Expected expected[] = {
      {"Baum", 2, 8 | kTreeNodeBit, 1, nullptr}, {"Kind", 3, 6, 1, "Baum"},
      {"Eins", 1, 1, 1, nullptr},                {"Vier", 4, 4, 1, nullptr},
      {"Neu", 5, 5, 1, nullptr},
  };
  ASSERT_EQ(s.nodes.size(), std::size(expected));
  for (std::size_t i = 0; i < s.nodes.size(); ++i) {
    const OutputNode& n = *s.nodes[i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_STREQ(n.name, expected[i].name);
    EXPECT_EQ(n.serial, expected[i].serial);
    EXPECT_EQ(n.id, expected[i].id);
    EXPECT_EQ(n.displayFlags, expected[i].display);
    EXPECT_STREQ(n.parent ? n.parent->name : nullptr, expected[i].parent);
    EXPECT_EQ(n.mode, -1);
    EXPECT_EQ(n.mask, 0xFFFF);
  }
  EXPECT_EQ(s.results[0]->treeNodeCount, 1);
}

// Application key 1001 mirrors the positive-serial nodes of print result 2 under each
// existing screen result 10 to 13 (12 is missing here); key 0 mirrors nothing.
TEST(OutputLoading, ApplicationKey1001MirrorsPrintNodesIntoTheScreen) {
  for (const bool chosen : {true, false}) {
    SCOPED_TRACE(chosen ? "choice file 1001" : "no choice file");
    Installation inst;
    inst.put_files("control.psl", "print_mirror.psl", "screen_mirror.psl");
    if (chosen) inst.write("WANDA000.PSL", "1001 0\n0\n");
    ASSERT_EQ(Load_Selections(), 1);
    EXPECT_EQ(Output_Control()->currentKey, chosen ? 1001 : 0);
    EXPECT_STREQ(Output_Control()->title, chosen ? "Spiegel" : "Standard");
    const OutputSelection& screen = *Output_Selection(1);
    std::vector<int> under;
    for (const auto& n : screen.nodes) {
      EXPECT_STREQ(n->name, "Drei");
      EXPECT_EQ(n->serial, 3);
      EXPECT_EQ(n->mode, -1);
      under.push_back(n->result->number);
    }
    EXPECT_EQ(under, chosen ? (std::vector<int>{10, 11, 13}) : std::vector<int>());
  }
}

// A quoted text keeps at most 200 characters and then fits its field: 99 for a text field
// of 100, all 200 for the choice suffix of 261.
TEST(OutputLoading, LongQuotedTextsAreCutAt200AndThenToTheirField) {
  Installation inst;
  inst.put_files("control_long_texts.psl", "print_empty_block.psl");
  ASSERT_EQ(Load_Selections(), 1);
  EXPECT_EQ(std::strlen(Output_Control()->subtitle), 99u);
  EXPECT_EQ(std::string(Output_Control()->choiceSuffix), std::string(200, 'x'));
}

TEST(OutputLoading, InstancesTakeTheirTypeAndItsDefaultFlags) {
  Installation inst;
  inst.put_files("control.psl", "print_selection.psl");
  ASSERT_EQ(Load_Selections(), 1);
  const OutputControl& c = *Output_Control();
  ASSERT_EQ(c.instances.size(), 2u);
  EXPECT_EQ(c.instances[1]->resultType, &c.resultTypes[0]);
  EXPECT_EQ(c.instances[1]->displayFlags, 1);
  EXPECT_EQ(c.instances[1]->id2, 2);
  // Only the object whose instance type is 7 is repeated for the instances.
  const OutputNode& node = *Output_Selection(0)->nodes[1];
  EXPECT_EQ(node.objectStates[0].instances.size(), 2u);
  EXPECT_EQ(node.objectStates[1].instances.size(), 0u);
}
