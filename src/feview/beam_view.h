// The continuous-beam view: a short-lived result view built from a beam that its caller
// describes through callbacks (the wall's result points and supports), so that the result
// tables and plots of a view can print the beam's results along its axis.
//
// The caller fills a TRUV3DBeamDesc (a copy of TRUV3D_Default_Desc with its own fields)
// and calls Run_With_TRUV3D_View, which loads the beam view's table formats, builds the
// view, calls the caller's output function with the print-list file and deletes the view
// again. The view holds no values: every value query of its vertices and nodes is answered
// by the value source of the current view (TRUV3DView_Current, not the object's own view),
// every askOwner climb ends at the view and is answered by its service callback.
//
//   TRUV3DView            (601) a FEViewWorld + value source, service callback
//   TRUV3DBeam            (602) a FEViewPosition + firstVertex, lastVertex (not owned)
//   TRUV3DBeamEdge        (603) a FEViewLineEdge
//   TRUV3DBeamVertex      (604) a FEViewLineVertex3D + resultIndex
//   TRUV3DNode            (605) a FEViewNode3D + resultIndex
//   TRUV3DConstraintNode  (606) a TRUV3DNode
//   TRUV3DBeamGroup       (607) a FEViewPosition (the chain of beams)
//   TRUV3DBeamFreeGroup   (608) a FEViewPosition
//   TRUV3DSpringNode      (609) a FEViewNode3D + resultIndex
//
// A built view: children the chain (number 0, the description's name), then one
// constraint node per support and one spring node per spring, in index order. The chain
// holds one beam per run of consecutive points with the same section identifier (number
// the section number, name "Abschnitt n"); a beam holds, per edge, its first vertex, its
// second vertex and the edge (owner of both vertices; the beam owns the edge), so an inner
// point appears as two vertices with the same number and place. Everything lies on the x
// axis. Label codes: 64 + n at the start of section n >= 1, 65 + n at its end, 32 for a
// support or spring at neither end or in an unnumbered section. A vertex without a section
// label takes the code of a support or spring at its place, else 32 at either end of the
// chain (a line table keeps labelled vertices as boundary rows), else -1.
//
// Each class stores exactly its base's form; resultIndex, the callbacks and the first and
// last vertex are not stored (a read object has resultIndex -1 and no vertices).
//
// Module state: TRUV3DView_Current, FEView_Cur_Position (and FEView_Cur_Part of
// line_cut.h); Reset_Beam_View_State clears them (tests).
#pragma once

#include <cstdint>
#include <cstdio>
#include <iosfwd>

#include "feview/vertex3d.h"
#include "feview/view_edge.h"
#include "feview/view_part.h"
#include "feview/view_world.h"

// kind 0 asks beam point `index`, 1 support `index`, 2 spring `index`; `status` receives
// the value status (1 ok, 8 no data, ...).
using TRUV3DValueSource = double (*)(int kind, int index, int* status, int key);
// Answers a request of the owner chain (a key list for a result row's request code);
// null: nothing.
using TRUV3DServiceCallback = void* (*)(int request);
// Point, support or spring i: its section identifier (0: an error), its coordinate along
// the beam in x and its relative place (0 at the start, 1 at the end) in rel; `index` may be
// null (the view always passes null).
using TRUV3DQuery = int (*)(int i, double* x, double* rel, int* index);

struct TRUV3DBeamDesc {
  const char* name;
  TRUV3DValueSource valueSource;  // null: the view's default source
  std::int32_t pointCount;        // negative: no sections
  TRUV3DQuery pointAt;
  int (*sectionNumber)(int id);  // below 1: unnumbered
  // Kept for the caller; the view never calls them.
  double (*auxRealFn)(int id);
  int (*auxIntFn1)(int id);
  int (*auxIntFn2)(int id);
  double tolerance;  // two points closer than this lie at the same place
  std::int32_t supportCount;
  TRUV3DQuery supportAt;
  std::int32_t springCount;
  TRUV3DQuery springAt;
};

// No name, no points, supports or springs; the callbacks answer 0, -1, -1.0, 0, 0.
extern const TRUV3DBeamDesc TRUV3D_Default_Desc;

// Writes status 8 and answers 0.0.
double TRUV3D_Default_Value_Source(int kind, int index, int* status, int key);

class TRUV3DBeamVertex;
class TRUV3DBeamGroup;

class TRUV3DView : public FEViewWorld {
  THING_CLASS_DECLARE

 public:
  // The neutral view (number -1, no name, the default source, no service callback).
  TRUV3DView();
  TRUV3DView(std::int32_t number, const char* name, TRUV3DValueSource source);
  TRUV3DView(const TRUV3DView& other);
  explicit TRUV3DView(std::istream& is, const ChildReader* reader = nullptr);
  explicit TRUV3DView(std::streambuf* sb, const BinaryChildReader* reader = nullptr);

