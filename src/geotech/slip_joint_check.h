// Check of the anchorage in the deep slip joint: for every load collective every slip body
// that a group of anchors allows is cut into slices, the largest anchor force the body can
// take is found and compared with the anchor forces acting inside it; the smallest safety
// of all bodies governs.
//
// With a print list the run writes its chapter: the slip bodies (slip_body_print.h), the
// table over all collectives and the result sentence (slip_joint_results.h); the chapter
// heading with its literature is the caller's (Print_Gleitfuge_Literatur, before the run).
//
// Module state: the working data of the last run (a working copy of the input, the anchor
// geometry and the collectives with their slip bodies). It is kept after a run so that the
// print chapters and tests can read it, and released at the start of the next run or by
// Reset_Gleitfuge_Modul. The caller's input record is only read. Not re-entrant.
// Every body holds its results; only the bodies that are printed also hold their polygons,
// slices, selection, anchor effectiveness and anchor forces: those of every collective when all collectives are
// printed, else those of the governing collective.
//
// Coordinates: x from the wall into the soil, y depth below the head of the wall (m).
#pragma once

#include <cstdio>
#include <vector>

#include "earthpressure/earth_side.h"
#include "geotech/slip_joint_data.h"

// Every group of the anchors is a slip body (2^n - 1 of them); beyond this many anchors the
// count does not fit and no body forms, so the check cannot be made.
inline constexpr int kGleitfugeMaxAnker = 30;

struct Lamelle {
  double x_links, x_rechts;
  double tiefe_links, tiefe_rechts;  // depth of the slip joint at the edges
  double b;
  double l_c;
  double theta;  // inclination of the joint, positive where it rises outwards
  double phi;
  double c;
  double g;
  double p_v;
  double p_v_cal;
  double c_h;
  double c_v;
  double e_h;
  double e_v;
  double q_h;
};

struct AnkerGeometrie {
  double x_kopf, x_punkt;  // head and anchoring point (the deep slip line's vertex)
  double y_kopf, y_punkt;
  double x_anfang, x_ende;  // minimum anchoring length
  double y_anfang, y_ende;
  double r;  // long-spacing ratio
};

struct GleitkoerperAnker {
  double a_h_k;         // characteristic horizontal force per anchor
  double a_h_k_m;       // ... per metre
  double a_h_d;         // design horizontal force per anchor
  double a_h_d_m;       // ... per metre
  double f_a;           // effectiveness
  double vorh_a_h;      // effective design force per metre
};

struct Gleitkoerper {
  int gueltig = 0;
  int nummer = 0;  // running number among the valid bodies of its collective, from 1
  std::vector<double> x, y;          // body polygon
  std::vector<double> x_erw, y_erw;  // slip line continued by the active wedge
  std::vector<Lamelle> lamellen;
  std::vector<unsigned char> auswahl;  // 1: the anchor's anchoring point is a vertex
  // Per anchor the share of its minimum anchoring length inside the body (1 for a vertex):
  // geometry only, the same for every collective with the body's zero-shear point.
  std::vector<double> wirksamkeit;
  double alpha_cal = 0.0;
  std::vector<GleitkoerperAnker> anker;
  double summe_vorh_a_h = 0.0;
  double summe_c_h = 0.0;
  double summe_q_h = 0.0;
  double e_1h = 0.0, e_1v = 0.0;
  double moegl_a_h = 0.0;
  double f_ma_red = 1.0;
  double moegl_a_h_red = 0.0;
  double moegl_a_h_d = 0.0;
  double verhaeltnis = 0.0;
  double verhaeltnis_norm = 1e100;  // decides; 1e100 while not computed
  double ausnutzung = 1e100;
  int ohne_ankerkraft = 0;  // no anchor force counts: the check of this body is not made
  // The force polygon has no solution: in this slice (from 1) the joint's reaction, inclined
  // by phi to its normal, does not act against the anchor force (the cosine of
  // phi - theta - alpha_cal not above 1e-9: that angle 90 degrees or more either way, kept);
  // 0 where it closes. Such a body is not checked.
  int ohne_krafteck = 0;
  double krafteck_winkel = 0.0;
  // Earth pressure on the substitute wall: shallow copies of the run's record, which bodies
  // with the same substitute wall and surcharges share; released with the run.
  ErddruckSeite seite{};
  ErddruckSeitenparameter parameter{};
  int n_ergebnisse = 0;
  ErddruckSchichtErgebnis* ergebnisse = nullptr;
};

struct GleitfugeKollektiv {
  double x_null, y_null;  // zero-shear point on the wall
  double e_ah, e_av;
  std::vector<Gleitkoerper> koerper;
};

// Always 0. Sets *ergebnis when at least one slip body formed and was checked, but not when
// a body with anchor force closes no force polygon and no checked body fails. The
// table file (may be null) receives a copy of the table over all collectives; a failed
// check adds its line to the message block. Headings one level below `ebene`, the
// slip-body sections two levels below.
int Check_Tiefe_Gleitfuge(std::FILE* liste, std::FILE* tabelle, int meldeblock, int ebene,
                          const GleitfugeDaten* eingabe, double* ergebnis);
void Calc_Gleitkoerper_Lamellen(int kollektiv, Gleitkoerper* koerper);
double Calc_Bodengewicht_Saeule(double a, double b);
// Smallest normalised ratio of all checked bodies with its collective and body index (the
// first wins a tie); 1e100 and -1, -1 when there is none.
double Find_Gleitfuge_Massgebend(int* kollektiv, int* koerper);

// Read access to the last run for the print chapters and tests.
const GleitfugeDaten* Get_Gleitfuge_Arbeitskopie();
int Get_Gleitfuge_Kollektive(const GleitfugeKollektiv** kollektive);
const AnkerGeometrie* Get_Gleitfuge_Ankergeometrie(int anker);
// The largest x of the end of an active wedge over the formed bodies of all collectives;
// -1e100 when none formed.
double Get_Gleitfuge_Keilende();
void Reset_Gleitfuge_Modul();
