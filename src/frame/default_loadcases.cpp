// A default load structure (see default_loadcases.h).
#include "frame/default_loadcases.h"

#include "loads/load_model.h"
#include "platform/winlib/message.h"

namespace {

int failing_step = 0;

// True when the load model made the record of this step and the seam lets it through.
bool made(int step, const void* record) {
  return record != nullptr && step != failing_step;
}

int failed() {
  Init_Message();
  Fill_Message("Fehler passiert");
  Draw_Message();
  return 0;
}

}  // namespace

void Set_Default_Loadcases_Failing_Step(int step) { failing_step = step; }
void Reset_Default_Loadcases() { failing_step = 0; }

int Create_Default_Loadcases() {
  // The old set goes first, so that the current set is never a freed pointer below.
  Cur_Einwirkungsgruppe = Free_Einwirkungsgruppe(Cur_Einwirkungsgruppe);
  Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
  if (!made(1, set)) {
    Free_Einwirkungsgruppe(set);
    return failed();
  }
  Cur_Einwirkungsgruppe = set;

  // Each action is added as soon as it is made, so that the set owns it from then on.
  Einwirkung* actions[2] = {};
  const struct {
    int type, kind, category, id;
    const char* name;
  } action_rows[2] = {{0, 1, 3, 1, "Staendige Einwirkung 1"},
                      {1, 2, 3, 2, "veraenderliche Einwirkung 1"}};
  for (int i = 0; i < 2; ++i) {
    const auto& r = action_rows[i];
    Einwirkung* action =
        Create_Einwirkung(r.type, r.kind, r.category, r.id, r.id, r.name, 1, nullptr);
    if (!made(2 + i, action) || !Add_Einwirkung(set, action)) {
      Free_Einwirkung(action);
      return failed();
    }
    actions[i] = action;
  }

  Einwirkung* variable = actions[1];
  Lastfallgruppe* group =
      Create_Lastfallgruppe(30, 0, 1, 1, "Gruppe 1", 1, nullptr, variable, nullptr);
  if (!made(4, group) || !Add_Lastfallgruppe(variable, group)) {
    Free_Lastfallgruppe(group);
    return failed();
  }

  const char* case_names[2] = {"Lastfall 1", "Lastfall 2"};
  for (int i = 0; i < 2; ++i) {
    Lastfall* lastfall =
        Create_Lastfall(31, i + 1, i + 1, case_names[i], 1, nullptr, variable, group);
    if (!made(5 + i, lastfall) || !Add_Lastfall(variable, lastfall)) {
      Free_Lastfall(lastfall);
      return failed();
    }
  }
  return 1;
}
