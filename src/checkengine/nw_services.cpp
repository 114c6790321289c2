// Engine services around a check set (see nw_services.h).
#include "checkengine/nw_services.h"

#include "loads/check_model.h"

void Free_Nachweis_Data(Nachweisgruppe* set) {
  const int32_t n = Count_Nachweis(set);
  for (int32_t i = 0; i < n; ++i) {
    Nachweis* check = Get_Nachweis(set, i);
    if (check == nullptr || check->data == nullptr) continue;
    if (check->table != nullptr && check->table->free != nullptr)
      check->table->free(check->data, check->table);
    check->data = nullptr;
  }
}
