// Vertices and nodes in three dimensions: the node's chain of vertex nodes as it is read,
// linked, unlinked and destroyed, the value sources and ranges, the node's information
// table, and the stream forms of every class.
#include "feview/vertex3d.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "classlib/persist.h"
#include "feview/beam_table_formats.h"
#include "feview/node_info.h"
#include "feview/table_format.h"
#include "feview/view_part.h"
#include "geometry/text_forms.h"
#include "platform/grft/table_sheet.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"

namespace {

class Vertex3DTest : public FEViewTest {};

// The child reader of the fixtures: a count, then per child either "Teil" and a part (read
// with this reader) or a tagged object.
bool read_tree(FEViewPart* part, std::istream& is, Geometric* owner, void*) {
  int count = 0;
  if (!(is >> count)) return false;
  for (int i = 0; i < count; ++i) {
    is >> std::ws;
    Geometric* child = nullptr;
    if (is.peek() == 'T') {
      std::string word;
      is >> word;
      const ChildReader reader{read_tree, nullptr};
      child = new FEViewPart(is, &reader);
    } else {
      child = readTaggedGeometricText(is);
    }
    if (!child || !part->addChild(child)) {
      delete child;
      return false;
    }
    child->setOwner(owner);
  }
  return true;
}

void write_tree(std::ostream& os, const FEViewPart& part) {
  os << part.childCount() << '\n';
  for (int i = 0; i < part.childCount(); ++i) {
    Geometric* child = part.childAt(i);
    if (Thing* sub = child->castTo(&FEViewPart::desc)) {
      os << "Teil\n";
      static_cast<const FEViewPartDesc&>(*static_cast<FEViewPart*>(sub)).storeText(os);
      write_tree(os, *static_cast<FEViewPart*>(sub));
    } else {
      writeGuillemetString(os, child->classDesc()->className);
      child->storeText(os);
      os << '\n';
    }
  }
}

FEViewPart* read_world(const std::string& text) {
  std::istringstream is(text);
  const ChildReader reader{read_tree, nullptr};
  FEViewPart* world = new FEViewPart(is, &reader);
  EXPECT_FALSE(is.fail());
  return world;
}

template <class T>
T* as(Geometric* object) {
  Thing* cast = object ? object->castTo(&T::desc) : nullptr;
  return cast ? static_cast<T*>(cast) : nullptr;
}

std::vector<int> chain_numbers(const Geometric& node) {
  std::vector<int> numbers;
  for (int i = 0; i < node.valueSourceCount(); ++i)
    numbers.push_back(node.valueSourceAt(i)->number());
  return numbers;
}

// Part 2 holds the vertex nodes 10 to 12 and the plain vertex 14; node 5 follows with its
// pairs, node 6 with none, and part 3 with vertex node 13 comes after them.
const std::string kWorld =
    "\xAE" "1\xAF\n\xAEWelt\xAF\n4\n"
    "Teil \xAE" "2\xAF\n\xAEWand\xAF\n4\n"
    "\xAE" "FEViewVertexNode3D\xAF\xAE" "10\xAF\n-1\n0 0 0\n"
    "\xAE" "FEViewAreaVertex3D\xAF\xAE" "11\xAF\n-1\n1 0 0\n0.5 0.25\n"
    "\xAE" "FEViewVertexNode3D\xAF\xAE" "12\xAF\n-1\n2 0 0\n"
    "\xAE" "FEViewVertex3D\xAF\xAE" "14\xAF\n-1\n3 0 0\n"
    "\xAE" "FEViewNode3D\xAF\xAE" "5\xAF\n-1\n1 2 3\n6\n2 10\n2 12\n3 13\n2 14\n2 99\n2 11\n"
    "\xAE" "FEViewNode3D\xAF\xAE" "6\xAF\n-1\n4 5 6\n0\n"
    "Teil \xAE" "3\xAF\n\xAEStrebe\xAF\n1\n"
    "\xAE" "FEViewVertexNode3D\xAF\xAE" "13\xAF\n-1\n0 1 0\n";

TEST_F(Vertex3DTest, NodeReadsTheVertexNodesItsPairsNameInThePartBeingRead) {
  FEViewPart* world = read_world(kWorld);
  ASSERT_EQ(world->childCount(), 4);
  FEViewNode3D* node = as<FEViewNode3D>(world->childAt(1));
  FEViewNode3D* bare = as<FEViewNode3D>(world->childAt(2));
  ASSERT_NE(node, nullptr);
  ASSERT_NE(bare, nullptr);
  // Later pairs in front; 13 (stored after the node), 14 (no vertex node) and 99 skipped.
  EXPECT_EQ(chain_numbers(*node), (std::vector<int>{11, 12, 10}));
  EXPECT_EQ(node->valueSourceAt(-1), nullptr);
  EXPECT_EQ(node->valueSourceAt(3), nullptr);
  FEViewVertexNode3D* eleven = as<FEViewVertexNode3D>(node->valueSourceAt(0));
  ASSERT_NE(eleven, nullptr);
  EXPECT_EQ(eleven->classDesc(), &FEViewAreaVertex3D::desc);
  EXPECT_EQ(eleven->valueSourceCount(), 1);
  EXPECT_EQ(eleven->valueSourceAt(0), node);
  EXPECT_EQ(eleven->valueSourceAt(1), nullptr);
  EXPECT_EQ(bare->valueSourceCount(), 0);
  const FEViewVertexNode3D* thirteen =
      as<FEViewVertexNode3D>(world->childAt(3)->asGroup()->childAt(0));
  EXPECT_EQ(thirteen->node, nullptr);
  EXPECT_EQ(FEView_Reading_Part, nullptr);

  // Written again (from the last attached to the first), the chain reads back the same.
  std::ostringstream os;
  static_cast<const FEViewPartDesc&>(*world).storeText(os);
  write_tree(os, *world);
  EXPECT_NE(os.str().find("1 2 3\n3\n2 10\n2 12\n2 11\n"), std::string::npos);
  FEViewPart* again = read_world(os.str());
  EXPECT_EQ(chain_numbers(*again->childAt(1)), (std::vector<int>{11, 12, 10}));
  delete again;
  // Vertex nodes go before the nodes here: either order must leave no link behind.
  delete world;
}

TEST_F(Vertex3DTest, PairsReadOutsideAPartAreConsumedAndIgnored) {
  std::istringstream is("\xAE" "5\xAF\n-1\n1 2 3\n2\n2 10\n2 11\nweiter");
  FEViewNode3D* node = newFromText<FEViewNode3D>(is);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->valueSourceCount(), 0);
  EXPECT_EQ(node->z, 3.0f);
  std::string next;
  is >> next;
  EXPECT_EQ(next, "weiter");
  delete node;

