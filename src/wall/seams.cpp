// Defaults of the wall's seams to the framework (see seams.h).
#include "wall/seams.h"

#include "loads/check_model.h"
#include "wall/check_defs.h"

namespace {

// Without the generation bridge the extremisation is made bare: its rule is not kept, so it
// generates no collective groups.
Extremierung* bare_extremierung(int32_t type, int32_t id, int32_t number, const char* name,
                                int32_t, const NwGenerationSettings*) {
  return Create_Extremierung(type, id, number, name, 100, nullptr);
}

int unit_factors(FaktorAnfrage*, double* out1, double* out2, double* out3, double* out4) {
  *out1 = *out2 = *out3 = *out4 = 1.0;
  return 1;
}

int unit_factors_din1054(Sicherheitsbeiwerte2010*, FaktorAnfrage* request, double* out1,
                         double* out2, double* out3, double* out4) {
  return unit_factors(request, out1, out2, out3, out4);
}

int32_t no_folder(Einwirkung*, Lastfall*) { return -1; }
void nothing() {}
const double* no_ec3() { return nullptr; }
void ignore_block(const double*) {}
Nachweisgruppe* keep_set(Nachweisgruppe* set, Einwirkungsgruppe*) { return set; }
void ignore_schemes(int, const int*, int) {}
void ignore_4(int, int, int, int) {}
void ignore_3(int, int, int) {}
void ignore_1(int) {}
int no_catalogue(const char*) { return 0; }
void ignore_hook(CoefficientFn) {}
void ignore_set(Nachweisgruppe*) {}
int32_t no_kind(Extremierung*) { return 0; }

constexpr WallSeamTable kDefaults = {
    bare_extremierung,
    unit_factors,
    unit_factors,
    unit_factors_din1054,
    Get_Kombinationsbeiwerte_App,
    no_folder,
    nothing,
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
    ignore_hook,
    no_kind,
    ignore_set,
};

}  // namespace

WallSeamTable Wall_Seams = kDefaults;

void Reset_Wall_Seams() { Wall_Seams = kDefaults; }
