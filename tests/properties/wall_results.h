// What the program wrote for one calculated wall, read back from its files: the stage
// lists (<component>_<i>.oli), the summary (<component>_sum.oli), the tables the lists
// include, the boxes of the run and the input file it saved. The property checks
// (wall_properties.h) compare these; nothing here knows how the wall was made.
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <vector>

// A verdict line of a check chapter: its utilisation and whether it says "erfüllt".
struct Verdict {
  std::string chapter;  // the chapter's bookmark text
  double u = 0.0;
  bool ok = false;
  std::string line;
};

// The governing point of the steel check as its chapter prints it (N/mm2): the rule the
// chapter names (DIN 18800-1 or DIN EN 1993-1-1), the design stresses, and the point's edge,
// shear and equivalent stresses. read: the chapter printed them all.
struct SteelPoint {
  bool read = false;
  bool din18800 = false;
  double sigma_rd = 0.0, tau_rd = 0.0;
  double sigma_min = 0.0, sigma_max = 0.0, tau = 0.0, sigma_v = 0.0;
  double sigma() const;  // the larger edge stress by magnitude
};

// What one chapter of a stage prints of its collectives: each LK's combination formula and
// the horizontal force V_y of each row of its support reactions ("Anker 1@2.50",
// "Fußauflager@11.84"), as the chapter's own tables print them.
struct ChapterCollectives {
  std::map<int, std::string> formulas;
  std::map<int, std::map<std::string, double>> forces;
  // The horizontal resultant E_h of each LK's superposed active side ("LK 3, Aktivseite"),
  // the pressure the chapter's beam is loaded with (kN/m).
  std::map<int, double> active_resultants;
};

struct StageResult {
  double t1 = -1.0;  // theoretical embedment (m); -1 where the stage prints none
  double foot = -1.0;  // foot level z_F, else z_0 (m below the head); -1 where none
  bool embedment_found = false;  // the program chose the depth (BLUM or free, computed)
  std::map<std::string, double> forces;  // largest |V_y| of each anchor and support (kN/m)
  double max_moment = -1.0;              // largest |M| of the wall (kNm/m), -1 where none
  std::vector<Verdict> verdicts;
  bool unsettled = false;       // the chapter states an iteration that did not settle
  bool no_depth_stated = false; // the chapter states that no depth passes the check
  bool lengthened = false;      // the depth was lengthened for the earth-resistance check
  double z0 = -1.0;             // theoretical foot z_0 (m below the head); -1 where none
  // The layer boundary above the lengthened foot at which the chapter says the check failed
  // and the utilisation rose below it (the foot moves up to it where the check holds there);
  // -1 where the chapter names none.
  double near_z = -1.0;
  // The centimetre above the lengthened foot and its utilisation, where the chapter prints
  // them (the foot is the first whole centimetre that holds the check); -1 where it does not.
  double above_z = -1.0, above_u = -1.0;
  // Free earth support: the layer boundary above the root at which the chapter says the foot
  // shear force peaked short of zero (the root moves up to it where it reaches zero there);
  // -1 where the chapter names none.
  double free_peak_z = -1.0;
  // The layer boundary at which the chapter places the free support's root on a peak of the
  // foot shear force at or above zero (the root moves down where it falls below zero there);
  // -1 where it names none.
  double free_root_peak_z = -1.0;
  // The passive wall friction of the layer at the foot that the vertical check prints
  // ("δp,k,Fuß = 28.50"); -1 where it prints none.
  double foot_friction = -1.0;
  // The factor f of the driving-depth allowance Δt = f · t1 ("Rammtiefenzuschlag = 0.200
  // t1 = 0.12 m"); -1 where the stage takes another rule or prints none.
  double allowance_factor = -1.0;
  // The earth-resistance check's largest u of its collectives as its table prints it, signed:
  // a collective whose anchors pull the wall towards the soil has u < 0 there, where the
  // chapter's verdict (and the summary) say that no resistance is needed; NaN where the list
  // prints no such table.
  double resistance_u = std::nan("");
  SteelPoint steel;
  // The chapters' collectives, by the chapter's bookmark text.
  std::map<std::string, ChapterCollectives> chapters;
  bool blum = false;         // the stage's foot is fixed after Blum
  double fixity = 0.0;       // the degree of fixity of a free support (per cent)
  double steel_u = std::nan("");  // the steel chapter's verdict u
  bool blum_reason = false;  // the chapter says why Blum's depth was lengthened
  // The earth-resistance chapter says that its forces belong to loads of its own (a
  // soldier-pile wall's check with the active pressure below the excavation, which the
  // design leaves out).
  bool resistance_own_loads = false;
  bool on_rock = false;  // the stage's foot is held horizontally on rock
  // The stage list says that the beam had no solution (the solver took the wall for a
  // mechanism).
  bool beam_failed = false;
  // The area loads the stage's load table lists, by load-case name, with their q (kN/m2),
  // and the names by load-case number.
  std::map<std::string, double> listed_loads;
  std::map<int, std::string> load_names;
  // The characteristic horizontal resultant E_h of each load case's active pressure, by the
  // name the chapter of the characteristic earth-pressure loads prints over its table
  // ("Bodeneigengewicht", "Streifenlast 1"; kN/m). A load case that puts no pressure on the
  // wall has no table there.
  std::map<std::string, double> load_resultants;
  // The chapter says that the minimum earth pressure governs over some depth ("Der
  // Mindesterddruck ist maßgebend bei z = ..."): there a collective's pressure is the larger
  // of its active pressure and its own minimum, not the sum of its load cases' pressures.
  bool minimum_governs = false;
  // The stage redistributes the pressure of some load cases ("Umgelagerte Lastfälle: ...").
  bool redistributed = false;
  // The stage takes a compaction pressure ("Berücksichtigung eines Verdichtungserddrucks").
  bool compaction = false;
};

