// Beam sections: initialising, copying and freeing through the hook table, the effective
// offsets, reference points and coordinates, restriction, splitting and point sections.
//
// Owns the default hook table pointer and the names of the reference codes. A section's
// effective offsets are recomputed by every update from its given offsets and codes.
#include "beam/section.h"

#include <cmath>
#include <initializer_list>

#include "beam/bond.h"

const TruvSectionOps* Truv_Default_Section_Ops = nullptr;

const TruvSectionOps* Get_Default_Section_Ops() { return Truv_Default_Section_Ops; }

const char* const Truv_Section_Y_Ref_Names[kSectionRefCodes] = {
    "Nullpunkt", "rechter Rand", "linker Rand", "Schwerpunkt", "Schubmittelpunkt"};
const char* const Truv_Section_Z_Ref_Names[kSectionRefCodes] = {
    "Nullpunkt", "oberer Rand", "unterer Rand", "Schwerpunkt", "Schubmittelpunkt"};

namespace {

constexpr double kRelTolerance = 1e-6;

// Value record entries of the y codes 1-4 and the z codes 1-4.
constexpr int kYEntry[] = {-1, kSvRightY, kSvLeftY, kSvCentroidY, kSvShearY};
constexpr int kZEntry[] = {-1, kSvTopZ, kSvBottomZ, kSvCentroidZ, kSvShearZ};

double ref_entry(const double* record, const int* table, int code) {
  return code >= 1 && code <= 4 ? record[table[code]] : 0;
}

bool has_values_hook(const TruvSection* s) { return s->ops && s->ops->values; }

// Every field but hooks, hook data, bond and user data.
void copy_values(TruvSection* d, const TruvSection* s) {
  const TruvSectionOps* ops = d->ops;
  void* hook_data = d->hook_data;
  TruvBond* bond = d->bond;
  void* user = d->user;
  *d = *s;
  d->ops = ops;
  d->hook_data = hook_data;
  d->bond = bond;
  d->user = user;
}

void clear_side(double* offset, double* effective, int* codes, double* values) {
  offset[0] = 0;
  effective[0] = 0;
  for (int k = 0; k < 7; ++k) codes[k] = 0, values[k] = 0;
}

int run_init(TruvSection* s, const TruvSectionOps* table, void* user) {
  return s->ops && s->ops->init ? s->ops->init(s, table, user) : 1;
}

// Initialises the fields; the hooks are the given table or the default.
void init_fields(TruvSection* s, const TruvSectionOps* ops, void* user) {
  *s = TruvSection{};
  s->rel_end = 1;
  s->user = user;
  s->ops = ops ? ops : Truv_Default_Section_Ops;
}

}  // namespace

int Init_TruvSection(TruvSection* section, const TruvSectionOps* ops, void* user) {
  if (!section) return 0;
  init_fields(section, ops, user);
  if (!section->ops) return 0;
  return run_init(section, ops, user);
}

int Init_TruvSection_From(TruvSection* destination, const TruvSection* source, void* user,
                          int flags) {
  if (!destination || !source) return 0;
  init_fields(destination, source->ops, user);
  if (!run_init(destination, nullptr, nullptr)) return 0;
  return Copy_TruvSection(destination, source, flags);
}

int Copy_TruvSection(TruvSection* destination, const TruvSection* source, int flags) {
  if (!destination || !source) return 0;
  if (flags & kSectionCopyValues) copy_values(destination, source);
  if (flags & kSectionCopyBond) Copy_TruvBond_Of(destination, source);
  if (flags & kSectionCopyHooks) {
    if (destination->hook_data) {
      if (destination->ops && destination->ops->free) destination->ops->free(destination);
      destination->hook_data = nullptr;
    }
    destination->ops = source->ops;
    if (!run_init(destination, nullptr, nullptr)) return 0;
    if (destination->ops && destination->ops->copy && !destination->ops->copy(destination, source))
      return 0;
  }
  return 1;
}

int Copy_TruvSection_Guarded(TruvSection* destination, const TruvSection* source, int flags) {
  return destination && source ? Copy_TruvSection(destination, source, flags) : 0;
}

