// The EC3 part switches (see ec3_parts.h).
#include "annex/ec3_parts.h"

#include <algorithm>
#include <initializer_list>

#include "annex/app_catalogue.h"

void Set_NAD_EC3_Parts() {
  std::fill(std::begin(NadEC3_Part), std::end(NadEC3_Part), 0);
  if (Has_NAD_Part_Words() == 1) {
    for (int i = 0; i < kNadEC3Parts; ++i) NadEC3_Part[i] = Is_NAD_Part_Shown(3, i);
    return;
  }
  auto set = [](std::initializer_list<int> parts) {
    for (int p : parts) NadEC3_Part[p] = 1;
  };
  switch (Get_NAD_Application()) {
    case 150: set({0, 1, 2, 3}); break;
    case 151: set({0, 1, 4, 5}); break;
    case 152:
    case 153: set({0, 1, 2}); break;
    case 154: set({0, 1, 2, 6}); break;
    case 34:
    case 242: set({0, 4}); break;
    default: break;
  }
  if (NAD_Catalogue().show_all_rules)
    std::fill(std::begin(NadEC3_Part), std::end(NadEC3_Part), 1);
}
