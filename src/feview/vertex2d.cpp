// Vertices and nodes of the two-dimensional result view (see vertex2d.h).
#include "feview/vertex2d.h"

#include <istream>
#include <ostream>

#include "classlib/persist.h"
#include "feview/table_format.h"
#include "feview/vertex_chain.h"

THING_CLASS_DEFINE(FEViewVertex2D, Point2D)
THING_CLASS_DEFINE(FEViewNode2D, FEViewVertex2D)
THING_CLASS_DEFINE(FEViewVertexNode2D, FEViewVertex2D)
THING_CLASS_DEFINE(FEViewAreaVertex2D, FEViewVertexNode2D)
THING_CLASS_DEFINE(FEViewLineVertex2D, FEViewVertex2D)

namespace {

constexpr int kTitleText = 40;  // the node's name in the table's title, terminator included

using vertex_chain::read_float;
using vertex_chain::read_last_int;

}  // namespace

// --- FEViewVertex2D ---

FEViewVertex2D::FEViewVertex2D(std::int32_t number, float x, float y)
    : Point2D(x, y) {
  FEViewObjectDesc::number = number;
}

GEOMETRY_PERSISTENT_FACTORIES(FEViewVertex2D)

void FEViewVertex2D::readVertexText(std::istream& is) {
  static_cast<FEViewValueNodeDesc&>(*this) = FEViewValueNodeDesc(is);
  Point2D::readText(is);
}

void FEViewVertex2D::readVertexBinary(std::streambuf* sb) {
  static_cast<FEViewValueNodeDesc&>(*this) = FEViewValueNodeDesc(sb);
  Point2D::readBinary(sb);
}

void FEViewVertex2D::storeVertexText(std::ostream& os) const {
  FEViewValueNodeDesc::storeText(os);
  Point2D::storeText(os);
}

void FEViewVertex2D::storeVertexBinary(std::streambuf* sb) const {
  FEViewValueNodeDesc::storeBinary(sb);
  Point2D::storeBinary(sb);
}

void FEViewVertex2D::storeText(std::ostream& os) const { storeVertexText(os); }
void FEViewVertex2D::readText(std::istream& is) { readVertexText(is); }
void FEViewVertex2D::storeBinary(std::streambuf* sb) const { storeVertexBinary(sb); }
void FEViewVertex2D::readBinary(std::streambuf* sb) { readVertexBinary(sb); }

const Geometric* FEViewVertex2D::owner() const { return FEViewObjectDesc::owner; }
Geometric* FEViewVertex2D::owner() { return FEViewObjectDesc::owner; }
void FEViewVertex2D::setOwner(Geometric* owner) { FEViewObjectDesc::owner = owner; }
int FEViewVertex2D::number() const { return FEViewObjectDesc::number; }

char* FEViewVertex2D::typeNameText(char* buffer, int length) const {
  return displayText(buffer, length, nullptr);
}

int FEViewVertex2D::showInfo(int mode, const void* argument) {
  Point2D::showInfo(mode, argument);
  return 1;
}

// --- FEViewNode2D ---

FEViewNode2D::FEViewNode2D(const FEViewNode2D& other) : FEViewVertex2D(other) {}

FEViewNode2D::~FEViewNode2D() { releaseVertexNodes(); }

GEOMETRY_PERSISTENT_FACTORIES(FEViewNode2D)

void FEViewNode2D::attach(FEViewVertexNode2D* vertexNode) { vertex_chain::attach(this, vertexNode); }

void FEViewNode2D::releaseVertexNodes() { vertex_chain::release(this); }

void FEViewNode2D::constructFromText(std::istream& is) {
  releaseVertexNodes();
  readVertexText(is);
  vertex_chain::read_pairs<FEViewVertexNode2D>(is, this);
}

void FEViewNode2D::constructFromBinary(std::streambuf* sb) {
  releaseVertexNodes();
  readVertexBinary(sb);
}

void FEViewNode2D::storeTextParts(std::ostream& os, const FEViewNode2D& node) {
  node.storeVertexText(os);
  vertex_chain::store_pairs(os, node);
}

void FEViewNode2D::storeBinaryParts(std::streambuf* sb, const FEViewNode2D& node) {
  node.storeVertexBinary(sb);
}

void FEViewNode2D::storeText(std::ostream& os) const { storeTextParts(os, *this); }
void FEViewNode2D::readText(std::istream& is) { constructFromText(is); }
void FEViewNode2D::storeBinary(std::streambuf* sb) const { storeBinaryParts(sb, *this); }
void FEViewNode2D::readBinary(std::streambuf* sb) { constructFromBinary(sb); }

