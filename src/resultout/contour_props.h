// Contour properties: how the values of a result component are divided into coloured bands
// (the levels between them, found from the value range, rounded, centred on a reference
// value or given one by one) and the palette that colours them; the 96-byte contour record
// that the output selections (properties kind 30), the selection files and the desk key
// file keep of the user's choices; and the sheet "Konturflächen" that edits it.
//
// Files: contour_props.cpp (fields, value range, levels, record, kind operations and text
// form), contour_sheet.cpp (the sheet, saving and loading by name, the edit operation).
//
// Invariants: levelCount never exceeds the 20 entries of `levels` (a palette that asks for
// more is cut to 20); every change draws a new number from ContourProps::changeCounter;
// the record holds only the flags of kContourStoredFlags, the others are working bits.
//
// Module state: the change counter, the default palette (none until the program sets one
// at start-up: Set_Default_Contour_Palette), the shared default record (constant values)
// and the sheet's centre for the run; Reset_Contour_Props puts them back (tests).
#pragma once

#include <cstdint>
#include <string>

#include "geometry/vectors.h"
#include "platform/winlib/numbers.h"

class Geometric;
struct PropsOps;
struct ViewSelectionList;

// The colour table of the bands: colourCount colours (0xRRGGBB words, the caller's table)
// and the intermediate levels per colour step in the low byte of `steps`; the second byte
// is handed to the contour drawing as flags.
struct PaletteProps {
  const int* colours;
  int colourCount;
  int steps;
  // A null colour table is the class library's null-pointer error; when its handler
  // returns, the palette has no colours.
  PaletteProps(int colourCount, const int* colours, int steps);
};

// Flag bits of ContourProps::flags.
inline constexpr int kContourExtraLevel = 0x1;      // one level more than the palette gives
inline constexpr int kContourManualLevels = 0x2;    // reference value and difference given
inline constexpr int kContourCutPeaks = 0x4;        // automatic range without the peaks
inline constexpr int kContourRangeDirty = 0x8;      // the value range must be found again
inline constexpr int kContourExplicitLevels = 0x10; // levels given one by one
inline constexpr int kContourGenerateLevels = 0x20; // equidistant levels go into `levels`
inline constexpr int kContourRoundStep = 0x40;      // a tidy difference, levels aligned
inline constexpr int kContourStoredFlags = 0x56;

inline constexpr int kContourLevels = 20;
inline constexpr int kContourRecordType = 1001;  // desk key file

// The record of the user's choices; 96 bytes little-endian, as the key file keeps it.
struct ContourRecord {
  float referenceValue;
  float difference;
  float levels[kContourLevels];
  std::int32_t flags;  // only kContourStoredFlags
  std::int32_t position;
};
static_assert(sizeof(ContourRecord) == 96);

// Where the reference value lies among the levels.
inline constexpr int kContourBelow = 0;   // "unten": the lowest level
inline constexpr int kContourCentre = 1;  // "zentr.": the middle
inline constexpr int kContourAbove = 2;   // "oben": the highest level

// The centre of the sheet for the run; half the screen at the first opening.
struct ContourSheetCentre {
  bool placed = false;
  int x = 0, y = 0;
};

class ContourProps {
 public:
  ContourProps(const char* name, const PaletteProps* palette, int drawMode, int flags,
               int numberFormatKind) {
    init(name, palette, drawMode, flags, numberFormatKind);
  }
  ContourProps(const ContourProps& other);
  ContourProps& operator=(const ContourProps& other);

  // The initial values; a null palette is the null-pointer error "ContourProps::
  // ContourProps(...)" (when its handler returns, the properties have no levels).
  void init(const char* name, const PaletteProps* palette, int drawMode, int flags,
            int numberFormatKind);
  void setName(const char* name);
  const std::string& name() const { return name_; }

  // Binds the properties to a geometry and the list whose current row names the component,
  // finds the value range and computes the levels. A null argument of the first two forms
  // is the null-pointer error "ContourProps::update(...)"; the third ignores a null source.
  void update(Geometric* collection, ViewSelectionList* valueSource);
  void update(Geometric* collection);
  void update(ViewSelectionList* valueSource);
  // With a geometry and a list: the value range again when forced or dirty, then the levels.
  void refresh(bool force);
  void computeLevels();

  // The record of the choices; 0 for a null record.
  int getData(ContourRecord* record) const;
  // Takes the record (the working flags stay, generateLevels is set) and, with a geometry
  // and a list, computes the levels; 0 for a null record.
  int setData(const ContourRecord* record);
  // The set-up of the contour drawing (pxSCnt); its answer.
  int setDrawing() const;
  // The sheet "Konturflächen": true after OK, false after cancel (every field as before).
  bool editSheet();
  static constexpr int recordSize() { return sizeof(ContourRecord); }

  // (colourCount - 1) * (steps + 1) + the extra level, held to 0 ... 20.
  int paletteLevelCount() const;

  const char* unitText = nullptr;
  const PaletteProps* palette = nullptr;
  float dataMin = 0, dataMax = 0;
  float limitMin = 0, limitMax = 0;
  float histogramWeight = 0;
  float histogramMean = 0;
  float referenceValue = 0;
  float firstLevel = 0;
  float difference = 1.0f;
  float levels[kContourLevels] = {};
  int levelCount = 0;
  int drawMode = 0;
  int flags = 0;
  int position = kContourBelow;
  int changeNumber = 0;
  int numberFormatKind = 0;
  int decimals = 3;
  char numberFormat[kNumberFormatSize] = "% .3G";
  Geometric* collection = nullptr;
  ViewSelectionList* valueSource = nullptr;

  // The process-wide counter of changes, the palette given to new contour properties of
  // the kind operations, and the shared default record of kind 30.
  static int changeCounter;
  static const PaletteProps* defaultPalette;
  static ContourRecord defaultRecord;
  static ContourSheetCentre sheetCentre;

  // The edit operation of kind 30: the sheet on temporary properties over the default
  // palette; the edited record (a new one for the shared default), or null when cancelled,
  // for a null record or without a default palette.
  static ContourRecord* editRecord(ContourRecord* record);

 private:
  // After a new geometry or list: the range and histogram found afresh, then the levels.
  void rebind();
  void findValueRange();
  void takeRecord(const ContourRecord& record, int keptFlags);
  void newChange() { changeNumber = ++changeCounter; }

  std::string name_;
};

// Three unit components and two values; a record of this module that nothing fills yet.
struct UnitDirectionRecord {
  float x, y, z;
  float first, second;
  // The direction of the vector made unit (Vec3D::unit); the two values as given.
  UnitDirectionRecord(const Vec3D& direction, float first, float second);
};

// The properties kind 30 on contour records.
const PropsOps* Contour_Props_Ops();
// The start-up palette: 11 colours from blue over green and yellow to red, no intermediate
// levels (10 levels, 11 with the extra level); made the default palette.
const PaletteProps* Set_Default_Contour_Palette();
// The module state back to a fresh process (tests): counter 0, no default palette, the
// sheet's centre not yet placed.
void Reset_Contour_Props();
