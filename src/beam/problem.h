// The beam problem of the solver and its x intervals.
//
// The solver holds one beam problem at a time: a straight beam along x from 0 to its
// length, cut into consecutive intervals. Each interval carries a section, load items,
// point actions and springs; the node at its start may carry a boundary condition and a
// spring condition. x positions are compared on an integer grid of 100000 units over the
// beam, so two positions within one unit name the same node.
//
// The records here are shared by the whole solver and its element callbacks; the problem
// state itself lives in core.h. Invariants: the first interval starts at 0; each interval's
// xe is the next one's xa; a closing end point (kind -1, xa = xe = length) follows the last
// interval; grid ends never decrease along the list.
#pragma once

#include <memory>
#include <vector>

#include "beam/element_ops.h"
#include "beam/pool.h"

struct TruvSection;
struct TruvSpring;

// What the caller describes when it defines a problem.
struct TruvProblem {
  int component_count;     // nc, at most 11
  int extra_values;        // the problem's own additional values per result point
  const int* codes;        // the nc component codes 0-10 in slot order
  double length;
};

// The interval record: what every element callback receives.
struct TruvInterval {
  int kind;                // 1: ends at a defined point; 0: inner piece of a subdivision;
                           // -1: the closing end point
  int subdivide;           // set by Elem_Update from the section: may be cut by its share
  double xa, xe;
  double ra, re;           // xa and xe relative to the range the section was given over
  TruvSection* section;
  void* spring_cond;       // object of ClcTruv_DefineSpringCond, or null
  void* bound_cond;        // object of ClcTruv_DefineBoundCond, the point-spring mark, or null
  void* work;              // element work data, made by Elem_Update, freed by Elem_Free
};

// A load of one load case on one interval. The constructor lets a list build the item in
// place (emplace_back): clang before version 16 has no parenthesised initialisation of
// aggregates.
struct TruvLoadItem {
  TruvLoadItem() = default;
  TruvLoadItem(const void* loadcase_, int kind_, int side_, int index_, TruvInterval* owner_,
               TruvLoad* load_, double ra_, double re_, void* priv_)
      : loadcase(loadcase_), kind(kind_), side(side_), index(index_), owner(owner_),
        load(load_), ra(ra_), re(re_), priv(priv_) {}

  const void* loadcase;    // the load-case handle
  int kind;                // 1 distributed, 2 point load, 3 half of a point action
  int side;                // 1 at (or from) the interval's start, 2 at its end
  int index;               // load-case index 0-499, 500-502 for the reserved load cases
  TruvInterval* owner;
  TruvLoad* load;          // the caller's load data
  double ra, re;           // interval ends relative to the load's range; 0 for point items
  void* priv;              // work data of the element callbacks
};

// A spring on one interval.
struct TruvSpringItem {
  int type;                // 1 distributed; 2 point spring at the start node, 3 at the end
                           // node; 4 coupling spring at the start, 5 at the end
  TruvInterval* owner;
  TruvSpring* spring;      // the caller's spring data
  double ra, re;           // as for loads; 0 for point springs
  void* priv;
  TRUV_POOLED(TruvSpringItem)
};

// A point action of a load case at a node: nc values filled by Stuev_Values.
struct TruvPointAction {
  const void* loadcase;
  int kind;                // always 2
  int index;
  std::vector<double> values;
};

// One interval plus the closing end point, in a doubly linked list ordered by x.
struct TruvNode {
  int grid_end = 0;        // grid position of the interval's end
  int point_count = 0;     // result points of the interval
  TruvInterval interval{};
  // Held by value: a beam run makes and walks them by the ten thousand, interval by
  // interval. An item may move when its list changes, so nothing keeps its address.
  std::vector<TruvLoadItem> loads;
  std::vector<std::unique_ptr<TruvPointAction>> actions;
  std::vector<std::unique_ptr<TruvSpringItem>> springs;
  TruvNode* next = nullptr;
  TruvNode* prev = nullptr;
  TRUV_POOLED(TruvNode)
};

// Frees the previous problem, takes over the callbacks and the problem's components and
// length, and makes the first interval [0, length] and the end point. Returns the first node.
TruvNode* ClcTruv_DefineProblem(const TruvProblem* problem, const TruvElementOps* callbacks);

// The node whose interval starts at x, splitting an interval when no node lies within one
// grid unit of x; the end point for x at the beam's end; null outside the beam.
TruvNode* ClcTruv_NodeAt(double x);
// The same for the ends of a load: a node within the load tolerance of x is taken.
TruvNode* ClcTruv_LoadNodeAt(double x);
// The load tolerance of the problem defined last, in its length units (at least the grid
// unit; a problem starts with one grid unit). The ends of loads are positions computed from
// the soil and the loads (a strip's band edge a tenth of a millimetre from the water level):
// an element between two such ends a fraction of a millimetre long is some 10^15 times
// stiffer than the beam around it, and the elimination keeps too few digits of the rest of
// the system (the forces of a wall off by percents). The end of a load that takes a nearby
// node shifts its linear ordinates onto that node's interval by at most the tolerance; a
// load whose two ends take the same node defines nothing, its span lying between the ends
// of the loads on either side of it.
void ClcTruv_SetLoadNodeTolerance(double tolerance);
void ClcTruv_SplitAt(double x);
TruvInterval* ClcTruv_IntervalAt(double x);
// The node whose start is nearest to x, without splitting (ties go to the later node).
TruvNode* ClcTruv_NearestNode(double x);

void ClcTruv_DefineSection_Ex(double xa, double xe, TruvSection* section);
void ClcTruv_DefineBoundCond(double x, void* object);
void ClcTruv_DefineSpringCond(double x, void* object);

int ClcTruv_GetNeighbourIntervals(const TruvInterval* interval, TruvInterval** previous,
                                  TruvInterval** next);
int ClcTruv_VisitIntervalSprings(const TruvInterval* interval,
                                 int (*function)(TruvSpringItem* item, void* user), void* user);
void ClcTruv_VisitSprings();

// The elements one problem takes: every cut searches the interval list from its start, so
// a beam cut into many more (a wall some kilometres long) would take minutes to cut and
// solve. A subdivision that would go beyond says so once (standard output), stops and
// leaves the problem unsolvable, marked (ClcTruv_ElementsCut) until the next problem.
inline constexpr int kTruvMaxElements = 2000;

// Subdivides the intervals into `divisions` pieces per section (5 when <= 0) and as the
// elements ask; 1 when the problem may be solved, 0 when it is incomplete or would have
// more than kTruvMaxElements elements.
int Check_System_and_Loadcases(int divisions);
int ClcTruv_ElementsCut();

// Frees the interval list with all its items and clears the load cases and components.
void ClcTruv_ResetProblem();

// The length tolerance of the current problem: 0.00001 of its length.
double Truv_Eps();
// The value in an interval's boundary-condition field that says: point springs act here.
void* Truv_Point_Spring_Mark();