int FEViewNode2D::valueSourceCount() const { return vertex_chain::count(*this); }

Geometric* FEViewNode2D::valueSourceAt(int index) const { return vertex_chain::at(*this, index); }

int FEViewNode2D::showInfo(int mode, const void* argument) {
  if (mode != 1) return FEViewVertex2D::showInfo(mode, argument);
  const InfoSink* sink = static_cast<const InfoSink*>(argument);
  if (!sink) return 0;
  TableFormat* format = TableFormat::findTableFormat("FEViewNode2DInfo");
  if (!format) return FEViewVertex2D::showInfo(mode, argument);
  if (!sink->file) return 0;
  std::FILE* file = sink->file;
  char title[kTitleText];
  format->formatLine(0, 0, typeNameText(title, sizeof title));
  format->writeShowTable(file, 0);
  format->writeRow(0, file, static_cast<double>(x), static_cast<double>(y));
  vertex_chain::write_info_rows(*this, format, file);
  format->writeEndOfText(file);
  return 1;
}

Interval1D FEViewNode2D::nodeValueRange(std::int32_t* status, std::int32_t key,
                                        std::int32_t source) const {
  return vertex_chain::node_range(*this, status, key, source);
}

// --- FEViewVertexNode2D ---

FEViewVertexNode2D::FEViewVertexNode2D(const FEViewVertexNode2D& other)
    : FEViewVertex2D(other) {}

FEViewVertexNode2D::~FEViewVertexNode2D() { detachFromNode(); }

GEOMETRY_PERSISTENT_FACTORIES(FEViewVertexNode2D)

void FEViewVertexNode2D::detachFromNode() { vertex_chain::detach(this); }

void FEViewVertexNode2D::storeText(std::ostream& os) const { storeVertexText(os); }
void FEViewVertexNode2D::storeBinary(std::streambuf* sb) const { storeVertexBinary(sb); }

void FEViewVertexNode2D::readText(std::istream& is) {
  detachFromNode();
  readVertexText(is);
}

void FEViewVertexNode2D::readBinary(std::streambuf* sb) {
  detachFromNode();
  readVertexBinary(sb);
}

int FEViewVertexNode2D::valueSourceCount() const { return node ? 1 : 0; }

Geometric* FEViewVertexNode2D::valueSourceAt(int index) const {
  return index == 0 ? node : nullptr;
}

Interval1D FEViewVertexNode2D::vertexValueRange(std::int32_t* status, std::int32_t key,
                                                std::int32_t source) const {
  return vertex_chain::vertex_range(*this, status, key, source);
}

// --- FEViewAreaVertex2D ---

GEOMETRY_PERSISTENT_FACTORIES(FEViewAreaVertex2D)

void FEViewAreaVertex2D::storeText(std::ostream& os) const { storeVertexText(os); }
void FEViewAreaVertex2D::readText(std::istream& is) { FEViewVertexNode2D::readText(is); }
void FEViewAreaVertex2D::storeBinary(std::streambuf* sb) const { storeVertexBinary(sb); }
void FEViewAreaVertex2D::readBinary(std::streambuf* sb) { FEViewVertexNode2D::readBinary(sb); }

// --- FEViewLineVertex2D ---

GEOMETRY_PERSISTENT_FACTORIES(FEViewLineVertex2D)

void FEViewLineVertex2D::constructFromText(std::istream& is) {
  readVertexText(is);
  read_float(is, &lineParam);
  read_last_int(is, &tag);
}

void FEViewLineVertex2D::constructFromBinary(std::streambuf* sb) {
  readVertexBinary(sb);
  readBinFloat(sb, &lineParam);
  readBinLong(sb, &tag);
}

void FEViewLineVertex2D::storeTextParts(std::ostream& os, const FEViewLineVertex2D& vertex) {
  vertex.storeVertexText(os);
  os << static_cast<double>(vertex.lineParam) << '\n' << vertex.tag;
}

void FEViewLineVertex2D::storeBinaryParts(std::streambuf* sb, const FEViewLineVertex2D& vertex) {
  vertex.storeVertexBinary(sb);
  writeBinFloat(sb, &vertex.lineParam);
  writeBinLong(sb, &vertex.tag);
}

void FEViewLineVertex2D::storeText(std::ostream& os) const { storeTextParts(os, *this); }
void FEViewLineVertex2D::readText(std::istream& is) { constructFromText(is); }
void FEViewLineVertex2D::storeBinary(std::streambuf* sb) const { storeBinaryParts(sb, *this); }
void FEViewLineVertex2D::readBinary(std::streambuf* sb) { constructFromBinary(sb); }
