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
#include "platform/winlib/winlib.h"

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

int Add_Allowed_Stringlist(int x, int y, int code, int chars, int rows, int* choice,
                           const char* const* texts, int count, int allowed) {
  const int list = Add_Stringlist_to_PS(x, y, 1, code, chars, rows, 0, choice);
  const int red = Nearest_Color_Index(220, 0, 0);
  for (int i = 0; i < count; ++i)
    Fill_Stringlist_of_PS(list, allowed & (1 << i) ? BLACK_CI : red, texts[i]);
  return list;
}

int Refuse_Not_Allowed_Choice(int list, int allowed, int* chosen, int previous, const char* name) {
  if (allowed & (1 << *chosen)) return 0;
  Warn_Not_Allowed_Items(name);
  *chosen = previous;
  // Only a change of activity paints a list again: shade it and bring it back.
  Change_Activity_PS(list, -3);
  Change_Activity_PS(list, 1);
  return 1;
}
