// The creep and shrinkage sheet (see creep_sheet.h).
//
// The sheet edits a copy of the caller's values; OK writes back what the entered state
// makes valid, cancel nothing. After every change the notional size, both results and the
// activity of the fields are derived anew from the copy.
#include "concrete/creep_sheet.h"

#include <algorithm>
#include <cstdio>

#include "concrete/creep.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"

namespace {

constexpr int kWidth = 310, kHeight = 359;
constexpr double kFinal = 25550;
constexpr int kFont = 0x1000, kIndexFont = 0x1002;

// Return codes of the sheet's elements.
enum Code {
  kCement = 59,
  kHumidity = 61,
  kPerimeter = 62,
  kAge = 65,
  kCreep = 66,
  kShrink = 68,
  kCreepResult = 71,
  kShrinkResult = 73,
  kCancel = 74,
  kOk = 75,
  kRatio = 81,
  kArea = 85,
  kNotional = 89,
  kGivenUA = 94,
  kGivenH0 = 95,
};

constexpr const char* kCements[6] = {"32.5 N", "32.5 R", "42.5 N", "42.5 R", "52.5 N", "52.5 R"};

struct Centre {
  int x = -1, y = -1;
};

Centre& centre() {
  static Centre c;
  return c;
}

// The copy the fields are bound to, and what the radio buttons chose.
struct Work {
  KriechSchwindBlatt v;
  int given = 0;  // 0: u and A entered (h0 derived), 1: h0 entered
  double fcm, fck;
};

struct Handles {
  int creep_result, shrink_result, humidity, perimeter, area, notional, age, ratio;
};

void clamp_humidity(Work& w) { w.v.rh = std::clamp(w.v.rh, 40.0, 100.0); }

void compute(Work& w) {
  clamp_humidity(w);
  KriechSchwindBlatt& v = w.v;
  if (w.given == 0) v.h0 = v.u > 0.001 ? 2 * v.area / v.u : 0;
  if (v.creep_on != 0 && v.h0 > 0.001)
    v.phi_eff = Calc_Kriechzahl(v.rh, v.cement, v.h0 * 10, v.t0, kFinal, w.fcm, nullptr) * v.ratio;
  if (v.shrink_on != 0)
    v.eps_cs = -Calc_Schwindmass(v.rh, v.cement, v.h0 * 10, 0, kFinal, w.fcm, w.fck, nullptr);
}

void set_activity(const Work& w, const Handles& h) {
  const auto state = [](bool on) { return on ? 1 : -1; };
  const bool creep = w.v.creep_on != 0, shrink = w.v.shrink_on != 0;
  Change_Activity_PS(h.humidity, state(creep || shrink));
  Change_Activity_PS(h.perimeter, state(w.given == 0));
  Change_Activity_PS(h.area, state(w.given == 0));
  Change_Activity_PS(h.notional, state(w.given == 1));
  Change_Activity_PS(h.age, state(creep));
  Change_Activity_PS(h.ratio, state(creep));
}

// A label on the sheet, tied to an empty escape area so that it can be greyed.
int label(int x, int y, const char* text, int font = kFont, bool grey = false) {
  const int carrier = Add_Escape_Area_to_PS(x, y - 12, x + 1, y - 11, grey ? -1 : 1, 0);
  Add_Connected_Text_to_Button_of_PS(carrier, x, y, text);
  Set_TextStyle_of_Button_PS(carrier, font, -1);
  return carrier;
}

// A letter with its subscript in the small font.
void indexed(int x, int y, const char* symbol, int at, const char* index) {
  label(x, y, symbol);
  label(x + at, y + 3, index, kIndexFont);
}

int check_box(int x, int y, int code, int* value, const char* text) {
  const int box = Add_Logical_Button_to_PS(x, y, 1, code, value, nullptr, nullptr);
  Add_Connected_Text_to_Button_of_PS(box, x + 22, y + 13, text);
  return box;
}

// The switches: check boxes, or in the one-part modes the offered part's text and the other
// greyed.
void switches(int mode, int x, int y, Work& w) {
  if (mode == 1 || mode == 2) {
    label(x, y + 13, "Endkriechzahl berechnen", kFont, mode != 1);
    label(x, y + 35, "Endschwindmaß berechnen"_cp, kFont, mode != 2);
    return;
  }
  check_box(x, y, kCreep, &w.v.creep_on, "Kriechzahl berechnen");
  check_box(x, y + 22, kShrink, &w.v.shrink_on, "Schwindmaß berechnen"_cp);
}

Handles build(int mode, int x1, int y1, int x2, int y2, Work& w) {
  const char* title = mode == 1   ? "Endkriechzahl"
                      : mode == 2 ? "Endschwindmaß"_cp
                                  : "Kriechzahl und Schwindmaß"_cp;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 40, 1);
  Set_Windows_Break_Button(kCancel);
  Handles h{};
  const int x = x1 + 15, fx = x1 + 205;
  int y = y1 + 34;
  switches(mode, x, y, w);
  y += 46;
  indexed(x, y + 13, "\xDA", 8, "eff");
  label(x + 25, y + 13, "=");
  h.creep_result = Add_Float_to_PS(x + 40, y, 5, -1, kCreepResult, &w.v.phi_eff, "%5.3f");
  indexed(x + 125, y + 13, "\xBE", 8, "cs");
  label(x + 150, y + 13, "= -");
  h.shrink_result = Add_Float_to_PS(x + 175, y, 5, -1, kShrinkResult, &w.v.eps_cs, "%5.3f");
  label(x + 228, y + 13, "\x89");
  Draw_Funny_Line_to_PS(x1 + 10, y + 26, x2 - 10, y + 26, BLACK_CI);

