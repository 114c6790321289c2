// User bridge factors, their standard combination-type table and the main-lane note (see
// bruecken_user.h).
#include "checkgen/bruecken_user.h"

#include <algorithm>
#include <initializer_list>

#include "checkgen/checkgen_state.h"
#include "checkgen/nchw_services.h"
#include "dialogkit/view_area.h"
#include "loadeditor/einw_lookup.h"
#include "loadeditor/einw_tables.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"

namespace {

// Folder types 101 to 130 index the factor arrays as type - 101: type 101 uses slot 0 and type 117
// slot 16.
constexpr int kFirstType = 101;
constexpr int kHauptspur = 116, kUeberlast = 117, kTandem = 118;
constexpr int kUic71 = 123, kSw0 = 124, kSw2 = 125;

constexpr int kNoteX = 15;
constexpr int kNoteFont = 4098;
constexpr int kNoteStep = 11;
// Negative means not looked up yet. Draw_Hauptspur_Note fills it once, before the first note_line
// call, which reads it as it stands.
int& note_colour = Checkgen_State.bruecken_user.note_colour;

// Check types by the source of their factors: the annex's persistent families, the built-in
// persistent families, the other annex families, the other built-in families.
constexpr int kAnnexPersistent[] = {531, 532, 533, 536, 537, 538, 541};
constexpr int kBuiltinPersistent[] = {331, 332, 333, 336, 337, 338, 341};
constexpr int kAnnexOther[] = {542, 543, 550, 551, 560, 561, 562, 564, 571, 572};
constexpr int kBuiltinOther[] = {342, 343, 350, 351, 352, 353, 355, 360,
                                 361, 362, 364, 371, 372, 373, 380};

// N is deduced from the array, so the families may differ in length without a count being passed
// along.
template <std::size_t N>
int count_active(const int (&ids)[N]) {
  int n = 0;
  for (int id : ids) n += Count_Active_Nchw_Of_Type(id);
  return n;
}

void note_line(int view_area, int* y, const char* text) {
  Add_Text_to_View_Area(view_area, kNoteX, *y, text, kNoteFont, note_colour, 0);
  *y += kNoteStep;
}

}  // namespace

// With n zero or negative neither pointer is read, yet the set still counts as present with the
// values stored before. With n = 5, slots 5 to 29 keep their old values; with n = 40, only 30 are
// copied.
void Set_Bruecken_User_Factors(int n, const double* psi, const double* gamma) {
  Bruecken_User_Set = 1;
  if (n > 0) {
    const int k = std::min(n, kBrueckenUserTypes);
    std::copy(psi, psi + k, Bruecken_User_Psi);
    std::copy(gamma, gamma + k, Bruecken_User_Gamma);
  }
  KombTyp_Std_Available = 1;
}

std::unique_ptr<KombTyp> Apply_Bruecken_User_Factors() {
  if (Bruecken_User_Set == 0) return nullptr;
  Publish_Einw_Tables(0);
  Load_KombTyp_Work(nullptr);
  // The divisors count alternatives; every divided type has at least its own load case, so
  // the floor of 1 only matters for 117 without a "Hauptspur" folder.
  const auto at_least_one = [](int n) { return std::max(n, 1); };
  // Example: with three folders of type 116, a stored γ of 1.5 for type 117 becomes 0.5 per
  // overload.
  const int a = at_least_one(Count_Ordner_Of_Type(kHauptspur));
  const int b = at_least_one(Count_Lastf_In_Ordner_Type(kTandem));
  const int c = at_least_one(Count_Lastf_In_Ordner_Type(kUic71));
  const int d = at_least_one(Count_Lastf_In_Ordner_Type(kSw0));
  const int e = at_least_one(Count_Lastf_In_Ordner_Type(kSw2));
  // Row i of Lastf_Rows belongs to row i of KombTyp_Work, so the loop stops at the shorter of the
  // two.
  const int n = std::min(Lastf_Rows_Used, static_cast<int>(KombTyp_Work.size()));
  for (int i = 0; i < n; ++i) {
    LastfRow& row = Lastf_Rows[i];
    // A row without a folder gets type 0, falls outside the range and is skipped. Skipped rows
    // keep their working values and their selected mark.
    const int t = row.ordner != nullptr ? row.ordner->type : 0;
    if (t < kFirstType || t >= kFirstType + kBrueckenUserTypes) continue;
    const double psi = Bruecken_User_Psi[t - kFirstType];
    const int alternatives = t == kUeberlast ? a
                             : t == kTandem  ? b
                             : t == kUic71   ? c
                             : t == kSw0     ? d
                             : t == kSw2     ? e
                                             : 1;
    // γ is a double, so dividing by the integer count does not truncate.
    const double gamma = Bruecken_User_Gamma[t - kFirstType] / alternatives;
    // With ψ 0.8 and a divided γ of 0.5 the row stores the product 0.4 and is selected; a ψ or γ
    // of 0 deselects it.
    KombTyp_Work[i] = {row.nr, psi, gamma, psi * gamma};
    row.selected = psi * gamma > 0 ? 1 : 0;
  }
  std::unique_ptr<KombTyp> table = Make_KombTyp(nullptr);
  table->std_typ = 1;
  return table;
}

void Draw_Hauptspur_Note(int view_area, int* y) {
  if (note_colour < 0) note_colour = Nearest_Color_Index(100, 160, 180);
  const int g1 = count_active(kAnnexPersistent);
  const int g2 = count_active(kBuiltinPersistent);
  const int g3 = count_active(kAnnexOther);
  const int g4 = count_active(kBuiltinOther);
  // One active check of the first built-in list is enough when g1 is 0, whatever g3 and g4 are.
  // With g1 = g2 = 0, g3 = 1 and g4 = 2 the three lines are left out.
  if (g1 == 0 && (g2 > 0 || (g4 > 0 && g3 == 0))) {
    note_line(view_area, y,
              "Gemäß Stellungnahme Nr. 102.021.150104 des BAST sind die Verkehrslasten"_cp);
    note_line(view_area, y,
              "ohne die Tandemlasten und nicht unter Ansatz feldweiser Verkehrslasten");
    note_line(view_area, y,
              "zu berücksichtigen. D.h. es sind nur die Flächenlasten anzusetzen."_cp);
  }
  // These two lines are drawn in either case, so y grows by 22 units in all, or by 55 with the
  // three lines above.
  note_line(view_area, y,
            "Da die Hauptspurlasten alternativ sind, werden die Teilsicherheitsbeiwerte");
  note_line(view_area, y,
            "der Hauptspurüberlasten durch die Anzahl der alternativen Spuren dividiert."_cp);
}
