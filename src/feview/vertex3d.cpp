// Vertices and nodes of the three-dimensional result view (see vertex3d.h).
#include "feview/vertex3d.h"

#include <istream>
#include <ostream>

#include "classlib/persist.h"
#include "feview/table_format.h"
#include "feview/vertex_chain.h"

THING_CLASS_DEFINE(FEViewVertex3D, Point3D)
THING_CLASS_DEFINE(FEViewNode3D, FEViewVertex3D)
THING_CLASS_DEFINE(FEViewVertexNode3D, FEViewVertex3D)
THING_CLASS_DEFINE(FEViewAreaVertex3D, FEViewVertexNode3D)
THING_CLASS_DEFINE(FEViewLineVertex3D, FEViewVertex3D)

namespace {

constexpr int kTitleText = 40;  // the node's name in the table's title, terminator included

using vertex_chain::read_float;
using vertex_chain::read_last_int;

}  // namespace

// --- FEViewVertex3D ---

FEViewVertex3D::FEViewVertex3D(std::int32_t number, float x, float y, float z)
    : Point3D(x, y, z) {
  FEViewObjectDesc::number = number;
}

GEOMETRY_PERSISTENT_FACTORIES(FEViewVertex3D)

void FEViewVertex3D::readVertexText(std::istream& is) {
  static_cast<FEViewValueNodeDesc&>(*this) = FEViewValueNodeDesc(is);
  Point3D::readText(is);
}

void FEViewVertex3D::readVertexBinary(std::streambuf* sb) {
  static_cast<FEViewValueNodeDesc&>(*this) = FEViewValueNodeDesc(sb);
  Point3D::readBinary(sb);
}

void FEViewVertex3D::storeVertexText(std::ostream& os) const {
  FEViewValueNodeDesc::storeText(os);
  Point3D::storeText(os);
}

void FEViewVertex3D::storeVertexBinary(std::streambuf* sb) const {
  FEViewValueNodeDesc::storeBinary(sb);
  Point3D::storeBinary(sb);
}

void FEViewVertex3D::storeText(std::ostream& os) const { storeVertexText(os); }
void FEViewVertex3D::readText(std::istream& is) { readVertexText(is); }
void FEViewVertex3D::storeBinary(std::streambuf* sb) const { storeVertexBinary(sb); }
void FEViewVertex3D::readBinary(std::streambuf* sb) { readVertexBinary(sb); }

const Geometric* FEViewVertex3D::owner() const { return FEViewObjectDesc::owner; }
Geometric* FEViewVertex3D::owner() { return FEViewObjectDesc::owner; }
void FEViewVertex3D::setOwner(Geometric* owner) { FEViewObjectDesc::owner = owner; }
int FEViewVertex3D::number() const { return FEViewObjectDesc::number; }

char* FEViewVertex3D::typeNameText(char* buffer, int length) const {
  return displayText(buffer, length, nullptr);
}

int FEViewVertex3D::showInfo(int mode, const void* argument) {
  Point3D::showInfo(mode, argument);
  return 1;
}

// --- FEViewNode3D ---

FEViewNode3D::FEViewNode3D(const FEViewNode3D& other) : FEViewVertex3D(other) {}

FEViewNode3D::~FEViewNode3D() { releaseVertexNodes(); }

GEOMETRY_PERSISTENT_FACTORIES(FEViewNode3D)

void FEViewNode3D::attach(FEViewVertexNode3D* vertexNode) { vertex_chain::attach(this, vertexNode); }

void FEViewNode3D::releaseVertexNodes() { vertex_chain::release(this); }

void FEViewNode3D::constructFromText(std::istream& is) {
  releaseVertexNodes();
  readVertexText(is);
  vertex_chain::read_pairs<FEViewVertexNode3D>(is, this);
}

void FEViewNode3D::constructFromBinary(std::streambuf* sb) {
  releaseVertexNodes();
  readVertexBinary(sb);
}

void FEViewNode3D::storeTextParts(std::ostream& os, const FEViewNode3D& node) {
  node.storeVertexText(os);
  vertex_chain::store_pairs(os, node);
}

void FEViewNode3D::storeBinaryParts(std::streambuf* sb, const FEViewNode3D& node) {
  node.storeVertexBinary(sb);
}

void FEViewNode3D::storeText(std::ostream& os) const { storeTextParts(os, *this); }
void FEViewNode3D::readText(std::istream& is) { constructFromText(is); }
void FEViewNode3D::storeBinary(std::streambuf* sb) const { storeBinaryParts(sb, *this); }
void FEViewNode3D::readBinary(std::streambuf* sb) { constructFromBinary(sb); }

int FEViewNode3D::valueSourceCount() const { return vertex_chain::count(*this); }

Geometric* FEViewNode3D::valueSourceAt(int index) const { return vertex_chain::at(*this, index); }

