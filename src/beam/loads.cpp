// Placing springs, loads and point actions on the intervals, and the load-case table.
//
// Owns the three reserved load-case handles (addresses of private objects, so no caller's
// load case can equal them). Every definition error writes one line to standard output and
// adds nothing; positions of loads of ordinary load cases split intervals as needed.
#include "beam/loads.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <new>

#include "beam/core.h"
#include "beam/load_data.h"
#include "beam/truv_load.h"
#include "platform/text/cp850.h"

namespace {

const char g_reserved[kTruvReservedCount] = {};

// 0-2 for a reserved handle, else -1.
int reserved_slot(const void* loadcase) {
  for (int k = 0; k < kTruvReservedCount; ++k)
    if (loadcase == &g_reserved[k]) return k;
  return -1;
}

bool is_reserved(const void* loadcase) { return reserved_slot(loadcase) >= 0; }

// The first hash entry to probe for a handle.
std::size_t hash_entry(const void* loadcase) {
  return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(loadcase) *
                                   0x9E3779B97F4A7C15ull) >>
                                  (64 - TruvCore::kLoadcaseHashBits));
}

constexpr std::size_t kHashMask = (std::size_t{1} << TruvCore::kLoadcaseHashBits) - 1;
static_assert(kTruvMaxLoadcases < (1 << TruvCore::kLoadcaseHashBits) / 2,
              "the hash of the load cases must stay at most half full");

// Index of the handle, entering a new one into the table; -1 after the caller's message.
// A full table turns away every further load case of the problem, and a large set of
// collectives defines thousands of loads beyond the limit: the problem says so once and
// remembers that its results lack them.
int register_loadcase(const void* loadcase, const char* failure) {
  TruvCore& c = Truv_Core();
  if (loadcase) {
    const int index = ClcTruv_GetLoadcaseIndex(loadcase);
    if (index >= 0) return index;
    if (c.loadcase_count < c.loadcase_limit) {
      c.loadcases[c.loadcase_count] = loadcase;
      std::size_t e = hash_entry(loadcase);
      while (c.loadcase_hash[e] != 0) e = (e + 1) & kHashMask;
      c.loadcase_hash[e] = static_cast<std::uint16_t>(c.loadcase_count + 1);
      return c.loadcase_count++;
    }
    if (c.loadcases_cut) return -1;
    c.loadcases_cut = true;
    char line[160];
    std::snprintf(line, sizeof line,
                  "maximale Anzahl von Lastfällen erreicht: die Berechnung nimmt höchstens %d "
                  "Lastfälle auf, die weiteren bleiben ohne Ergebnis"_cp,
                  c.loadcase_limit);
    Truv_Report(line);
  }
  Truv_Report(failure);
  return -1;
}

bool long_enough(double xa, double xe) { return std::fabs(xe - xa) >= 3 * Truv_Eps(); }

// A load's item goes to the end of its node's list, into a line this problem has not written
// yet: the lines of all the load's nodes are fetched for writing at once, before the first
// item is written.
void fetch_list_end(const TruvNode* n) {
  if (n->loads.size() < n->loads.capacity())
    __builtin_prefetch(n->loads.data() + n->loads.size(), 1);
}

}  // namespace

int ClcTruv_GetLoadcaseIndex(const void* loadcase) {
  if (!loadcase) return -1;
  if (const int k = reserved_slot(loadcase); k >= 0) return kTruvReservedFirst + k;
  TruvCore& c = Truv_Core();
  // A handle is entered once, so the slot that holds it is the only answer there is.
  // The loads of one case and a collective's entries ask in table order: the last slot
  // found and the one after it answer most lookups, the hash of the handles the others.
  const int last = c.last_loadcase;
  if (last < c.loadcase_count && c.loadcases[last] == loadcase) return last;
  if (last + 1 < c.loadcase_count && c.loadcases[last + 1] == loadcase)
    return c.last_loadcase = last + 1;
  for (std::size_t e = hash_entry(loadcase); c.loadcase_hash[e] != 0; e = (e + 1) & kHashMask) {
    const int i = c.loadcase_hash[e] - 1;
    if (c.loadcases[i] == loadcase) return c.last_loadcase = i;
  }
  return -1;
}

void ClcTruv_GetLoadcaseTable(int* count, const void* const** table) {
  const TruvCore& c = Truv_Core();
  if (count) *count = c.loadcase_count;
  if (table) *table = c.loadcases.data();
}

