// The properties every result of the program keeps, checked on one generated wall and its
// changed neighbours: the wall is made by make_property_wall (tools/properties) with the
// program's own writer, calculated by tarno_ec as a process, and read back from what it
// wrote (wall_results.h).
//
//   verdict      every verdict matches its number, and the summary's value is the chapter's
//   ratio        a printed u recomputes from the values its table prints, and so do the
//                earth-resistance and vertical-force sums and the lagging's M, W and h
//   embedment    the program's own embedment passes its own earth-resistance check; a stage
//                whose iteration did not settle says so and passes nothing on it; Blum's
//                depth is lengthened for the check only with its reason
//   continuity   a small change of one input moves every result a little (3 % + a small
//                absolute amount: 0.01 for u, 0.01 m, 0.5 kN/m, 0.5 kNm/m)
//   monotonicity more load: no shorter embedment and no smaller force; stronger soil: no
//                longer embedment; a load moved away: no larger effect; a deeper
//                excavation: no shallower foot (with the allowance a factor of t1, no
//                shallower theoretical foot z0)
//   round-trip   reading and saving again gives the same bytes
//   values       no "nan", "inf", "?????" or empty value in any list, and no table token
//                that reads as no number (values run together)
//   chapters     one collective has one anchor, strut and foot force and one combination
//                rule in the chapters of its stage
//   load-acts    a strip the stage's load table lists changes the stage's results (a support
//                reaction of some collective) when it is removed where its chapter prints
//                its resultant, and cannot reach the wall where it prints none; each
//                collective's superposed active resultant is the sum of its load cases'
//                printed characteristic resultants times their factors
//   beam         no stage's beam is without a solution
//   switch       no design lost to a refusal (or won from one) under a 0.5 % or 1 cm change
//   input        the wall and its neighbours pass the program's own input checks (the reader,
//                the checks before a stage is calculated): a generated wall is input the
//                dialogs let an engineer enter
//   no-solution  a bare "keine Lösung gefunden" where a neighbouring wall has a design, or a
//                calculation that stops without a word
//
// A wall the program refuses with a message that names its cause (and no input check's)
// counts as refused. Its
// neighbours are calculated all the same: where the wall and a neighbour differ in that one
// has a design and the other is refused with its cause named, the outcome switches between
// them. Under a larger change that is no failure (the refusal names the rule that has no
// answer on its side), but it is reported; under a change of 0.5 % or 1 cm it fails: that is
// a result an engineer's next input may lose.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PropertyFailure {
  std::uint64_t seed = 0;
  std::string property;
  std::string change;  // "" for the wall itself
  std::string values;
};

// A neighbour whose outcome is the other one: a design beside a refusal that names its cause.
struct OutcomeSwitch {
  std::string change;
  std::string kind;         // "continuity" (0.5 %, 1 cm), "more-load", "deeper", ...
  bool to_refused = false;  // the wall has the design and the neighbour is refused
  std::string message;      // the refusal's message (of the wall or of the neighbour)
};

struct WallOutcome {
  std::uint64_t seed = 0;
  enum Kind { Checked, Refused, NoSolution } status = Checked;
  std::string refusal;  // the message of a refused wall
  int runs = 0;         // calculations of the wall and its neighbours
  std::vector<PropertyFailure> failures;
  std::vector<OutcomeSwitch> switches;
};

// Checks the wall of the seed in a private directory; `make_wall` is the generator's
// executable. A refused wall's neighbours are calculated only for `switches_of_refused`
// (the campaign counts its switches; in CI a refused seed stands for its refusal alone).
WallOutcome Check_Wall(std::uint64_t seed, const std::string& make_wall,
                       bool switches_of_refused = true);
// One failure in a line: seed, property, change and values, as a report prints it.
std::string Describe(const PropertyFailure& f);
std::string Describe(std::uint64_t seed, const OutcomeSwitch& s);
