// The model behind the fixture nwin_two_actions.tmp, built in the working sets, and a list
// of load cases over a vector for the writers' filter.
#pragma once

#include <cstdint>
#include <vector>

#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/group_list.h"
#include "loads/load_model.h"

struct TwoActions {
  Einwirkungsgruppe* actions;
  Nachweisgruppe* checks;
  Lastfall* lk[3];
  Nachweis* check;
  Lastkollektiv* e1;
};

// Action 1 permanent "Eigengewicht" (kind 1, category 1) with load case 1 (type 30);
// action 2 variable "Verkehr" (kind 2, category 1, subcategory 2) with the group "Alt"
// (type 30) holding load cases 2 and 3 (type 31); check 409 "Stahl" with the double 1.1 and
// the extremisation E1 (type 2) over load cases 1 and 2. Installed as the working sets.
inline TwoActions Build_Two_Actions() {
  TwoActions m{};
  m.actions = Create_Einwirkungsgruppe();
  Einwirkung* g = Create_Einwirkung_In(m.actions, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
  g->flags = 0;
  m.lk[0] = Create_Lastfall_In(g, 30, 1, 1, "Lk 1", 0, nullptr, nullptr);
  Einwirkung* q = Create_Einwirkung_In(m.actions, 1, 2, 1, 2, 2, "Verkehr", 0, nullptr);
  q->flags = 0;
  q->class_word = 2;
  Lastfallgruppe* alt = Create_Lastfallgruppe_In(q, 30, 0, 1, 1, "Alt", 0, nullptr, nullptr);
  m.lk[1] = Create_Lastfall_In(q, 31, 2, 2, "Lk 2", 0, nullptr, alt);
  m.lk[2] = Create_Lastfall_In(q, 31, 3, 3, "Lk 3", 0, nullptr, alt);

  m.checks = Create_Nachweisgruppe();
  NwData* data = Create_NwData(409, 1, 0, nullptr);
  data->doubles[0] = 1.1;
  m.check = Create_Nachweis_In(m.checks, 0, 409, 1, "Stahl", 409, data);
  m.e1 = Create_Lastkollektiv_In(m.check, kEntryLastfall, 1, 1, "E1");
  Add_Lastkollektiv_Eintrag(m.e1, kEntryLastfall, m.lk[0], 1.0, 1.35, 1.0, 1.0);
  Add_Lastkollektiv_Eintrag(m.e1, kEntryLastfall, m.lk[1], 0.0, 1.5, 0.7, 1.0);
  Cur_Einwirkungsgruppe = m.actions;
  Cur_Nachweisgruppe = m.checks;
  return m;
}

// A LastfallListe over given load cases; `index` answers -1 for those in `left_out`.
struct VectorListe {
  LastfallListe list{};
  std::vector<Lastfall*> cases;
  std::vector<const Lastfall*> left_out;

  explicit VectorListe(std::vector<Lastfall*> c, std::vector<const Lastfall*> out = {})
      : cases(std::move(c)), left_out(std::move(out)) {
    list.count = static_cast<int32_t>(cases.size());
    list.get = [](const LastfallListe* l, int32_t i) -> Lastfall* {
      const auto* self = static_cast<const VectorListe*>(l->user);
      return i >= 0 && i < l->count ? self->cases[static_cast<std::size_t>(i)] : nullptr;
    };
    list.index = [](const LastfallListe* l, const Lastfall* lf) -> int32_t {
      const auto* self = static_cast<const VectorListe*>(l->user);
      for (const Lastfall* o : self->left_out)
        if (o == lf) return -1;
      for (std::size_t i = 0; i < self->cases.size(); ++i)
        if (self->cases[i] == lf) return static_cast<int32_t>(i);
      return 500;  // a temporary load case of the solver
    };
    list.user = this;
  }
  VectorListe(const VectorListe&) = delete;
  VectorListe& operator=(const VectorListe&) = delete;
};
