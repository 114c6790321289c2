// Inserting, deleting and copying excavation stages (see main_sheet.h).
//
// Owns no state. A stage travels with the activation flags that the load cases keep for
// it, so every copy of a stage also copies those flags through the load-case service.
#include <algorithm>

#include "component/component.h"
#include "frame/main_services.h"
#include "frame/main_sheet.h"

void Copy_Aushubzustand(ComponentData* component, int from, int to) {
  component->stages[to] = component->stages[from];
  const MainSheetServices& s = Main_Sheet_Services();
  if (!s.get_lastfall_count || !s.get_lastfall_aushub_flag || !s.set_lastfall_aushub_flag)
    return;
  const int cases = s.get_lastfall_count();
  for (int lc = 0; lc < cases; ++lc) {
    const int flag = s.get_lastfall_aushub_flag(lc, from);
    if (flag >= 0) s.set_lastfall_aushub_flag(lc, to, flag);
  }
}

int Insert_Aushubzustand(ComponentData* component, int count, int chosen) {
  if (count < 1 || count >= Max_Stages) return count;
  // With the summary chosen the copy of the last stage goes to the end.
  const int source = std::min(chosen, count - 1);
  for (int k = count; k >= source + 2; --k) Copy_Aushubzustand(component, k - 1, k);
  Copy_Aushubzustand(component, source, source + 1);
  return count + 1;
}

int Delete_Aushubzustand(ComponentData* component, int count, int chosen) {
  if (count <= 1) return count;
  const int remaining = count - 1;
  for (int k = chosen; k < remaining; ++k) Copy_Aushubzustand(component, k + 1, k);
  return remaining;
}
