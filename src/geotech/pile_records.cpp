// Defaults, deep copy and release of the pile records (see pile_records.h).
#include "geotech/pile_records.h"

#include <cstring>

#include "base/memory.h"
#include "platform/winlib/draw.h"

namespace {

// Names hold at most 99 characters and their terminator.
void Copy_Name(char* dst, const char* src) {
  const std::size_t n = strnlen(src, 99);
  std::memmove(dst, src, n);
  dst[n] = '\0';
}

// Resizes *dst to n entries and copies the source's; n 0 (or no source) releases it.
template <class T>
void Copy_Array(T** dst, const T* src, int n) {
  if (n <= 0 || src == nullptr) {
    Free_Block(dst);
    return;
  }
  *dst = static_cast<T*>(Realloc_Block(*dst, sizeof(T) * n, 0));
  std::memcpy(*dst, src, sizeof(T) * n);
}

}  // namespace

void Init_Pfahl(int number, Pfahl* pile) {
  *pile = Pfahl{};
  pile->number = number;
  Copy_Name(pile->name, "???");
  pile->reserved_a[0] = -1;
  pile->foot[2] = 11.0;
  pile->unit_weight = 25.0;
  pile->reserved_unit_weight2 = 78.5;
  pile->reserved_e = 21.0;
  pile->driven_type = 2;
  pile->horizontal_analysis = 1;
  pile->bedding_from_Es = 1;
  pile->reserved_j[0] = 2.0;
  pile->reserved_j[1] = 25000.0;
  pile->shaft_diameter = 0.88;
  pile->enlarged_base = 1;
  pile->enlargement_height = 1.0;
  pile->foot_diameter = 1.4;
  pile->sleeve_from = 1.0;
  pile->sleeve_to = 2.0;
  pile->reserved_n[0] = pile->reserved_n[1] = 1.0;
  pile->sleeve_reduction = 0.5;
  pile->reserved_o = 1;
  pile->reserved_p = 0.5;
  pile->reserved_q = 1;
  pile->reserved_r = 2.0;
  pile->reserved_t = 1;
  pile->group_spacing[0] = pile->group_spacing[1] = 2.5;
  pile->negative_skin_limit = 1;
  pile->tau_n_max = 100.0;
  pile->compute_limiting_depth = 1;
  pile->limiting_depth = 10.0;
  pile->tension_factor = 1.0;
  pile->eta_b = 1.0;
  pile->eta_s = 1.0;
  pile->settlement_levels_mode = 1;
  pile->reserved_w = 1;
  pile->reserved_x[0] = 3.0;
  pile->reserved_x[1] = 3.9;
  pile->s_zul = 0.015;
  pile->s_zul_tension = 0.01;
  pile->u2_zul = 0.02;
  pile->reserved_y = 1.0;
}

void Copy_Pfahl(Pfahl* dst, const Pfahl* src) {
  if (dst == src) return;
  double* points[2] = {dst->points[0], dst->points[1]};
  double* points2[2] = {dst->points2[0], dst->points2[1]};
  *dst = *src;
  Copy_Name(dst->name, src->name);
  for (int i = 0; i < 2; ++i) {
    dst->points[i] = points[i];
    Copy_Array(&dst->points[i], src->points[i], src->point_count);
    dst->points2[i] = points2[i];
    Copy_Array(&dst->points2[i], src->points2[i], src->point_count2);
  }
}

void Free_Pfahl(Pfahl* pile) {
  for (int i = 0; i < 2; ++i) {
    Free_Block(&pile->points[i]);
    Free_Block(&pile->points2[i]);
  }
}

