// The EC5 part switches (see ec5_parts.h).
#include "annex/ec5_parts.h"

#include <algorithm>

#include "annex/app_catalogue.h"

void Set_NAD_EC5_Parts() {
  std::fill(std::begin(NadEC5_Part), std::end(NadEC5_Part), 1);
  if (Has_NAD_Part_Words() == 1) {
    for (int i = 0; i < kNadEC5Parts; ++i) NadEC5_Part[i] = Is_NAD_Part_Shown(5, i);
    return;
  }
  if (NAD_Catalogue().show_all_rules) return;
  const int application = Get_NAD_Application();
  if (application == 220 || application == 242) {
    NadEC5_Part[kEC5PartChapters] = 0;
    NadEC5_Part[kEC5PartTorsion] = application == 242 ? 1 : 0;
  } else if (application >= 73 && application <= 76) {
    std::fill(std::begin(NadEC5_Part), std::end(NadEC5_Part), 0);
    NadEC5_Part[kEC5PartChapters] = 1;
  }
}