void Free_TruvSection(TruvSection* section) {
  if (!section) return;
  if (section->ops && section->ops->free) section->ops->free(section);
  if (section->bond) Free_TruvBond(section->bond);
  section->bond = nullptr;
}

int Update_TruvSection(TruvSection* s) {
  if (!s) return 0;
  for (int k = 0; k < 3; ++k) {
    s->eff_start_offset[k] = s->start_offset[k];
    s->eff_end_offset[k] = s->end_offset[k];
  }
  struct End {
    int y_code, z_code;
    double t;
    double* effective;
  };
  const End ends[] = {{s->start_y_code, s->start_z_code, 0, s->eff_start_offset},
                      {s->end_y_code, s->end_z_code, 1, s->eff_end_offset}};
  for (const End& e : ends) {
    if ((!e.y_code && !e.z_code) || !has_values_hook(s)) continue;
    double record[kSectionValueCount] = {};
    if (!s->ops->values(s, e.t, 0, record)) continue;
    e.effective[1] -= ref_entry(record, kYEntry, e.y_code);
    e.effective[2] -= ref_entry(record, kZEntry, e.z_code);
  }
  return 1;
}

int Update_TruvSection_Guarded(TruvSection* section) { return Update_TruvSection(section); }

int Update_TruvSection_With_Hook(TruvSection* section) {
  if (!section) return 0;
  const int hook = section->ops && section->ops->update ? section->ops->update(section) : 1;
  const int update = Update_TruvSection(section);
  return hook && update ? 1 : 0;
}

int Change_TruvSection(int value, TruvSection* section, int value2) {
  if (!section || !section->ops || !section->ops->change) return 0;
  const int r = section->ops->change(value, section, value2);
  if (r) Update_TruvSection_With_Hook(section);
  return r;
}

int Get_Section_Ref_Offsets(const TruvSection* section, double t, int y_code, int z_code,
                            double* y, double* z) {
  if (!section) return 0;
  double ry = 0, rz = 0;
  if ((y_code || z_code) && has_values_hook(section)) {
    double record[kSectionValueCount] = {};
    if (section->ops->values(section, t, 0, record)) {
      ry = ref_entry(record, kYEntry, y_code);
      rz = ref_entry(record, kZEntry, z_code);
    }
  }
  if (y) *y = ry;
  if (z) *z = rz;
  return 1;
}

int Get_Section_Ref_Point(const TruvSection* section, double t, int y_code, double dy,
                          int z_code, double dz, double* y, double* z) {
  double ry, rz;
  if (!Get_Section_Ref_Offsets(section, t, y_code, z_code, &ry, &rz)) return 0;
  if (y) *y = ry + dy;
  if (z) *z = rz + dz;
  return 1;
}

int Section_To_Beam(const TruvSection* s, double t, int y_code, double dy, int z_code, double dz,
                    double angle, double* y, double* z, double* angle_out) {
  if (!s) return 0;
  double ry, rz;
  Get_Section_Ref_Offsets(s, t, y_code, z_code, &ry, &rz);
  const double o = dy + ry + (1 - t) * s->eff_start_offset[1] + t * s->eff_end_offset[1];
  const double r = dz + rz + (1 - t) * s->eff_start_offset[2] + t * s->eff_end_offset[2];
  const double c = std::cos(s->rotation), sn = std::sin(s->rotation);
  if (y) *y = c * o - sn * r;
  if (z) *z = sn * o + c * r;
  if (angle_out) *angle_out = angle + s->rotation;
  return 1;
}

int Beam_To_Section(const TruvSection* s, double t, double y, double z, double angle, int y_code,
                    double* dy, int z_code, double* dz, double* angle_out) {
  if (!s) return 0;
  double ry, rz;
  Get_Section_Ref_Offsets(s, t, y_code, z_code, &ry, &rz);
  const double c = std::cos(s->rotation), sn = std::sin(s->rotation);
  const double o = c * y + sn * z;
  const double r = -sn * y + c * z;
  if (dy) *dy = o - ry - (1 - t) * s->eff_start_offset[1] - t * s->eff_end_offset[1];
  if (dz) *dz = r - rz - (1 - t) * s->eff_start_offset[2] - t * s->eff_end_offset[2];
  if (angle_out) *angle_out = angle - s->rotation;
  return 1;
}

