// Fuzz target of the collective-group lists: the bytes read as the list of a generic
// extremisation against a set of actions with load cases and imperfections, the list
// written with the extremisation's writer and read again; the second reading must give the
// same groups with the same entries.
#include <cstdio>
#include <cstring>

#include "loads/check_data.h"
#include "loads/group_list.h"
#include "loads/load_model.h"
#include "support/reset_all.h"
#include "targets.h"

namespace {

// Actions 1 (load cases 1, 3) and 2 (load case 4) and the imperfection action with
// imperfections 1 to 3: the targets the seeds name.
Einwirkungsgruppe* make_actions() {
  Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
  Einwirkung* g = Create_Einwirkung_In(set, 0, 1, 0, 1, 1, "G", 0, nullptr);
  Create_Lastfall_In(g, 0, 1, 1, "LF 1", 0, nullptr, nullptr);
  Create_Lastfall_In(g, 0, 3, 3, "LF 3", 0, nullptr, nullptr);
  Einwirkung* a = Create_Einwirkung_In(set, 0, 1, 0, 2, 2, "A", 0, nullptr);
  Create_Lastfall_In(a, 0, 4, 4, "LF 4", 0, nullptr, nullptr);
  Einwirkung* imp = Create_Einwirkung_In(set, 0, 0, 0, 9999999, 9999999, "Imperfektionen", 0,
                                         nullptr);
  imp->flags |= kEwImperfektionen;
  for (int32_t k = 1; k <= 3; ++k)
    Create_Lastfall_In(imp, 0, 50000 + k, 50000 + k, "Imp", 0, nullptr, nullptr);
  return set;
}

bool same_groups(const GruppenListe* a, const GruppenListe* b) {
  if (Count_GruppenListe(a) != Count_GruppenListe(b)) return false;
  for (int32_t i = 0; i < Count_GruppenListe(a); ++i) {
    const LastkollektivGruppe* x = Get_GruppenListe_Gruppe(a, i);
    const LastkollektivGruppe* y = Get_GruppenListe_Gruppe(b, i);
    if (x->head.type != y->head.type || x->head.id != y->head.id ||
        std::strcmp(x->head.name ? x->head.name : "", y->head.name ? y->head.name : "") != 0 ||
        Count_GruppenEintrag(x) != Count_GruppenEintrag(y))
      return false;
    for (int32_t k = 0; k < Count_GruppenEintrag(x); ++k)
      if (Get_GruppenEintrag(x, k)->target != Get_GruppenEintrag(y, k)->target ||
          Get_GruppenEintrag(x, k)->kind != Get_GruppenEintrag(y, k)->kind)
        return false;
  }
  return true;
}

}  // namespace

void Fuzz_Group_Lists(const std::string& bytes) {
  Reset_All_State();
  Einwirkungsgruppe* actions = make_actions();
  Nachweis* check = Create_Nachweis(0, 1, 1, "N", 0, nullptr);
  Extremierung* extremisation = Create_Extremierung_In(check, 0, 5, 20, "E", 0, nullptr);
  extremisation->check = check;
  std::FILE* file = Fuzz_File(bytes);
  GruppenListe* list = file ? Read_GruppenListe(file, extremisation, actions) : nullptr;
  if (file) std::fclose(file);
  if (list != nullptr) {
    // The list read becomes the extremisation's, as the check reader makes it.
    Free_GruppenListe(extremisation->param, extremisation->table);
    list->type_id = NwTyp_Generic.id;
    extremisation->param = list;
    for (int32_t i = 0; i < Count_GruppenListe(list); ++i)
      Get_GruppenListe_Gruppe(list, i)->check = check;
    if (std::FILE* out = std::tmpfile()) {
      if (Write_GruppenListe(out, extremisation)) {
        std::rewind(out);
        GruppenListe* again = Read_GruppenListe(out, extremisation, actions);
        Fuzz_Expect(again != nullptr && same_groups(list, again), "groups read again differ");
        Free_GruppenListe_All(again);
      }
      std::fclose(out);
    }
  }
  Free_Nachweis(check);
  Free_Einwirkungsgruppe(actions);
  Reset_All_State();
}
