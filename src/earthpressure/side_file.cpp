// Writing and reading the side model with its parameters (see side_file.h).
//
// Owns no state (the record files keep the current file and version). Every record is
// described by a table of its stored fields (earthpressure/record_fields.h).
#include "earthpressure/side_file.h"

#include <cstddef>

#include "base/memory.h"
#include "base/record_file.h"
#include "earthpressure/record_fields.h"

namespace {

using Feld = Record_Feld;

#define D(R, f) Feld{'d', offsetof(R, f), 0.0, 0.0}
#define I(R, f) Feld{'i', offsetof(R, f), 0.0, 0.0}
#define DS(R, f, v, x) Feld{'d', offsetof(R, f), v, x}
#define IS(R, f, v, x) Feld{'i', offsetof(R, f), v, x}

using Last = ErddruckLastelement;
constexpr Feld kLast[] = {
    D(Last, x_anfang),  D(Last, x_ende),           D(Last, breite),
    D(Last, ausbreitungswinkel),                   I(Last, lage),
    D(Last, tiefe),     D(Last, tiefe_unten),      D(Last, anstieg),
    D(Last, gelaendeneigung),                      D(Last, q1),
    D(Last, q2),        IS(Last, verfahren, 1.18, 0.0),
    I(Last, art),       I(Last, verteilen),        DS(Last, anteil_1, 1.22, 0.0),
    DS(Last, anteil_2, 1.22, 0.0),                 IS(Last, nummer, 1.12, -1.0),
};

using Gelaende = ErddruckGelaendeabschnitt;
constexpr Feld kGelaende[] = {
    D(Gelaende, abstand), D(Gelaende, laenge), D(Gelaende, hoehe),
    D(Gelaende, reibungswinkel), D(Gelaende, wichte),
};

using Schicht = ErddruckSchicht;
constexpr Feld kSchicht[] = {
    D(Schicht, dicke),     D(Schicht, phi),   D(Schicht, wichte), D(Schicht, wichte_auftrieb),
    D(Schicht, kohaesion), D(Schicht, delta), D(Schicht, delta_faktor_aktiv),
    D(Schicht, delta_faktor_passiv),          DS(Schicht, delta_max, 1.25, 99.0),
    DS(Schicht, delta_abzug, 1.25, 0.0),      IS(Schicht, delta_regel, 1.16, 0.0),
    D(Schicht, wandneigung),                  D(Schicht, k_vorgabe),
    // A new layer has 0.5, but files older than the field meant "not given".
    DS(Schicht, k0_vorgabe, 1.19, -1.0),      D(Schicht, kch_vorgabe),
    IS(Schicht, teilschichten, 1.17, 1.0),
};

using Seite = ErddruckSeite;
constexpr Feld kUeberdeckung[] = {
    IS(Seite, ueberdeckung_passiv, 1.23, 0.0),
    DS(Seite, ueberdeckung_hoehe, 1.23, 0.0),
    DS(Seite, ueberdeckung_wichte, 1.23, 19.0),
};
constexpr Feld kOberkante[] = {D(Seite, oberkante), D(Seite, wandneigung_oben)};
constexpr Feld kSeite[] = {
    D(Seite, wasserstand),                         I(Seite, wand_senkrecht),
    D(Seite, anteil_aktiv),                        IS(Seite, lastschalter, 1.26, 1.0),
    DS(Seite, kohaesion_faktor_passiv, 1.15, 1.0), DS(Seite, kohaesion_faktor_aktiv, 1.15, 1.0),
    D(Seite, k_min_vorgabe),                       D(Seite, e_min_vorgabe),
    D(Seite, tiefe_e_min),                         DS(Seite, faktor_min, 1.11, 1.0),
    D(Seite, grenzwinkel_gekruemmt),               I(Seite, verfahren_passiv),
    IS(Seite, verfahren_kohaesion, 1.14, 0.0),     IS(Seite, verfahren_schmal, 1.13, 2.0),
    IS(Seite, ordinaten_teilen, 1.17, 1.0),
};

using Parameter = ErddruckSeitenparameter;
constexpr Feld kParameter[] = {
    DS(Parameter, tiefe_von, 1.1, 0.0),      D(Parameter, tiefe_bis),
    DS(Parameter, bezugstiefe, 1.21, 0.0),   DS(Parameter, bezugsabstand, 1.21, -1.0),
    DS(Parameter, faktor, 1.24, -1.0),       DS(Parameter, breite_schmal, 1.13, -1.0),
    DS(Parameter, schmal_2, 1.17, -1.0),
};

#undef D
#undef I
#undef DS
#undef IS

template <typename Record, std::size_t N>
int write_fields(const Record* record, const Feld (&felder)[N]) {
  return Write_Record_Fields(record, felder);
}

template <typename Record, std::size_t N>
int read_fields(Record* record, const Feld (&felder)[N]) {
  return Read_Record_Fields(record, felder);
}

// Runs the write hook after the record's fields were written.
template <typename Record>
void after_write(const ErddruckHooks<Record>& hooks, const Record* record) {
  if (hooks.write) hooks.write(record, DFile_Get_Output());
}

// After a successful read: the read hook, or the client word 0 without one.
template <typename Record>
void after_read(const ErddruckHooks<Record>* hooks, Record* record) {
  if (hooks && hooks->read)
    hooks->read(record, DFile_Get_Input());
  else
    record->client = 0;
}

// One item array: the count, then every item on a line of its own followed by its write
// hook (and a line end behind the hook when `zeile_nach_hook`). A failing item skips the
// rest of its fields and its hook. 2 when the count cannot be written, 1 when an item failed.
template <typename Record, std::size_t N>
int write_posten(int n, const Record* items, const Feld (&felder)[N],
                    const ErddruckHooks<Record>* hooks, bool zeile_nach_hook) {
  if (DFile_Write_Field(&n, 'i')) return 2;
  int fehler = 0;
  for (int i = 0; i < n; ++i) {
    if (write_fields(&items[i], felder) || DFile_Write_Newline()) {
      fehler = 1;
      continue;
    }
    if (hooks && hooks->write) {
      after_write(*hooks, &items[i]);
      if (zeile_nach_hook && DFile_Write_Newline()) fehler = 1;
    }
  }
  return fehler;
}

// A count: a number the record file can read, within the bound, else the read fails
// before anything is allocated for it.
int read_anzahl(int* n) {
  int wert = 0;
  if (DFile_Read_Field(&wert, 'i', 0.0, 0.0)) return 1;
  if (wert < 0 || wert > ERDDRUCK_DATEI_MAX_ANZAHL) return 1;
  *n = wert;
  return 0;
}

// One item array into a fresh block; each item gets its defaults and its initialiser
// hook before its fields are read. 2 when the count fails (nothing allocated), 1 when an
// item failed.
template <typename Record, std::size_t N>
int read_posten(int* n, Record** items, const Feld (&felder)[N], const ErddruckOps* ops,
                void (*init)(Record*, const ErddruckOps*),
                const ErddruckHooks<Record>* hooks) {
  int anzahl = 0;
  if (read_anzahl(&anzahl)) return 2;
  if (anzahl == 0) return 0;
  *items = static_cast<Record*>(Realloc_Block(nullptr, sizeof(Record) * anzahl, 1));
  *n = anzahl;
  int fehler = 0;
  for (int i = 0; i < anzahl; ++i) {
    Record* item = &(*items)[i];
    init(item, ops);
    if (read_fields(item, felder)) {
      fehler = 1;
      continue;
    }
    after_read(hooks, item);
  }
  return fehler;
}

template <typename Record>
const ErddruckHooks<Record>* haken(const ErddruckOps* ops, ErddruckHooks<Record> ErddruckOps::*art) {
  return ops ? &(ops->*art) : nullptr;
}

}  // namespace

