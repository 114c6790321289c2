// The view world and its value tables (see view_world.h).
#include "feview/view_world.h"

#include <istream>
#include <ostream>

#include "classlib/persist.h"
#include "geometry/persistence.h"
#include "geometry/text_forms.h"
#include "platform/winlib/environment.h"

THING_CLASS_DEFINE(FEViewWorld, FEViewPart)

namespace {

const ChildReader kDefaultReader{FEViewPart::readChildrenDefault, nullptr};

}  // namespace

FEViewWorld::FEViewWorld() : baseName(nullptr), suffixName(nullptr) { takeHostState(); }

FEViewWorld::FEViewWorld(std::int32_t number, const char* name)
    : FEViewPart(number, name), baseName(nullptr), suffixName(nullptr) {
  takeHostState();
}

FEViewWorld::FEViewWorld(const FEViewWorld& other)
    : FEViewPart(other),
      baseName(dupStringOrEmpty(other.baseName)),
      suffixName(dupStringOrEmpty(other.suffixName)),
      valueTables(other.valueTables) {}

FEViewWorld::FEViewWorld(std::istream& is, const ChildReader* reader)
    : FEViewPart(is, reader ? reader : &kDefaultReader), baseName(nullptr), suffixName(nullptr) {
  takeHostState();
}

FEViewWorld::FEViewWorld(std::streambuf* sb, const BinaryChildReader* reader)
    : FEViewPart(sb, reader), baseName(nullptr), suffixName(nullptr) {
  takeHostState();
}

FEViewWorld::~FEViewWorld() {
  clearValueTables();
  freeNames();
}

void FEViewWorld::freeNames() {
  freeStringOrEmpty(baseName);
  freeStringOrEmpty(suffixName);
  baseName = suffixName = nullptr;
}

void FEViewWorld::takeHostState() {
  freeNames();
  baseName = dupStringOrEmpty(CurOb_Basicname());
  suffixName = dupStringOrEmpty(CurOb_Suffixname());
  resetValueTables();
}

GEOMETRY_READER_FACTORIES(FEViewWorld)

void FEViewWorld::storeText(std::ostream& os) const {
  FEViewPartDesc::storeText(os);
  os << childCount() << '\n';
  for (int i = 0; i < childCount(); ++i) {
    const Geometric* child = childAt(i);
    writeGuillemetString(os, child->classDesc()->className);
    child->storeText(os);
    os << '\n';
  }
}

void FEViewWorld::readText(std::istream& is) {
  clearValueTables();
  freeNames();
  rereadText(is, &kDefaultReader);
  takeHostState();
}

void FEViewWorld::readBinary(std::streambuf* sb) {
  clearValueTables();
  freeNames();
  rereadBinary(sb, nullptr);
  takeHostState();
}

const char* FEViewWorld::typeName() const { return baseName; }
const char* FEViewWorld::label() const { return suffixName; }

char* FEViewWorld::typeNameText(char* buffer, int length) const {
  return Geometric::typeNameText(buffer, length);
}

char* FEViewWorld::labelText(char* buffer, int length) const {
  return Geometric::labelText(buffer, length);
}

void FEViewWorld::extensionHook() {}

// --- value tables ---

void FEViewWorld::resetValueTables() {
  clearValueTables();
  valueTables.emplace_back();
}

void FEViewWorld::clearValueTables() { valueTables.clear(); }

void FEViewWorld::resizeValueTables(int count) {
  clearValueTables();
  valueTables.resize(static_cast<std::size_t>(count > 0 ? count : 0));
}

const ValueTable* FEViewWorld::tableAt(int table) const {
  if (table < 0 || table >= valueTableCount()) return nullptr;
  return &valueTables[static_cast<std::size_t>(table)];
}

bool FEViewWorld::getValues(int table, std::istream& is, std::int32_t rows, std::int32_t perRow,
                            std::int32_t extra, std::int32_t flags, std::int32_t lineValues) {
  if (!tableAt(table)) {
    is.setstate(std::ios::badbit);
    return false;
  }
  return valueTables[static_cast<std::size_t>(table)].getValues(is, rows, perRow, extra, flags,
                                                               lineValues);
}

bool FEViewWorld::readValueTableBinary(int table, std::streambuf* sb, std::int32_t rows,
                                       std::int32_t perRow, std::int32_t extra,
                                       std::int32_t flags) {
  if (!tableAt(table)) {
    PersistStreamOk = 0;
    return false;
  }
  return valueTables[static_cast<std::size_t>(table)].readBinary(sb, rows, perRow, extra, flags);
}

void FEViewWorld::storeValueTablesText(std::ostream& os) const {
  for (const ValueTable& table : valueTables)
    if (table.rowCount > 0) table.storeText(os);
}

void FEViewWorld::storeValueTablesBinary(std::streambuf* sb) const {
  for (const ValueTable& table : valueTables)
    if (table.rowCount > 0) table.storeBinary(sb);
}

void FEViewWorld::remapColumns(int table, const std::int32_t* source, const std::int32_t* target,
                               int pairs, const std::int32_t* rowMask, int maskLength) {
  if (!tableAt(table)) return;
  valueTables[static_cast<std::size_t>(table)].remapColumns(source, target, pairs, rowMask,
                                                            maskLength);
}

std::int32_t FEViewWorld::rowCount(int table) const {
  const ValueTable* t = tableAt(table);
  return t ? t->rowCount : 0;
}

float FEViewWorld::value(int table, std::int32_t row, std::int32_t column,
                         std::int32_t* status) const {
  if (const ValueTable* t = tableAt(table)) return t->value(row, column, status);
  *status = kValueNoData;
  return 0.0f;
}

std::int32_t FEViewWorld::rowId(int table, std::int32_t row, std::int32_t* status) const {
  if (const ValueTable* t = tableAt(table)) return t->rowId(row, status);
  *status = kValueNoData;
  return 0;
}

const float* FEViewWorld::row(int table, std::int32_t row, std::int32_t* columns) const {
  if (const ValueTable* t = tableAt(table)) return t->row(row, columns);
  if (columns) *columns = 0;
  return nullptr;
}
