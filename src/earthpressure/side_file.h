// The side model and its parameters in a versioned record file (base/record_file.h).
//
// The file holds the data version 1.27 and then the fields of the side, of every item and
// of the parameters in a fixed order; a field that appeared in a later version than the
// file's takes its default. Readers go by fields, not lines. The client hooks of the side's
// table (ErddruckOps) run as in the rest of the model: every item and the side are
// initialised before their fields are read, and their read hook runs after a successful
// read (without one the client word becomes 0); the write hooks run after the record's
// fields with the record file's output.
//
// Both return 0 on success and 1 on an error: the data version (missing, damaged or newer
// than this program, which the record files refuse with their box), a count, a field of
// the side or parameters, or a field of an item. A failing item keeps what was read, loses
// the rest of its fields and its hook, and the work goes on with the next item. A count
// outside 0 ... ERDDRUCK_DATEI_MAX_ANZAHL fails the read before anything is allocated.
// `tiefe_abminderung` is not stored; a side read back keeps its default.
#pragma once

#include <cstdio>

#include "earthpressure/earth_side.h"

inline constexpr double ERDDRUCK_DATENVERSION = 1.27;
// More items than this in one array is a damaged count, not a side.
inline constexpr int ERDDRUCK_DATEI_MAX_ANZAHL = 10000;

int Write_Erddruck_Seite(std::FILE* file, const ErddruckSeite* side,
                         const ErddruckSeitenparameter* params);
// The side must hold an initialised (or zeroed) side; it is released and rebuilt with the
// hook table `ops` only after the data version was read. The parameters are overwritten
// field by field.
int Read_Erddruck_Seite(std::FILE* file, ErddruckSeite* side, ErddruckSeitenparameter* params,
                        const ErddruckOps* ops);
