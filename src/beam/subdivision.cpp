// The check of a defined beam problem and the subdivision of its intervals before a
// solution.
//
// Owns no state but the problem's elements_cut mark. Each interval of the list as it stood is cut into pieces: by its share of
// the section (P pieces over the whole section) and as its element asks (a minimum count and
// graded cut positions). Pieces made here are not visited again; the inner pieces get kind
// 0 and the last piece keeps the interval's kind, so defined points stay kind 1.
#include <algorithm>
#include <cstdio>

#include "beam/core.h"
#include "beam/solver_events.h"
#include "platform/text/cp850.h"

namespace {

// Cuts the interval being subdivided at successive positions and keeps the kinds right.
// Cuts beyond the problem's element budget are not made.
struct Cutter {
  TruvNode* piece;      // the current (last) piece
  TruvNode* successor;  // the interval's successor before the subdivision
  int* budget;          // elements the problem may still gain

  void cut(double x) {
    if (*budget <= 0) return;
    TruvNode* n = ClcTruv_NodeAt(x);
    if (!n || n == piece || n == successor) return;
    --*budget;
    n->interval.kind = piece->interval.kind;
    piece->interval.kind = 0;
    piece = n;
  }
};

int round_up_even(int m) { return m % 2 ? m + 1 : m; }

// Cuts [cur, cur + r) into m equal pieces, m rounded up to an even count; no cut reaches
// `below`.
void cut_evenly(Cutter& cutter, double cur, double r, int m, double below) {
  m = round_up_even(m);
  for (int k = 1; k <= m; ++k) {
    const double x = cur + k * r / m;
    if (!(x < below)) break;
    cutter.cut(x);
  }
}

void subdivide(TruvNode* node, int pieces_per_section, int* budget) {
  const TruvElementOps& ops = Truv_Core().ops;
  TruvInterval& iv = node->interval;
  const double xa = iv.xa, xe = iv.xe;
  const double share = iv.re - iv.ra;
  const double lx = xe - xa;
  const int p = pieces_per_section;

  int j = 0;
  if (iv.subdivide && p > 0 && share > 0 && share * p > 1)
    j = static_cast<int>(share * p + 0.5);
  int count = 0;
  double* positions = nullptr;
  if (ops.Elem_Subdivide) j = std::max(j, ops.Elem_Subdivide(&iv, &count, &positions));
  if (!positions) count = 0;

  double dx;
  if (j > 1)
    dx = lx / j;
  else if (count > 0)
    dx = lx;
  else
    return;
  ClcTruv_NotifySubdivision(0, 9, xa, xe, j);

  Cutter cutter{node, node->next, budget};
  double cur = xa;
  for (int i = 0; i < count; ++i) {
    const double step = positions[i];
    if (step <= 0) continue;
    const double o = cur + step;
    if (o > xe) {
      const double r = xe - cur;
      if (dx > 0 && r > dx) {
        const int m = static_cast<int>(r / dx + 0.9);
        if (m > 0) cut_evenly(cutter, cur, r, m, xe);
      }
      cur = xe;
    } else {
      if (dx > 0 && step > dx) {
        const int m = static_cast<int>(step / dx + 0.9);
        if (m > 0) cut_evenly(cutter, cur, step, m, o);
      }
      if (o < xe) cutter.cut(o);
      cur = o;
    }
  }
  const double r = xe - cur;
  if (j > 0 && dx > 0 && r > dx) {
    const int m = static_cast<int>(r / dx + 0.9);
    if (m > 0) cut_evenly(cutter, cur, r, m, xe);
  }
}

}  // namespace

int Check_System_and_Loadcases(int divisions) {
  TruvCore& c = Truv_Core();
  if (!c.first) {
    Truv_Report("Check_System_and_Loadcases: no Problem defined");
    return 0;
  }
  for (TruvNode* n = c.first; n != c.end; n = n->next) {
    if (n->interval.section) continue;
    Truv_Report("Check_System_and_Loadcases: undefined Section:");
    std::printf("xa=%.3f, xe=%.3f\n", n->interval.xa, n->interval.xe);
    return 0;
  }
  const int p = divisions > 0 ? divisions : 5;
  int budget = kTruvMaxElements;
  for (TruvNode* n = c.first; n != c.end; n = n->next) --budget;
  // One element more than the bound marks the subdivision that went beyond it.
  ++budget;
  for (TruvNode* n = c.first; n != c.end && budget > 0;) {
    TruvNode* next = n->next;
    subdivide(n, p, &budget);
    n = next;
  }
  if (budget <= 0) {
    c.elements_cut = true;
    char line[160];
    std::snprintf(line, sizeof line,
                  "maximale Anzahl von Elementen erreicht: der Stab wird in höchstens %d "
                  "Elemente geteilt"_cp,
                  kTruvMaxElements);
    Truv_Report(line);
    return 0;
  }
  int index = 0;
  for (TruvNode* n = c.first; n != c.end; n = n->next, ++index) {
    const TruvInterval& iv = n->interval;
    ClcTruv_NotifySubdivision(0, 10, index, iv.xa, iv.xe, iv.ra, iv.re, iv.kind);
  }
  return 1;
}

int ClcTruv_ElementsCut() { return Truv_Core().elements_cut ? 1 : 0; }
