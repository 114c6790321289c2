// The wall's result lists (see result_lists.h): one table per kind of list, the groups
// being the rows a group adds to or changes in the first group's lists.
#include "wall/result_lists.h"

#include "platform/text/cp850.h"
#include "wall/wall_state.h"

namespace {

struct Row {
  const char* shortName;
  const char* text;
  int id;  // -1: the list's automatic keys
};

struct ListDef {
  const Row* rows;
  int count;
};

constexpr int kVisibleRows = 20;
constexpr int kSheetX = 100;
constexpr int kSheetY = 50;
constexpr char kListName[] = "TARNO";

// Short-name lists of the three groups: beam, beam with steel checks, sheet-pile wall.
constexpr Row kShort1[] = {
    {"uX,uY,...", "Deformationen", -1},
    {"ux,uy,...", "Deformationen Schubmittelpunkt", -1},
    {"N,VY,...", "Schnittgrößen"_cp, -1},
    {"N,V┴,..."_cp, "Schnittgrößen Hauptachsen"_cp, -1},
    {"bfx,bfy,...", "Linienbettung Schubmittelpunkt", -1},
    {"efz,efx", "Erddruck", -1},
};
constexpr Row kShort2[] = {
    {"uX,uY,...", "Deformationen", -1},
    {"ux,uy,...", "Deformationen Schubmittelpunkt", -1},
    {"N,VY,...", "Schnittgrößen"_cp, -1},
    {"N,V┴,..."_cp, "Schnittgrößen Hauptachsen"_cp, -1},
    {"bfx,bfy,...", "Linienbettung Schubmittelpunkt", -1},
    {"efz,efx", "Erdruck", -1},
    {"U,...", "Stahlnachweisergebnisse", -1},
};
constexpr Row kShort3[] = {
    {"uX,uY,...", "Deformationen Spundwand", -1},
    {"ux,uy,...", "Deformationen Schubmittelpunkt", -1},
    {"N,V┴,..."_cp, "Schnittgrößen Spundwand"_cp, -1},
    {"N,V┴,..."_cp, "Schnittgrößen Hauptachsen"_cp, -1},
    {"bfx,bfy,...", "Linienbettung Schubmittelpunkt", -1},
    {"efz,efx", "Erddruck", -1},
    {"U,...", "Stahlnachweisergebnisse", -1},
};

// Beam results by id.
#define TARNO_BEAM_ROWS(a, b, c, d)                                            \
  {nullptr, "Verformungen der Trägerachse"_cp, (a)},                           \
      {nullptr, "Verschiebungen der Trägerachse"_cp, (a) + 1},                 \
      {nullptr, "Schnittgrößen der Trägerachse"_cp, (a) + 2},                  \
      {nullptr, "Schnittkräfte der Trägerachse"_cp, (a) + 3},                  \
      {nullptr, "Momente der Trägerachse"_cp, (a) + 4},                        \
      {nullptr, "Verformungen des Schubmittelpunkts", (b)},                    \
      {nullptr, "Verschiebungen des Schubmittelpunkts", (b) + 1},              \
      {nullptr, "Schnittgrößen im Hauptachsensystem"_cp, (b) + 2},             \
      {nullptr, "Schnittkräfte im Hauptachsensystem"_cp, (b) + 3},             \
      {nullptr, "Momente im Hauptachsensystem", (b) + 4},                      \
      {nullptr, "Linienbettung des Schubmittelpunkt", (c)},                    \
      {nullptr, "Erddruck", (d)}
#define TARNO_CHECK_ROWS(a)                              \
  {nullptr, "Nachweisergebnisse", (a)},                  \
      {nullptr, "Stahlspannungen", (a) + 1},             \
      {nullptr, "Ausnutzungen", (a) + 2},                \
      {nullptr, "max. Ausnutzung", (a) + 3}

constexpr Row kBeam1[] = {TARNO_BEAM_ROWS(32776, 32768, 32774, 32775)};
constexpr Row kBeam2[] = {TARNO_BEAM_ROWS(32804, 32796, 32802, 32803), TARNO_CHECK_ROWS(32810)};
constexpr Row kBeam3[] = {TARNO_BEAM_ROWS(32822, 32814, 32820, 32821),
                          {nullptr, "Schnittgrößen im Hauptachsensystem"_cp, 32832},
                          TARNO_CHECK_ROWS(32828)};
#undef TARNO_BEAM_ROWS
#undef TARNO_CHECK_ROWS

// Support results by id.
#define TARNO_SUPPORT_ROWS(a)                                                          \
  {nullptr, "Ergebnisse", (a)}, {nullptr, "Verformungen", (a) + 1},                    \
      {nullptr, "Verschiebungen", (a) + 2}, {nullptr, "Lagerreaktionen", (a) + 3},     \
      {nullptr, "Lagerkräfte"_cp, (a) + 4}, {nullptr, "Lagermomente", (a) + 5}
constexpr Row kSupport1[] = {TARNO_SUPPORT_ROWS(65536)};
constexpr Row kSupport2[] = {TARNO_SUPPORT_ROWS(65548)};
constexpr Row kSupport3[] = {TARNO_SUPPORT_ROWS(65554)};
#undef TARNO_SUPPORT_ROWS

constexpr Row kUtilisationShort[] = {{"U,...", "Ausnutzungen", -1}};
constexpr Row kUtilisation[] = {{nullptr, "Ausnutzungen", 32834},
                                {nullptr, "max. Ausnutzung", 32835}};

template <int N>
constexpr ListDef def(const Row (&rows)[N]) {
  return ListDef{rows, N};
}

constexpr ListDef kLists[kWallResultLists] = {
    def(kShort1), def(kBeam1), def(kSupport1), def(kShort2), def(kBeam2), def(kSupport2),
    def(kShort3), def(kBeam3), def(kSupport3), def(kUtilisationShort), def(kUtilisation)};

constexpr std::array<ViewSelectionList, kWallResultLists>& lists = wall_state.result_lists;

}  // namespace

void Define_Wall_Result_Lists() {
  for (int i = 0; i < kWallResultLists; ++i) {
    ViewSelectionList& list = lists[i];
    list.init(kListName, nullptr, kVisibleRows, kSheetX, kSheetY);
    for (int r = 0; r < kLists[i].count; ++r) {
      const Row& row = kLists[i].rows[r];
      ViewSelectionListRow::init(&list, row.shortName, row.text, row.id, 1, 0, nullptr, -1);
    }
  }
}

ViewSelectionList* Wall_Result_List(int index) {
  return index >= 0 && index < kWallResultLists ? &lists[index] : nullptr;
}

void Reset_Wall_Result_Lists() {
  for (ViewSelectionList& list : lists) list.init(nullptr, nullptr, 0, 0, 0);
}
