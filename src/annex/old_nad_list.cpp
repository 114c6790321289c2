// The older annex format (see old_nad_list.h).
#include "annex/old_nad_list.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "annex/annex_state.h"
#include "annex/block_fields.h"
#include "annex/nad_file.h"
#include "base/component_files.h"
#include "base/text_file.h"
#include "base/tokens.h"
#include "platform/winlib/environment.h"

namespace {

using OldList = OldNadListState;

OldList& list() { return Annex_State.old_list; }

void set_name(OldNadSet* set, const char* name, std::size_t max) {
  std::strncpy(set->name, name, max);
  set->name[max] = '\0';
}

void building_defaults(OldNadLoadFactors* load) {
  auto ec0 = std::make_unique<NadEC0>();
  Init_NAD_EC0(ec0.get());
  std::memcpy(load->persistent, ec0->gamma_build_persistent, sizeof load->persistent);
  std::memcpy(load->accidental, ec0->gamma_build_accidental, sizeof load->accidental);
  std::memcpy(load->earthquake, ec0->gamma_build_earthquake, sizeof load->earthquake);
  std::memcpy(load->sls, ec0->gamma_build_sls, sizeof load->sls);
  for (int r = 0; r < kEc0PsiRows; ++r)
    load->psi[r] = {ec0->psi_build[r].psi0, ec0->psi_build[r].psi1, ec0->psi_build[r].psi2};
}

bool read_pairs(std::FILE* file, NadGamma* rows, int n) {
  for (int r = 0; r < n; ++r)
    if (!Nad_Read_Items(file, &rows[r].sup, &rows[r].inf)) return false;
  return true;
}

// Reads the load factors when the next word is "Lastfaktoren"; otherwise the file stays
// where it was.
void read_factors_if_marked(std::FILE* file, OldNadLoadFactors* load) {
  const long at = std::ftell(file);
  char word[32] = {};
  if (std::fscanf(file, " %31s", word) == 1 && std::strcmp(word, "Lastfaktoren") == 0) {
    Read_Old_Load_Factors(file, load);
    return;
  }
  std::fseek(file, at, SEEK_SET);
}

bool near(double a, double b) { return std::fabs(a - b) <= 0.0001; }

bool same_factors(const OldNadLoadFactors& a, const OldNadLoadFactors& b) {
  const NadGamma* const ga[4] = {a.persistent, a.accidental, a.earthquake, a.sls};
  const NadGamma* const gb[4] = {b.persistent, b.accidental, b.earthquake, b.sls};
  for (int g = 0; g < 4; ++g)
    for (int r = 0; r < kEc0BuildRows; ++r)
      if (!near(ga[g][r].sup, gb[g][r].sup) || !near(ga[g][r].inf, gb[g][r].inf)) return false;
  for (int r = 0; r < kEc0PsiRows; ++r)
    if (!near(a.psi[r].psi0, b.psi[r].psi0) || !near(a.psi[r].psi1, b.psi[r].psi1) ||
        !near(a.psi[r].psi2, b.psi[r].psi2))
      return false;
  return true;
}

bool same_set(const OldNadSet& a, const OldNadSet& b) {
  return Differs_NAD_EC2(&a.ec2, &b.ec2) == 0 && Differs_NAD_EC3(&a.ec3, &b.ec3) == 0 &&
         Differs_NAD_EC5(&a.ec5, &b.ec5) == 0 && same_factors(a.load, b.load);
}

// A listed record that follows a national annex in a block where the new one does too.
bool shares_variant(const OldNadSet& listed, const OldNadSet& fresh) {
  return (fresh.ec2.variant != 0 && listed.ec2.variant != 0) ||
         (fresh.ec3.variant != 0 && listed.ec3.variant != 0) ||
         (fresh.ec5.variant != 0 && listed.ec5.variant != 0);
}

}  // namespace

