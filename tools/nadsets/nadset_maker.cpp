// The installed annex sets (see nadset_maker.h).
#include "tools/nadsets/nadset_maker.h"

#include <cstdio>
#include <cstring>

#include "annex/active_set.h"
#include "annex/nad_file.h"

namespace {

void name_set(NadSet* set, int flag_index, const char* name, int variant) {
  set->flag_index = flag_index;
  set->variant = variant;
  std::strncpy(set->name, name, kNadNameMax);
  set->name[kNadNameMax] = '\0';
}

int write_file(const std::string& path, const NadSet& set) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return 0;
  const int ok = Write_NAD_File(file, &set);
  return std::fclose(file) == 0 ? ok : 0;
}

// One values block: "#NAD", the name, the mode, then the values with the option words
// 2 and 2 that the program uses when no values file is found.
int write_values_block(std::FILE* file, const char* name, int mode) {
  NadEC1 values;
  std::fprintf(file, "#NAD\n%s\n%d\n", name, mode);
  return Write_NAD_EC1_Values(file, &values);
}

}  // namespace

void Make_Standard_Set(NadSet* set) {
  Set_NAD_Defaults(set);
  name_set(set, 19, "EC-Standardparameter", 0);
}

void Make_German_Set(NadSet* set) {
  Set_NAD_Defaults(set);
  name_set(set, 18, "Deutschland", 1);
  // The German concrete values over the recommended ones; for the values the German values
  // leave unchanged, what the section reader gives a German set that carries none (the
  // stress limits k1 to k5 stay at the recommended values the reader starts from).
  Init_NAD_EC2(1, &set->ec2);
  Set_NAD_EC2_Variant(&set->ec2, 1);
  Set_NAD_EC2_German_Bridge_Values(&set->ec2);
  Set_NAD_EC2_Bridge_Factors(&set->ec2);
  Check_NAD_EC2_Switches(&set->ec2, 0);  // k_fire_column and k_m_fire of a German set
  Init_NAD_EC3_Deutschland(&set->ec3);
  Set_NAD_EC5_Variant(&set->ec5, 1);
  set->ec5.na_20 = 1;
  set->ec5.na_21 = 1;
  set->ec5.na_8_1_6 = 1;
  set->ec5.na_7 = 1;
  set->ec5.kshape_coefficient = 0.05;
  set->ec5.kshape_maximum = 1.3;
  Init_NAD_EC6_Deutschland(&set->ec6);
  Init_NAD_EC9_Deutschland(&set->ec9);
}

int Write_Installed_NAD_Files(const std::string& folder) {
  NadSet set;
  Make_Standard_Set(&set);
  int ok = write_file(folder + "/Standard.NAD", set);
  Make_German_Set(&set);
  ok = write_file(folder + "/Deutschland.NAD", set) && ok;
  std::FILE* file = std::fopen((folder + "/WUSL-Tabs.val").c_str(), "wb");
  if (file == nullptr) return 0;
  ok = write_values_block(file, "EC-Standardparameter", 1) && ok;
  ok = write_values_block(file, "Deutschland", 2) && ok;
  ok = write_values_block(file, "DIN 1055-(4+5)", 2) && ok;
  return std::fclose(file) == 0 && ok;
}
