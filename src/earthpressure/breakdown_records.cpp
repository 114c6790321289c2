// Defaults, copy, release and record-file form of the compaction and redistribution
// records (see breakdown_records.h).
//
// Owns no state. Each record's stored fields are listed once, in file order, and both the
// reader and the writer walk that list.
#include "earthpressure/breakdown_records.h"

#include "base/record_file.h"

namespace {

constexpr double kStrukturversion = 1.0;

struct Feld {
  int typ;
  void* wert;
};
struct KonstFeld {
  int typ;
  const void* wert;
};

int read_fields(const Feld* felder, int n) {
  // Fields of a record whose structure version could not be read are read all the same:
  // 0 stands for "every version".
  DFile_Read_Struct_Version(kStrukturversion);
  int fehler = 0;
  for (int i = 0; i < n && !fehler; ++i)
    fehler = DFile_Read_Field(felder[i].wert, felder[i].typ, 0.0, 0.0);
  DFile_End_Struct();
  return fehler ? 1 : 0;
}

int write_fields(const char* name, const KonstFeld* felder, int n) {
  if (DFile_Write_Comment(name) || DFile_Write_Struct_Version(kStrukturversion)) return 1;
  for (int i = 0; i < n; ++i)
    if (DFile_Write_Field(felder[i].wert, felder[i].typ)) return 1;
  return DFile_Write_Newline() || DFile_Write_End_Struct() ? 1 : 0;
}

}  // namespace

void Init_Erddr_Verdichtung(ErddrVerdichtung* r) { *r = {0, 1.0, 1, 25.0, 2.0, 40.0}; }

void Copy_Erddr_Verdichtung(ErddrVerdichtung* target, const ErddrVerdichtung* source) {
  *target = *source;
}

int Read_Erddr_Verdichtung(ErddrVerdichtung* r) {
  const Feld felder[] = {{'i', &r->art},    {'d', &r->klasse},     {'i', &r->verfahren},
                         {'d', &r->e_verd}, {'d', &r->tiefe_verd}, {'d', &r->e_verd_ruhe}};
  return read_fields(felder, 6);
}

int Write_Erddr_Verdichtung(const ErddrVerdichtung* r) {
  const KonstFeld felder[] = {{'i', &r->art},    {'d', &r->klasse},     {'i', &r->verfahren},
                              {'d', &r->e_verd}, {'d', &r->tiefe_verd}, {'d', &r->e_verd_ruhe}};
  return write_fields("ERDDR_VERDICHTUNG", felder, 6);
}

int Free_Erddr_Verdichtung(ErddrVerdichtung*) { return 0; }

void Init_Erddr_Umlagerung(ErddrUmlagerung* r) { *r = {0, 0.5}; }

void Copy_Erddr_Umlagerung(ErddrUmlagerung* target, const ErddrUmlagerung* source) {
  *target = *source;
}

int Read_Erddr_Umlagerung(ErddrUmlagerung* r) {
  const Feld felder[] = {{'i', &r->art}, {'d', &r->faktor}};
  return read_fields(felder, 2);
}

int Write_Erddr_Umlagerung(const ErddrUmlagerung* r) {
  const KonstFeld felder[] = {{'i', &r->art}, {'d', &r->faktor}};
  return write_fields("ERDDR_UMLAGERUNG", felder, 2);
}

int Free_Erddr_Umlagerung(ErddrUmlagerung*) { return 0; }
