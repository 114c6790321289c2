// Creep coefficient and shrinkage strain (see creep.h).
#include "concrete/creep.h"

#include <algorithm>
#include <cmath>

#include "platform/text/cp850.h"
#include "printlist/paragraph.h"

namespace {

int kriech_norm = 1;

constexpr double kFinal = 25550;

int group_of(int cement) {
  static const int kGroups[6] = {0, 1, 1, 2, 2, 2};
  return cement >= 0 && cement <= 5 ? kGroups[cement] : 1;
}

const char* const kGroupLetters[3] = {"S", "N", "R"};
constexpr double kAlpha[3] = {-1, 0, 1};           // exponent of t0,eff
constexpr double kS[3] = {0.38, 0.25, 0.20};       // s of β_cc
constexpr double kAlphaDs1[3] = {3, 4, 6};
constexpr double kAlphaDs2Ec2[3] = {0.13, 0.12, 0.11};
constexpr double kAlphaDs2Din[3] = {0.13, 0.12, 0.12};
constexpr double kAlphaAs[3] = {800, 700, 600};

bool ec2() { return kriech_norm == 4 || kriech_norm == 21; }

double beta_fcm_constant() { return ec2() ? 16.8 : 16.76; }

// The print-list mark-up: subscript, raised dot, underline, per mille.
const char kDot[] = "\xCE/.\xCEr";
const char kPermille[] = "\x89";

}  // namespace

int Set_Kriech_Norm(int code) { return kriech_norm = code; }

double Calc_Beta_cc(int cement, double t) {
  const double s = ec2() ? kS[group_of(cement)] : 0.2;
  return std::exp(s * (1 - std::sqrt(28 / t)));
}

