// Copying, assigning and setting design-option records, and the plate-width check (see
// option_services.h). The numeric block is written in option_numbers.cpp.
#include "concrete/option_services.h"

#include <cstdio>

#include "concrete/design_options.h"
#include "concrete/normalisation.h"
#include "dialogkit/view_area.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/environment.h"

namespace {

using B = Bemessungsoptionen;

// The fields of the positional values; null where a value is not a field of its own.
constexpr int32_t B::*kSetInts[kBemopSetInts] = {
    &B::design_member,     &B::arrangement,     &B::spiral_on,         &B::d88_concrete,
    &B::d88_long_steel,    &B::d88_shear_steel, &B::d88_shear_on,      &B::d88_staggered,
    &B::d88_full_shear,    &B::d88_k_rule,      &B::d88_precast,       &B::d88_min_reinf,
    &B::d88_crack_on,      &B::d88_fatigue_on,  &B::d88_environment,   &B::d88_bond,
    &B::din_concrete_class, &B::din_long_steel, &B::din_shear_steel,   &B::din_shear_on,
    &B::din_min_reinf_rule, &B::din_crack_on,   &B::din_fatigue_on,    &B::din_stress_on,
    nullptr,  // the crack-width class
    &B::din_bond};
constexpr int kCrackClassArg = 24;

constexpr double B::*kSetReals[kBemopSetReals] = {
    &B::axis_1,          &B::axis_2,          &B::axis_3,          &B::axis_4,
    &B::basic_reinf_1,   &B::basic_reinf_2,   &B::basic_reinf_3,   &B::basic_reinf_4,
    &B::spiral_dw,       &B::spiral_bar,      &B::spiral_pitch,    &B::spiral_length,
    &B::d88_crack_dia_1, &B::d88_crack_dia_2, &B::d88_crack_dia_3, &B::d88_crack_dia_4,
    &B::d88_crack_width, &B::d88_stress_range, &B::din_density,    &B::din_d_sigma_rsk,
    &B::din_conc_stress_limit, &B::din_steel_stress_limit,
    nullptr,  // not used
    &B::din_crack_dia_1, &B::din_crack_dia_2, &B::din_crack_dia_3, &B::din_crack_dia_4};

// The crack width (mm) of a crack-width class; any other class 0.3.
struct CrackClass {
  int number;
  double width;
};
constexpr CrackClass kCrackClasses[] = {{0, 0.4}, {3, 0.2}, {4, 0.15}, {5, 0.1}};
constexpr double kOtherCrackWidth = 0.3;

double crack_width(int number) {
  for (const CrackClass& c : kCrackClasses)
    if (c.number == number) return c.width;
  return kOtherCrackWidth;
}

bool record_widths(int app) { return app == 105 || app == 115; }

constexpr int kPlateFontBold = 0x11000;
constexpr int kPlateFontSmall = 0x1002;
constexpr int kLineStep = 15;

void add_line(int slot, int* y, const char* text, int font) {
  Add_Text_to_View_Area(slot, 10, *y, text, font, BLACK_CI, 0);
  *y += kLineStep;
}

}  // namespace

void Copy_Bemessungsoptionen_If(Bemessungsoptionen* source, Bemessungsoptionen* target,
                                int keep) {
  if (source && target) Copy_Bemessungsoptionen(source, target, keep);
}

Bemessungsoptionen* Assign_Bemessungsoptionen(Bemessungsoptionen* source,
                                              Bemessungsoptionen* target) {
  if (!source) {
    if (target) Free_Bemessungsoptionen(target);
    return nullptr;
  }
  if (!target) target = Create_Bemessungsoptionen();
  if (!target) return nullptr;
  Copy_Bemessungsoptionen(source, target, 0);
  return target;
}

Bemessungsoptionen* Set_Design_Member(Bemessungsoptionen* record, int value) {
  if (record) record->design_member = value;
  return record;
}

void Set_Bemessungsoptionen(Bemessungsoptionen* record, const BemopSetValues& values) {
  if (!record) return;
  for (int k = 0; k < kBemopSetInts; ++k)
    if (kSetInts[k]) record->*kSetInts[k] = values.ints[k];
  for (int k = 0; k < kBemopSetReals; ++k)
    if (kSetReals[k]) record->*kSetReals[k] = values.reals[k];
  record->din_crack_width = crack_width(values.ints[kCrackClassArg]);
  if (record->d88_shear_on > 1) {
    record->d88_plate_strip = 1;
    record->d88_shear_on = 1;
  }
  if (record->din_shear_on > 1) {
    record->din_shear_min_on = 1;
    record->din_shear_on = 1;
  }
  Adjust_Bemessungsoptionen(record, -1);
}

int Check_Plate_Width(int line, const Bemessungsoptionen* record,
                      const PlateWidthSection& section, int slot, int* y) {
  if (!record) return 0;
  double start = section.beff_start, end = section.beff_end;
  if (record_widths(CurOb_Application_Number())) {
    start = record->beff_start;
    end = record->beff_start + record->beff_increase;
  }
  char text[96];
  int narrow = 0;
  if ((start > 0.01 && start < section.web_start - 0.001) ||
      (end > 0.01 && end < section.web_end - 0.001)) {
    std::snprintf(text, sizeof text, "Linie %d: (Stab) effektive Plattenbreite < Stegbreite",
                  line);
    add_line(slot, y, text, kPlateFontBold);
    narrow = 1;
  }
  if (start > 3 * section.plate_start + section.web_start + 0.001 ||
      end > 3 * section.plate_end + section.web_end + 0.001) {
    std::snprintf(text, sizeof text,
                  "Linie %d: (Stab) eff. Plattenbreite > Stegbreite+3*Plattendicke", line);
    add_line(slot, y, text, kPlateFontSmall);
  }
  return narrow;
}
