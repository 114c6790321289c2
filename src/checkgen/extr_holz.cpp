// Timber and fire records of extremisation rules (see extr_holz.h).
#include "checkgen/extr_holz.h"

#include <cmath>
#include <string>

#include "annex/active_set.h"
#include "annex/ec5_timber.h"
#include "checkgen/design_situation.h"
#include "checkgen/factor_choice.h"
#include "checkgen/factor_rows.h"
#include "checkgen/lkom_holz.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nchw_settings.h"
#include "loadeditor/einw_tables.h"

namespace {

constexpr double kMissingKmod = 0.01;  // a row whose action is gone sorts before every class
constexpr double kKmodTolerance = 0.0001;
constexpr int kPermanent = 1;
constexpr int kAutoNorddeutsch = 4;  // automatic rule of the North German plain

const double* stored(const ExtrRow& r) { return &r.psi_dom; }

void header(std::FILE* file, const Extr* rule, int flags, int form) {
  std::fprintf(file, "    %d %d %d '%s' %d /\n", rule->nr, flags, rule->n_rows, rule->name, form);
}

void tail(std::FILE* file, const Extr* rule) {
  std::fputs(" / #EOF\n", file);
  Write_Extr_Rows(file, rule);
}

// Form 1 with one parameter line already formatted by the caller.
void form1(std::FILE* file, const Extr* rule, int flags, const char* parameters) {
  header(file, rule, flags, 1);
  std::fputs(parameters, file);
  tail(file, rule);
}

std::string format(const char* fmt, double a, double b, double c = 0.0) {
  char line[128];
  std::snprintf(line, sizeof line, fmt, a, b, c);
  return line;
}

// Form 2 over the kmod cases; `parameters` formats a case's line from its kmod.
template <typename Parameters>
void kmod_cases(std::FILE* file, const Extr* rule, int flags, KmodOf kmod_of,
                Parameters parameters) {
  const KmodGroups g = Group_Extr_Kmod(rule, kmod_of);
  const int n_groups = static_cast<int>(g.kmod.size());
  header(file, rule, flags, 2);
  std::fprintf(file, "    %d / \n", n_groups);
  for (int k = 1; k <= n_groups; ++k) {
    int count = 0;
    for (int gi : g.group) count += gi <= k;
    std::fprintf(file, "    %d %d %d 'Fall %d (kmod=%.2f)' 1 /\n", k, flags, count, k,
                 g.kmod[k - 1]);
    std::fputs(parameters(g.kmod[k - 1]).c_str(), file);
    for (std::size_t i = 0; i < rule->rows.size(); ++i)
      if (g.group[i] <= k) Write_Extr_Row_Line(file, rule->rows[i].nr, stored(rule->rows[i]));
  }
  tail(file, rule);
}

// One partial table of form 2: header, parameter line of a record of one int, the rows.
void partial(std::FILE* file, const Extr* rule, int flags, int number, const char* name,
             int part_id, ExtrPart part) {
  std::fprintf(file, "    %d %d %d '%s' 1 /\n", number, flags, rule->n_rows, name);
  std::fprintf(file, "    1 0 0   %d \n", part_id);
  for (const ExtrRow& r : rule->rows)
    Write_Extr_Row_Line(file, r.nr, Extr_Part_Row(rule->basis, r, part).f);
}

}  // namespace

double Table_Kmod(const EinwRow* row) { return Get_Kmod(static_cast<unsigned>(row->kled)); }

KmodGroups Group_Extr_Kmod(const Extr* rule, KmodOf kmod_of) {
  KmodGroups g;
  const std::size_t n = rule->rows.size();
  std::vector<double> kmod(n, kMissingKmod);
  for (std::size_t i = 0; i < n; ++i)
    if (const EinwRow* e = Factor_Row_Einw(rule->basis, rule->rows[i].nr)) kmod[i] = kmod_of(e);
  g.group.assign(n, 0);
  for (int k = 1;; ++k) {
    std::size_t least = n;
    for (std::size_t i = 0; i < n; ++i)
      if (g.group[i] == 0 && (least == n || kmod[i] < kmod[least])) least = i;
    if (least == n) break;
    int first = -1;
    for (std::size_t i = 0; i < n; ++i) {
      if (g.group[i] != 0 || std::fabs(kmod[i] - kmod[least]) > kKmodTolerance) continue;
      g.group[i] = k;
      if (first < 0) first = static_cast<int>(i);
    }
    g.kmod.push_back(kmod[first]);
  }
  return g;
}