double Calc_Kriechzahl(double rh, int cement, double h0, double t0, double t, double fcm,
                       std::FILE* printlist) {
  if (h0 <= 0.001) return 0;
  double a1 = 0, a2 = 0, a3 = 0, beta_fcm = 0;
  // β(f_cm) = k/√f_cm: EN 1992-1-1 (B.4) rounds k to 16.8, DIN 1045-1 keeps the model code's
  // 5.3·√10 = 16.76. Under EC2 α1 = α2 = α3 = 1 up to f_cm 35 (B.3a/B.8a).
  const double k = beta_fcm_constant();
  if (ec2() && fcm > 0.001 && fcm < 35) {
    a1 = a2 = a3 = 1;
    beta_fcm = k / std::sqrt(fcm);
  } else if (fcm > 0.001) {
    a1 = std::pow(35 / fcm, 0.7);
    a2 = std::pow(35 / fcm, 0.2);
    a3 = std::pow(35 / fcm, 0.5);
    beta_fcm = k / std::sqrt(fcm);
  }
  const double phi_rh = a2 + a1 * a2 * (1 - rh / 100) * std::pow(0.001 * h0, -1.0 / 3);
  t = std::min(t, kFinal);
  t0 = std::min(t0, t);
  const int g = group_of(cement);
  double t0_eff = t0 * std::pow(9 / (2 + std::pow(t0, 1.2)) + 1, kAlpha[g]);
  t0_eff = std::max(t0_eff, 0.5);
  const double beta_t0 = 1 / (0.1 + std::pow(t0_eff, 0.2));
  const double phi0 = fcm > 0.001 ? phi_rh * beta_fcm * beta_t0 : 0;
  const double beta_h = std::min(1.5 * (1 + std::pow(0.012 * rh, 18)) * h0 + 250 * a3, 1500 * a3);
  const double dt = t - t0;
  const double beta_c = dt > 0 ? std::pow(dt / (beta_h + dt), 0.3) : 0;
  const double phi = phi0 * beta_c;
  if (printlist != nullptr) {
    OliPara_Printf(printlist, "\xCE_Kriechzahl\xCEr");
    if (t < 25549.999)
      OliPara_Printf(printlist, " zum Zeitpunkt t = %.0lf h: \xDA\xCE\\t\xCEr", t * 24);
    else
      OliPara_Printf(printlist, ": \xDA\xCE\\\xEC\xCEr");
    OliPara_Printf(printlist, " = \xDA\xCE\\0\xCEr%s\xE1\xCE\\c\xCEr = %.3lf\n", kDot, phi);
    OliPara_Printf(printlist, "  \xDA\xCE\\0\xCEr = \xDA\xCE\\RH\xCEr%s\xE1(f\xCE\\cm\xCEr)%s\xE1(t\xCE\\0\xCEr) = %.3lf\n",
                   kDot, kDot, phi0);
    OliPara_Printf(printlist, "  \xDA\xCE\\RH\xCEr = (1+(1-RH/100)/(0.1%sh\xCE\\0\xCEr/100)^1/3%s\xBA\xCE\\1\xCEr)%s\xBA\xCE\\2\xCEr = %.3lf\n",
                   kDot, kDot, kDot, phi_rh);
    OliPara_Printf(printlist, "  \xE1(f\xCE\\cm\xCEr) = %g/f\xCE\\cm\xCEr^1/2 = %.3lf\n", k,
                   beta_fcm);
    OliPara_Printf(printlist, "  \xE1(t\xCE\\0\xCEr) = 1/(0.1+t\xCE\\0,eff\xCEr^0.2) = %.3lf\n", beta_t0);
    OliPara_Printf(printlist, "  t\xCE\\0,eff\xCEr = t\xCE\\0\xCEr%s(9/(2+t\xCE\\0\xCEr^1.2)+1)^\xBA = %.3lf d (mindestens 0.5 d)\n",
                   kDot, t0_eff);
    OliPara_Printf(printlist, "  \xBA = %.0lf f\x81r Zementgruppe %s, \xBA\xCE\\1\xCEr = %.2lf, \xBA\xCE\\2\xCEr = %.2lf\n",
                   kAlpha[g], kGroupLetters[g], a1, a2);
    OliPara_Printf(printlist, "  \xE1\xCE\\c\xCEr = (\xA3t/(\xE1\xCE\\H\xCEr+\xA3t))^0.3 = %.3lf\n", beta_c);
    OliPara_Printf(printlist, dt < 10 ? "  \xA3t = t-t\xCE\\0\xCEr = %.2lf d\n" : "  \xA3t = t-t\xCE\\0\xCEr = %.0lf d\n", dt);
    OliPara_Printf(printlist, "  \xE1\xCE\\H\xCEr = 150%s(1+(1.2%sRH/100)^18)%sh\xCE\\0\xCEr/100+250%s\xBA\xCE\\3\xCEr = %.0lf \xF3 1500%s\xBA\xCE\\3\xCEr, \xBA\xCE\\3\xCEr = %.2lf\n",
                   kDot, kDot, kDot, kDot, beta_h, kDot, a3);
  }
  return phi;
}

