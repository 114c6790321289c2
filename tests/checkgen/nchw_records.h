// Checks with their rules, collectives and option buttons for the export and print-list
// tests: records appended to the check editor's list with the fields a test names.
#pragma once

#include <cstdio>
#include <vector>

#include "checkgen/nchw_model.h"
#include "checkgen/nw_katalog.h"
#include "loadeditor/einw_model.h"

inline Nchw* Listed_Nchw(NchwTyp* typ, int nr, const char* name, unsigned flags = 1) {
  Nchw* n = Create_Nchw();
  n->typ = typ;
  n->nr = nr;
  n->flags = flags;
  Set_Padded_Name(n->name, kNchwNameLength, name);
  return n;
}

// A rule of superposition rule 2 (Eurocode); basis 0 rows are actions, else load cases.
inline Extr* Add_Extr(Nchw* n, int nr, int basis, const char* name, std::vector<ExtrRow> rows) {
  Extr* e = Create_Extr(n);
  e->nr = nr;
  e->basis = basis;
  e->rule = 2;
  Set_Padded_Name(e->name, kExtrNameLength, name);
  e->rows = std::move(rows);
  e->n_rows = static_cast<int>(e->rows.size());
  ++n->n_extr;
  return e;
}

inline Lkom* Add_Lkom(Nchw* n, int nr, const char* name, std::vector<LkomEntry> entries) {
  Lkom* l = Create_Lkom(n);
  l->nchw = n;
  l->nr = nr;
  Set_Padded_Name(l->name, kExtrNameLength, name);
  l->entries = std::move(entries);
  l->n_rows = static_cast<int>(l->entries.size());
  ++n->n_lkom;
  return l;
}

// Appends an option button: kind 1 check box, 2 alternative of `group` standing for
// `value`, 3 text line; x and dy in pixels of the options sheet.
inline void Add_Button(NchwTyp* t, int id, int kind, const char* label = "", int group = 0,
                       int value = 0, int x = 0, int dy = 0) {
  NchwTypButton& b = t->IndivNachweisPropsButtons[t->n_buttons++];
  b = {};
  b.id = id;
  b.kind = kind;
  b.group = group;
  b.value = value;
  b.x = x;
  b.dy = dy;
  std::snprintf(b.label, sizeof b.label, "%s", label);
}