  std::istringstream cut("\xAE" "5\xAF\n-1\n1 2");
  EXPECT_EQ(newFromText<FEViewNode3D>(cut), nullptr);
}

TEST_F(Vertex3DTest, ChainsUnlinkWhicheverSideGoes) {
  auto* node = new FEViewNode3D(1, 0, 0, 0);
  auto* a = new FEViewVertexNode3D(10, 0, 0, 0);
  auto* b = new FEViewAreaVertex3D(11, 1, 0, 0, 0.5f, 0.5f);
  auto* c = new FEViewVertexNode3D(12, 2, 0, 0);
  for (FEViewVertexNode3D* v : {a, static_cast<FEViewVertexNode3D*>(b), c}) node->attach(v);
  node->attach(c);  // already on it: nothing
  EXPECT_EQ(chain_numbers(*node), (std::vector<int>{12, 11, 10}));

  delete b;  // the middle one
  EXPECT_EQ(chain_numbers(*node), (std::vector<int>{12, 10}));
  EXPECT_EQ(c->nextAtNode, a);

  // Moving one to a second node leaves the others on the first.
  FEViewNode3D second(2, 0, 0, 0);
  auto* d = new FEViewVertexNode3D(13, 3, 0, 0);
  node->attach(d);
  second.attach(c);
  EXPECT_EQ(chain_numbers(*node), (std::vector<int>{13, 10}));
  EXPECT_EQ(chain_numbers(second), (std::vector<int>{12}));
  EXPECT_EQ(c->node, &second);

  // A clone hangs on nothing and keeps number and place; a cloned node has no chain.
  Thing* clone = a->clone();
  auto* copy = static_cast<FEViewVertexNode3D*>(clone);
  EXPECT_EQ(copy->node, nullptr);
  EXPECT_EQ(copy->nextAtNode, nullptr);
  EXPECT_EQ(copy->number(), 10);
  EXPECT_EQ(copy->position(), a->position());
  Thing* nodeClone = node->clone();
  EXPECT_EQ(static_cast<FEViewNode3D*>(nodeClone)->valueSourceCount(), 0);
  delete nodeClone;
  delete clone;
  EXPECT_EQ(chain_numbers(*node), (std::vector<int>{13, 10}));

  node->attach(c);
  delete node;
  for (const FEViewVertexNode3D* v : {a, c, d}) {
    EXPECT_EQ(v->node, nullptr);
    EXPECT_EQ(v->nextAtNode, nullptr);
  }
  EXPECT_EQ(second.valueSourceCount(), 0);
  delete a;
  delete c;
  delete d;
}

