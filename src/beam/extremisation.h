// Extremisation of the beam's results: one min/max envelope per action over its load cases,
// and the superpositions of those envelopes (or of the load-case results) that the wall's
// tables and checks read.
//
// An action's envelope is the check model's combination of the action's load cases
// (loads/superposition.h): ordinary load cases are added, alternatives enveloped, and a
// variable action (head type word not 0) may be absent, so that the zero vector is among its
// candidates. Per result family (beam points, boundary-condition points, spring-condition
// points) and action e, point p holds a min plane and a max plane of m x m doubles at
// e * P * 2m^2 + p * 2m^2 (+ m^2 for the max plane); row k of a plane is the whole value
// vector of the state that governs the extreme of component k.
//
// The load-case handles of the solver are load cases of the load model (Lastfall); the action
// a load case belongs to is its owner.
//
// Module state (extremisation.cpp): the table of at most 100 actions with the load-case list
// it was built from, the three families' envelope and superposition arrays with the sizes and
// position arrays taken at ClcTruv_Extremieren, and the temporary one-entry collective the
// envelopes are computed through (made on first use, kept for the process). The solver drops
// the arrays whenever it frees or lays out its results anew.
#pragma once

#include <cstddef>

struct Einwirkung;
struct Extremierung;
struct Lastfall;
struct Lastkollektiv;
struct ResultArray;

inline constexpr int kTruvMaxExtremierungen = 100;

// One result family as the result-block providers receive it (their user data): the values
// of load case i start at i * points * m.
struct TruvFamilyView {
  double* values;
  int points;
  int m;
};

// Builds the action table from the problem's load cases and the envelope of every action in
// every family. Returns 1.
int ClcTruv_Extremieren();
int ClcTruv_GetNumExtremierungen();
// The action of extremisation `index`, null outside 0 ... count - 1.
Einwirkung* ClcTruv_GetExtremierung(int index);
void ClcTruv_GetExtremierungen(int* count, Einwirkung* const** actions);
// Index of the action in the table, -1 when null or absent.
int ClcTruv_FindExtremierung(const Einwirkung* action);
// The extremisation index of load case i of the problem's list, -1 when it takes part in no
// envelope.
int ClcTruv_GetLoadcaseExtremierung(int i);

// The envelope array of a family: positions, array (null when empty), P, action count and
// the stride 2m^2 of a point.
void ClcTruv_GetExtrResults(double** x, double** values, int* points, int* count, int* stride);
void ClcTruv_GetExtrBoundCondResults(double** x, double** values, int* points, int* count,
                                     int* stride);
void ClcTruv_GetExtrSpringCondResults(double** x, double** values, int* points, int* count,
                                      int* stride);
void ClcTruv_FreeExtremierungen();

// EN 1990 eq. (6.10) over the envelopes: permanent actions with gamma_G (gG1 for the
// unfavourable, gG2 for the favourable side; load case by load case when they differ),
// variable actions with gamma_Q, each leading in turn with the others at psi * gamma_Q
// (psi = 1: all added). Returns 1.
int ClcTruv_Superpose(double gG1, double gG2, double gQ, double psi);
// A collective of the check model over the beam's load cases: 1 when some family received
// data, -1 when none, 0 when the computation failed.
int ClcTruv_Superpose_Extremierung(Lastkollektiv* collective);
// An extremisation of the check model (flags 7), with the same answers.
int ClcTruv_Superpose_LastkollektivGruppe(Extremierung* extremisation);
// The superposition array of a family (one set: `count` is 1).
void ClcTruv_GetSupResults(double** x, double** values, int* points, int* count, int* stride);
void ClcTruv_GetSupBoundCondResults(double** x, double** values, int* points, int* count,
                                    int* stride);
void ClcTruv_GetSupSpringCondResults(double** x, double** values, int* points, int* count,
                                     int* stride);
void ClcTruv_FreeSuperposition();

// Frees superposition and envelopes, empties the table, then frees the problem.
void ClcTruv_FreeProblem();

// The envelope computation of one family: `target` (count x size doubles, size = points *
// 2m^2) is cleared and receives the envelope of every action of the table.
void Envelope_Extremierungen(double* values, int points, int m, double* target,
                             std::size_t size);

// Result-block providers in the check model's callback form; `user` is a TruvFamilyView
// (Extremierung_Result_Block: a min/max ResultArray of the family's envelopes).
// The block of a load case through the solver's load-case index; 0 when not registered.
int Loadcase_Result_Block(Lastfall* lastfall, void* user, ResultArray* out);
// The block of a load case through the list taken at ClcTruv_Extremieren; a load case not in
// that list gets an all-zero block and success.
int Problem_Loadcase_Block(Lastfall* lastfall, void* user, ResultArray* out);
// The envelope of an action of the table; 0 when the action is not in it.
int Extremierung_Result_Block(Einwirkung* action, void* user, ResultArray* out);

// Superposition and envelopes go whenever the solver's results do.
void Truv_Drop_Derived_Results();
// Empties everything and drops the temporary collective (tests).
void Reset_Truv_Extremisation();