int Get_Section_Material(const TruvSection* section, TruvMaterial* record) {
  if (!section || !section->ops || !section->ops->material) return 0;
  return section->ops->material(section, record);
}

int Get_Section_Values(const TruvSection* section, double t, int flag, double* record) {
  if (!section || !has_values_hook(section)) return 0;
  return section->ops->values(section, t, flag, record);
}

int Get_Section_Material_Key(const TruvSection* section) {
  TruvMaterial record{};
  return Get_Section_Material(section, &record) ? record.varies : 0;
}

int Restrict_TruvSection(TruvSection* s, double a, double b) {
  if (!s) return 0;
  const double e = (1 - a) * s->rel_start + a * s->rel_end;
  const double g = (1 - b) * s->rel_start + b * s->rel_end;
  const bool moved_start = std::fabs(e) > kRelTolerance;
  const bool moved_end = std::fabs(g - 1) > kRelTolerance;
  if (!moved_start && !moved_end) return 1;
  s->rel_start = 0;
  s->rel_end = 1;
  if (moved_start) clear_side(s->start_offset, s->eff_start_offset, s->start_codes, s->start_values);
  if (moved_end) clear_side(s->end_offset, s->eff_end_offset, s->end_codes, s->end_values);
  // Offsets against different reference points cannot be interpolated: both become
  // offsets from the origin first.
  if (s->start_y_code != s->end_y_code) {
    s->start_y_code = s->end_y_code = 0;
    s->start_offset[1] = s->eff_start_offset[1];
    s->end_offset[1] = s->eff_end_offset[1];
  }
  if (s->start_z_code != s->end_z_code) {
    s->start_z_code = s->end_z_code = 0;
    s->start_offset[2] = s->eff_start_offset[2];
    s->end_offset[2] = s->eff_end_offset[2];
  }
  const double old_start[3] = {s->start_offset[0], s->start_offset[1], s->start_offset[2]};
  const double old_end[3] = {s->end_offset[0], s->end_offset[1], s->end_offset[2]};
  for (int k = 1; k < 3; ++k) {
    if (moved_start) s->start_offset[k] = (1 - e) * old_start[k] + e * old_end[k];
    if (moved_end) s->end_offset[k] = (1 - g) * old_start[k] + g * old_end[k];
  }
  const int hook = s->ops && s->ops->restrict_to ? s->ops->restrict_to(s, e, g) : 1;
  const int update = Update_TruvSection(s);
  return hook && update ? 1 : 0;
}

int Split_TruvSection(TruvSection* section, TruvSection* left, TruvSection* right, double x) {
  if (!section || !right) return 0;
  // A cut at either end would leave an empty piece.
  if (!(x > 0 && x < 1)) return 0;
  for (TruvSection* piece : {left, right}) {
    if (!piece || piece == section) continue;
    if (!Init_TruvSection_From(piece, section, section->user, kSectionCopyValues | kSectionCopyHooks))
      return 0;
  }
  Split_TruvBond(section, left, right, x);
  int ok = 1;
  if (left) ok &= Restrict_TruvSection(left, 0, x);
  ok &= Restrict_TruvSection(right, x, 1);
  return ok;
}

