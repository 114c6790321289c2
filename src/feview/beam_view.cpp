// The continuous-beam view (see beam_view.h).
#include "feview/beam_view.h"

#include <cmath>
#include <cstdio>
#include <istream>
#include <utility>
#include <vector>

#include "feview/beam_table_formats.h"
#include "feview/line_cut.h"
#include "geometry/persistence.h"
#include "platform/text/cp850.h"

THING_CLASS_DEFINE(TRUV3DView, FEViewWorld)
THING_CLASS_DEFINE(TRUV3DBeam, FEViewPosition)
THING_CLASS_DEFINE(TRUV3DBeamEdge, FEViewLineEdge)
THING_CLASS_DEFINE(TRUV3DBeamVertex, FEViewLineVertex3D)
THING_CLASS_DEFINE(TRUV3DNode, FEViewNode3D)
THING_CLASS_DEFINE(TRUV3DConstraintNode, TRUV3DNode)
THING_CLASS_DEFINE(TRUV3DSpringNode, FEViewNode3D)
THING_CLASS_DEFINE(TRUV3DBeamGroup, FEViewPosition)
THING_CLASS_DEFINE(TRUV3DBeamFreeGroup, FEViewPosition)

TRUV3DView* TRUV3DView_Current = nullptr;
FEViewPosition* FEView_Cur_Position = nullptr;

namespace {

constexpr std::int32_t kKindPoint = 0;
constexpr std::int32_t kKindSupport = 1;
constexpr std::int32_t kKindSpring = 2;
constexpr std::int32_t kKeyLength = 1;
constexpr std::int32_t kKeyTag = 2;
constexpr std::int32_t kBlank = 32;
constexpr double kRelTolerance = 0.000001;

int no_place(int, double*, double*, int*) { return 0; }
int no_number(int) { return -1; }
double no_real(int) { return -1.0; }
int no_int(int) { return 0; }

// The current view's answer for (kind, index, key); status 8 and 0.0 without one.
float current_value(int kind, std::int32_t index, std::int32_t* status, std::int32_t key) {
  if (!TRUV3DView_Current) {
    *status = kValueNoData;
    return 0.0f;
  }
  int answered = kValueNoData;
  const double value = TRUV3DView_Current->value(kind, index, &answered, key);
  *status = answered;
  return static_cast<float>(value);
}

Vec3D no_vector(std::int32_t* status) {
  *status = kValueNoData;
  return Vec3D::zero;
}

// Adds the child to the group and gives it the owner; a child the group does not take is
// deleted.
bool adopt(GeoGroup* group, Geometric* owner, Geometric* child) {
  if (!group->addChild(child)) {
    delete child;
    return false;
  }
  child->setOwner(owner);
  return true;
}

// The label code of a support or spring in section n at relative place rel.
std::int32_t end_code(int n, double rel) {
  if (n < 1) return kBlank;
  if (std::fabs(rel) <= kRelTolerance) return 64 + n;
  if (std::fabs(1.0 - rel) <= kRelTolerance) return 65 + n;
  return kBlank;
}

// The places that label a beam vertex standing there without a section label: every
// support and spring with its code, then the two ends of the chain with the blank. A line
// table keeps a labelled vertex as a boundary row, so the head, the supports and anchors and
// the foot of a beam without numbered sections keep their rows.
struct Marks {
  std::vector<std::pair<double, std::int32_t>> at;
  double tolerance = 0.0;

