// Vertices and nodes of a three-dimensional result view: numbered points of a view part,
// and the link between the mesh's nodes and the vertices of parts that hang on them.
//
//   FEViewVertex3D      (551) a FEViewValueNodeDesc joined with a Point3D
//   FEViewNode3D        (580) + vertexNodes: the first vertex node of its chain
//   FEViewVertexNode3D  (559) + node (the node whose chain holds it), nextAtNode
//   FEViewAreaVertex3D  (582) a vertex node + areaU, areaV (coordinates in its area's plane)
//   FEViewLineVertex3D  (581) + lineParam (place along its line), tag (the creator's code)
//
// The chain is an intrusive singly linked list through nextAtNode, the most recently
// attached vertex node first. Neither side owns the other: destroying, re-reading or
// releasing either side only unlinks, so either order of destruction is safe. A vertex node
// attached to a second node leaves the first node's chain alone (only it is unlinked).
// Clones start unlinked: a cloned node has an empty chain, a cloned vertex node no node.
//
// The node's information table (showInfo mode 1; mode 2 shows it in the sheet
// "Informationen") is written with the table format "FEViewNode3DInfo": the coordinates
// row, then, when vertex nodes hang on the node, a separating row and one row per vertex
// node with its number and its owner's type name text, in the order they were attached.
// Without the format the node shows what any view element shows.
//
// Text forms, after the value-node descriptor (number, valueIndex) and the position line:
// an area vertex adds "areaU areaV" on a line; a line vertex lineParam on a line, then tag
// with no line feed after it (read at the very end of a stream, the record is whole and the
// stream stays good); a node the count of its vertex
// nodes and per vertex node a line with two numbers: its owner's number in the part being
// read and its own number. The reader looks each pair up in FEView_Reading_Part (only
// vertex nodes read before the node are found) and attaches what it finds; pairs read
// outside a part, or naming nothing, are skipped. Pairs are written from the last attached
// to the first, so a read node has its chain in the stored order; a vertex node without
// owner cannot be named and is not written. Binary forms: the descriptor as two 4-byte integers, x, y, z, and the added
// fields as 4-byte values; a node's binary form carries no chain.
//
// Owns no module state.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "feview/view_desc.h"
#include "geometry/persistence.h"
#include "geometry/point.h"

class FEViewVertexNode3D;

class FEViewVertex3D : public FEViewValueNodeDesc, public Point3D {
  THING_CLASS_DECLARE

 public:
  FEViewVertex3D() = default;
  FEViewVertex3D(std::int32_t number, float x, float y, float z);
  FEViewVertex3D(const FEViewVertex3D& other) = default;
  GEOMETRY_PERSISTENT_MEMBERS(FEViewVertex3D)

  const Geometric* owner() const override;
  Geometric* owner() override;
  void setOwner(Geometric* owner) override;
  int number() const override;
  // The number, cut and terminated; null for length <= 0.
  char* typeNameText(char* buffer, int length) const override;
  // What every view element shows (the geometric default), then 1.
  int showInfo(int mode, const void* argument) override;

 protected:
  FEViewVertex3D& operator=(const FEViewVertex3D&) = default;
  // Descriptor and position; the object is left without owner.
  void readVertexText(std::istream& is);
  void readVertexBinary(std::streambuf* sb);
  void storeVertexText(std::ostream& os) const;
  void storeVertexBinary(std::streambuf* sb) const;
};

class FEViewNode3D : public FEViewVertex3D {
  THING_CLASS_DECLARE

 public:
  FEViewNode3D() = default;
  FEViewNode3D(std::int32_t number, float x, float y, float z)
      : FEViewVertex3D(number, x, y, z) {}
  // Same fields, empty chain.
  FEViewNode3D(const FEViewNode3D& other);
  FEViewNode3D& operator=(const FEViewNode3D&) = delete;
  ~FEViewNode3D() override;
  GEOMETRY_PERSISTENT_MEMBERS(FEViewNode3D)