double Calc_Schwindmass(double rh, int cement, double h0, double ts, double t, double fcm,
                        double fck, std::FILE* printlist) {
  if (h0 <= 0.001) return 0;
  t = std::min(t, kFinal);
  const double beta_as = 1 - std::exp(-0.2 * std::sqrt(t));
  ts = std::min(ts, t);
  const double dt = t - ts;
  const int g = group_of(cement);
  if (ec2()) {
    // EN 1992-1-1 (3.11)-(3.13) and B.11-B.12.
    const double eps_ca = beta_as * 2.5 * (fck - 10) * 1e-3;
    const double beta_rh = 1.55 * (1 - std::pow(rh / 100, 3));
    const double eps_cd0 = 0.85 * (220 + 110 * kAlphaDs1[g]) * std::exp(-kAlphaDs2Ec2[g] * fcm / 10) * 1e-6 * beta_rh;
    const double beta_ds = dt / (dt + 0.04 * std::sqrt(h0 * h0 * h0));
    double kh;  // EN 1992-1-1 Tab. 3.3, interpolated
    if (h0 <= 100)
      kh = 1.0;
    else if (h0 <= 200)
      kh = 1 - 0.0015 * (h0 - 100);
    else if (h0 <= 300)
      kh = 0.85 - 0.001 * (h0 - 200);
    else if (h0 < 500)
      kh = 0.75 - 0.00025 * (h0 - 300);
    else
      kh = 0.70;
    const double eps_cd = beta_ds * kh * eps_cd0 * 1000;
    const double result = -(eps_ca > 0.001 ? eps_ca : 0) - (eps_cd > 0.001 ? eps_cd : 0);
    if (printlist != nullptr) {
      OliPara_Printf(printlist, "\xCE_Schwindma\xE1\xCEr");
      if (t < 25549.999)
        OliPara_Printf(printlist, " zum Zeitpunkt t = %.0lf h: \xBE\xCE\\cst\xCEr", t * 24);
      else
        OliPara_Printf(printlist, ": \xBE\xCE\\cs\xCEr");
      OliPara_Printf(printlist, " = -(\xBE\xCE\\cas\xCEr+\xBE\xCE\\cds\xCEr) = %.3lf%s  wobei\n", result, kPermille);
      OliPara_Printf(printlist, "  autogenes Schwinden: \xBE\xCE\\cas\xCEr = \xBE\xCE\\cas,0\xCEr%s\xE1\xCE\\as\xCEr = %.3lf%s\n",
                     kDot, eps_ca, kPermille);
      OliPara_Printf(printlist, "    \xBE\xCE\\cas,0\xCEr = 2.5%s(f\xCE\\ck\xCEr-10) = %.3lf%s, \xE1\xCE\\as\xCEr = 1-e^(-0.2%st^1/2) = %.3lf\n",
                     kDot, 2.5 * (fck - 10) * 1e-3, kPermille, kDot, beta_as);
      OliPara_Printf(printlist, "  Trocknungsschwinden: \xBE\xCE\\cds\xCEr = \xBE\xCE\\cds,0\xCEr%s\xE1\xCE\\ds\xCEr%sk\xCE\\h\xCEr = %.3lf%s\n",
                     kDot, kDot, eps_cd, kPermille);
      OliPara_Printf(printlist, "    \xBE\xCE\\cds,0\xCEr = 0.85%s((220+110%s\xBA\xCE\\ds1\xCEr)%se^(-\xBA\xCE\\ds2\xCEr%sf\xCE\\cm\xCEr/10))%s\xE1\xCE\\RH\xCEr = %.3lf%s\n",
                     kDot, kDot, kDot, kDot, kDot, eps_cd0 * 1000, kPermille);
      OliPara_Printf(printlist, "    k\xCE\\h\xCEr = %.2lf f\x81r h\xCE\\0\xCEr = %.1lf cm, \xBA\xCE\\ds1\xCEr = %.1lf und \xBA\xCE\\ds2\xCEr = %.2lf f\x81r Zementgruppe %s\n",
                     kh, h0 / 10, kAlphaDs1[g], kAlphaDs2Ec2[g], kGroupLetters[g]);
      OliPara_Printf(printlist, "    \xE1\xCE\\RH\xCEr = 1.55%s(1-(RH/100)^3) = %.3lf f\x81r RH = %.0lf%%\n", kDot, beta_rh, rh);
      OliPara_Printf(printlist, "    \xE1\xCE\\ds\xCEr = \xA3t/(\xA3t+0.04%s(h\xCE\\0\xCEr^3)^1/2) = %.3lf, ", kDot, beta_ds);
      OliPara_Printf(printlist, dt < 10 ? "\xA3t = t-t\xCE\\s\xCEr = %.2lf d\n" : "\xA3t = t-t\xCE\\s\xCEr = %.0lf d\n", dt);
    }
    return result;
  }
  // DIN 1045-1 (9.1)-(9.13).
  const double eps_cas =
      fcm > 0.001 ? kAlphaAs[g] * std::pow(fcm / (60 + fcm), 2.5) * beta_as * 1e-3 : 0;
  const double beta_s1 = fcm > 0.001 ? std::min(std::pow(35 / fcm, 0.1), 1.0) : 0;
  const double beta_rh = rh >= 99 * beta_s1 ? 0.25 : 1.55 * (1 - std::pow(rh / 100, 3));
  const double eps_cds = std::exp(-0.1 * kAlphaDs2Din[g] * fcm) * (220 + 110 * kAlphaDs1[g]) * 1e-3 *
                         beta_rh * std::sqrt(dt / (350 * std::pow(h0 / 100, 2) + dt));
  return -(eps_cas > 0.001 ? eps_cas : 0) - (eps_cds > 0.001 ? eps_cds : 0);
}

void Reset_Creep() { kriech_norm = 1; }