  std::int32_t tag(std::int32_t section_label, double x) const {
    if (section_label >= 0) return section_label;
    for (const auto& [place, code] : at)
      if (std::fabs(place - x) <= tolerance) return code;
    return -1;
  }
};

template <class Node>
bool add_nodes(TRUV3DView* view, std::int32_t count, TRUV3DQuery at, int (*number)(int),
               Marks* marks) {
  for (std::int32_t i = 0; i < count; ++i) {
    double x = 0.0, rel = 0.0;
    const int id = at(i, &x, &rel, nullptr);
    if (id == 0) return false;
    const std::int32_t code = end_code(number(id), rel);
    if (!adopt(view, view, new Node(code, static_cast<float>(x), 0.0f, 0.0f, i))) return false;
    marks->at.emplace_back(x, code);
  }
  return true;
}

// The chain's two ends, after the supports and springs that may stand there.
bool mark_ends(const TRUV3DBeamDesc& desc, Marks* marks) {
  for (const int i : {0, desc.pointCount - 1}) {
    if (i < 0 || i >= desc.pointCount) continue;
    double x = 0.0, rel = 0.0;
    if (desc.pointAt(i, &x, &rel, nullptr) == 0) return false;
    marks->at.emplace_back(x, kBlank);
  }
  return true;
}

// One beam of the run [s, e) with identifier `id` and `gaps` steps between distinct places.
bool build_run(const TRUV3DBeamDesc& desc, const Marks& marks, TRUV3DBeamGroup* chain, int s,
               int e, int id, int gaps) {
  const int n = desc.sectionNumber(id);
  char name[40];
  std::snprintf(name, sizeof name, "Abschnitt %d", n);
  TRUV3DBeam* beam = new TRUV3DBeam(n, name);
  if (!adopt(chain, chain, beam)) return false;

  double prevX = 0.0, rel = 0.0;
  if (desc.pointAt(s, &prevX, &rel, nullptr) == 0) return false;
  const std::int32_t startLabel = n >= 1 ? 64 + n : -1;
  const std::int32_t endLabel = n >= 1 ? 65 + n : -1;
  int k = s;
  int c = 0;
  for (int j = s + 1; j < e; ++j) {
    double x = 0.0;
    if (desc.pointAt(j, &x, &rel, nullptr) == 0) return false;
    if (std::fabs(prevX - x) <= desc.tolerance) {
      prevX = x;
      k = j;
      continue;
    }
    ++c;
    const float from = static_cast<float>(prevX);
    const float to = static_cast<float>(x);
    auto* first = new TRUV3DBeamVertex(k + 1, from, 0.0f, 0.0f, from, k,
                                       marks.tag(c == 1 ? startLabel : -1, prevX));
    if (!beam->addChild(first)) {
      delete first;
      return false;
    }
    if (c == 1) beam->firstVertex = first;
    auto* second = new TRUV3DBeamVertex(k + 2, to, 0.0f, 0.0f, to, j,
                                        marks.tag(c == gaps ? endLabel : -1, x));
    if (!beam->addChild(second)) {
      delete second;
      return false;
    }
    if (c == gaps) beam->lastVertex = second;
    auto* edge = new TRUV3DBeamEdge(c, first, second, first->lineParam, second->lineParam);
    if (!adopt(beam, beam, edge)) return false;
    first->setOwner(edge);
    second->setOwner(edge);
    prevX = x;
    k = j;
  }
  return true;
}

// Runs of consecutive points with one identifier become beams; the gap count of a run
// also counts the step to the first point of the next run.
bool build_sections(const TRUV3DBeamDesc& desc, const Marks& marks, TRUV3DBeamGroup* chain) {
  const int count = desc.pointCount;
  int runStart = 0;
  int runId = 0;
  int gaps = 0;
  double prevX = 0.0;
  for (int i = 0; i <= count; ++i) {
    if (i < count) {
      double x = 0.0, rel = 0.0;
      const int id = desc.pointAt(i, &x, &rel, nullptr);
      if (id == 0) return false;
      if (i == runStart) {
        runId = id;
        gaps = 0;
      } else if (std::fabs(prevX - x) > desc.tolerance) {
        ++gaps;
      }
      prevX = x;
      if (id == runId) continue;
    }
    if (runStart < i) {
      if (!build_run(desc, marks, chain, runStart, i, runId, gaps)) return false;
      runStart = i;
      if (i < count) --i;  // the same point again, as the first of the next run
    }
  }
  return true;
}

}  // namespace

const TRUV3DBeamDesc TRUV3D_Default_Desc = {
    nullptr, nullptr, 0,       no_place, no_number, no_real, no_int,
    no_int,  0.00001, 0,       no_place, 0,         no_place};

double TRUV3D_Default_Value_Source(int, int, int* status, int) {
  if (status) *status = kValueNoData;
  return 0.0;
}

// --- TRUV3DView ---

TRUV3DView::TRUV3DView() = default;

TRUV3DView::TRUV3DView(std::int32_t number, const char* name, TRUV3DValueSource source)
    : FEViewWorld(number, name), source_(source ? source : TRUV3D_Default_Value_Source) {}

TRUV3DView::TRUV3DView(const TRUV3DView& other)
    : FEViewWorld(other), source_(other.source_), service_(other.service_) {}

TRUV3DView::TRUV3DView(std::istream& is, const ChildReader* reader) : FEViewWorld(is, reader) {}

TRUV3DView::TRUV3DView(std::streambuf* sb, const BinaryChildReader* reader)
    : FEViewWorld(sb, reader) {}

GEOMETRY_READER_FACTORIES(TRUV3DView)

char* TRUV3DView::typeNameText(char* buffer, int length) const {
  return displayText(buffer, length, "Durchlaufträger"_cp);
}

float TRUV3DView::scalarValue(std::int32_t* status, std::int32_t, std::int32_t) const {
  *status = kValueNoData;
  return 0.0f;
}

std::uintptr_t TRUV3DView::askOwner(std::int32_t request) const {
  return service_ ? reinterpret_cast<std::uintptr_t>(service_(request)) : 0;
}