int Write_Erddruck_Seite(std::FILE* file, const ErddruckSeite* side,
                         const ErddruckSeitenparameter* params) {
  if (!file || !side || !params) return 1;
  const ErddruckOps* ops = side->ops;
  if (DFile_Write_Begin(file, ERDDRUCK_DATENVERSION)) return 1;
  if (DFile_Write_Field(&side->k0_variante, 'i')) return 1;
  int fehler = 0;
  auto posten = [&fehler](int r) {
    fehler |= r;
    return r == 2;
  };
  if (posten(write_posten(side->n_lasten, side->lasten, kLast, haken(ops, &ErddruckOps::last),
                             true)))
    return 1;
  if (DFile_Write_Newline() || write_fields(side, kUeberdeckung)) return 1;
  if (posten(write_posten(side->n_gelaende, side->gelaende, kGelaende,
                             haken(ops, &ErddruckOps::gelaende), false)))
    return 1;
  if (DFile_Write_Newline()) return 1;
  if (posten(write_posten(side->n_schichten, side->schichten, kSchicht,
                             haken(ops, &ErddruckOps::schicht), false)))
    return 1;
  if (DFile_Write_Newline() || write_fields(side, kOberkante) || DFile_Write_Newline()) return 1;
  if (write_fields(side, kSeite) || DFile_Write_Newline()) return 1;
  if (ops) after_write(ops->seite, side);
  if (write_fields(params, kParameter) || DFile_Write_Newline()) return 1;
  if (ops) after_write(ops->parameter, params);
  return fehler ? 1 : 0;
}

int Read_Erddruck_Seite(std::FILE* file, ErddruckSeite* side, ErddruckSeitenparameter* params,
                        const ErddruckOps* ops) {
  if (!file || !side || !params) return 1;
  if (DFile_Read_Begin(file, ERDDRUCK_DATENVERSION) != 0) return 1;
  Free_Erddruck_Seite(side);
  Init_Erddruck_Seite(side, 0, 0, 0, ops);
  if (DFile_Read_Field(&side->k0_variante, 'i', 1.27, 0.0)) return 1;
  int fehler = 0;
  auto posten = [&fehler](int r) {
    fehler |= r;
    return r == 2;
  };
  if (posten(read_posten(&side->n_lasten, &side->lasten, kLast, ops, Init_Erddruck_Lastelement,
                         haken(ops, &ErddruckOps::last))))
    return 1;
  if (read_fields(side, kUeberdeckung)) return 1;
  if (posten(read_posten(&side->n_gelaende, &side->gelaende, kGelaende, ops,
                         Init_Erddruck_Gelaendeabschnitt, haken(ops, &ErddruckOps::gelaende))))
    return 1;
  if (posten(read_posten(&side->n_schichten, &side->schichten, kSchicht, ops,
                         Init_Erddruck_Schicht, haken(ops, &ErddruckOps::schicht))))
    return 1;
  if (read_fields(side, kOberkante) || read_fields(side, kSeite)) return 1;
  after_read(haken(ops, &ErddruckOps::seite), side);
  if (read_fields(params, kParameter)) return 1;
  after_read(haken(ops, &ErddruckOps::parameter), params);
  return fehler ? 1 : 0;
}