// A row of the summary: the check and its utilisation per stage (NaN: "n.e."). A
// utilisation may be negative: the vertical check's net force can point downwards.
struct SummaryRow {
  std::string check;
  std::vector<double> u;
};

struct WallResult {
  int exit_code = -1;
  std::string message;  // the first box of the run (UTF-8), empty when none
  bool calculated = false;  // the summary and every stage list were written
  std::vector<StageResult> stages;
  std::vector<SummaryRow> summary;
  // Lines of any list that print a value as "nan", "inf", "?????" or leave it empty.
  std::vector<std::string> bad_values;
  // Rows of a printed table whose u does not follow from the two columns before it, and
  // steel verdicts whose u does not follow from the governing point's stresses by the rule
  // the chapter names.
  std::vector<std::string> bad_ratios;
  // Tokens of a table row that read as no number where the row's neighbours print numbers
  // ("7.95-11159.91": two values run together): the reader cannot tell what they say.
  std::vector<std::string> unreadable;
};

// Whether a utilisation u printed to two decimals follows from the point's printed stresses
// by the rule the chapter names: u = max(σ/σR,d, τ/τR,d), and where the rule asks for it
// also σv over its limit (DIN EN 1993-1-1: τ > 0.5 τR,d, σv against σR,d; DIN 18800-1: σ >
// 0.5 σR,d and τ > 0.5 τR,d, σv against 1.1 σR,d while σ ≤ 0.8 σR,d). A point whose printed
// stress equals a threshold within its rounding may be on either side of it.
bool Steel_U_Follows(const SteelPoint& p, double u);
// Whether a threshold of that rule lies between the two points' stresses, within their
// printing: τ at 0.5 τR,d, and after DIN 18800-1 σ at 0.5 and at 0.8 σR,d.
bool Steel_Rule_Threshold_Between(const SteelPoint& a, const SteelPoint& b);
// Whether the point's stresses lie within 3 % of a threshold of that rule.
bool Steel_Near_Rule_Threshold(const SteelPoint& p);

// Reads the results of the component (path without ".INP") for `stages` stages, with the
// run's output (standard output and error, where the boxes go).
WallResult Read_Wall_Result(const std::string& component, int stages, int exit_code,
                            const std::string& output);
// The summary's utilisation of the check (a row whose name holds `key`) in the stage;
// NaN when the summary has none ("n.e." or no row).
double Summary_Value(const WallResult& r, const std::string& key, std::size_t stage);
