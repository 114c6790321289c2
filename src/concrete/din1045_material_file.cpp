// Record files of the DIN 1045-1 concrete and reinforcing-steel records (see
// din1045_material.h), field by field on the current files of base/record_file.h.
//
// Records written before structure versions existed begin with their name; a name never
// begins with a digit, while a version line does. The reader probes the first word and,
// for such a record, reads as version 0 in place of a version read from the file, putting
// the enclosing version back at the end, as a version read from the file is popped.
#include <cctype>

#include "base/record_file.h"
#include "concrete/din1045_material.h"

namespace {

constexpr double kConcreteVersion = 1.2;
constexpr double kSteelVersion = 1.0;
constexpr double kNormalDensity = 2200.0;

// The data-file layer writes nothing for a text that begins with '#' (the reader would
// take it for a comment); a record is refused before its version line is written, so
// that the file never holds half of it.
bool name_storable(const char* name) { return name[0] != '#'; }

// The structure version of the record about to be read, opened through the name that
// starts it: the name is read, and when the record has a version line the version is
// read and the name again. close() ends the record either way.
class RecordVersion {
 public:
  // 0 when the record is open and its name read; 1 on any error (the record is closed).
  int open(char* name, int size, double program_version) {
    const long start = DFile_Tell();
    if (DFile_Read_Field(name, 't', 0, 0, static_cast<std::size_t>(size))) return 1;
    if (!std::isdigit(static_cast<unsigned char>(name[0]))) {
      outer_ = DFile_Current_Version();
      DFile_Set_Current_Version(0);
      unversioned_ = true;
      return 0;
    }
    if (DFile_Seek(start)) return 1;
    versioned_ = true;
    if (DFile_Read_Struct_Version(program_version)) {
      close();
      return 1;
    }
    if (DFile_Read_Field(name, 't', 0, 0, static_cast<std::size_t>(size))) {
      close();
      return 1;
    }
    return 0;
  }
  void close() {
    if (versioned_) DFile_End_Struct();
    if (unversioned_) DFile_Set_Current_Version(outer_);
    versioned_ = unversioned_ = false;
  }

 private:
  bool versioned_ = false;
  bool unversioned_ = false;
  double outer_ = 0;
};

}  // namespace

int Write_Beton_DIN1045_1(const BetonDIN1045_1* record) {
  if (!record || !name_storable(record->name)) return 1;
  const double unused = 0.0;
  const bool failed =
      DFile_Write_Struct_Version(kConcreteVersion) || DFile_Write_Field(record->name, 't') ||
      DFile_Write_Field(&record->fck, 'd') || DFile_Write_Field(&record->alpha, 'd') ||
      DFile_Write_Field(&record->eps_c2, 'd') || DFile_Write_Field(&record->eps_c2u, 'd') ||
      DFile_Write_Field(&record->n, 'd') || DFile_Write_Field(&record->lightweight, 'i') ||
      DFile_Write_Field(&record->rho, 'd') || DFile_Write_Field(&unused, 'd') ||
      DFile_Write_Field(&record->valid, 'i') || DFile_Write_Field(&record->ecm, 'd') ||
      DFile_Write_Newline();
  return failed ? 1 : 0;
}

// Reading stops at the first field that cannot be read.
int Read_Beton_DIN1045_1(BetonDIN1045_1* record) {
  RecordVersion version;
  if (!record || version.open(record->name, kDin1NameSize, kConcreteVersion)) return 1;
  bool failed = DFile_Read_Field(&record->fck, 'd', 0, 0) ||
                DFile_Read_Field(&record->alpha, 'd', 0, 0) ||
                DFile_Read_Field(&record->eps_c2, 'd', 0, 0) ||
                DFile_Read_Field(&record->eps_c2u, 'd', 0, 0) ||
                DFile_Read_Field(&record->n, 'd', 0, 0) ||
                DFile_Read_Field(&record->lightweight, 'i', 0, 0) ||
                DFile_Read_Field(&record->rho, 'd', 0, 0);
  if (!failed) {
    if (!record->lightweight) record->rho = kNormalDensity;
    // A record older than 1.1 has no modulus: it follows from the strength and the density.
    const double scale = record->lightweight ? record->rho / kNormalDensity : 1.0;
    failed = DFile_Skip_Field('d') || DFile_Read_Field(&record->valid, 'i', 1.2, 1) ||
             DFile_Read_Field(&record->ecm, 'd', 1.1,
                              Calc_Beton_Ecm(record->fck) * scale * scale);
  }
  version.close();
  return failed ? 1 : 0;
}

int Write_Betonstahl_DIN1045_1(const BetonstahlDIN1045_1* record) {
  if (!record || !name_storable(record->name)) return 1;
  const double unused = 0.0;
  const bool failed =
      DFile_Write_Struct_Version(kSteelVersion) || DFile_Write_Field(record->name, 't') ||
      DFile_Write_Field(&record->fyk, 'd') || DFile_Write_Field(&record->ftk, 'd') ||
      DFile_Write_Field(&record->eps_uk, 'd') || DFile_Write_Field(&record->es, 'd') ||
      DFile_Write_Field(&unused, 'd') || DFile_Write_Newline();
  return failed ? 1 : 0;
}

int Read_Betonstahl_DIN1045_1(BetonstahlDIN1045_1* record) {
  RecordVersion version;
  if (!record || version.open(record->name, kDin1NameSize, kSteelVersion)) return 1;
  const bool failed =
      DFile_Read_Field(&record->fyk, 'd', 0, 0) || DFile_Read_Field(&record->ftk, 'd', 0, 0) ||
      DFile_Read_Field(&record->eps_uk, 'd', 0, 0) ||
      DFile_Read_Field(&record->es, 'd', 0, 0) || DFile_Skip_Field('d');
  version.close();
  return failed ? 1 : 0;
}
