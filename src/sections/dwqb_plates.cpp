// Plate elements of the thin-walled section (see dwqb_plates.h).
#include "sections/dwqb_plates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sections/dwqb_results.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kParallel = 0.1;  // rad
constexpr int32_t kAuxiliaryKind = 2;
constexpr int32_t kAuxiliarySupport = -2;

// The chord's direction atan2(Δy, Δz), moved into (0, π].
double chord_angle(const DwqbLine* l) {
  const double a = std::atan2(l->end->y - l->start->y, l->end->z - l->start->z);
  return a > 0 ? a : a + kPi;
}

bool parallel(const DwqbLine* a, const DwqbLine* b) {
  const double d = chord_angle(a) - chord_angle(b);
  return std::fabs(d) <= kParallel || std::fabs(d - kPi) <= kParallel ||
         std::fabs(d + kPi) <= kParallel;
}

bool joins_same_nodes(const DwqbLine* a, const DwqbLine* b) {
  return (a->start == b->start && a->end == b->end) || (a->start == b->end && a->end == b->start);
}

// Where a walk along the chain stopped: the chain's line at that end and its node there.
struct ChainEnd {
  DwqbLine* line;
  DwqbNode* node;
  bool supported;
};

struct Chain {
  int32_t number;
  double length, area;
  std::vector<DwqbLine*> members;  // the opening line first
};

// Walks from the opening line through the node as long as the chain runs straight through
// nodes of two line ends. A line already in a chain ends the walk, so each step takes a new
// line and the walk is bounded by the number of lines.
ChainEnd walk(Chain* chain, DwqbNode* node) {
  DwqbLine* first = chain->members.front();
  DwqbLine* last = first;
  for (;;) {
    if (node->degree != 2) return {last, node, node->degree >= 2};
    DwqbLine* next = Collinear_Continuation(first, last, node);
    if (next == nullptr || next->chain != 0) return {last, node, true};
    next->chain = chain->number;
    chain->members.push_back(next);
    chain->length += next->length;
    chain->area += next->length * next->t_mean;
    last = next;
    node = next->start == node ? next->end : next->start;
  }
}

// The share of the end line's length, at the chain end, beyond which its faces run: face A
// (piece 2) and face B (piece 7) each from its own end there.
struct FaceShares {
  bool has_a, has_b;
  double a, b;
};

FaceShares face_shares(const ChainEnd& end) {
  const DwqbLine* E = end.line;
  const bool at_start = E->start == end.node;
  const DwqbOutlinePiece& p2 = E->outline[2];
  const DwqbOutlinePiece& p7 = E->outline[7];
  FaceShares f{Dwqb_Piece_Used(p2), Dwqb_Piece_Used(p7), 0, 0};
  if (f.has_a) f.a = at_start ? (p2.s0 + 1) / 2 : (1 - p2.s1) / 2;
  if (f.has_b) f.b = at_start ? (p7.s1 + 1) / 2 : (1 - p7.s0) / 2;
  return f;
}

// The cut fraction of the chain end (0 without a cut); the clear length and the area lose
// the cut part of the end line, a trapezoid of its thickness.
double cut_end(const ChainEnd& end, int variant, double chain_length, double* clear,
               double* area) {
  const FaceShares f = face_shares(end);
  auto pick = [variant](double x, double y) { return variant == 0 ? std::max(x, y) : std::min(x, y); };
  double G;
  if (f.has_a && (variant == 0 ? f.a > 0 : f.a < 0))
    G = f.has_b ? pick(f.a, f.b) : f.a;
  else if (f.has_b)
    G = pick(0.0, f.b);
  else
    return 0;
  if (G == 0) return 0;
  const DwqbLine* E = end.line;
  const bool at_start = E->start == end.node;
  const double t_near = at_start ? E->t_start : E->t_end;
  const double t_far = at_start ? E->t_end : E->t_start;
  const double K = G * E->length;
  *clear -= K;
  *area -= K / 2 * (t_near * (2 - G) + t_far * G);
  return K / chain_length;
}

int position(const std::vector<DwqbLine*>& lines, const DwqbLine* l) {
  return static_cast<int>(std::find(lines.begin(), lines.end(), l) - lines.begin());
}

}  // namespace

DwqbLine* Collinear_Continuation(const DwqbLine* first, const DwqbLine* current,
                                 const DwqbNode* node) {
  for (DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) {
    if (l == current || l->start == nullptr || l->end == nullptr || joins_same_nodes(l, first))
      continue;
    if ((l->start == node || l->end == node) && parallel(l, first)) return l;
  }
  return nullptr;
}

int Plate_Elements(int method, int variant) {
  std::vector<DwqbLine*> lines;
  for (DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) {
    l->chain = 0;
    lines.push_back(l);
  }
  int32_t number = 1;
  for (DwqbLine* q : lines) {
    if (q->chain != 0) continue;
    if (method != 0 && q->result != nullptr && q->result->kind == kAuxiliaryKind) {
      q->support_code = kAuxiliarySupport;
      q->chain = 1;
      continue;
    }
    q->chain = number;
    Chain chain{number, q->length, q->length * q->t_mean, {q}};
    const ChainEnd start = walk(&chain, q->start);
    const ChainEnd far = walk(&chain, q->end);

    q->first_position = position(lines, start.line);
    q->last_position = position(lines, far.line);
    q->support_code = (start.supported ? 1 : 0) | (far.supported ? 2 : 0);
    q->start_free = start.line->start != start.node ? 1 : 0;
    q->end_free = far.line->start != far.node ? 1 : 0;
    q->cut_start = q->cut_end = 0;
    double clear = chain.length, area = chain.area;
    if (method != 0 && chain.length > 0) {
      if (start.supported) q->cut_start = cut_end(start, variant, chain.length, &clear, &area);
      if (far.supported) q->cut_end = cut_end(far, variant, chain.length, &clear, &area);
    }
    q->plate_c = std::max(clear, 0.0);
    q->plate_t = std::max(clear > 0 ? area / clear : 0.0, 1e-6);

    for (DwqbLine* m : chain.members) {
      if (m == q) continue;
      m->first_position = q->first_position;
      m->last_position = q->last_position;
      m->support_code = -q->support_code;
      m->start_free = q->start_free;
      m->end_free = q->end_free;
      m->cut_start = q->cut_start;
      m->cut_end = q->cut_end;
      m->plate_c = q->plate_c;
      m->plate_t = q->plate_t;
    }
    ++number;
  }
  return number - 1;
}