// A vertex node that answers its node value from fields and keeps the last key asked.
class ValuedVertexNode : public FEViewVertexNode3D {
 public:
  ValuedVertexNode(float value, std::int32_t status) : value(value), status(status) {}
  float nodeScalarValue(std::int32_t* out, std::int32_t key, std::int32_t) const override {
    lastKey = key;
    *out = status;
    return value;
  }
  float value;
  std::int32_t status;
  mutable std::int32_t lastKey = -1;
};

TEST_F(Vertex3DTest, RangesOverTheChain) {
  FEViewNode3D node;
  std::int32_t status = 0;
  Interval1D range = node.nodeValueRange(&status, 1, 0);
  EXPECT_EQ(status, kValueNoData);
  EXPECT_TRUE(range.empty);

  ValuedVertexNode a(7, kValueOk), b(-2, kValueOk), c(100, kValueNotAvailable);
  range = a.vertexValueRange(&status, 0x80003, 0);
  EXPECT_EQ(a.lastKey, 3);
  EXPECT_EQ(status, kValueOk);
  EXPECT_EQ(range.min, 7.0f);
  EXPECT_EQ(range.max, 7.0f);
  c.vertexValueRange(&status, 1, 0);
  EXPECT_EQ(status, kValueNotAvailable);

  node.attach(&a);
  node.attach(&b);
  node.attach(&c);
  range = node.nodeValueRange(&status, 0x80001, 0);
  EXPECT_EQ(c.lastKey, 1);
  EXPECT_EQ(status, kValueOk);  // one valid answer makes the range valid
  EXPECT_EQ(range.min, -2.0f);
  EXPECT_EQ(range.max, 7.0f);
  // An attached vertex node answers its node's range.
  const Interval1D same = c.vertexValueRange(&status, 1, 0);
  EXPECT_EQ(status, kValueOk);
  EXPECT_EQ(same.min, -2.0f);
  EXPECT_EQ(same.max, 7.0f);
}

TEST_F(Vertex3DTest, LineVertexAndAreaVertexTextForms) {
  const FEViewLineVertex3D line(3, 1, 2, 3, 2.5f, -1);
  std::ostringstream os;
  line.storeText(os);
  EXPECT_EQ(os.str(), "\xAE" "3\xAF\n-1\n1 2 3\n2.5\n-1");
  const FEViewAreaVertex3D area(4, 0, 0, 1, 0.5f, 0.25f);
  std::ostringstream as;
  area.storeText(as);
  EXPECT_EQ(as.str(), "\xAE" "4\xAF\n-1\n0 0 1\n0.5 0.25\n");
}

