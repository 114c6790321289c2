// The per-point group index of a check-group run and the group values kept per point.
//
// Check points whose raw key is negative delimit groups (nachweis_info.h): walking the
// points in order, a delimiter opens a group when none is open (the group number grows by
// one) and closes the open one otherwise; every point, delimiters included, carries the
// group number current at it (-1 before the first group). The value buffer holds `width`
// doubles per point, zeroed when made on first use.
//
// Point indices of the value operations are taken relative to the current point window
// (its start is added); a point outside the index is left alone.
//
// Module state (punkt_gruppen.cpp): the index, the width, the state (0 not set up, 1 ready,
// -1 the value buffer could not be made) and the buffer. Free_Punkt_Gruppenwerte returns to
// the start.
#pragma once

// 1. Sets the index up once per run: a second call before Free_Punkt_Gruppenwerte changes
// nothing.
int Init_Punkt_Gruppenindex(int count, int width);
void Free_Punkt_Gruppenwerte();
// Only the value buffer.
void Free_Punkt_Gruppenwerte_Buffer();
// The group number of full-set point i; -1 outside the index or without one.
int Get_Punkt_Gruppe(int i);

// Each answers 0 when the index is not ready or `values` is null.
// min(width, n) values of the point, the rest of the n zeroed (all n for a point outside).
int Get_Punkt_Gruppenwerte(int point, double* values, int n);
// Raises the first min(width, n) stored values of the point to the given ones.
int Max_Punkt_Gruppenwerte(int point, const double* values, int n);
int Get_Punkt_Gruppenwerte_Ref(const int* point, double* values, const int* n);
// The value rows of the points of the group, at most max_rows of them, each cut to the
// width and zero-padded to row_width; answers the number of points of the group, with
// *rows_out (when given) the rows copied.
int Collect_Gruppe_Werte(int group, double* rows, int row_width, int max_rows, int* rows_out);
int Collect_Gruppe_Werte_Ref(const int* group, double* rows, const int* row_width,
                             const int* max_rows, int* rows_out);

struct PunktGruppenSnapshot {
  int width;
  int count;
  int state;
  int value_count;
  double* values;  // null when the buffer was not ready
};
PunktGruppenSnapshot* Snapshot_Punkt_Gruppenwerte();
// Raises the buffer to the snapshot's values point by point (window start taken as 0).
int Merge_Punkt_Gruppenwerte(const PunktGruppenSnapshot* snapshot);
void Free_Punkt_Gruppenwerte_Snapshot(PunktGruppenSnapshot* snapshot);
