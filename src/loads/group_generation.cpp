// Generation of the standard extremisations' groups through the combination generator of
// the editor side (see group_list.h).
//
// One exchange file serves the whole generation: the load structure goes in ("w+") and is
// read by the load editor, the check set goes in ("w+") and is read by the check editor,
// then per rule the generator writes its groups ("w") and they are read back ("r"). The file
// is a temporary file of the tool layer, reopened by its name, and removed on every path.
#include "loads/editor_bridge.h"
#include "loads/einwirk_block.h"
#include "loads/generation_rule.h"
#include "loads/group_list.h"
#include "loads/nachweise_block.h"

namespace {

void drop_generated(NwGenerationRule* rule) {
  Free_GruppenListe_All(rule->generated);
  rule->generated = nullptr;
  rule->group_count = 0;
  rule->state &= ~kNwRuleCut;
}

// Steps of one rule: the generator writes, the groups are read back and attached.
bool generate_one(EditorExchange& exchange, const NchwEditorBridge& editor, Extremierung* e,
                  NwGenerationRule* rule, int32_t check_position, int32_t rule_position) {
  drop_generated(rule);
  std::FILE* file = exchange.open("w");
  if (file == nullptr) return false;
  const int count = editor.Write_LkomGen_Lkoms(check_position, rule_position, file);
  exchange.close();
  if (count < 0) rule->state |= kNwRuleCut;
  if (count > 0) {
    file = exchange.open("r");
    if (file == nullptr) return false;
    GruppenListe* list = Read_GruppenListe(file, e, Cur_Einwirkungsgruppe);
    exchange.close();
    if (list == nullptr) return false;
    rule->generated = list;
    rule->group_count = Count_GruppenListe(list);
  }
  rule->state |= kNwRuleGenerated;
  return true;
}

void mark_generated(NwGenerationRule* rule) {
  drop_generated(rule);
  rule->state |= kNwRuleGenerated;
}

}  // namespace

int Generate_LastkollektivGruppen(Extremierung* extremisation, NwGenerationRule* rule, int all) {
  if (extremisation == nullptr || rule == nullptr) return 0;
  drop_generated(rule);
  Nachweis* check = extremisation->check;
  Nachweisgruppe* set = Cur_Nachweisgruppe;
  const int32_t check_position = Nachweis_Block_Position(set, check);
  const int32_t rule_position = Extremierung_Block_Position(check, extremisation);
  if (check == nullptr || check_position < 0 || rule_position < 0) return 0;

  const NchwEditorBridge& editor = Get_Nchw_Editor_Bridge();
  // Without a generator there is nothing to exchange: the rules stand for no group.
  if (editor.Write_LkomGen_Lkoms == nullptr) {
    mark_generated(rule);
    if (all) {
      for (int32_t i = 0; i < Count_Nachweis(set); ++i) {
        const Nachweis* c = Get_Nachweis(set, i);
        for (int32_t j = 0; c != nullptr && j < Count_Extremierung(c); ++j) {
          NwGenerationRule* other = Standard_Rule_Of(Get_Extremierung(c, j));
          if (other != nullptr && (other->state & kNwRuleGenerated) == 0) mark_generated(other);
        }
      }
    }
    return 1;
  }

  EditorExchange exchange;
  if (!exchange.make() || !Fill_Editors_From_Current_Sets(exchange)) return 0;
  if (!generate_one(exchange, editor, extremisation, rule, check_position, rule_position))
    return 0;
  if (!all) return 1;
  int32_t position = 0;
  for (int32_t i = 0; i < Count_Nachweis(set); ++i) {
    Nachweis* c = Get_Nachweis(set, i);
    if (c == nullptr) continue;
    int32_t j_position = 0;
    for (int32_t j = 0; j < Count_Extremierung(c); ++j) {
      Extremierung* e = Get_Extremierung(c, j);
      NwGenerationRule* other = Standard_Rule_Of(e);
      if (other == nullptr) continue;
      if (e != extremisation && (other->state & kNwRuleGenerated) == 0 &&
          !generate_one(exchange, editor, e, other, position, j_position))
        return 0;
      ++j_position;
    }
    ++position;
  }
  return 1;
}
