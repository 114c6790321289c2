// The view world: the root part of one result view. It knows which component of the host it
// shows (the host's base and suffix names of the current object, taken when it is made or
// read; empty texts before a component is set) and owns the value tables, the numeric result
// blocks of the view.
//
// FEViewWorld (class 564) is a FEViewPart; typeName answers the base name and label the
// suffix name. Its text form is the part's number and name, then the children as
// FEViewPart::readChildrenDefault reads them (a count and tagged objects), so that a stored
// world reads back through textReader as a result file's world does. The binary form is the
// part's, read back as the part stores it. Names and value tables are never stored.
// Every construction, read and reset leaves exactly one empty value table; a clone owns
// copies of the names and the tables (and, as every part's clone, no children).
//
// The table operations take a table index; an invalid index is answered (status 8, 0, none,
// a marked stream), never used to touch memory.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "feview/value_table.h"
#include "feview/view_part.h"

class FEViewWorld : public FEViewPart {
  THING_CLASS_DECLARE

 public:
  FEViewWorld();
  FEViewWorld(std::int32_t number, const char* name);
  FEViewWorld(const FEViewWorld& other);
  // Null readers: the default child reader (text) and the stored children (binary).
  explicit FEViewWorld(std::istream& is, const ChildReader* reader = nullptr);
  explicit FEViewWorld(std::streambuf* sb, const BinaryChildReader* reader = nullptr);
  ~FEViewWorld() override;

  Thing* newInstance() const override;
  Thing* clone() const override;
  TextReader textReader() const override;
  BinaryReader binaryReader() const override;
  // Number and name, then the child count and each child tagged with its class name: the
  // form the text reader reads.
  void storeText(std::ostream& os) const override;
  void readText(std::istream& is) override;
  void readBinary(std::streambuf* sb) override;

  const char* typeName() const override;
  const char* label() const override;
  char* typeNameText(char* buffer, int length) const override;
  char* labelText(char* buffer, int length) const override;

  // Room for what derived views add; does nothing here.
  virtual void extensionHook();

  void resetValueTables();
  void clearValueTables();
  void resizeValueTables(int count);
  int valueTableCount() const { return static_cast<int>(valueTables.size()); }
  bool getValues(int table, std::istream& is, std::int32_t rows, std::int32_t perRow,
                 std::int32_t extra, std::int32_t flags, std::int32_t lineValues);
  bool readValueTableBinary(int table, std::streambuf* sb, std::int32_t rows,
                            std::int32_t perRow, std::int32_t extra, std::int32_t flags);
  void storeValueTablesText(std::ostream& os) const;
  void storeValueTablesBinary(std::streambuf* sb) const;
  void remapColumns(int table, const std::int32_t* source, const std::int32_t* target,
                    int pairs, const std::int32_t* rowMask, int maskLength);
  std::int32_t rowCount(int table) const;
  float value(int table, std::int32_t row, std::int32_t column, std::int32_t* status) const;
  std::int32_t rowId(int table, std::int32_t row, std::int32_t* status) const;
  // Null outside the table; `columns` gets the column count (0 for an invalid index).
  const float* row(int table, std::int32_t row, std::int32_t* columns) const;

  char* baseName;
  char* suffixName;
  std::vector<ValueTable> valueTables;

 private:
  const ValueTable* tableAt(int table) const;
  // Names from the host and one empty table: the end of every construction and read.
  void takeHostState();
  void freeNames();
};