TRUV3DServiceCallback TRUV3DView::setServiceCallback(TRUV3DServiceCallback callback) {
  const TRUV3DServiceCallback previous = service_;
  service_ = callback;
  return previous;
}

TRUV3DValueSource TRUV3DView::ensureValueSource() {
  const TRUV3DValueSource previous = source_;
  if (!source_) source_ = TRUV3D_Default_Value_Source;
  return previous;
}

double TRUV3DView::value(int kind, int index, int* status, int key) const {
  return (source_ ? source_ : TRUV3D_Default_Value_Source)(kind, index, status, key);
}

// --- TRUV3DBeam ---

GEOMETRY_READER_FACTORIES(TRUV3DBeam)

// The old children go with the reading, and with them the vertices.
void TRUV3DBeam::readText(std::istream& is) {
  firstVertex = lastVertex = nullptr;
  FEViewPosition::readText(is);
}

void TRUV3DBeam::readBinary(std::streambuf* sb) {
  firstVertex = lastVertex = nullptr;
  FEViewPosition::readBinary(sb);
}

char* TRUV3DBeam::typeNameText(char* buffer, int length) const {
  return displayText(buffer, length, "Stab");
}

float TRUV3DBeam::scalarValue(std::int32_t* status, std::int32_t key, std::int32_t source) const {
  if (key != kKeyLength) return FEViewPosition::scalarValue(status, key, source);
  *status = kValueOk;
  if (!firstVertex || !lastVertex) return 0.0f;
  return std::fabs(firstVertex->lineParam - lastVertex->lineParam);
}

// --- TRUV3DBeamEdge ---

GEOMETRY_PERSISTENT_FACTORIES(TRUV3DBeamEdge)

void TRUV3DBeamEdge::storeText(std::ostream& os) const { storeLineEdgeText(os); }
void TRUV3DBeamEdge::readText(std::istream& is) { readLineEdgeText(is); }
void TRUV3DBeamEdge::storeBinary(std::streambuf* sb) const { storeLineEdgeBinary(sb); }
void TRUV3DBeamEdge::readBinary(std::streambuf* sb) { readLineEdgeBinary(sb); }

float TRUV3DBeamEdge::scalarValue(std::int32_t* status, std::int32_t key,
                                  std::int32_t source) const {
  if (const Geometric* up = owner()) return up->scalarValue(status, key, source);
  return Geometric::scalarValue(status, key, source);
}

// --- TRUV3DBeamVertex ---

GEOMETRY_PERSISTENT_FACTORIES(TRUV3DBeamVertex)

void TRUV3DBeamVertex::storeText(std::ostream& os) const { storeTextParts(os, *this); }
void TRUV3DBeamVertex::readText(std::istream& is) { constructFromText(is); }
void TRUV3DBeamVertex::storeBinary(std::streambuf* sb) const { storeBinaryParts(sb, *this); }
void TRUV3DBeamVertex::readBinary(std::streambuf* sb) { constructFromBinary(sb); }

float TRUV3DBeamVertex::nodeScalarValue(std::int32_t* status, std::int32_t key,
                                        std::int32_t) const {
  if (key == kKeyTag) {
    *status = kValueOk;
    return static_cast<float>(tag) + 0.5f;
  }
  return current_value(kKindPoint, resultIndex, status, key);
}

Vec3D TRUV3DBeamVertex::nodeVectorValue(std::int32_t* status, std::int32_t,
                                        std::int32_t) const {
  return no_vector(status);
}

// --- TRUV3DNode, TRUV3DConstraintNode, TRUV3DSpringNode ---

GEOMETRY_PERSISTENT_FACTORIES(TRUV3DNode)

void TRUV3DNode::storeText(std::ostream& os) const { storeTextParts(os, *this); }
void TRUV3DNode::readText(std::istream& is) { constructFromText(is); }
void TRUV3DNode::storeBinary(std::streambuf* sb) const { storeBinaryParts(sb, *this); }
void TRUV3DNode::readBinary(std::streambuf* sb) { constructFromBinary(sb); }

char* TRUV3DNode::typeNameText(char* buffer, int length) const {
  return displayText(buffer, length, "Knoten");
}

float TRUV3DNode::nodeScalarValue(std::int32_t* status, std::int32_t key, std::int32_t) const {
  return current_value(kKindSupport, resultIndex, status, key);
}

Vec3D TRUV3DNode::nodeVectorValue(std::int32_t* status, std::int32_t, std::int32_t) const {
  return no_vector(status);
}

GEOMETRY_PERSISTENT_FACTORIES(TRUV3DConstraintNode)

