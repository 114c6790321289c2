// Services of the member design options beside the two pages (see option_sets.h).
//
// The material hand-over goes through a scratch record of the block's own size, reached by
// field name with the code's prefix as the page state does.
#include "concrete/option_sets.h"

#include <cstdio>

#include "base/alloc.h"
#include "concrete/design_options.h"
#include "concrete/options_block.h"
#include "concrete/page_state.h"
#include "dialogkit/scheme_store.h"
#include "platform/text/cp850.h"

namespace {

// The material block of a code block; the DIN reduction coefficient is left out because the
// EC 2 block has none.
struct MaterialBlock {
  int32_t concrete_from_material, concrete_class, long_steel, shear_steel;
  double density, fck, eps_c2, eps_c2u, n, ecm, concrete_value, fyk, ftk, eps_su, es;
};

using M = MaterialBlock;
struct IntRow {
  const char* name;
  int32_t M::*field;
};
struct RealRow {
  const char* name;
  double M::*field;
};
constexpr IntRow kInts[] = {{"concrete_from_material", &M::concrete_from_material},
                            {"concrete_class", &M::concrete_class},
                            {"long_steel", &M::long_steel},
                            {"shear_steel", &M::shear_steel}};
constexpr RealRow kReals[] = {{"density", &M::density}, {"fck", &M::fck},
                              {"eps_c2", &M::eps_c2},   {"eps_c2u", &M::eps_c2u},
                              {"n", &M::n},             {"ecm", &M::ecm},
                              {"concrete_value", &M::concrete_value},
                              {"fyk", &M::fyk},         {"ftk", &M::ftk},
                              {"eps_su", &M::eps_su},   {"es", &M::es}};

const BemopField* field_of(int code, const char* name) {
  char full[48];
  std::snprintf(full, sizeof full, "%s%s", code == 1 ? "din_" : "ec_", name);
  return Find_Bemop_Field(full);
}

void read_block(const Bemessungsoptionen& v, int code, M& m) {
  for (const IntRow& r : kInts) m.*r.field = v.*field_of(code, r.name)->i;
  for (const RealRow& r : kReals) m.*r.field = v.*field_of(code, r.name)->d;
}

void write_block(Bemessungsoptionen& v, int code, const M& m) {
  for (const IntRow& r : kInts) v.*field_of(code, r.name)->i = m.*r.field;
  for (const RealRow& r : kReals) v.*field_of(code, r.name)->d = m.*r.field;
}

}  // namespace

int Copy_Material_Between_Working_Copies(int from, int to) {
  if (from == to) return 1;
  const auto known = [](int code) { return code == 1 || code == 4; };
  if (!known(from) || !known(to)) return 0;
  auto* scratch = static_cast<M*>(Mem_Calloc(__FILE__, __LINE__, "null", 1, sizeof(M)));
  if (scratch == nullptr) return 0;
  Bemessungsoptionen& v = Option_Page_State()->v;
  read_block(v, from, *scratch);
  write_block(v, to, *scratch);
  Mem_Free(__FILE__, __LINE__, "null", scratch);
  return 1;
}

int Read_Stbem_Scheme(std::FILE* file, void* member_kind) {
  Bemessungsoptionen* record = Read_Bemessungsoptionen(nullptr, file);
  if (record == nullptr) return 0;
  Load_Bemessungsoptionen_Page(record, *static_cast<int*>(member_kind));
  Free_Bemessungsoptionen(record);
  return 1;
}

int Write_Stbem_Scheme(std::FILE* file, void* member_kind) {
  Bemessungsoptionen* record = Create_Bemessungsoptionen();
  if (record == nullptr) return 0;
  Store_Bemessungsoptionen_Page(record, *static_cast<int*>(member_kind));
  const int written = Write_Bemessungsoptionen_Block(record, 0, file);
  Free_Bemessungsoptionen(record);
  return written;
}

int Edit_Bemessungsangaben_Sets(int member_kind) {
  return Edit_Lastschemata("STBEM_DATA", "Bemessungsangaben für Stäbe"_cp, &member_kind,
                           Read_Stbem_Scheme, Write_Stbem_Scheme);
}
