// Surface elements and the two-dimensional twins of the vertex classes: defaults, the
// stream forms, the owned centre of quadrilaterals, values through the elements and the
// two-dimensional node's information table.
#include "feview/view_elements.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "classlib/id_context.h"
#include "classlib/object_forms.h"
#include "classlib/persist.h"
#include "feview/beam_table_formats.h"
#include "feview/node_info.h"
#include "feview/vertex2d.h"
#include "feview/vertex3d.h"

namespace {

class ViewElementsTest : public FEViewTest {};

// A view node whose value source answers a fixed value.
class ValuedNode : public FEViewNode3D {
 public:
  ValuedNode(std::int32_t number, float x, float y, float value)
      : FEViewNode3D(number, x, y, 0), value(value) {}
  float nodeScalarValue(std::int32_t* status, std::int32_t, std::int32_t) const override {
    *status = 1;
    return value;
  }
  float value;
};

template <class T>
std::string text_of(const T& object) {
  std::ostringstream os;
  ObjIDWriteContext context;
  context.activate();
  object.storeText(os);
  return os.str();
}

// The corner points a read element brought with it.
void delete_corners(Thing* element) {
  std::vector<Point*> corners;
  if (Thing* t = element->castTo(&Triangle3D::desc)) {
    const Triangle3D* tri = static_cast<Triangle3D*>(t);
    corners = {tri->corner0, tri->corner1, tri->corner2};
  } else if (Thing* q = element->castTo(&Quadrilateral3D::desc)) {
    const Quadrilateral3D* quad = static_cast<Quadrilateral3D*>(q);
    corners = {quad->corner0, quad->corner1, quad->corner2, quad->corner3};
  }
  std::set<Point*> distinct(corners.begin(), corners.end());
  distinct.erase(undefinedPoint());
  for (Point* corner : distinct) delete corner;
}

TEST_F(ViewElementsTest, NewElementsHaveTheirDefaults) {
  const FEViewAreaQuad3D quad;
  EXPECT_EQ(quad.number(), -1);
  EXPECT_EQ(quad.attribute, 0u);
  for (const Vec2D& corner : quad.areaCorners) {
    EXPECT_EQ(corner.x, 0.0f);
    EXPECT_EQ(corner.y, 0.0f);
  }
  ASSERT_NE(quad.centre, nullptr);
  EXPECT_EQ(quad.centre->area, &quad);
  EXPECT_EQ(quad.centre->u, 0.5f);
  EXPECT_EQ(quad.centre->v, 0.5f);
  EXPECT_EQ(quad.corner0, undefinedPoint());

  // The registered prototypes are of their own class and a new instance owns its centre.
  Thing* fresh = FEViewQuad2D::desc.prototype->newInstance();
  ASSERT_NE(fresh, nullptr);
  FEViewQuad2D* quad2 = static_cast<FEViewQuad2D*>(fresh->castTo(&FEViewQuad2D::desc));
  ASSERT_NE(quad2, nullptr);
  EXPECT_NE(quad2->centre, static_cast<FEViewQuad2D*>(
                               FEViewQuad2D::desc.prototype->castTo(&FEViewQuad2D::desc))
                               ->centre);
  delete fresh;
  EXPECT_TRUE(FEViewAreaTri3D::desc.prototype->isKindOf(&FEViewTri3D::desc));
  EXPECT_FALSE(FEViewTri2D::desc.prototype->isKindOf(&FEViewTri3D::desc));
}

TEST_F(ViewElementsTest, AreaTriangleReadsAttributeAndCornerPairs) {
  // Corner 1 refers to a vertex, corners 0 and 2 to nothing.
  FEViewVertex3D vertex(4, 1, 2, 3);
  std::ostringstream os;
  {
    ObjIDWriteContext context;
    context.activate();
    os << "\xAE" "12\xAF\n";
    writeRefText(os, nullptr);
    writeRefText(os, &vertex);
    writeRefText(os, nullptr);
    os << "7\n0 0\n1 0\n0 1\n";
  }
  ObjIDReadContext reader;
  reader.activate();
  std::istringstream is(os.str());
  FEViewAreaTri3D* tri = newFromText<FEViewAreaTri3D>(is);
  reader.deactivate();
  ASSERT_NE(tri, nullptr);
  EXPECT_EQ(tri->number(), 12);
  EXPECT_EQ(tri->attribute, 7u);
  EXPECT_EQ(tri->areaCorner1().x, 1.0f);
  EXPECT_EQ(tri->areaCorner2().x, 0.0f);
  EXPECT_EQ(tri->areaCorner2().y, 1.0f);
  EXPECT_EQ(tri->corner0, undefinedPoint());
  EXPECT_EQ(tri->corner2, undefinedPoint());
  ASSERT_NE(tri->corner1, undefinedPoint());
  EXPECT_EQ(tri->corner1->position(), (Vec3D{1, 2, 3}));
  EXPECT_EQ(tri->owner(), nullptr);
  delete tri->corner1;
  delete tri;

  // A short form fails the checked factory (no leak).
  std::istringstream shortForm("\xAE" "12\xAF\n");
  EXPECT_EQ(newFromText<FEViewAreaTri3D>(shortForm), nullptr);
}

TEST_F(ViewElementsTest, EveryElementRoundTripsInTextAndBinary) {
  FEViewVertex3D a(1, 0, 0, 0), b(2, 1, 0, 0), c(3, 1, 1, 0), d(4, 0, 1, 0);
  FEViewAreaTri3D areaTri;
  areaTri.init(&a, &b, &c);
  areaTri.FEViewObjectDesc::number = 5;
  areaTri.attribute = 0xFFFFFFFFu;
  areaTri.areaCorners[2] = {0.25f, -1.5f};
  FEViewAreaQuad3D areaQuad;
  areaQuad.init(&a, &b, &c, &d);
  areaQuad.FEViewObjectDesc::number = 6;
  areaQuad.attribute = 9;
  areaQuad.areaCorners[3] = {2.5f, 3.0f};
  const FEViewTri2D tri2(7, &a, &b, &c, 11);
  const FEViewQuad2D quad2(8, &a, &b, &c, &d, 12);
  const std::vector<const Geometric*> elements = {&areaTri, &areaQuad, &tri2, &quad2};
  for (const Geometric* element : elements) {
    SCOPED_TRACE(element->classDesc()->className);
    const ReadBack readBack = Read_Back(element, true);
    Thing* fromText = readBack.fromText;
    Thing* fromBinary = readBack.fromBinary;
    ASSERT_NE(fromText, nullptr);
    ASSERT_NE(fromBinary, nullptr);
    EXPECT_TRUE(PersistStreamOk);
    for (Thing* back : {fromText, fromBinary}) {
      EXPECT_EQ(back->classDesc(), element->classDesc());
      std::ostringstream again;
      ObjIDWriteContext context;
      context.activate();
      static_cast<Geometric*>(back)->storeText(again);
      // The corners are read as new points; the element's own fields must be equal.
      std::ostringstream want;
      ObjIDWriteContext wantContext;
      wantContext.activate();
      element->storeText(want);
      const std::string got = again.str();
      const std::string expected = want.str();
      EXPECT_EQ(got.substr(got.rfind('\xAF')), expected.substr(expected.rfind('\xAF')));
      EXPECT_EQ(static_cast<Geometric*>(back)->number(), element->number());
      delete_corners(back);
    }
    delete fromText;
    delete fromBinary;
  }
}

TEST_F(ViewElementsTest, QuadrilateralsOwnOneCentreEach) {
  FEViewQuad3D* original = new FEViewQuad3D(3, undefinedPoint(), undefinedPoint(),
                                            undefinedPoint(), undefinedPoint(), 4);
  FEViewQuad3D* copy = static_cast<FEViewQuad3D*>(original->clone());
  ASSERT_NE(copy->centre, original->centre);
  EXPECT_EQ(copy->centre->area, copy);
  EXPECT_EQ(copy->attribute, 4u);
  delete copy;
  // The original's centre is untouched (the sanitizer reports a use after free here).
  EXPECT_EQ(original->centre->area, original);
  EXPECT_EQ(original->centre->u, 0.5f);

  // Reading in place twice: the old centre goes, exactly one new one stays (a leak shows
  // under the sanitizer).
  const std::string form = text_of(*original);
  for (int i = 0; i < 2; ++i) {
    ObjIDReadContext reader;
    reader.activate();
    std::istringstream is(form);
    original->readText(is);
    delete_corners(original);
  }
  EXPECT_EQ(original->centre->area, original);
  EXPECT_EQ(original->attribute, 4u);

  // Assignment copies the attribute and renews the centre.
  FEViewQuad3D target;
  target = *original;
  EXPECT_EQ(target.attribute, 4u);
  EXPECT_EQ(target.number(), -1);
  EXPECT_EQ(target.centre->area, &target);
  delete original;

  const FEViewQuad2D quad2;
  FEViewQuad2D* clone2 = static_cast<FEViewQuad2D*>(quad2.clone());
  EXPECT_NE(clone2->centre, quad2.centre);
  EXPECT_EQ(clone2->centre->area, clone2);
  delete clone2;
}

TEST_F(ViewElementsTest, ValuesComeFromTheCornerNodes) {
  // Bilinear interpolation of 0, 1, 2, 3 at the middle: their mean.
  ValuedNode n0(1, 0, 0, 0), n1(2, 1, 0, 1), n2(3, 1, 1, 2), n3(4, 0, 1, 3);
  const FEViewQuad3D quad(1, &n0, &n1, &n2, &n3, 0);
  std::int32_t status = 0;
  EXPECT_FLOAT_EQ(quad.scalarValueAt({0.5f, 0.5f}, &status, 1, 0), 1.5f);
  EXPECT_EQ(status, 1);
  EXPECT_FLOAT_EQ(quad.centre->nodeScalarValue(&status, 1, 0), 1.5f);
  const FEViewTri2D tri(1, &n0, &n1, &n3, 0);
  EXPECT_FLOAT_EQ(tri.scalarValueAt({0.5f, 0.5f}, &status, 1, 0), 2.0f);
}

TEST_F(ViewElementsTest, AreaVertex2DWritesWhatAVertexNodeWrites) {
  FEViewAreaVertex2D vertex(17, 1.5f, -2.0f);
  vertex.valueIndex = 3;
  FEViewVertexNode2D twin(17, 1.5f, -2.0f);
  twin.valueIndex = 3;
  std::ostringstream vertexForm, twinForm;
  writeRefText(vertexForm, &vertex);
  writeRefText(twinForm, &twin);
  const std::string a = vertexForm.str(), b = twinForm.str();
  EXPECT_EQ(a.substr(a.find('\n')), b.substr(b.find('\n')));
  EXPECT_NE(a.substr(0, a.find('\n')), b.substr(0, b.find('\n')));

  FEViewNode2D node(1, 0, 0);
  node.attach(&vertex);
  std::istringstream is(a + "\n");
  Thing* back = readRefText(is);
  ASSERT_NE(back, nullptr);
  FEViewAreaVertex2D* read = static_cast<FEViewAreaVertex2D*>(back->castTo(&FEViewAreaVertex2D::desc));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->number(), 17);
  EXPECT_EQ(read->valueIndex, 3);
  EXPECT_EQ(read->x, 1.5f);
  EXPECT_EQ(read->y, -2.0f);
  EXPECT_EQ(read->node, nullptr);
  EXPECT_TRUE(read->isKindOf(&FEViewVertexNode2D::desc));
  EXPECT_FALSE(read->isKindOf(&FEViewVertexNode3D::desc));
  delete back;

