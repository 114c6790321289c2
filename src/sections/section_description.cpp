// The cross-section description of a beam member (see section_description.h).
//
// Owns no module state; the imported sections live in the section store and the library
// values come through the profile lookup.
#include "sections/section_description.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "base/tokens.h"
#include "sections/imported_sections.h"
#include "sections/profile_series.h"
#include "sections/profiles.h"
#include "sections/round_tubes.h"

namespace {

constexpr int32_t kDefaultSettings[10] = {0, 5, 32, 0, 0, 311, 0, 0, 0, 7319};
// Shape code of each kind 0..12 (999 has 99).
constexpr int kShapeOfKind[13] = {1, 4, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr double kFallbackOutline[10] = {20, 10, 1, 1, 10, 10, 2, 2, 1, 1};
constexpr double kTolerance = 1e-6;
// Position of a profile found through the profile manager, and the series such a profile
// takes as a round tube and as a flat bar.
constexpr int32_t kManagerPosition = 65536;
constexpr int32_t kManagerTubeSeries = 4096, kManagerFlatSeries = 4097;

bool parametric(const Querschnittsbeschreibung* q) { return q->settings[Qs_Parametric] == 1; }
bool tapered(const Querschnittsbeschreibung* q) { return q->settings[Qs_Tapered] == 1; }
bool mirrored(const Querschnittsbeschreibung* q) { return q->settings[Qs_Mirrored] == 1; }
bool valid_kind(int kind) { return (kind >= 0 && kind <= 12) || kind == kQsImported; }

void at(const Querschnittsbeschreibung* q, double x, double* set) {
  for (int i = 0; i < 10; ++i) set[i] = (1 - x) * q->A[i] + x * q->B[i];
}

// The first four outline values of a library profile by the refresh rules; false (and the
// fallback) when the lookup fails. *number gets the lookup's result.
bool library_outline(const Querschnittsbeschreibung* q, double* o, int* number) {
  float values[kProfileValues];
  char kind[5];
  const int result = Get_Profile_Values(q->name, values, kind);
  if (number) *number = result > 0 ? result : 0;
  if (result <= 0) {
    std::copy(kFallbackOutline, kFallbackOutline + 4, o);
    return false;
  }
  const double L1 = values[0], L2 = values[1], L3 = values[2], L4 = values[3];
  o[0] = L1, o[1] = L2, o[2] = L3, o[3] = L4;
  const int first = std::toupper(static_cast<unsigned char>(q->name[0]));
  if (first == 'Z') o[1] = (L2 + L3) / 2;
  if (first == 'F') {
    o[1] = L3;
    o[2] = L2;
    if (mirrored(q)) {
      o[2] = L1;
      o[0] = L2;
    }
  }
  return true;
}

void set_from_outline(int kind, bool param, const double* o, double* A) {
  if (!param || kind <= 6) {
    A[0] = o[0], A[1] = o[1], A[5] = o[3], A[6] = o[2];
    return;
  }
  switch (kind) {
    case 7: A[0] = o[3], A[1] = o[2], A[2] = o[1], A[3] = o[0], A[4] = o[6]; break;
    case 8:
      A[0] = o[0], A[1] = o[4], A[2] = o[5], A[3] = o[2], A[4] = o[8], A[5] = o[9], A[6] = o[6],
      A[7] = o[7];
      break;
    case 9:
      A[0] = o[0], A[1] = o[4], A[2] = o[2], A[3] = o[8], A[4] = o[9], A[5] = o[6], A[6] = o[7];
      break;
    case 10: A[0] = o[0], A[1] = o[2]; break;
    case 11: A[0] = o[2]; break;
    case 12:
      A[0] = o[0], A[1] = o[4], A[2] = o[5], A[4] = o[9], A[5] = o[8], A[6] = o[2];
      break;
    default: break;
  }
}

void outline_of_set(int kind, const double* A, double* o) {
  const double rows[13][10] = {
      {A[0], A[1], A[6], A[5], A[1], 0.4 * A[1], 0.2 * A[1], 0.2 * A[1], A[5], A[5]},  // 0-6
      {A[3], A[2], A[1], A[0], A[2], 2 * A[4], A[4], A[4], A[0], A[0]},                // 7
      {A[0], A[1], A[3], A[4], A[1], A[2], A[6], A[7], A[4], A[5]},                    // 8
      {A[0], A[1], A[2], A[3], A[1], 2 * A[6], A[5], A[6], A[3], A[4]},                // 9
      {A[0], A[0], A[1], A[1], A[0], 0.4 * A[0], 0.2 * A[0], 0.2 * A[0], A[1], A[1]},  // 10
      {10 * A[0], 10 * A[0], A[0], A[0], 10 * A[0], 4 * A[0], 2 * A[0], 2 * A[0], A[0],
       A[0]},                                                                           // 11
      {A[0], A[1], A[6], A[5], A[1], A[2], 0.2 * A[1], 0.2 * A[1], A[5], A[4]},        // 12
  };
  const int row = kind <= 6 ? 0 : kind - 6;
  std::copy(rows[row], rows[row] + 10, o);
}

void reset_to(Querschnittsbeschreibung* q, int32_t grade, int32_t application, int kind) {
  Release_Querschnittsbeschreibung(q);
  Init_Querschnittsbeschreibung(q);
  q->grade = grade;
  q->application = application;
  q->kind = kind;
}

}  // namespace

int Init_Querschnittsbeschreibung(Querschnittsbeschreibung* q) {
  if (!q) return 0;
  *q = Querschnittsbeschreibung{};
  q->grade = 5;
  q->application = 110;
  std::copy(kDefaultSettings, kDefaultSettings + 10, q->settings);
  q->further[0] = 180.0;
  q->further[1] = 1.0;
  std::strcpy(q->name, "IPE300");
  return 1;
}

int Copy_Querschnittsbeschreibung(Querschnittsbeschreibung* target,
                                  const Querschnittsbeschreibung* source) {
  if (!target || !source) return 0;
  if (target != source) *target = *source;
  Add_Section_Reference(target->section, 1);
  return 1;
}

ImportedSection* Release_Querschnittsbeschreibung(Querschnittsbeschreibung* q) {
  if (!q) return nullptr;
  ImportedSection* section = Add_Section_Reference(q->section, -1);
  q->section = nullptr;
  return section;
}

int Read_Querschnittsbeschreibung(std::FILE* f, Querschnittsbeschreibung* q) {
  if (!f || !q) return 0;
  Querschnittsbeschreibung r{};
  if (std::fscanf(f, " %d%d%d", &r.kind, &r.grade, &r.application) != 3) return 0;
  for (int32_t& s : r.settings)
    if (std::fscanf(f, " %d", &s) != 1) return 0;
  for (double* set : {r.further, r.A, r.B})
    for (int i = 0; i < 10; ++i)
      if (std::fscanf(f, " %lf", &set[i]) != 1) return 0;
  // Later tables are indexed by the kind: an unknown kind is a damaged description.
  if (!valid_kind(r.kind)) return 0;
  char name[kQuotedMax + 1];
  if (Read_Quoted(f, name) <= 0 || name[0] == '\0') return 0;
  Copy_String(name, r.name, sizeof r.name, 0);
  int key = 0;
  if (std::fscanf(f, " %d", &key) != 1) return 0;
  ImportedSection* section = key != 0 ? Get_Section_By_Key(key) : nullptr;
  if (r.kind == kQsImported && key != 0 && !section) return 0;
  r.section = Add_Section_Reference(section, 1);
  *q = r;
  return 1;
}

int Write_Querschnittsbeschreibung(std::FILE* f, const Querschnittsbeschreibung* q) {
  if (!f || !q) return 0;
  bool ok = std::fprintf(f, "%d %d %d\n", q->kind, q->grade, q->application) > 0;
  for (int32_t s : q->settings) ok = ok && std::fprintf(f, " %d", s) > 0;
  ok = ok && std::fputc('\n', f) != EOF;
  for (const double* set : {q->further, q->A, q->B}) {
    for (int i = 0; i < 10; ++i) ok = ok && std::fprintf(f, " %lf", set[i]) > 0;
    ok = ok && std::fputc('\n', f) != EOF;
  }
  ok = ok && Write_Quoted(f, q->name) == 0 && std::fputc('\n', f) != EOF;
  ok = ok && std::fprintf(f, "%d\n", Get_Section_Key(q->section)) > 0;
  return ok ? 1 : 0;
}

int Update_Querschnittsbeschreibung(Querschnittsbeschreibung* q) {
  if (!q) return 0;
  if (parametric(q) || q->kind == kQsImported) return 1;
  return Update_Querschnittsbeschreibung_From_Library(q);
}

int Update_Querschnittsbeschreibung_From_Library(Querschnittsbeschreibung* q) {
  if (!q) return 0;
  double o[4];
  int number = 0;
  const bool found = library_outline(q, o, &number);
  q->settings[Qs_Library_Number] = number;
  if (parametric(q)) return 1;
  if (q->kind == kQsImported) std::copy(kFallbackOutline, kFallbackOutline + 4, o);
  set_from_outline(0, false, o, q->A);
  std::copy(q->A, q->A + 10, q->B);
  // The stand-in outline keeps drawings going; it is no profile to compute with.
  return found || q->kind == kQsImported ? 1 : 0;
}

int Cut_Querschnittsbeschreibung(Querschnittsbeschreibung* q, double a, double b) {
  if (!q) return 0;
  const bool from_start = std::fabs(a) < kTolerance, to_end = std::fabs(b - 1) < kTolerance;
  if (!tapered(q) || (from_start && to_end)) return 1;
  double A[10], B[10];
  at(q, a, A);
  at(q, b, B);
  if (!from_start) std::copy(A, A + 10, q->A);
  if (!to_end) std::copy(B, B + 10, q->B);
  return 1;
}

int Get_Querschnittsbeschreibung_At(Querschnittsbeschreibung* target,
                                    const Querschnittsbeschreibung* source, double x) {
  if (!target || !source) return 0;
  double set[10];
  if (tapered(source)) at(source, x, set);
  else std::copy(source->A, source->A + 10, set);
  Copy_Querschnittsbeschreibung(target, source);
  std::copy(set, set + 10, target->A);
  std::copy(set, set + 10, target->B);
  return 1;
}

int Set_Querschnitt_Library_Profile(Querschnittsbeschreibung* q, int32_t grade,
                                    int32_t application, const char* name) {
  if (!q) return 0;
  reset_to(q, grade, application, 0);
  if (name) {
    std::snprintf(q->name, sizeof q->name, "%s", name);
    Update_Querschnittsbeschreibung_From_Library(q);
  }
  return 1;
}

int Set_Querschnitt_Parametric(Querschnittsbeschreibung* q, int32_t grade, int32_t application,
                               int kind, int taper, const double* outline,
                               const double* outline_end) {
  if (!q) return 0;
  reset_to(q, grade, application, kind);
  q->settings[Qs_Parametric] = 1;
  q->settings[Qs_Tapered] = taper ? 1 : 0;
  if (outline && outline_end) Set_Querschnitt_Outline(q, outline, outline_end);
  return 1;
}

int Set_Querschnitt_Imported(Querschnittsbeschreibung* q, int32_t grade, int32_t application,
                             ImportedSection* section) {
  if (!q) return 0;
  reset_to(q, grade, application, kQsImported);
  q->section = Add_Section_Reference(section, 1);
  return 1;
}

int Get_Querschnitt_Outline(const Querschnittsbeschreibung* q, double* o, double* o_end) {
  if (!q || !o) return 0;
  if (!parametric(q)) {
    if (q->kind != kQsImported && library_outline(q, o, nullptr)) {
      o[4] = o[5] = o[1];
      o[6] = o[7] = 2 * o[2];
      o[8] = o[9] = o[3];
    } else {
      std::copy(kFallbackOutline, kFallbackOutline + 10, o);
    }
    if (o_end) std::copy(o, o + 10, o_end);
    return 0;
  }
  const int kind = std::clamp(q->kind, 0, 12);
  outline_of_set(kind, q->A, o);
  if (o_end) outline_of_set(kind, tapered(q) ? q->B : q->A, o_end);
  return q->settings[Qs_Tapered];
}

void Set_Querschnitt_Outline(Querschnittsbeschreibung* q, const double* o, const double* o_end) {
  if (!q || !o) return;
  set_from_outline(q->kind, parametric(q), o, q->A);
  if (parametric(q) && tapered(q) && q->kind != 6 && o_end)
    set_from_outline(q->kind, true, o_end, q->B);
  else
    std::copy(q->A, q->A + 10, q->B);
}

int Get_Querschnitt_Request(const Querschnittsbeschreibung* q, double x, SectionRequest* request,
                            float* values, char* text) {
  if (!q || !valid_kind(q->kind)) return 0;
  request->grade = q->grade;
  request->library_number = 0;
  request->shape_code = -1;
  std::fill(values, values + 8, 0.0f);
  if (q->kind == kQsImported) {
    const int32_t key = Get_Section_Key(q->section);
    if (key < 1) return 0;
    std::snprintf(text, 40, "    #Q%06d", key);
    request->shape_code = 99;
    return 1;
  }
  if (!parametric(q)) {
    // A name the library does not hold has no values: no section is built for it.
    float found[kProfileValues];
    char kind[5];
    if (Get_Profile_Values(q->name, found, kind) <= 0) return 0;
    std::snprintf(text, 40, "    %-35.35s", q->name);
    if (mirrored(q)) text[0] = '-';
    request->shape_code = 0;
    request->library_number = q->settings[Qs_Library_Number];
    return 1;
  }
  double A[10];
  if (tapered(q)) at(q, x, A);
  else std::copy(q->A, q->A + 10, A);
  request->shape_code = kShapeOfKind[q->kind];
  text[0] = '\0';
  auto put = [values](std::initializer_list<double> d) {
    int i = 0;
    for (double v : d) values[i++] = float(v);
  };
  switch (q->kind) {
    case 6: put({A[0], 0, A[5]}); break;
    case 7: put({A[2], A[0], A[4], 0, A[2], A[0], 2 * A[1], A[3]}); break;
    case 8: put({A[2], A[5], A[6], A[7], A[1], A[4], 2 * A[3], A[0]}); break;
    case 9: put({A[1], A[4], A[5], A[6], A[1], A[3], 2 * A[2], A[0]}); break;
    case 10: put({A[0], A[1]}); break;
    case 11: put({A[0], 0}); break;
    case 12: put({A[0], A[5], A[4], A[6], A[1], A[2]}); break;
    default: put({A[0], A[1], A[6], A[5]}); break;  // kinds 0 to 5
  }
  return 1;
}

int Get_Querschnitt_Request_At(const Querschnittsbeschreibung* q, double x,
                               SectionRequest* request, float* values, char* text) {
  if (!q || !request || !values || !text) return 0;
  return Get_Querschnitt_Request(q, x, request, values, text);
}

int Get_Querschnitt_Kind_Of_Name(const char* name) {
  const int shape = Get_Profile_Shape_Code(name);
  for (int kind = 0; kind < 13; ++kind)
    if (kShapeOfKind[kind] == shape) return kind;
  return shape == 99 ? kQsImported : -1;
}

int Get_Flat_Bar_Dimensions(const Querschnittsbeschreibung* q, double x, double* width,
                            double* thickness) {
  *width = *thickness = 0;
  if (!q || q->kind != 10) return 0;
  if (parametric(q)) {
    double A[10];
    if (tapered(q)) at(q, x, A);
    else std::copy(q->A, q->A + 10, A);
    *width = A[0];
    *thickness = A[1];
    return 1;
  }
  float values[kProfileValues];
  char kind[5];
  if (Get_Profile_Values(q->name, values, kind) != q->settings[Qs_Library_Number] ||
      q->settings[Qs_Library_Number] <= 0)
    return 0;
  *width = mirrored(q) ? values[1] : values[0];
  *thickness = mirrored(q) ? values[0] : values[1];
  return 1;
}

namespace {

// The chooser series a library profile of the kind belongs in, given its current series.
int series_for_kind(int kind, int series) {
  switch (kind) {
    case 0: return series == 3 || series == 4 || series == 5 || series == 7 || series == 9 ||
                           series == 12
                       ? series
                       : 5;
    case 1: return 8;
    case 2: return series == 11 ? series : 2;
    case 3: return series == 10 || series == 1 ? series : 10;
    case 4: return 6;
    case 5: return 13;
    default: return series;
  }
}

}  // namespace

int Change_Querschnitt_Kind(int kind, Querschnittsbeschreibung* q) {
  if (!q) return 0;
  double o[10];
  Get_Querschnitt_Outline(q, o, nullptr);
  if (kind == kQsImported) {
    q->kind = kind;
    return 1;
  }
  if (parametric(q)) {
    q->kind = kind;
    if (kind == 6) q->settings[Qs_Tapered] = 0;
    Set_Querschnitt_Outline(q, o, o);
    return 1;
  }
  int32_t* s = q->settings;
  if (s[Qs_Position] == kManagerPosition) {
    // A profile of the profile manager keeps its name; only round tubes and flat bars are
    // told apart by their series.
    q->kind = kind;
    if (kind == 6) s[Qs_Series] = kManagerTubeSeries;
    if (kind == 10) s[Qs_Series] = kManagerFlatSeries;
    return 1;
  }
  if (kind >= 7 && kind <= 12) {
    q->kind = kind;
    s[Qs_Parametric] = 1;
    s[Qs_Tapered] = 0;
    Set_Querschnitt_Outline(q, o, o);
    return 1;
  }
  q->kind = kind;
  if (kind == 6) {
    // The thickness is brought into the range of the diameter, not only into the list of
    // thicknesses: a thickness the diameter does not come in would name no tube.
    int diameter = s[Qs_Position], thickness = s[Qs_Second_Position];
    Clamp_Round_Tube_Indices(&diameter, &thickness, nullptr);
    char name[16];
    Get_Round_Tube_Name(diameter, thickness, name);
    std::snprintf(q->name, sizeof q->name, "%s", name);
    return Update_Querschnittsbeschreibung_From_Library(q);
  }
  if (kind < 0 || kind > 5) return 1;
  s[Qs_Series] = series_for_kind(kind, s[Qs_Series]);
  const int count = Profile_Series_Count(s[Qs_Series]);
  // A series without names names nothing: name and library number stay.
  if (count == 0) return 1;
  s[Qs_Position] = std::clamp(s[Qs_Position], 0, count - 1);
  std::snprintf(q->name, sizeof q->name, "%s", Profile_Series_Name(s[Qs_Series], s[Qs_Position]));
  return Update_Querschnittsbeschreibung_From_Library(q);
}