// Every vertex class through the object streams of an id context: the read object writes
// the same text, has no owner and hangs on nothing.
TEST_F(Vertex3DTest, EveryClassRoundTripsThroughAnIdContext) {
  FEViewPart owner(2, "Wand");
  FEViewNode3D node(5, 1, 2, 3);
  FEViewVertexNode3D hanging(10, 0, 0, 0);
  hanging.setOwner(&owner);
  node.attach(&hanging);
  FEViewVertex3D vertex(1, 1.5f, -2, 0);
  vertex.valueIndex = 17;
  const FEViewAreaVertex3D area(11, 1, 0, 0, 0.5f, 0.25f);
  const FEViewLineVertex3D line(12, 0, 0, -4, 4.0f, 7);
  const Thing* originals[] = {&vertex, &hanging, &area, &line, &node};
  for (const Thing* original : originals) {
    SCOPED_TRACE(original->classDesc()->className);
    // Nothing after the text: a line vertex ends on its tag, at the very end of the stream.
    const ReadBack back = Read_Back(original, true);
    EXPECT_TRUE(back.textGood);
    EXPECT_TRUE(PersistStreamOk);
    for (Thing* read : {back.fromText, back.fromBinary}) {
      ASSERT_NE(read, nullptr);
      ASSERT_EQ(read->classDesc(), original->classDesc());
      Geometric* g = static_cast<Geometric*>(read->castTo(&Geometric::desc));
      EXPECT_EQ(g->owner(), nullptr);
      EXPECT_EQ(g->valueSourceCount(), 0);  // read outside a part: no chain, no node
      std::ostringstream back, want;
      read->storeText(back);
      if (original == &node) {
        FEViewNode3D alone(node);
        alone.storeText(want);
      } else {
        original->storeText(want);
      }
      EXPECT_EQ(back.str(), want.str());
      delete read;
    }
  }
  EXPECT_EQ(node.valueSourceAt(0), &hanging);
}

class NodeInfoTest : public NodeInfoFixture {
 protected:
  void SetUp() override {
    NodeInfoFixture::SetUp();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  int drawn(const std::string& text) const {
    int count = 0;
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.text.find(text) != std::string::npos) ++count;
    return count;
  }
};

TEST_F(NodeInfoTest, TableListsCoordinatesAndTheVertexNodesInAttachOrder) {
  ::testing::internal::CaptureStdout();
  ASSERT_EQ(Load_TRUV3D_Table_Formats(), 1);
  ::testing::internal::GetCapturedStdout();
  FEViewPart wall(2, "Wand"), strut(3, "Strebe");
  FEViewNode3D node(5, 1, 2, 3);
  EXPECT_EQ(tableRows(node), (std::vector<std::string>{"      1.000      2.000      3.000"}));

  FEViewVertexNode3D first(10, 1, 2, 3), second(11, 1, 2, 3), loose(12, 1, 2, 3);
  first.setOwner(&wall);
  second.setOwner(&strut);
  node.attach(&first);
  node.attach(&loose);  // without owner: no row
  node.attach(&second);
  const std::vector<std::string> rows = tableRows(node);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], "      1.000      2.000      3.000");
  EXPECT_EQ(rows[2], "   10 2");
  EXPECT_EQ(rows[3], "   11 3");

  // Shown: one sheet with these rows.
  loose.detachFromNode();
  const InfoRequest request{nullptr, nullptr, 0};
  EXPECT_EQ(node.showInfo(2, &request), 1);
  EXPECT_EQ(drawn("Informationen"), 1);
  EXPECT_EQ(drawn("10 2"), 1);
  EXPECT_EQ(drawn("11 3"), 1);

  // Without a file or a sink nothing is written.
  const InfoSink noFile{nullptr, 0};
  EXPECT_EQ(node.showInfo(1, &noFile), 0);
  EXPECT_EQ(node.showInfo(1, nullptr), 0);
}

TEST_F(NodeInfoTest, WithoutTheFormatTheNodeShowsWhatEveryElementShows) {
  FEViewNode3D node(5, 1, 2, 3);
  FEViewVertexNode3D vertexNode(10, 0, 0, 0);
  node.attach(&vertexNode);
  std::FILE* file = std::fopen(temp_.file("info.oli").c_str(), "w+");
  const InfoSink sink{file, 0};
  EXPECT_EQ(node.showInfo(1, &sink), 1);
  EXPECT_EQ(std::ftell(file), 0L);
  std::fclose(file);
  const InfoRequest request{nullptr, nullptr, 0};
  EXPECT_EQ(node.showInfo(2, &request), 1);
  EXPECT_EQ(drawn("Informationen"), 0);
}

}  // namespace
