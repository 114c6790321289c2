// Defaults of the wall's seams to the framework (see seams.h).
#include "wall/seams.h"

#include "annex/ec0_factors.h"
#include "geotech/combination_din1054.h"
#include "loads/check_model.h"
#include "loads/combination_factors.h"
#include "wall/check_defs.h"

namespace {

// Without the generation bridge the extremisation is made bare: its rule is not kept, so it
// generates no collective groups.
Extremierung* bare_extremierung(int32_t type, int32_t id, int32_t number, const char* name,
                                int32_t, const NwGenerationSettings*) {
  return Create_Extremierung(type, id, number, name, 100, nullptr);
}

int din1054_factors(Sicherheitsbeiwerte2010* set, FaktorAnfrage* request, double* out1,
                    double* out2, double* out3, double* out4) {
  return Get_Kombinationsbeiwerte_DIN1054(request, set, out1, out2, out3, out4);
}

void apply_ec2_factors() { Apply_NAD_EC2_Factors(); }

int32_t no_folder(Einwirkung*, Lastfall*) { return -1; }
const double* no_ec3() { return nullptr; }
void ignore_block(const double*) {}
Nachweisgruppe* keep_set(Nachweisgruppe* set, Einwirkungsgruppe*) { return set; }
void ignore_schemes(int, const int*, int) {}
void ignore_4(int, int, int, int) {}
void ignore_3(int, int, int) {}
void ignore_1(int) {}
int no_catalogue(const char*) { return 0; }
void ignore_set(Nachweisgruppe*) {}
int32_t no_kind(Extremierung*) { return 0; }

constexpr WallSeamTable kDefaults = {
    bare_extremierung,
    Get_Psi_Factors,
    Get_Kombinationsbeiwerte_Einfach,
    din1054_factors,
    Get_Psi_Factors_App,
    no_folder,
    apply_ec2_factors,
    no_ec3,
    ignore_block,
    keep_set,
    nullptr,
    nullptr,
    ignore_schemes,
    ignore_4,
    ignore_3,
    ignore_1,
    ignore_1,
    ignore_1,
    ignore_1,
    ignore_1,
    no_catalogue,
    Set_Psi_Hook,
    no_kind,
    ignore_set,
};

}  // namespace

WallSeamTable Wall_Seams = kDefaults;

void Reset_Wall_Seams() { Wall_Seams = kDefaults; }
