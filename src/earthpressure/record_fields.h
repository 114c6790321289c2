// Records of a versioned record file (base/record_file.h) described by a table of their
// stored fields in file order: type letter, position in the record, the structure version
// the field first appeared in (0: always there) and the default an older file gives. The
// tables are the file format; the walkers below stay the same for every record kind.
#pragma once

#include <cstddef>

#include "base/record_file.h"

struct Record_Feld {
  int typ;              // 'd', 'i' or 't'
  std::size_t lage;     // offset in the record
  double seit = 0.0;    // version the field first appeared in
  double vorgabe = 0.0; // value an older file gives
  // 't': the size of the text buffer. 'd': when not 0, the offset + 1 of the field whose
  // value (just read in the same record) an older file gives instead of `vorgabe`.
  std::size_t extra = 0;
};

// Writes the fields of one record; 1 at the first field that fails.
template <typename Record, std::size_t N>
int Write_Record_Fields(const Record* record, const Record_Feld (&felder)[N]) {
  const char* base = reinterpret_cast<const char*>(record);
  for (const Record_Feld& f : felder)
    if (DFile_Write_Field(base + f.lage, f.typ)) return 1;
  return 0;
}

// Reads the fields of one record; 1 at the first field that fails. A text longer than its
// buffer is cut to it rather than refused.
template <typename Record, std::size_t N>
int Read_Record_Fields(Record* record, const Record_Feld (&felder)[N]) {
  char* base = reinterpret_cast<char*>(record);
  for (const Record_Feld& f : felder) {
    if (f.typ == 't') {
      char text[kDFileTextMax + 1];
      if (DFile_Read_Field(text, 't', f.seit, 0.0, sizeof text)) return 1;
      char* ziel = base + f.lage;
      std::size_t i = 0;
      for (; i + 1 < f.extra && text[i]; ++i) ziel[i] = text[i];
      ziel[i] = '\0';
      continue;
    }
    double vorgabe = f.vorgabe;
    if (f.typ == 'd' && f.extra)
      vorgabe = *reinterpret_cast<const double*>(base + f.extra - 1);
    if (DFile_Read_Field(base + f.lage, f.typ, f.seit, vorgabe)) return 1;
  }
  return 0;
}
