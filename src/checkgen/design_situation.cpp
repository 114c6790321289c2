// Design situations of selections and rules (see design_situation.h).
#include "checkgen/design_situation.h"

#include "base/text_buffers.h"
#include "checkgen/einw_factors.h"
#include "checkgen/factor_choice.h"
#include "checkgen/nchw_settings.h"
#include "checkgen/nw_katalog.h"
#include "loadeditor/einw_tables.h"
#include "platform/text/cp850.h"
#include "platform/winlib/environment.h"

double Kmod_Sonderlast = 0.0;
double Kmod_Erdbeben = 0.0;
const EinwRow* Sonder_EinwRow = nullptr;

namespace {

constexpr int kTypeErdbeben = 119;
constexpr int kTypeSonderlast = 120;
constexpr int kKindAccidental = 99;
constexpr int kKindEarthquake = 100;

bool bridge_specific(const LastfRow& row) {
  return row.ordner != nullptr && row.ordner->type > 100;
}

// The box of step 3 and the situation it names.
int report_situation(bool accidental, bool earthquake) {
  if (accidental && earthquake) {
    Show_Factor_Box("Warnung", {"Die aktuelle Auswahl enthält sowohl Sonderlasten als"_cp,
                                "auch Lasten vom Typ \"Erdbeben\". Diese Kombination",
                                "ist von der Norm nicht abgedeckt. Sie wird hier als",
                                "außergewöhnliche Bemessungssituation behandelt!"_cp});
    return 1;
  }
  if (earthquake) {
    Show_Factor_Box(nullptr, {"Die aktuelle Auswahl bewirkt eine ",
                              "Bemessungssituation vom Typ \"Erdbeben\"."});
    return 2;
  }
  if (accidental) {
    Show_Factor_Box(nullptr, {"Die aktuelle Auswahl bewirkt eine ",
                              "außergewöhnliche Bemessungssituation."_cp});
    return 1;
  }
  return 0;
}

int find_kind(const Extr* rule, int kind, double* kmod) {
  if (rule == nullptr) return 0;
  for (const ExtrRow& row : rule->rows) {
    const EinwRow* einw = Factor_Row_Einw(rule->basis, row.nr);
    if (einw == nullptr || einw->kind != kind) continue;
    *kmod = Get_Kmod(static_cast<unsigned>(einw->kled));
    Sonder_EinwRow = einw;
    return 1;
  }
  return 0;
}

}  // namespace

std::vector<ExtrRow> Get_Lastf_Factor_Rows(const Nchw* check, int* count, int flag) {
  int counted = 0;
  bool accidental = false, earthquake = false;
  for (int i = 0; i < Lastf_Rows_Used; ++i) {
    LastfRow& row = Lastf_Rows[i];
    if (row.selected == 0) continue;
    if (bridge_specific(row)) {
      const int s = Get_Bruecken_Situation_Of_Type(row.ordner->type);
      if ((s == 1 || s == 2) && (flag & 1) == 0) {
        row.selected = 0;
        continue;
      }
      accidental |= s == 1;
      earthquake |= s == 2;
    }
    ++counted;
  }
  if (counted == 0) return {};
  Set_Bruecken_Situation(report_situation(accidental, earthquake));

  std::vector<ExtrRow> rows;
  const int typ_id = check->typ != nullptr ? check->typ->id : 0;
  for (int i = 0; i < Lastf_Rows_Used; ++i) {
    const LastfRow& row = Lastf_Rows[i];
    if (row.selected == 0) continue;
    ExtrRow r{row.nr, 0.0, 0.0, 0.0, 0.0};
    if (bridge_specific(row)) {
      Get_Einw_Factors(typ_id, row.ordner->type, check->options, &r.psi_dom, &r.psi_sub,
                       &r.gamma_sup, &r.gamma_inf);
      if (flag == 0 && !((r.psi_dom > 0 || r.psi_sub > 0) && (r.gamma_sup > 0 || r.gamma_inf > 0)))
        continue;
    } else if (flag == 0) {
      continue;
    }
    rows.push_back(r);
  }
  *count = static_cast<int>(rows.size());
  return rows;
}

int Get_Bruecken_Situation_Of_Type(int table_type) {
  if (table_type == kTypeErdbeben) return 2;
  if (table_type == kTypeSonderlast) return 1;
  return 0;
}

void Set_Bruecken_Situation(int situation) {
  const int app = CurOb_Application_Number();
  if (app == 114 || app == 115) Bruecken_Situation = situation;
}

int Find_Lkom_Sonderlast(const Extr* rule) {
  return find_kind(rule, kKindAccidental, &Kmod_Sonderlast);
}

int Find_Lkom_Erdbeben(const Extr* rule) {
  return find_kind(rule, kKindEarthquake, &Kmod_Erdbeben);
}

void Warn_Not_Allowed_Items(const char* name) {
  Show_Factor_Box(nullptr, {"Rot dargestellte Listenelemente", "sind im aktuellen Nachweis",
                            Trim_Blanks(name != nullptr ? name : ""), "nicht erlaubt!"});
}

void Reset_Design_Situation() {
  Kmod_Sonderlast = 0.0;
  Kmod_Erdbeben = 0.0;
  Sonder_EinwRow = nullptr;
}
