// Grouted anchors that a check's analysis lets carry compression.
//
// A grouted anchor cannot push. The beam of a check takes every anchor as a spring along
// its axis, so a collective may give one a compressive force; the analysis then is not the
// wall that will be built. The static system stays as the user entered it (changing it would
// be a design decision); what the program owes is to say so: the stage chapter of every check
// whose collectives give a grouted anchor compression names each such anchor with its largest
// compression, the check's verdict says that it rests on it, and the summary and the result
// pane repeat the notes.
//
// Module state (wall_state.anchor_notes, wall_state.h): the notes of the run, one per stage,
// check and anchor. A stage's notes are dropped when it is calculated anew, all of them by
// Forget_Anker_Druck(-1) (a new run, freed results, tests). The force is the anchor force per
// metre of wall along the anchor, A = V_y / cos(alpha), from the support value V_y at the
// anchor's level (positive in tension); compression counts from -0.005 kN/m on (what the lists
// print as -0.01).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct ComponentData;
struct Aushubzustand;

struct AnkerDruck {
  std::string anker;   // the anchor's name as list text
  int kollektiv = 0;   // the collective of the largest compression, from 1
  double kraft = 0.0;  // that compression, kN/m (negative)
};

// The active grouted anchors of the stage that the beam results just made give compression
// in any of their `rows` collectives, each with its largest compression; anchors whose
// result is missing are skipped (the check reports the missing result itself).
std::vector<AnkerDruck> Find_Anker_Druck(const ComponentData& c, const Aushubzustand& s, int rows);

// The paragraph of the stage chapter (nothing for an empty list), and the notes kept for the
// summary and the screen under the stage (from 0), the check type and the check's name.
void Print_Anker_Druck(std::FILE* file, int stage, int check_type, const char* check,
                       const std::vector<AnkerDruck>& druck);
// The sentence after the check's verdict (nothing for an empty list).
void Print_Anker_Druck_Ergebnis(std::FILE* file, const std::vector<AnkerDruck>& druck);
// The notes of every stage of the run, after the summary table (nothing without notes).
void Print_Anker_Druck_Zusammenfassung(std::FILE* file);

// The note lines of a stage and check type for the result pane; stage -1 gives the lines of
// the summary: one per stage and anchor, with the largest compression of its checks and the
// check that gives it (the summary list names every check).
std::vector<std::string> Anker_Druck_Zeilen(int stage, int check_type);

// Drops the notes of a stage (from 0), or all of them for -1.
void Forget_Anker_Druck(int stage);