  Thing* newInstance() const override;
  Thing* clone() const override;
  TextReader textReader() const override;
  BinaryReader binaryReader() const override;

  // "Durchlaufträger number".
  char* typeNameText(char* buffer, int length) const override;
  // Status 8, 0.0.
  float scalarValue(std::int32_t* status, std::int32_t key, std::int32_t source) const override;
  // The service callback's answer; 0 without one.
  std::uintptr_t askOwner(std::int32_t request) const override;

  // The previous callback.
  TRUV3DServiceCallback setServiceCallback(TRUV3DServiceCallback callback);
  TRUV3DServiceCallback serviceCallback() const { return service_; }
  // The previous source; the default source is installed when none is set.
  TRUV3DValueSource ensureValueSource();
  TRUV3DValueSource valueSource() const { return source_; }
  double value(int kind, int index, int* status, int key) const;

 private:
  TRUV3DValueSource source_ = TRUV3D_Default_Value_Source;
  TRUV3DServiceCallback service_ = nullptr;
};

class TRUV3DBeam : public FEViewPosition {
  THING_CLASS_DECLARE

 public:
  TRUV3DBeam() = default;
  TRUV3DBeam(std::int32_t number, const char* name) : FEViewPosition(number, name) {}
  // A copy has no children (a part's copy never takes them), so it keeps no vertex of the
  // original either: its length is 0, as after a read.
  TRUV3DBeam(const TRUV3DBeam& other) : FEViewPosition(other) {}
  explicit TRUV3DBeam(std::istream& is, const ChildReader* reader = nullptr)
      : FEViewPosition(is, reader) {}
  explicit TRUV3DBeam(std::streambuf* sb, const BinaryChildReader* reader = nullptr)
      : FEViewPosition(sb, reader) {}

  Thing* newInstance() const override;
  Thing* clone() const override;
  TextReader textReader() const override;
  BinaryReader binaryReader() const override;
  void readText(std::istream& is) override;
  void readBinary(std::streambuf* sb) override;

  // "Stab number".
  char* typeNameText(char* buffer, int length) const override;
  // Key 1: the section's length (0.0 without first or last vertex), status 1; any other
  // key as a position.
  float scalarValue(std::int32_t* status, std::int32_t key, std::int32_t source) const override;

  TRUV3DBeamVertex* firstVertex = nullptr;
  TRUV3DBeamVertex* lastVertex = nullptr;
};

class TRUV3DBeamEdge : public FEViewLineEdge {
  THING_CLASS_DECLARE

 public:
  TRUV3DBeamEdge() = default;
  TRUV3DBeamEdge(std::int32_t number, Point* start, Point* end, float startParam,
                 float endParam)
      : FEViewLineEdge(number, start, end, startParam, endParam) {}
  TRUV3DBeamEdge(const TRUV3DBeamEdge& other) = default;
  GEOMETRY_PERSISTENT_MEMBERS(TRUV3DBeamEdge)

  // The owner's answer (so key 1 gives the length of the edge's section); without an
  // owner status 4, 0.0.
  float scalarValue(std::int32_t* status, std::int32_t key, std::int32_t source) const override;
};

class TRUV3DBeamVertex : public FEViewLineVertex3D {
  THING_CLASS_DECLARE

 public:
  TRUV3DBeamVertex() = default;
  TRUV3DBeamVertex(std::int32_t number, float x, float y, float z, float lineParam,
                   std::int32_t index, std::int32_t tag)
      : FEViewLineVertex3D(number, x, y, z, lineParam, tag), resultIndex(index) {}
  TRUV3DBeamVertex(const TRUV3DBeamVertex& other) = default;
  GEOMETRY_PERSISTENT_MEMBERS(TRUV3DBeamVertex)

  // Key 2: tag + 0.5 with status 1; otherwise the current view's source for (0,
  // resultIndex, key), status 8 and 0.0 without a current view.
  float nodeScalarValue(std::int32_t* status, std::int32_t key,
                        std::int32_t source) const override;
  // Status 8, the zero vector.
  Vec3D nodeVectorValue(std::int32_t* status, std::int32_t key,
                        std::int32_t source) const override;

  std::int32_t resultIndex = -1;
};

class TRUV3DNode : public FEViewNode3D {
  THING_CLASS_DECLARE

 public:
  TRUV3DNode() = default;
  // Number = the label code, resultIndex = the support's (or spring's) index.
  TRUV3DNode(std::int32_t code, float x, float y, float z, std::int32_t index)
      : FEViewNode3D(code, x, y, z), resultIndex(index) {}
  // Same fields, empty chain of vertex nodes.
  TRUV3DNode(const TRUV3DNode& other) : FEViewNode3D(other), resultIndex(other.resultIndex) {}
  GEOMETRY_PERSISTENT_MEMBERS(TRUV3DNode)