const void* ClcTruv_GetLoadcase(int i) {
  const TruvCore& c = Truv_Core();
  return i >= 0 && i < c.loadcase_count ? c.loadcases[i] : nullptr;
}

int ClcTruv_LoadcasesCut() { return Truv_Core().loadcases_cut ? 1 : 0; }

int ClcTruv_GetLoadcaseLimit() { return Truv_Core().loadcase_limit; }

void Set_Truv_Loadcase_Limit(int limit) {
  Truv_Core().loadcase_limit = std::clamp(limit, 0, kTruvMaxLoadcases);
}

const void* Truv_Reserved_Loadcase(int index) {
  const int k = index - kTruvReservedFirst;
  return k >= 0 && k < kTruvReservedCount ? &g_reserved[k] : nullptr;
}

void ClcTruv_DefineLoad(const void* loadcase, int kind, int side, double xa, double xe,
                        TruvLoad* load) {
  const bool reserved = is_reserved(loadcase);
  TruvNode* (*const find)(double) = reserved ? ClcTruv_NearestNode : ClcTruv_LoadNodeAt;
  TruvNode* a = find(xa);
  if (!a) {
    Truv_Report("ClcTruv_DefineLoad: xa out of Range");
    return;
  }
  TruvNode* first;
  TruvNode* stop;
  double scale = 0;
  if (xa == xe) {
    if (side == 2 && !a->prev) {
      if (kind == 3) return;
      side = 1;
    } else if (side != 2 && a == Truv_Core().end) {
      if (kind == 3) return;
      side = 2;
    }
    first = side == 2 ? a->prev : a;
    stop = first->next;
    fetch_list_end(first);
  } else {
    TruvNode* b = find(xe);
    if (!b) {
      Truv_Report("ClcTruv_DefineLoad: xe out of Range");
      return;
    }
    // A load shorter than the load tolerance whose ends took one node: its span lies within
    // the shifted ends of the loads beside it (ClcTruv_SetLoadNodeTolerance).
    // (One the problem's own grid would have kept apart; a shorter one is no load at all.)
    if (a == b && !reserved && Truv_Grid(xe) - Truv_Grid(xa) > 2 * Truv_Core().grid_tol) return;
    if (a == b) {
      Truv_Report("ClcTruv_DefineLoad: xa == xe");
      return;
    }
    // A reversed range would run past the end point; its load data run from xa to xe. The
    // walk to the end point fetches the nodes' list ends on its way.
    const TruvNode* n = a;
    for (; n && n != b; n = n->next) fetch_list_end(n);
    if (!n) {
      Truv_Report("ClcTruv_DefineLoad: xa > xe");
      return;
    }
    first = a;
    stop = b;
    scale = 1 / (xe - xa);
  }
  // The load cases of a problem are entered with their first load: the later ones find
  // their index at the first look.
  int index = ClcTruv_GetLoadcaseIndex(loadcase);
  if (!reserved && index < 0) {
    index = register_loadcase(loadcase, "ClcTruv_DefineLoad: ilf < 0");
    if (index < 0) return;
  }
  // A new item has no record: the element's own update counts it with its load, which a
  // load of thousands of items per solution does here without a call per item.
  const TruvElementOps& ops = Truv_Core().ops;
  const bool counts = load && ops.Load_Update == Load_Update;
  void* const counted = counts ? Load_Mark_Counted() : nullptr;
  if (counts) Load_Note_Counted(load);
  for (TruvNode* n = first; n != stop; n = n->next) {
    const double ra = scale != 0 ? (n->interval.xa - xa) * scale : 0;
    const double re = scale != 0 ? (n->interval.xe - xa) * scale : 0;
    try {
      if (counts) {
        // Written field by field where it goes, and not read back: an item made on the stack
        // first is copied in wider words than its fields were written with, which waits for
        // those writes to land.
        n->loads.emplace_back(loadcase, kind, side, index, &n->interval, load, ra, re, counted);
        ++load->refs;
        continue;
      }
      // The item is made and updated where it is at hand, then written into its list once:
      // the lists of the nodes lie far apart, and reading an item back there waits for it.
      TruvLoadItem item{loadcase, kind, side, index, &n->interval, load, ra, re, nullptr};
      Truv_Load_Update(&item);
      n->loads.push_back(item);
    } catch (const std::bad_alloc&) {
      Out_Of_Memory_Stop();
    }
  }
}

