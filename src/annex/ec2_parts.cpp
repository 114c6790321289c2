// The EC2 part switches (see ec2_parts.h).
#include "annex/ec2_parts.h"

#include <algorithm>
#include <initializer_list>

#include "annex/app_catalogue.h"

namespace {

constexpr int kEC2 = 2;

void set(std::initializer_list<int> parts) {
  for (int p : parts) NadEC2_Part[p] = 1;
}

// The groups each application of the environment uses, for a catalogue without part words.
void by_application(int application) {
  switch (application) {
    case 58: set({3, 4, 6, 10, 14, 18, 21, 24}); break;
    case 56: set({1, 3, 4, 10, 14, 18, 24, 26}); break;
    case 50:
    case 54:
      set({1, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 31});
      break;
    case 32: set({1, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29}); break;
    case 33:
    case 84: set({1, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28}); break;
    case 103: set({1, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26}); break;
    case 104: set({1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24}); break;
    case 105: set({1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26}); break;
    case 114:
      set({1, 3, 10, 11, 17, 18, 21, 24, 31});
      NadEC2_Part[kEC2PartBuildings] = 0;
      break;
    case 115:
      set({1, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31});
      NadEC2_Part[kEC2PartBuildings] = 0;
      break;
    case 121: set({1, 3, 4, 10, 14, 17, 18, 21, 24}); break;
    case 220: set({1, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25}); break;
    case 242: set({1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25}); break;
    case 94: set({1, 3, 4, 8, 18, 25, 26}); break;
    default: break;
  }
}

}  // namespace

int Set_NAD_EC2_Parts() {
  std::fill(std::begin(NadEC2_Part), std::end(NadEC2_Part), 0);
  if (Has_NAD_Part_Words() == 1) {
    int shown = 0;
    for (int i = 0; i < kNadEC2Parts; ++i) NadEC2_Part[i] = shown = Is_NAD_Part_Shown(kEC2, i);
    // An application without buildings and bridges still shows the rules of EN 1992-1-1.
    if (!NadEC2_Part[kEC2PartBuildings] && !NadEC2_Part[kEC2PartBridges])
      NadEC2_Part[kEC2PartBuildings] = 1;
    return shown;
  }
  set({kEC2PartFactors, kEC2PartAlphaCc, kEC2PartBuildings});
  NadEC2_Part[kEC2PartBridges] = 0;
  by_application(Get_NAD_Application());
  if (NAD_Catalogue().show_all_rules) {
    std::fill(std::begin(NadEC2_Part), std::end(NadEC2_Part), 1);
    return 1;
  }
  return 0;
}
