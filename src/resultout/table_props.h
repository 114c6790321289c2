// Table properties: what a result table needs besides its format and its values
// (the part and sub-part it covers, the value range "Ausschnitt", the grid
// spacing and origin, the print limits and the options of line tables), and
// their persistent 56-byte settings record with its short text form.
//
// The settings record is also stored raw in the desk-wide key file, so its
// layout is fixed: little-endian, padding zero, flags without the bits that are
// never stored (kTableFlagsNotStored). Two records are "equal" when their 56
// bytes are.
//
// Module state (table_props.cpp): four process-wide default records, zeros with
// the empty flag until the first operation of a properties kind builds them
// (once per run).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "geometry/boxes.h"

class GeoGroup;
struct PropsOps;

// Flag bits of TableProps::flags.
inline constexpr uint32_t kTableNew = 0x1;           // not updated since it was made
inline constexpr uint32_t kTableFixedSpacing = 0x2;  // "Gitterabstand automatisch" off
inline constexpr uint32_t kTableFixedRange = 0x4;    // "Ausschnitt automatisch" off
inline constexpr uint32_t kTableLineTable = 0x8;     // table kind 0 is written as a line table
inline constexpr uint32_t kTableVariant = 0x10;
inline constexpr uint32_t kTablePartsOffered = 0x40;  // "der Bauteile"
inline constexpr uint32_t kTableFlagsNotStored = 0x10A1;

// Option bits of TableProps::options (line tables).
inline constexpr uint32_t kLineBoundaryValues = 0x1;      // "Randwerte"
inline constexpr uint32_t kLineExtremeValues = 0x2;       // "Extremalwerte"
inline constexpr uint32_t kLineIntermediateValues = 0x4;  // "Zwischenwerte"
inline constexpr uint32_t kLineIntermediateMode = 0xF00;  // 0 all, 1 optimised, 2 on a grid
inline constexpr uint32_t kLineDefaultOptions = 0x107;

#pragma pack(push, 1)
struct TableSettings {
  float range[4];  // x0, y0, x1, y1
  uint8_t rangeEmpty;
  uint8_t padding[3];
  float spacingX, spacingY, originX, originY;
  uint32_t flags;
  int32_t tableKind;
  uint32_t optionsAndValueKind;  // options × 16 + value kind
  float limitPercent, limitAbsolute;
};
#pragma pack(pop)
static_assert(sizeof(TableSettings) == 56);

class TableProps {
 public:
  // Table kind 0 nodes, 1 grid points, 2 min/max grid, 3 parts (others become
  // 0); value kind 0 the part's values, 1 the sub-part's (others become 0).
  // Flag 0x8 adds 0x2 and gives spacingY 0, originY 10 and the default
  // line-table options.
  TableProps(const char* name, uint32_t flags, int tableKind, int valueKind);
  TableProps(const TableProps& other) = default;
  TableProps& operator=(const TableProps& other) = default;
  void assign(const TableProps& other) { *this = other; }

  void setName(const char* name) { name_ = name ? name : ""; }
  const std::string& name() const { return name_; }
  void clearNew() { flags &= ~kTableNew; }
  static constexpr int settingsSize() { return sizeof(TableSettings); }

  // 1, or 0 for a null record.
  int getSettings(TableSettings* record) const;
  // Takes the record; the properties keep their own bits of
  // kTableFlagsNotStored.
  int setSettings(const TableSettings* record);

  Box2D range;
  float spacingX = 1.0f, spacingY = 1.0f, originX = 0.0f, originY = 0.0f;
  uint32_t flags = 0;
  int tableKind = 0;
  int valueKind = 0;
  uint32_t options = 0;
  float limitPercent = 0.0f, limitAbsolute = 0.0f;
  GeoGroup* valuePart = nullptr;  // subPart when valueKind is 1, else part
  GeoGroup* part = nullptr;
  GeoGroup* subPart = nullptr;

 private:
  std::string name_;
};

// The properties kinds 1 (table properties) and 2 (line-table properties);
// their records are TableSettings, the default record shared until a change.
const PropsOps* Table_Props_Ops();
const PropsOps* Line_Table_Props_Ops();