double Holz_Kdef_NAD() {
  const NadEC5* nad = Get_NAD_EC5();
  const int c = Holz_Nutzungsklasse;
  return nad != nullptr && c >= 0 && c < kEc5ServiceClasses ? nad->kdef[c] : 0.0;
}

int Wnetfin_Characteristic() {
  const NadEC5* nad = Get_NAD_EC5();
  return nad != nullptr && nad->sls_combination == 1 ? 1 : 0;
}

PartRow Extr_Part_Row(int basis, const ExtrRow& row, ExtrPart part) {
  const EinwRow* einw = Factor_Row_Einw(basis, row.nr);
  PartRow p{{row.psi_dom, row.psi_sub, row.gamma_sup, row.gamma_inf}, 1.0,
            einw != nullptr && einw->kind == kPermanent};
  const bool din = part == ExtrPart::kAbA || part == ExtrPart::kAbB || part == ExtrPart::kKriechen;
  const double kdef = din ? Holz_Kdef : Holz_Kdef_NAD();
  // An action that is not found has ψ2 1 and is taken as a variable one.
  p.psi2 = din ? Get_EinwRow_Psi2(einw) : Get_EinwRow_Psi2_NAD(einw);
  const double c = p.psi2 * kdef;
  if (part == ExtrPart::kWnetfin && !Wnetfin_Characteristic()) {
    p.f[0] = p.f[1] = p.psi2;
    p.f[2] *= 1.0 + kdef;
    p.f[3] *= 1.0 + kdef;
    return p;
  }
  switch (part) {
    case ExtrPart::kAbA:
      if (p.permanent) p.f[0] = p.f[1] = p.f[2] = p.f[3] = 0.0;
      break;
    case ExtrPart::kAbB:
      if (p.permanent) {
        p.f[0] = p.f[1] = c;
      } else {
        p.f[0] += c;
        p.f[1] += c;
      }
      break;
    case ExtrPart::kKriechen:
      p.f[2] *= 1.0 + kdef;
      p.f[3] *= 1.0 + kdef;
      break;
    case ExtrPart::kWfin:
    case ExtrPart::kWnetfin:
      if (p.permanent) {
        p.f[0] = p.f[1] = 1.0 + kdef;
      } else {
        p.f[0] = 1.0 + c;
        p.f[1] += c;
      }
      break;
    case ExtrPart::kWinst:
      break;
  }
  return p;
}