  // Puts the vertex node in front of the chain; one on another node is first unlinked from
  // that node. Nothing for null or one already on this node.
  void attach(FEViewVertexNode3D* vertexNode);
  // Every vertex node of the chain leaves it (no node, no next); the chain is empty.
  void releaseVertexNodes();

  int showInfo(int mode, const void* argument) override;
  // The length of the chain; the i-th vertex node from the most recently attached (null
  // outside 0 .. count - 1).
  int valueSourceCount() const override;
  Geometric* valueSourceAt(int index) const override;

  // The range of the vertex nodes' node values (key without 0x80000): the values of status
  // 1, and the reduced OR of all statuses (8 for an empty chain).
  Interval1D nodeValueRange(std::int32_t* status, std::int32_t key, std::int32_t source) const;

  // The stream forms of a node, for the view classes built on it.
  void constructFromText(std::istream& is);
  void constructFromBinary(std::streambuf* sb);
  static void storeTextParts(std::ostream& os, const FEViewNode3D& node);
  static void storeBinaryParts(std::streambuf* sb, const FEViewNode3D& node);

  FEViewVertexNode3D* vertexNodes = nullptr;
};

class FEViewVertexNode3D : public FEViewVertex3D {
  THING_CLASS_DECLARE

 public:
  FEViewVertexNode3D() = default;
  FEViewVertexNode3D(std::int32_t number, float x, float y, float z)
      : FEViewVertex3D(number, x, y, z) {}
  // Same fields, on no node.
  FEViewVertexNode3D(const FEViewVertexNode3D& other);
  FEViewVertexNode3D& operator=(const FEViewVertexNode3D&) = delete;
  ~FEViewVertexNode3D() override;
  GEOMETRY_PERSISTENT_MEMBERS(FEViewVertexNode3D)

  // Unlinks from its node's chain (the rest of the chain stays linked in order).
  void detachFromNode();

  // 1 and the node while on a node, else 0.
  int valueSourceCount() const override;
  Geometric* valueSourceAt(int index) const override;

  // On a node: the node's range. Else the one-value range of its own node value (key
  // without 0x80000), empty when that status is not 1.
  Interval1D vertexValueRange(std::int32_t* status, std::int32_t key,
                              std::int32_t source) const;

  FEViewNode3D* node = nullptr;
  FEViewVertexNode3D* nextAtNode = nullptr;
};

class FEViewAreaVertex3D : public FEViewVertexNode3D {
  THING_CLASS_DECLARE

 public:
  FEViewAreaVertex3D() = default;
  FEViewAreaVertex3D(std::int32_t number, float x, float y, float z, float u, float v)
      : FEViewVertexNode3D(number, x, y, z), areaU(u), areaV(v) {}
  FEViewAreaVertex3D(const FEViewAreaVertex3D& other) = default;
  GEOMETRY_PERSISTENT_MEMBERS(FEViewAreaVertex3D)

  float areaU = 0.0f;
  float areaV = 0.0f;
};

class FEViewLineVertex3D : public FEViewVertex3D {
  THING_CLASS_DECLARE

 public:
  FEViewLineVertex3D() = default;
  FEViewLineVertex3D(std::int32_t number, float x, float y, float z, float lineParam,
                     std::int32_t tag)
      : FEViewVertex3D(number, x, y, z), lineParam(lineParam), tag(tag) {}
  FEViewLineVertex3D(const FEViewLineVertex3D& other) = default;
  GEOMETRY_PERSISTENT_MEMBERS(FEViewLineVertex3D)

  // The stream forms of a line vertex, for the view classes built on it.
  void constructFromText(std::istream& is);
  void constructFromBinary(std::streambuf* sb);
  static void storeTextParts(std::ostream& os, const FEViewLineVertex3D& vertex);
  static void storeBinaryParts(std::streambuf* sb, const FEViewLineVertex3D& vertex);

  float lineParam = 0.0f;
  std::int32_t tag = 0;
};