void TRUV3DConstraintNode::storeText(std::ostream& os) const { storeTextParts(os, *this); }
void TRUV3DConstraintNode::readText(std::istream& is) { constructFromText(is); }
void TRUV3DConstraintNode::storeBinary(std::streambuf* sb) const { storeBinaryParts(sb, *this); }
void TRUV3DConstraintNode::readBinary(std::streambuf* sb) { constructFromBinary(sb); }

char* TRUV3DConstraintNode::typeNameText(char* buffer, int length) const {
  return displayText(buffer, length, "Lagerknoten");
}

GEOMETRY_PERSISTENT_FACTORIES(TRUV3DSpringNode)

void TRUV3DSpringNode::storeText(std::ostream& os) const { storeTextParts(os, *this); }
void TRUV3DSpringNode::readText(std::istream& is) { constructFromText(is); }
void TRUV3DSpringNode::storeBinary(std::streambuf* sb) const { storeBinaryParts(sb, *this); }
void TRUV3DSpringNode::readBinary(std::streambuf* sb) { constructFromBinary(sb); }

char* TRUV3DSpringNode::typeNameText(char* buffer, int length) const {
  return displayText(buffer, length, "Feder");
}

float TRUV3DSpringNode::nodeScalarValue(std::int32_t* status, std::int32_t key,
                                        std::int32_t) const {
  return current_value(kKindSpring, resultIndex, status, key);
}

Vec3D TRUV3DSpringNode::nodeVectorValue(std::int32_t* status, std::int32_t,
                                        std::int32_t) const {
  return no_vector(status);
}

// --- TRUV3DBeamGroup, TRUV3DBeamFreeGroup ---

GEOMETRY_READER_FACTORIES(TRUV3DBeamGroup)

char* TRUV3DBeamGroup::typeNameText(char* buffer, int length) const {
  return displayText(buffer, length, "Stabzug");
}

GEOMETRY_READER_FACTORIES(TRUV3DBeamFreeGroup)

char* TRUV3DBeamFreeGroup::typeNameText(char* buffer, int length) const {
  return displayText(buffer, length, "Stabgruppe");
}

// --- building, running, deleting ---

TRUV3DView* Build_TRUV3D_View(const TRUV3DBeamDesc* given) {
  if (!given) return nullptr;
  // A callback left null answers as the default's.
  TRUV3DBeamDesc filled = *given;
  if (!filled.pointAt) filled.pointAt = no_place;
  if (!filled.sectionNumber) filled.sectionNumber = no_number;
  if (!filled.supportAt) filled.supportAt = no_place;
  if (!filled.springAt) filled.springAt = no_place;
  const TRUV3DBeamDesc* desc = &filled;
  TRUV3DView* view = new TRUV3DView(1, desc->name, desc->valueSource);
  TRUV3DBeamGroup* chain = new TRUV3DBeamGroup(0, desc->name);
  Marks marks;
  marks.tolerance = desc->tolerance;
  bool built = adopt(view, view, chain) &&
               add_nodes<TRUV3DConstraintNode>(view, desc->supportCount, desc->supportAt,
                                               desc->sectionNumber, &marks) &&
               add_nodes<TRUV3DSpringNode>(view, desc->springCount, desc->springAt,
                                           desc->sectionNumber, &marks);
  if (built && desc->pointCount >= 0)
    built = mark_ends(*desc, &marks) && build_sections(*desc, marks, chain);
  if (!built) {
    delete view;
    return nullptr;
  }
  if (!FEView_Cur_Part) FEView_Cur_Part = view;
  if (!TRUV3DView_Current) {
    TRUV3DView_Current = view;
    FEView_Cur_Position = chain;
  }
  return view;
}

int Delete_TRUV3D_View(TRUV3DView* view) {
  if (!view) return 0;
  if (FEView_Cur_Part == view) FEView_Cur_Part = nullptr;
  if (TRUV3DView_Current == view) {
    TRUV3DView_Current = nullptr;
    FEView_Cur_Position = nullptr;
  }
  delete view;
  return 1;
}

int Run_With_TRUV3D_View(std::FILE* file, const TRUV3DBeamDesc* desc, TRUV3DOutput output,
                         void* userData) {
  const TRUV3DBeamDesc local = desc ? *desc : TRUV3D_Default_Desc;
  if (!file) return 0;
  if (!Load_TRUV3D_Table_Formats()) return 0;
  TRUV3DView* view = Build_TRUV3D_View(&local);
  if (!view) return 0;
  const int result = output ? output(file, userData) : 1;
  Delete_TRUV3D_View(view);
  return result;
}

void Reset_Beam_View_State() {
  TRUV3DView_Current = nullptr;
  FEView_Cur_Position = nullptr;
  FEView_Cur_Part = nullptr;
}