void Init_Pfahl_Einstellungen(PfahlEinstellungen* s) {
  *s = PfahlEinstellungen{};
  s->reserved_a = 1;
  s->note_switch = 1;
  s->edition = 1;
  s->reserved_c[0] = 1;
  s->reserved_c[1] = 8;
  s->reserved_d = 26662600.0;
  s->reserved_f[0] = 30.0;
  s->reserved_f[1] = 2.0 / 3.0;
  s->reserved_h = 0.5;
  s->reserved_i[0] = 1;
  s->reserved_i[1] = 1;
  s->reserved_i[3] = 10;
  s->reserved_j[0] = 0.0003;
  s->reserved_j[1] = 0.001;
  Init_Sicherheitsbeiwerte_2010(&s->factors2010, 1, 1, 1044);
  Init_Sicherheitsbeiwerte_2005(&s->factors2005, 1, 1, 1034);
  Init_Sicherheitsbeiwerte_1976(&s->factors1976);
  s->plot_a = 3;
  for (auto& range : s->plot_ranges) {
    range[0] = -99.0;
    range[1] = 99.0;
  }
  s->plot_d = 1;
  s->colour_count = kPfahlFarben;
  // Soil colours of the pile plot: sand, silt, clay and two browns.
  static constexpr int kRgb[kPfahlFarben][3] = {
      {230, 210, 180}, {208, 208, 179}, {227, 204, 193}, {255, 200, 160}, {236, 198, 159}};
  s->colours = static_cast<int*>(Alloc_Block(sizeof(int) * kPfahlFarben));
  s->colour_numbers = static_cast<int*>(Alloc_Block(sizeof(int) * kPfahlFarben));
  for (int i = 0; i < kPfahlFarben; ++i) {
    s->colours[i] = Nearest_RGB_Color(kRgb[i][0], kRgb[i][1], kRgb[i][2]);
    s->colour_numbers[i] = i + 1;
  }
  s->print_width = 15.0;
  s->text = nullptr;
  for (int i = 0; i < 4; ++i) s->reserved_l[i] = 1;
  s->reserved_l[4] = -1;
  s->reserved_m[0] = 12.0;
  s->reserved_m[1] = 7.0;
  s->reserved_n = 1;
  s->reserved_p = 1;
  s->diagram = 1;
  s->diagram_height = 10.0;
  s->diagram_width = 10.0;
  static constexpr int kQ[7] = {1, 1, 0, 1, 1, 1, 1};
  std::memcpy(s->reserved_q, kQ, sizeof kQ);
  s->reserved_r[0] = 1.0;
  s->reserved_r[1] = 5.0;
  static constexpr int kS[8] = {1, 1, 0, 0, 0, 0, 1, 1};
  std::memcpy(s->reserved_s, kS, sizeof kS);
}

void Copy_Pfahl_Einstellungen(PfahlEinstellungen* dst, const PfahlEinstellungen* src) {
  if (dst == src) return;
  int* colours = dst->colours;
  int* numbers = dst->colour_numbers;
  char* text = dst->text;
  *dst = *src;
  Copy_Sicherheitsbeiwerte_2010(&dst->factors2010, &src->factors2010);
  Copy_Sicherheitsbeiwerte_2005(&dst->factors2005, &src->factors2005);
  Copy_Sicherheitsbeiwerte_1976(&dst->factors1976, &src->factors1976);
  dst->colours = colours;
  dst->colour_numbers = numbers;
  Copy_Array(&dst->colours, src->colours, src->colour_count);
  Copy_Array(&dst->colour_numbers, src->colour_numbers, src->colour_count);
  dst->text = text;
  Free_Block(&dst->text);
  if (src->text != nullptr) dst->text = Check_Memory(Strdup_Block(src->text));
}

void Free_Pfahl_Einstellungen(PfahlEinstellungen* settings) {
  Free_Block(&settings->colours);
  Free_Block(&settings->colour_numbers);
  Free_Block(&settings->text);
}

void Init_Pfahl_Lastkollektive(int n, PfahlLastkollektiv* items) {
  for (int i = 0; i < n; ++i) {
    items[i] = PfahlLastkollektiv{};
    Copy_Name(items[i].name, "neues Lastkollektiv");
  }
}
