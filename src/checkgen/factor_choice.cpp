// Walking a choice table, resolving its table names, and the small row helpers shared by
// the two users of the choice (see factor_choice.h).
#include "checkgen/factor_choice.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "loadeditor/einw_model.h"
#include "loadeditor/einw_tables.h"
#include "loads/combination_factors.h"
#include "platform/winlib/message.h"

namespace {

bool fits(const FactorChoice& c, const FactorQuery& q) {
  if (c.rule != q.rule) return false;
  if (c.kind != 0 && c.kind != q.kind) return false;
  if (c.situation != 0 && (c.situation & q.situation) == 0) return false;
  if (c.komb != 0 && c.komb != q.komb) return false;
  if (c.komb_default != 0 && c.komb_default != q.komb_default) return false;
  if (c.ids[0] == 0) return true;
  return std::find(c.ids.begin(), c.ids.end(), q.id) != c.ids.end();
}

const double* table(const char* name) {
  if (name == nullptr) return nullptr;
  std::string key = name;
  if (Schnee_Option != 0 &&
      (key == "DIN1045_psi_0" || key == "DIN1045_psi_1" || key == "DIN1045_psi_2"))
    key += "snow";
  return Find_Kombi_Table(key.c_str(), nullptr, true);
}

}  // namespace

const FactorChoice* Find_Factor_Choice(const FactorChoice* table, std::size_t rows,
                                       const FactorQuery& query) {
  for (std::size_t i = 0; i < rows; ++i)
    if (fits(table[i], query)) return &table[i];
  return nullptr;
}

bool Resolve_Factor_Tables(const FactorChoice& choice, int variant, FactorTables* tables) {
  const bool by_variant = choice.sup[1] != nullptr;
  if (by_variant && (variant < 0 || variant > 2)) return false;
  const int v = by_variant ? variant : 0;
  *tables = {table(choice.sup[v]), table(choice.inf[v]), table(choice.dom), table(choice.sub)};
  return tables->sup != nullptr && tables->inf != nullptr && tables->dom != nullptr &&
         tables->sub != nullptr;
}

const EinwRow* Factor_Row_Einw(int by_load_case, int nr) {
  if (by_load_case == 0) return Find_EinwRow(nr);
  const LastfRow* lastf = Find_LastfRow(nr);
  return lastf != nullptr ? lastf->einw : nullptr;
}

void Set_Fatigue_Psi(int by_load_case, std::vector<ExtrRow>* rows) {
  for (ExtrRow& r : *rows) {
    const EinwRow* einw = Factor_Row_Einw(by_load_case, r.nr);
    if (einw != nullptr && einw->fatigue != 0) r.psi_dom = r.psi_sub = 1.0;
  }
}

bool Leading_Psi_Type(int id) { return id == 81 || id == 82 || id == 214 || id == 224; }

void Show_Factor_Box(const char* title, std::initializer_list<const char*> lines) {
  Init_Message();
  if (title != nullptr) Set_Message_Title(title);
  for (const char* line : lines) Fill_Message(line);
  Draw_Message();
}