  // "Knoten number".
  char* typeNameText(char* buffer, int length) const override;
  // The current view's source for (1, resultIndex, key).
  float nodeScalarValue(std::int32_t* status, std::int32_t key,
                        std::int32_t source) const override;
  Vec3D nodeVectorValue(std::int32_t* status, std::int32_t key,
                        std::int32_t source) const override;

  std::int32_t resultIndex = -1;
};

class TRUV3DConstraintNode : public TRUV3DNode {
  THING_CLASS_DECLARE

 public:
  TRUV3DConstraintNode() = default;
  TRUV3DConstraintNode(std::int32_t code, float x, float y, float z, std::int32_t index)
      : TRUV3DNode(code, x, y, z, index) {}
  TRUV3DConstraintNode(const TRUV3DConstraintNode& other) = default;
  GEOMETRY_PERSISTENT_MEMBERS(TRUV3DConstraintNode)

  // "Lagerknoten number".
  char* typeNameText(char* buffer, int length) const override;
};

class TRUV3DSpringNode : public FEViewNode3D {
  THING_CLASS_DECLARE

 public:
  TRUV3DSpringNode() = default;
  TRUV3DSpringNode(std::int32_t code, float x, float y, float z, std::int32_t index)
      : FEViewNode3D(code, x, y, z), resultIndex(index) {}
  TRUV3DSpringNode(const TRUV3DSpringNode& other)
      : FEViewNode3D(other), resultIndex(other.resultIndex) {}
  GEOMETRY_PERSISTENT_MEMBERS(TRUV3DSpringNode)

  // "Feder number".
  char* typeNameText(char* buffer, int length) const override;
  // The current view's source for (2, resultIndex, key).
  float nodeScalarValue(std::int32_t* status, std::int32_t key,
                        std::int32_t source) const override;
  Vec3D nodeVectorValue(std::int32_t* status, std::int32_t key,
                        std::int32_t source) const override;

  std::int32_t resultIndex = -1;
};

class TRUV3DBeamGroup : public FEViewPosition {
  THING_CLASS_DECLARE

 public:
  TRUV3DBeamGroup() = default;
  TRUV3DBeamGroup(std::int32_t number, const char* name) : FEViewPosition(number, name) {}
  TRUV3DBeamGroup(const TRUV3DBeamGroup& other) = default;
  explicit TRUV3DBeamGroup(std::istream& is, const ChildReader* reader = nullptr)
      : FEViewPosition(is, reader) {}
  explicit TRUV3DBeamGroup(std::streambuf* sb, const BinaryChildReader* reader = nullptr)
      : FEViewPosition(sb, reader) {}

  Thing* newInstance() const override;
  Thing* clone() const override;
  TextReader textReader() const override;
  BinaryReader binaryReader() const override;
  // "Stabzug number".
  char* typeNameText(char* buffer, int length) const override;
};

class TRUV3DBeamFreeGroup : public FEViewPosition {
  THING_CLASS_DECLARE

 public:
  TRUV3DBeamFreeGroup() = default;
  TRUV3DBeamFreeGroup(std::int32_t number, const char* name) : FEViewPosition(number, name) {}
  TRUV3DBeamFreeGroup(const TRUV3DBeamFreeGroup& other) = default;
  explicit TRUV3DBeamFreeGroup(std::istream& is, const ChildReader* reader = nullptr)
      : FEViewPosition(is, reader) {}
  explicit TRUV3DBeamFreeGroup(std::streambuf* sb, const BinaryChildReader* reader = nullptr)
      : FEViewPosition(sb, reader) {}

  Thing* newInstance() const override;
  Thing* clone() const override;
  TextReader textReader() const override;
  BinaryReader binaryReader() const override;
  // "Stabgruppe number".
  char* typeNameText(char* buffer, int length) const override;
};

// The current beam view (its source answers the value queries of beam vertices and nodes)
// and its chain of beams; null while no view exists.
extern TRUV3DView* TRUV3DView_Current;
extern FEViewPosition* FEView_Cur_Position;

// The output function of a run: the print-list file and the caller's data; non-zero on
// success.
using TRUV3DOutput = int (*)(std::FILE* file, void* userData);

// Loads the beam view's table formats, builds the view of `desc` (TRUV3D_Default_Desc for
// null), calls `output` (when given) and deletes the view. 0 without a file, when the
// formats cannot be loaded or the view cannot be built (the output is not called then);
// otherwise the output's answer, 1 without an output.
int Run_With_TRUV3D_View(std::FILE* file, const TRUV3DBeamDesc* desc, TRUV3DOutput output,
                         void* userData);
// The view of the description; null for no description or when a query answers 0 (all
// built so far deleted, the globals untouched). Sets FEView_Cur_Part, TRUV3DView_Current
// and FEView_Cur_Position where they are null.
TRUV3DView* Build_TRUV3D_View(const TRUV3DBeamDesc* desc);
// Clears the globals that point at the view and deletes it with all its objects; 1, or 0
// for a null view.
int Delete_TRUV3D_View(TRUV3DView* view);

void Reset_Beam_View_State();