int FEViewNode3D::showInfo(int mode, const void* argument) {
  if (mode != 1) return FEViewVertex3D::showInfo(mode, argument);
  const InfoSink* sink = static_cast<const InfoSink*>(argument);
  if (!sink) return 0;
  TableFormat* format = TableFormat::findTableFormat("FEViewNode3DInfo");
  if (!format) return FEViewVertex3D::showInfo(mode, argument);
  if (!sink->file) return 0;
  std::FILE* file = sink->file;
  char title[kTitleText];
  format->formatLine(0, 0, typeNameText(title, sizeof title));
  format->writeShowTable(file, 0);
  format->writeRow(0, file, static_cast<double>(x), static_cast<double>(y),
                   static_cast<double>(z));
  vertex_chain::write_info_rows(*this, format, file);
  format->writeEndOfText(file);
  return 1;
}

Interval1D FEViewNode3D::nodeValueRange(std::int32_t* status, std::int32_t key,
                                        std::int32_t source) const {
  return vertex_chain::node_range(*this, status, key, source);
}

// --- FEViewVertexNode3D ---

FEViewVertexNode3D::FEViewVertexNode3D(const FEViewVertexNode3D& other)
    : FEViewVertex3D(other) {}

FEViewVertexNode3D::~FEViewVertexNode3D() { detachFromNode(); }

GEOMETRY_PERSISTENT_FACTORIES(FEViewVertexNode3D)

void FEViewVertexNode3D::detachFromNode() { vertex_chain::detach(this); }

void FEViewVertexNode3D::storeText(std::ostream& os) const { storeVertexText(os); }
void FEViewVertexNode3D::storeBinary(std::streambuf* sb) const { storeVertexBinary(sb); }

void FEViewVertexNode3D::readText(std::istream& is) {
  detachFromNode();
  readVertexText(is);
}

void FEViewVertexNode3D::readBinary(std::streambuf* sb) {
  detachFromNode();
  readVertexBinary(sb);
}

int FEViewVertexNode3D::valueSourceCount() const { return node ? 1 : 0; }

Geometric* FEViewVertexNode3D::valueSourceAt(int index) const {
  return index == 0 ? node : nullptr;
}

Interval1D FEViewVertexNode3D::vertexValueRange(std::int32_t* status, std::int32_t key,
                                                std::int32_t source) const {
  return vertex_chain::vertex_range(*this, status, key, source);
}

// --- FEViewAreaVertex3D ---

GEOMETRY_PERSISTENT_FACTORIES(FEViewAreaVertex3D)

void FEViewAreaVertex3D::storeText(std::ostream& os) const {
  storeVertexText(os);
  os << static_cast<double>(areaU) << ' ' << static_cast<double>(areaV) << '\n';
}

void FEViewAreaVertex3D::readText(std::istream& is) {
  FEViewVertexNode3D::readText(is);
  read_float(is, &areaU);
  read_float(is, &areaV);
}

void FEViewAreaVertex3D::storeBinary(std::streambuf* sb) const {
  storeVertexBinary(sb);
  writeBinFloat(sb, &areaU);
  writeBinFloat(sb, &areaV);
}

void FEViewAreaVertex3D::readBinary(std::streambuf* sb) {
  FEViewVertexNode3D::readBinary(sb);
  readBinFloat(sb, &areaU);
  readBinFloat(sb, &areaV);
}

// --- FEViewLineVertex3D ---

GEOMETRY_PERSISTENT_FACTORIES(FEViewLineVertex3D)

void FEViewLineVertex3D::constructFromText(std::istream& is) {
  readVertexText(is);
  read_float(is, &lineParam);
  read_last_int(is, &tag);
}

void FEViewLineVertex3D::constructFromBinary(std::streambuf* sb) {
  readVertexBinary(sb);
  readBinFloat(sb, &lineParam);
  readBinLong(sb, &tag);
}

void FEViewLineVertex3D::storeTextParts(std::ostream& os, const FEViewLineVertex3D& vertex) {
  vertex.storeVertexText(os);
  os << static_cast<double>(vertex.lineParam) << '\n' << vertex.tag;
}

void FEViewLineVertex3D::storeBinaryParts(std::streambuf* sb, const FEViewLineVertex3D& vertex) {
  vertex.storeVertexBinary(sb);
  writeBinFloat(sb, &vertex.lineParam);
  writeBinLong(sb, &vertex.tag);
}

void FEViewLineVertex3D::storeText(std::ostream& os) const { storeTextParts(os, *this); }
void FEViewLineVertex3D::readText(std::istream& is) { constructFromText(is); }
void FEViewLineVertex3D::storeBinary(std::streambuf* sb) const { storeBinaryParts(sb, *this); }
void FEViewLineVertex3D::readBinary(std::streambuf* sb) { constructFromBinary(sb); }