  // The chain of a two-dimensional node works like the three-dimensional one.
  FEViewVertexNode2D* clone = static_cast<FEViewVertexNode2D*>(vertex.clone());
  EXPECT_EQ(clone->node, nullptr);
  EXPECT_EQ(node.valueSourceCount(), 1);
  delete clone;

  // A line vertex writes its parameter and tag after x and y.
  const FEViewLineVertex2D line(2, 1, 2, 2.5f, -1);
  std::ostringstream lineForm;
  line.storeText(lineForm);
  EXPECT_NE(lineForm.str().find("1 2\n2.5\n-1"), std::string::npos) << lineForm.str();
  // Its tag may end the stream: the object is read and the stream stays good.
  const ReadBack lineBack = Read_Back(&line, false);
  EXPECT_TRUE(lineBack.textGood);
  ASSERT_NE(lineBack.fromText, nullptr);
  const auto* lineRead =
      static_cast<FEViewLineVertex2D*>(lineBack.fromText->castTo(&FEViewLineVertex2D::desc));
  ASSERT_NE(lineRead, nullptr);
  EXPECT_EQ(lineRead->lineParam, 2.5f);
  EXPECT_EQ(lineRead->tag, -1);
  delete lineBack.fromText;
  delete lineBack.fromBinary;
}

class Node2DInfoTest : public NodeInfoFixture {};

TEST_F(Node2DInfoTest, CoordinatesRowTakesXAndYOnly) {
  ::testing::internal::CaptureStdout();
  ASSERT_EQ(Load_TRUV3D_Table_Formats(), 1);
  ::testing::internal::GetCapturedStdout();
  FEViewNode2D node(5, 1.5f, -2.0f);
  EXPECT_EQ(tableRows(node), (std::vector<std::string>{"      1.500     -2.000"}));
}

}  // namespace