void Write_Extr_Row_Line(std::FILE* file, int nr, const double* f) {
  std::fprintf(file, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", nr, f[0], f[1], f[2], f[3]);
}

void Write_Extr_Rows(std::FILE* file, const Extr* rule) {
  for (const ExtrRow& r : rule->rows)
    std::fprintf(file, "        %d %f %f %f %f /\n", r.nr, r.psi_dom, r.psi_sub, r.gamma_sup,
                 r.gamma_inf);
}

int Write_Extr_Holz(std::FILE* file, const Nchw*, const Extr* rule, int flags) {
  const char* kLine = "    0 2 0 %f %f \n";
  if (Find_Lkom_Erdbeben(rule)) {
    const bool accidental = Find_Lkom_Sonderlast(rule);
    form1(file, rule, flags,
          (accidental ? format(kLine, Holz_Gamma_M_Sonderlast, Kmod_Sonderlast)
                      : format(kLine, Holz_Gamma_M_Erdbeben, Kmod_Erdbeben))
              .c_str());
  } else if (Find_Lkom_Sonderlast(rule)) {
    form1(file, rule, flags, format(kLine, Holz_Gamma_M_Sonderlast, Kmod_Sonderlast).c_str());
  } else {
    kmod_cases(file, rule, flags, Table_Kmod,
               [&](double kmod) { return format(kLine, Holz_Gamma_M, kmod); });
  }
  return 1;
}

int Write_Extr_Holz_EC5(std::FILE* file, const Nchw*, const Extr* rule, int flags) {
  const NadEC5* nad = Get_NAD_EC5();
  Sonder_EinwRow = nullptr;
  const bool earthquake = Find_Lkom_Erdbeben(rule);
  const bool accidental = Find_Lkom_Sonderlast(rule);
  if (earthquake || accidental) {
    const double kmod = Get_Kmod_NAD(Sonder_EinwRow);
    const char* kLine = "    0 3 0 %f %f %f\n";
    const std::string line = accidental
                                 ? format(kLine, nad->gamma_accidental, kmod, nad->gamma_accidental)
                                 : format(kLine, nad->gamma_solid, kmod, nad->gamma_glulam);
    form1(file, rule, flags, line.c_str());
    return 1;
  }
  const bool norddeutsch = rule->auto_kind == kAutoNorddeutsch;
  const double first = norddeutsch ? nad->gamma_accidental : nad->gamma_solid;
  const double second = norddeutsch ? nad->gamma_accidental : nad->gamma_glulam;
  kmod_cases(file, rule, flags, Get_Kmod_NAD, [&](double kmod) {
    return format("    0 3 0 %f %f %f \n", first, kmod, second);
  });
  return 1;
}

int Write_Extr_Durchbiegung_AB(std::FILE* file, const Nchw*, const Extr* rule, int flags) {
  header(file, rule, flags, 2);
  std::fputs("    2 / \n", file);
  partial(file, rule, flags, 1, "Teil A: wQ,inst < wA,req", 1, ExtrPart::kAbA);
  partial(file, rule, flags, 2, "Teil B: wfin - wG,inst < wB,req", 2, ExtrPart::kAbB);
  tail(file, rule);
  return 1;
}

int Write_Extr_Durchbiegung_Kriechen(std::FILE* file, const Nchw*, const Extr* rule, int flags) {
  std::fprintf(file, "    %d %d %d '%s' /\n", rule->nr, flags, rule->n_rows, rule->name);
  for (const ExtrRow& r : rule->rows) {
    const PartRow p = Extr_Part_Row(rule->basis, r, ExtrPart::kKriechen);
    std::fprintf(file, "        %d %f %f %f %f /\n", r.nr, p.f[0], p.f[1], p.f[2], p.f[3]);
  }
  return 1;
}

int Write_Extr_Durchbiegung_EC5(std::FILE* file, const Nchw* check, const Extr* rule, int flags) {
  struct Part {
    int option;
    const char* name;
    ExtrPart part;
  };
  static constexpr Part kParts[] = {{1, "Teil A: winst", ExtrPart::kWinst},
                                    {2, "Teil B: wfin", ExtrPart::kWfin},
                                    {3, "Teil C: wnet,fin", ExtrPart::kWnetfin}};
  int n = 0;
  for (const Part& p : kParts) n += Nchw_Option_Value(check, p.option) != 0;
  header(file, rule, flags, 2);
  std::fprintf(file, "    %d / \n", n);
  int number = 0;
  for (const Part& p : kParts)
    if (Nchw_Option_Value(check, p.option) != 0)
      partial(file, rule, flags, ++number, p.name, p.option, p.part);
  tail(file, rule);
  return 1;
}

int Write_Extr_Brand_EC5(std::FILE* file, const Nchw*, const Extr* rule, int flags) {
  const NadEC5* nad = Get_NAD_EC5();
  const double gamma_fire = nad != nullptr ? nad->gamma_fire : 1.0;
  header(file, rule, flags, 1);
  std::fprintf(file, "    0 3 0 %.2f 1.00 %.2f \n", gamma_fire, gamma_fire);
  tail(file, rule);
  return 1;
}