int Copy_TruvSection_Point(TruvSection* d, const TruvSection* s, double x, int flags) {
  if (!d || !s) return 0;
  init_fields(d, s->ops, s->user);
  if (!run_init(d, nullptr, nullptr)) return 0;
  bool ok = true;
  if (flags & kSectionCopyValues) {
    copy_values(d, s);
    d->rel_start = 0;
    d->rel_end = 1;
    d->start_y_code = d->start_z_code = d->end_y_code = d->end_z_code = 0;
    const double c = (1 - x) * s->rel_start + x * s->rel_end;
    for (int k = 1; k < 3; ++k) {
      const double v = c * s->eff_end_offset[k] + (1 - c) * s->eff_start_offset[k];
      d->start_offset[k] = d->end_offset[k] = d->eff_start_offset[k] = d->eff_end_offset[k] = v;
    }
    d->start_offset[0] = d->end_offset[0] = d->eff_start_offset[0] = d->eff_end_offset[0] = 0;
    for (int k = 0; k < 7; ++k) {
      d->start_codes[k] = d->end_codes[k] = 0;
      d->start_values[k] = d->end_values[k] = 0;
    }
  }
  if (ok && (flags & kSectionCopyBond)) {
    TruvBond* part = s->bond ? Sub_TruvBond(s, s->bond, x, x) : nullptr;
    if (s->bond && !part) ok = false;
    if (part) Attach_TruvBond(part, d);
  }
  if (ok && (flags & kSectionCopyHooks) && s->hook_data && d->ops && d->ops->copy_part)
    ok = d->ops->copy_part(d, s, x) != 0;
  if (!ok) {
    if (d->ops && d->ops->free) d->ops->free(d);
    if (d->bond) Free_TruvBond(d->bond);
    d->bond = nullptr;
    return 0;
  }
  return 1;
}

double* Section_Reference_Values(double* v) {
  const double A = v[kSvArea];
  const double dy = v[kSvCentroidY] - v[kSvRefY], dz = v[kSvCentroidZ] - v[kSvRefZ];
  const double my = v[kSvShearY] - v[kSvRefY], mz = v[kSvShearZ] - v[kSvRefZ];
  const double delta = v[kSvPrincipalAngle] - v[kSvRefAngle];
  double D = v[kSvI1], C = v[kSvI2], B = 0;
  if (delta != 0) {
    const double c = std::cos(delta), s = std::sin(delta);
    D = v[kSvI1] * c * c + v[kSvI2] * s * s;
    C = v[kSvI1] * s * s + v[kSvI2] * c * c;
    B = (v[kSvI2] - v[kSvI1]) * c * s;
  }
  v[21] = A * dy;
  v[22] = A * dz;
  v[23] = D + dz * A * dz;
  v[24] = C + dy * A * dy;
  v[25] = B + dy * A * dz;
  v[26] = 0;
  const double M = dy * mz - dz * my;
  v[27] = A * dz * my - A * dy * mz + A * M;
  v[28] = -v[24] * mz + v[25] * my + v[21] * M;
  v[29] = -v[25] * mz + v[23] * my + v[22] * M;
  v[30] = M * v[27] + v[kSvWarping] + my * v[29] - mz * v[28];
  return v;
}

double* Section_Principal_Values(double* v) {
  const double A = v[kSvArea];
  const double dy = v[kSvCentroidY] - v[kSvRefY], dz = v[kSvCentroidZ] - v[kSvRefZ];
  const double b = v[kSvIy] - A * dz * dz;
  const double c = v[kSvIz] - A * dy * dy;
  const double d = v[kSvIyz] - A * dy * dz;
  const double x = (b - c) / 2;
  double phi = 0;
  if (std::fabs(d) > 1e-7 * std::fabs(x)) {
    const double h = (b + c) / 2;
    double l = std::sqrt(x * x + d * d);
    if (l > 1e-9 * std::fabs(h)) {
      phi = 0.5 * std::atan2(-d, x);
      if (phi > M_PI / 4) {
        phi -= M_PI / 2;
        l = -l;
      } else if (phi < -M_PI / 4) {
        phi += M_PI / 2;
        l = -l;
      }
    }
    v[kSvI1] = h + l;
    v[kSvI2] = h - l;
  } else {
    v[kSvI1] = b;
    v[kSvI2] = c;
  }
  v[kSvPrincipalAngle] = phi + v[kSvRefAngle];
  return v;
}

double* Move_Section_Values(double* v, const double* transformation) {
  if (transformation) {
    const double dy = transformation[0], dz = transformation[1], angle = transformation[2];
    const double c = std::cos(angle), s = std::sin(angle);
    for (int k : {kSvCentroidY, kSvShearY, kSvRefY}) {
      const double y = v[k] + dy, z = v[k + 1] + dz;
      v[k] = c * y - s * z;
      v[k + 1] = s * y + c * z;
    }
    v[kSvRefAngle] += angle;
  }
  return Section_Reference_Values(v);
}