  y += 36;
  label(x, y + 13, "Zementfestigkeitsklasse");
  const int list = Add_Stringlist_to_PS(x1 + 175, y, 1, kCement, 15, 1, 0, &w.v.cement);
  for (const char* c : kCements) {
    char entry[16];
    std::snprintf(entry, sizeof entry, "%-15s", c);
    Fill_Stringlist_of_PS(list, 0, entry);
  }
  Add_SingleStep_to_Stringlist(list);

  y += 28;
  label(x, y + 13, "relative Luftfeuchte 40% \xF3");
  h.humidity = Add_Float_to_PS(x1 + 200, y, 4, 1, kHumidity, &w.v.rh, "%3.0f");
  label(x1 + 240, y + 13, "% \xF3 100%");

  y += 30;
  Add_Alternativ_Button_to_PS(x, y + 8, 1, kGivenUA, &w.given, 0);
  label(x + 22, y + 10, "der Trocknung ausgesetzer");
  label(x + 22, y + 24, "Querschnittsumfang u");
  h.perimeter = Add_Float_to_PS(fx, y + 8, 8, 1, kPerimeter, &w.v.u, "%8.1f");
  label(fx + 75, y + 21, "cm");
  y += 30;
  label(x + 22, y + 13, "Querschnittsfläche A"_cp);
  label(x + 22 + 127, y + 16, "c", kIndexFont);
  h.area = Add_Float_to_PS(fx, y, 8, 1, kArea, &w.v.area, "%8.1f");
  label(fx + 75, y + 13, "cm\xFD");
  y += 28;
  Add_Alternativ_Button_to_PS(x, y, 1, kGivenH0, &w.given, 1);
  indexed(x + 22, y + 13, "h", 7, "0");
  label(x + 40, y + 13, "= 2*A/u");
  h.notional = Add_Float_to_PS(fx, y, 8, 1, kNotional, &w.v.h0, "%8.1f");
  label(fx + 75, y + 13, "cm");

