// Soil profiles and their layers in a versioned record file (see soil_profile_file.h).
#include "earthpressure/soil_profile_file.h"

#include <cstddef>

#include "base/memory.h"
#include "base/record_file.h"
#include "earthpressure/record_fields.h"

namespace {

using S = Profilschicht;
using P = Bodenprofil;

#define D(f) Record_Feld{'d', offsetof(S, f)}
#define DS(f, v, x) Record_Feld{'d', offsetof(S, f), v, x}
#define IS(f, v, x) Record_Feld{'i', offsetof(S, f), v, x}
// A field whose default in an older record is the value of `von` just read.
#define DK(f, v, von) Record_Feld{'d', offsetof(S, f), v, 0.0, offsetof(S, von) + 1}
#define T(f) Record_Feld{'t', offsetof(S, f), 0.0, 0.0, sizeof(S::f)}

constexpr Record_Feld kSchicht[] = {
    Record_Feld{'i', offsetof(S, soil_kind)},
    T(name),
    T(short_name),
    D(thickness),
    D(gamma),
    D(gamma_buoyant),
    D(friction_angle),
    D(cohesion),
    D(undrained_shear_strength),
    D(cone_resistance),
    D(compressive_strength),
    Record_Feld{'d', offsetof(S, base_resistance) + 0 * sizeof(double), 1.17},
    Record_Feld{'d', offsetof(S, base_resistance) + 1 * sizeof(double), 1.17},
    Record_Feld{'d', offsetof(S, base_resistance) + 2 * sizeof(double), 1.17},
    DS(skin_friction_failure, 1.17, 0.0),
    DS(skin_friction_limit, 1.17, 0.0),
    IS(delta_a_given, 1.13, 0.0),
    DS(delta_a, 1.1, -1.0),
    DS(f_a, 1.1, -1.0),
    IS(delta_p_given, 1.13, 0.0),
    DS(delta_p, 1.13, -1.0),
    DS(f_p, 1.1, -1.0),
    IS(K_agh_given, 1.14, 0.0),
    IS(K_ach_given, 1.14, 0.0),
    DS(K_agh, 1.14, 0.5),
    DS(K_ach, 1.14, 0.5),
    IS(K_pgh_given, 1.11, 0.0),
    IS(K_pch_given, 1.11, 0.0),
    DS(K_pgh, 1.1, 1.0),
    DS(K_pch, 1.1, 1.0),
    IS(modulus_input, 1.16, 0.0),
    D(Es_top),
    DK(Es_bottom, 1.15, Es_top),
    D(kappa),
    D(Em_top),
    DK(Em_bottom, 1.15, Em_top),
    DK(ks_top, 1.12, Es_top),
    DK(ks_bottom, 1.12, Es_top),
};

constexpr Record_Feld kKopf[] = {{'d', offsetof(P, level)}};

constexpr Record_Feld kSchluss[] = {
    {'i', offsetof(P, surcharge_on), 1.11, 0.0},
    {'d', offsetof(P, surcharge_value), 1.1, 0.0},
    {'d', offsetof(P, surcharge_factor), 1.1, 19.0},
    {'i', offsetof(P, groundwater_lowering), 1.12, 0.0},
    {'d', offsetof(P, groundwater_depth)},
    {'d', offsetof(P, groundwater_depth_lowered)},
    {'i', offsetof(P, no_lowering_amount)},
};

#undef D
#undef DS
#undef IS
#undef DK
#undef T

// A count the record file can read and that is no damaged number; else the read fails
// before anything is allocated for it.
int read_anzahl(int* n) {
  int wert = 0;
  if (DFile_Read_Field(&wert, 'i', 0.0, 0.0)) return 1;
  if (wert < 0 || wert > BODENPROFIL_MAX_ANZAHL) return 1;
  *n = wert;
  return 0;
}

// The layer structure version; a failed or refused one is popped again.
int read_schichtversion() {
  if (DFile_Read_Struct_Version(PROFILSCHICHT_VERSION) == 0) return 0;
  DFile_End_Struct();
  return 1;
}

// One profile after the profile structure version.
int read_profil(P* p) {
  Free_Block(&p->layers);
  p->count = 0;
  int n = 0;
  if (Read_Record_Fields(p, kKopf) || read_anzahl(&n)) return 1;
  if (n > 0) {
    p->layers = static_cast<S*>(Realloc_Block(nullptr, sizeof(S) * n, 1));
    p->count = n;
  }
  if (read_schichtversion() || Read_Bodenprofil_Schichten(n, p->layers)) {
    // No half-filled layers survive a failed read.
    Free_Block(&p->layers);
    p->count = 0;
    return 1;
  }
  return Read_Record_Fields(p, kSchluss);
}

}  // namespace

int Write_Bodenprofil_Schichten(int n, const Profilschicht* layers) {
  for (int i = 0; i < n; ++i)
    if (Write_Record_Fields(&layers[i], kSchicht) || DFile_Write_Newline()) return 1;
  return 0;
}

int Read_Bodenprofil_Schichten(int n, Profilschicht* layers) {
  int fehler = 0;
  for (int i = 0; i < n && !fehler; ++i) {
    Init_Profilschicht(&layers[i]);
    fehler = Read_Record_Fields(&layers[i], kSchicht);
    layers[i].number = i + 1;
  }
  DFile_End_Struct();
  return fehler;
}

int Write_Profilschichten_Block(int count, const Profilschicht* layers) {
  if (DFile_Write_Struct_Version(PROFILSCHICHT_VERSION)) return 1;
  return Write_Bodenprofil_Schichten(count, layers);
}

int Read_Profilschichten_Block(int count, Profilschicht* layers) {
  if (read_schichtversion()) return 1;
  return Read_Bodenprofil_Schichten(count, layers);
}

int Write_Bodenprofil(int count, const Bodenprofil* profiles) {
  if (DFile_Write_Comment("BODEN_PROFIL") || DFile_Write_Struct_Version(BODENPROFIL_VERSION))
    return 1;
  for (int i = 0; i < count; ++i) {
    const P* p = &profiles[i];
    const int n = p->layers ? p->count : 0;
    if (Write_Record_Fields(p, kKopf) || DFile_Write_Field(&n, 'i') || DFile_Write_Newline() ||
        Write_Profilschichten_Block(n, p->layers) || Write_Record_Fields(p, kSchluss))
      return 1;
  }
  return DFile_Write_Newline() || DFile_Write_End_Struct() ? 1 : 0;
}

int Read_Bodenprofil(int count, Bodenprofil* profiles) {
  if (DFile_Read_Struct_Version(BODENPROFIL_VERSION)) {
    DFile_End_Struct();
    return 1;
  }
  int fehler = 0;
  for (int i = 0; i < count && !fehler; ++i) fehler = read_profil(&profiles[i]);
  DFile_End_Struct();
  return fehler;
}