OldNadSet* New_Old_NAD_Set() {
  auto set = std::make_unique<OldNadSet>();
  set_name(set.get(), "EC-Standardparameter", kOldNadNameMax);
  Init_NAD_EC2_Standard(&set->ec2);
  Init_NAD_EC3(&set->ec3);
  Init_NAD_EC5(&set->ec5);
  building_defaults(&set->load);
  OldList& l = list();
  l.records.push_back(std::move(set));
  l.current = l.records.back().get();
  return l.current;
}

int Read_Old_Load_Factors(std::FILE* file, OldNadLoadFactors* load) {
  if (file == nullptr || load == nullptr) return 0;
  int version = 0;
  if (std::fscanf(file, "%d", &version) != 1) return 0;
  if (!read_pairs(file, load->persistent, kEc0BuildRows)) return 1;
  if (version > 0 && (!read_pairs(file, load->accidental, kEc0BuildRows) ||
                      !read_pairs(file, load->earthquake, kEc0BuildRows) ||
                      !read_pairs(file, load->sls, kEc0BuildRows)))
    return 1;
  for (NadPsiBridge& p : load->psi)
    if (!Nad_Read_Items(file, &p.psi0, &p.psi1, &p.psi2)) break;
  return 1;
}

int Read_Old_NAD_List() {
  OldList& l = list();
  l.records.clear();
  l.built = true;
  New_Old_NAD_Set()->kind = 0;
  if (const char* dram = NAD_Env_Dir("DRAM")) {
    const std::string path = std::string(dram) + "\\NADs-EC2.DEF";
    if (std::FILE* file = std::fopen(Host_Path(path.c_str()).c_str(), "r")) {
      char line[300];
      while (std::fgets(line, sizeof line, file) != nullptr) {
        if (std::strncmp(line, "#NAD", 4) != 0) continue;
        OldNadSet* set = New_Old_NAD_Set();
        char name[kQuotedMax + 1] = {};
        if (std::fscanf(file, " %d", &set->flag_index) != 1) set->flag_index = 0;
        Read_Quoted(file, name);
        set_name(set, name, 25);
        Read_NAD_EC2(file, &set->ec2);
        Read_NAD_EC3(file, &set->ec3, 0);
        Read_NAD_EC5(file, &set->ec5, 0);
        read_factors_if_marked(file, &set->load);
      }
      std::fclose(file);
    }
  }
  l.current = l.records.front().get();
  for (const auto& record : l.records)
    if (record->flag_index == 18) {
      l.current = record.get();
      break;
    }
  return static_cast<int>(l.records.size());
}

int Read_Local_NAD_Set(std::FILE* file) {
  if (file == nullptr) return 0;
  OldList& l = list();
  OldNadSet* fresh = New_Old_NAD_Set();
  fresh->flag_index = 17;
  fresh->kind = 2;
  set_name(fresh, "lokale Definitionen", kOldNadNameMax);
  Read_NAD_EC2(file, &fresh->ec2);
  Read_NAD_EC3(file, &fresh->ec3, 0);
  Read_NAD_EC5(file, &fresh->ec5, 0);
  read_factors_if_marked(file, &fresh->load);
  for (std::size_t i = 0; i + 1 < l.records.size(); ++i) {
    OldNadSet* listed = l.records[i].get();
    if (same_set(*listed, *fresh) || shares_variant(*listed, *fresh)) {
      l.current = listed;
      l.records.pop_back();
      break;
    }
  }
  return 1;
}

int Read_Old_Active_NAD_Block(std::FILE* file) {
  if (!list().built) Read_Old_NAD_List();
  if (file == nullptr || !Find_Keyword_Line("ACTIV_NAD_EC2", file, nullptr)) return 0;
  return Read_Local_NAD_Set(file);
}

const char* Get_Old_NAD_Name() {
  const OldNadSet* current = list().current;
  return current != nullptr ? current->name : "*** unbekannt ***";
}

int Old_NAD_Count() { return static_cast<int>(list().records.size()); }
const OldNadSet* Old_NAD_Record(int index) {
  const OldList& l = list();
  return index >= 0 && index < static_cast<int>(l.records.size()) ? l.records[index].get()
                                                                  : nullptr;
}
const OldNadSet* Old_NAD_Current() { return list().current; }