void ClcTruv_DefineSpring(int type, TruvSpring* spring, double xa, double xe) {
  TruvNode* a = ClcTruv_NodeAt(xa);
  if (!a) {
    Truv_Report("ClcTruv_DefineSpring: xa out of Range");
    return;
  }
  TruvNode* first;
  TruvNode* stop;
  double scale = 0;
  if (xa == xe) {
    if (!a->interval.bound_cond) a->interval.bound_cond = Truv_Point_Spring_Mark();
    first = a;
    if (type == 3 || type == 5) {
      if (a->prev)
        first = a->prev;
      else
        type = type == 3 ? 2 : 4;
    }
    stop = first->next;
  } else {
    TruvNode* b = ClcTruv_NodeAt(xe);
    if (!b) {
      Truv_Report("ClcTruv_DefineSpring: xe out of Range");
      return;
    }
    if (a == b) {
      Truv_Report("ClcTruv_DefineSpring: xa == xe");
      return;
    }
    if (!Truv_Node_Reaches(a, b)) {
      Truv_Report("ClcTruv_DefineSpring: xa > xe");
      return;
    }
    first = a;
    stop = b;
    scale = 1 / (xe - xa);
  }
  for (TruvNode* n = first; n != stop; n = n->next) {
    TruvSpringItem* item = Truv_Append(n->springs);
    item->type = type;
    item->owner = &n->interval;
    item->spring = spring;
    item->ra = scale != 0 ? (n->interval.xa - xa) * scale : 0;
    item->re = scale != 0 ? (n->interval.xe - xa) * scale : 0;
    Truv_Spring_Update(item);
  }
}

void ClcTruv_DefineStuev(const void* loadcase, double x, TruvLoad* load) {
  if (!load) return;
  ClcTruv_DefineLoad(loadcase, 3, 1, x, x, load);
  ClcTruv_DefineLoad(loadcase, 3, 2, x, x, load);
  const bool reserved = is_reserved(loadcase);
  TruvNode* n = reserved ? ClcTruv_NearestNode(x) : ClcTruv_NodeAt(x);
  if (!n) {
    Truv_Report("ClcTruv_DefineStuev: x out of Range");
    return;
  }
  int index = ClcTruv_GetLoadcaseIndex(loadcase);
  if (!reserved) {
    index = register_loadcase(loadcase, "ClcTruv_DefineStuev: ilf < 0");
    if (index < 0) return;
  }
  TruvPointAction* action = Truv_Append(n->actions);
  action->loadcase = loadcase;
  action->kind = 2;
  action->index = index;
  try {
    action->values.assign(static_cast<std::size_t>(Truv_Core().nc), 0.0);
  } catch (const std::bad_alloc&) {
    Out_Of_Memory_Stop();
  }
  const TruvElementOps& ops = Truv_Core().ops;
  if (ops.Stuev_Values) ops.Stuev_Values(2, load, action->values.data());
}

void ClcTruv_DefineLoad_Line(const void* loadcase, double xa, double xe, TruvLoad* load) {
  if (load && long_enough(xa, xe)) ClcTruv_DefineLoad(loadcase, 1, 1, xa, xe, load);
}

void ClcTruv_DefineLoad_Point(const void* loadcase, double x, int side, TruvLoad* load) {
  if (load) ClcTruv_DefineLoad(loadcase, 2, side, x, x, load);
}

void ClcTruv_DefineLoad_Stuev(const void* loadcase, double x, int side, TruvLoad* load) {
  if (load) ClcTruv_DefineLoad(loadcase, 3, side, x, x, load);
}

void ClcTruv_DefineSpring_Line(double xa, double xe, TruvSpring* spring) {
  if (spring && long_enough(xa, xe)) ClcTruv_DefineSpring(1, spring, xa, xe);
}

void ClcTruv_DefineSpring_Point(double x, int side, TruvSpring* spring) {
  if (spring) ClcTruv_DefineSpring(side == 2 ? 3 : 2, spring, x, x);
}

void ClcTruv_DefineSpring_Coupling(double x, int a, int b, TruvSpring* spring) {
  if (!spring) return;
  const int type = a == 2 ? (b == 1 ? 5 : 4) : (b == 2 ? 4 : 5);
  ClcTruv_DefineSpring(type, spring, x, x);
}