  y += 32;
  label(x, y + 13, "Belastungsbeginn");
  indexed(fx - 45, y + 13, "t", 6, "0k");
  h.age = Add_Float_to_PS(fx, y, 4, 1, kAge, &w.v.t0, "%3.0f");
  label(fx + 40, y + 13, "d");
  y += 28;
  label(x, y + 13, "effektive Kriechzahl");
  indexed(x + 125, y + 13, "\xDA", 8, "eff");
  label(x + 150, y + 13, "= \xDA(\xEC,t0) *");
  h.ratio = Add_Float_to_PS(x1 + 250, y, 5, 1, kRatio, &w.v.ratio, "%4.2f");

  const int bottom = y2 - 34;
  Set_Comment_to_Button_PS(
      Add_Single_Button_to_PS(x1 + 16, bottom, 1, kCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0),
      "abbrechen");
  Add_Help_to_PS(x1 + kWidth / 2 - 10, bottom, 1, 0, 0, "CALC_MATERIAL");
  Add_Single_Button_to_PS(x2 - 36, bottom, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  return h;
}

// What OK writes back; false while u and A are entered but not usable.
bool confirm(const Work& w, KriechSchwindBlatt* out) {
  const KriechSchwindBlatt& v = w.v;
  if (v.creep_on != 0 || v.shrink_on != 0) {
    if (w.given == 0 && (v.u < 0.001 || v.area < 0.001)) {
      PrintMessage("Querschnittsangaben überprüfen !"_cp);
      return false;
    }
    out->cement = v.cement;
    out->rh = v.rh;
    out->u = v.u;
    out->area = v.area;
    out->h0 = w.given == 0 ? -1 : v.h0;
    if (v.creep_on != 0) {
      out->t0 = v.t0;
      out->ratio = v.ratio;
    }
  }
  out->creep_on = v.creep_on;
  out->shrink_on = v.shrink_on;
  out->phi_eff = v.phi_eff;
  out->eps_cs = v.eps_cs;
  return true;
}

}  // namespace

int Edit_Kriechzahl_Schwindmass(int mode, KriechSchwindBlatt* values, double fcm, double fck) {
  Work w{*values, 0, fcm, fck};
  KriechSchwindBlatt& v = w.v;
  const bool ua_entered = v.u >= -0.1 && v.area >= -0.1;
  const bool h0_entered = v.h0 >= -0.1;
  if (v.u < -0.1) v.u = 0;
  if (v.area < -0.1) v.area = 0;
  if (v.h0 < -0.1) v.h0 = 0;
  w.given = h0_entered && !ua_entered ? 1 : 0;
  // A sheet of one part computes that part only.
  if (mode == 1 || mode == 2) {
    v.creep_on = mode == 1;
    v.shrink_on = mode == 2;
  }

  Centre& c = centre();
  if (c.x < 0) {
    c.x = NPIXEL_X / 2;
    c.y = NPIXEL_Y / 2;
  }
  int x1 = c.x - kWidth / 2, y1 = c.y - kHeight / 2;
  int x2 = x1 + kWidth - 1, y2 = y1 + kHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  c.x = x1 + kWidth / 2;
  c.y = y1 + kHeight / 2;
  int dx = 0, dy = 0;
  const Handles h = build(mode, x1, y1, x2, y2, w);
  Prop_Sheet_Displacement(&dx, &dy);
  compute(w);
  set_activity(w, h);
  Activate_Prop_Sheet();

  int result = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == kCancel) break;
    if (code == kOk) {
      compute(w);
      if (!confirm(w, values)) continue;
      result = 1;
      break;
    }
    if (code == kGivenH0) {
      w.given = 1;
    } else if (code == kGivenUA) {
      w.given = 0;
    } else if (code != kCement && code != kHumidity && code != kPerimeter && code != kAge &&
               code != kCreep && code != kShrink && code != kRatio && code != kArea &&
               code != kNotional) {
      continue;
    }
    compute(w);
    set_activity(w, h);
    Activate_Prop_Sheet();
  }
  c.x += dx;
  c.y += dy;
  Undefine_Prop_Sheet();
  return result;
}

void Reset_Creep_Sheet() { centre() = Centre{}; }
