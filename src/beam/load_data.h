// Element load data: a load of a load case reduced to one element (values at the element's
// ends in its own axes, application points relative to the element axis, warping levers),
// the transport of load vectors to an offset point, and the integrands of distributed
// loads and imposed strains.
//
// A load item's private word holds its TruvLoadData, taken from the store of load_data.cpp;
// the TruvLoad itself is shared by reference count between all items of the load.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "beam/fe_kernels.h"
#include "beam/pool.h"
#include "beam/setup.h"

struct TruvElementCase;
struct TruvElementData;
struct TruvInterval;
struct TruvLoad;
struct TruvLoadItem;
struct TruvSectionValues;

// A load reduced to the element, read when the load enters its element case: made on the
// stack for an item that enters its case once (Reduce_Element_Load), or kept with the item's
// record (Prepare_Element_Load).
struct TruvLoadData {
  int kind = 0;  // of the TruvLoad; 10 becomes 2 when reduced
  // n values each; a fixed array, as a load holds at most one value per code. The reduction
  // writes these arrays whole before anything reads them: the constructor leaves them unset,
  // so that a reduction on the stack does not clear them first.
  std::array<double, kDofCodes> start, end;
  double point_a[3], point_b[3];
  double lever_a = 0, lever_b = 0;
};

// What a load item's private word holds once a reduced load is to be kept for it: when
// Prepare_Element_Load asks, or when the load is reduced a second time before it is updated
// (a problem solved again, a load scaled for several columns). Until then the word holds one
// of the two marks below, and the load is reduced on the stack each time.
struct TruvLoadRecord {
  int state = 0;  // 0 to be prepared, 1 prepared
  int kind = 0;   // of the TruvLoad
  int refs = 1;
  int reduced = 0;  // reductions on the stack since the load was last updated
  TruvLoadData* prepared = nullptr;  // owned
  TRUV_POOLED(TruvLoadRecord)
};

// An item's private word: a record, or one of the two marks of an item that has none yet
// (its load counted, reduced on the stack not at all or once since the update).
void* Load_Mark_Counted();
void* Load_Mark_Reduced();

// Element slots 3 and 4.
int Load_Update(TruvLoadItem* item);
int Load_Free(TruvLoadItem* item);
// Load_Free of the items of a problem that is freed, whose lists are emptied next: what the
// items hold is given back, but the problem's own loads (truv_load.h) are neither read nor
// counted down, as the problem gives them back together; the items stay as they are.
void Load_Free_Problem_Items(TruvLoadItem* items, std::size_t count);
// Whether any item of the current problem took a record or counts a load other than the
// problem's own since Load_Problem_Items_Freed: when none did (and Load_Update counts the
// items), Load_Free_Problem_Items has nothing to give back and its items need not be read.
// Load_Note_Counted is told of every load that an item counts, whoever makes the item.
bool Load_Problem_Items_Hold_Own();
void Load_Problem_Items_Freed();
void Load_Note_Counted(const TruvLoad* load);

TruvLoadData* Prepare_Element_Load(TruvLoadItem* item);
// What Prepare_Element_Load would answer, made in `scratch` when the item's record is not yet
// prepared (the record stays as it is): for an item that enters its case once. An item that
// comes again before its load is updated (solved anew, or scaled for another column) has its
// load prepared into the record then, and kept.
TruvLoadData* Reduce_Element_Load(TruvLoadItem* item, TruvLoadData* scratch);
// A line load of an item that enters its case once (its load counted and not yet reduced),
// without warping: reduced to the element and added into the case's line-load halves
// (`start`, `end`; with `replace` they take the values) with the operations of
// Reduce_Element_Load and Add_Moved_Load in their order, bit for bit, but without their
// generic slot lookups. Answers 0 and changes nothing for any other item.
int Enter_Line_Load(TruvLoadItem* item, TruvElementData* d, double factor, bool replace,
                    double* start, double* end);
// What Enter_Line_Load reads of the element and the problem, the same for every item of the
// element: found once for all of them (an element takes hundreds of items per solution).
// Valid while the element's data and the problem's slots stay as they are.
struct LineLoadElement {
  TruvElementData* d = nullptr;
  bool warping = false;  // the problem has warping: no item enters here
  int n = 0;             // the problem's slots
  double W = 1;          // L / Lc
  const double* R = nullptr;
  bool axis = false;     // R is finite and the element has no offsets
  bool plane = false;    // the plane wall's slots: u, w, phi-y in 0, 1, 2 of n = 3
  int slot[6] = {};      // the slots of the force and moment codes 0-5, -1 where none
};
void Prepare_Line_Load_Element(TruvElementData* d, LineLoadElement* e);
// Enter_Line_Load with the element's part found before.
int Enter_Line_Load_On(const LineLoadElement& e, TruvLoadItem* item, double factor,
                       bool replace, double* start, double* end);
void Rotate_Load_Triples(const double* R, const double* offset, const double* src,
                         const double* src_point, double* dst, double* dst_point, int n);
int Load_Warping_Lever(TruvInterval* element, const TruvSectionValues* sv, double* lever,
                       double xi, double y, double z);
int Offset_Load_Vector(const double* values, const double* point, double* target, double lever,
                       double factor, double* matrix, int m, int motion);
// target += what Offset_Load_Vector adds without a matrix for one end of the load (0 start,
// 1 end), bit for bit; with `replace` target := those values (the first load entering
// target, which then holds zeros).
void Add_Moved_Load(TruvLoadData* data, int end, double lever, double factor, int motion,
                    double* target, bool replace = false);
int Offset_Load_Ends(TruvLoadData* data, TruvElementCase* c, double factor);
int Integrate_Element_Load(FE_Load_Fn integrand, TruvInterval* element, const double* state,
                           const double* start, const double* end, double* out);
// The element load vector of a distributed load with the start and end values given: what
// Integrate_Element_Load gives with Distributed_Load_Integrand, bit for bit, done by the
// kernel of linear loads.
int Integrate_Distributed_Load(TruvInterval* element, const double* start, const double* end,
                               double* out);
int Distributed_Load_Integrand(int p, double x, const double* values, void* context,
                               double** vectors, int* flags);
int Imposed_Strain_Integrand(int p, double x, const double* values, void* context,
                             double** vectors, int* flags);
