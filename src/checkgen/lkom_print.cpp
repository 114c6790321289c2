// Print-list tables of load collectives (see lkom_print.h).
#include "checkgen/lkom_print.h"

#include <string>
#include <vector>

#include "checkgen/lkom_gen.h"
#include "checkgen/lkom_table.h"
#include "checkgen/lkom_holz.h"
#include "checkgen/lkom_records.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nw_katalog.h"
#include "loadeditor/einw_tables.h"
#include "platform/text/cp850.h"

namespace {

enum class Extra { kNone, kSituation, kTimber, kTimberNAD };

struct Layout {
  Extra extra;
  bool matrix;
};

// Types 31 and 39 show design situations, the timber types also kmod and γM; each has its
// own limit of columns for the matrix.
Layout layout_of(int id, int columns) {
  if (id == 31 || id == 39) return {Extra::kSituation, columns < 25};
  if (id == 121 || id == 125) return {Extra::kTimber, columns < 23};
  if (id == 221 || id == 225) return {Extra::kTimberNAD, columns < 23};
  return {Extra::kNone, columns <= 25};
}

const char* situation_of(const Lkom* lkom) {
  if (Lkom_Has_Sonderlast(lkom)) return "A ";
  if (Lkom_Has_Erdbeben(lkom)) return "E ";
  return "SV";
}

double kmod_of(const Lkom* lkom, Extra extra) {
  return extra == Extra::kTimber ? Get_Lkom_Kmod(lkom->n_rows, lkom->entries.data())
                                 : Get_Lkom_Kmod_NAD(lkom->n_rows, lkom->entries.data());
}

void head(std::FILE* file, const Nchw* check, const LkomGen* rule, bool situations) {
  if (rule != nullptr)
    std::fprintf(file, " ╬HLastkollektive der Generierungsvorschrift %d zum Nachweis %d╬r\n"_cp,
                 rule->nr, check->nr);
  else
    std::fprintf(file, " ╬HLastkollektive zum Nachweis %d╬r\n"_cp, check->nr);
  std::fputs(" Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf "
             "Imperfektionen\n"_cp,
             file);
  if (situations)
    std::fputs(" BS=Bemessungssituation, SV=ständig und vorübergehend, A=außergewöhnlich, "
               "E=Erdbeben\n"_cp,
               file);
}

void matrix(std::FILE* file, const Nchw* check, Extra extra, bool imperfections) {
  const int n_lastf = Lastf_Rows_Used, n_imperf = imperfections ? Imperf_Rows_Used : 0;
  std::fprintf(file, "1 0 -1 -1 %d", imperfections ? 3 : 2);
  if (n_lastf + n_imperf > 17) std::fputs(" 0 0 0 0 0 0 0 2", file);
  std::fprintf(file, "\n6.0 %.1f", 5.0 * n_lastf + 6.7);
  if (imperfections) std::fprintf(file, " %.1f", 5.0 * n_imperf + 8);
  std::fputs("\n  LK  ", file);
  for (int i = 0; i < n_lastf; ++i) std::fprintf(file, "%4d ", Lastf_Rows[i].nr);
  if (imperfections) {
    std::fputs(" ", file);
    for (int i = 0; i < n_imperf; ++i) std::fprintf(file, "%4d ", -Imperf_Rows[i].nr);
  }
  if (extra == Extra::kSituation) std::fputs("   BS", file);
  if (extra == Extra::kTimber || extra == Extra::kTimberNAD)
    std::fputs("   BS  k╬\\mod╬r  └╬\\M╬r"_cp, file);
  std::fputs("\n", file);
  for (const Lkom* l = check->lkom_first; l != nullptr; l = l->next) {
    std::fprintf(file, "%5d  ", l->nr);
    const auto cell = [&](int nr) {
      const LkomEntry* e = Find_Lkom_Entry(l, nr);
      if (e != nullptr)
        std::fprintf(file, "%5.2f", e->factor);
      else
        std::fputs("     ", file);
    };
    for (int i = 0; i < n_lastf; ++i) cell(Lastf_Rows[i].nr);
    for (int i = 0; i < n_imperf; ++i) cell(-Imperf_Rows[i].nr);
    if (extra != Extra::kNone) std::fprintf(file, "  %s", situation_of(l));
    if (extra == Extra::kTimber)
      std::fprintf(file, "  %.2f %.2f", kmod_of(l, extra), Get_Lkom_Gamma_M(l));
    if (extra == Extra::kTimberNAD)
      std::fprintf(file, "  %.2f %.2f", kmod_of(l, extra), Get_Lkom_Gamma_M_NAD(l));
    std::fputs("\n", file);
  }
}

void list(std::FILE* file, const Nchw* check, Extra extra) {
  std::fputs("1 0 -1 -1 3\n0.0 4.0 10.0\n  LF  Fakt.\n", file);
  for (const Lkom* l = check->lkom_first; l != nullptr; l = l->next) {
    std::fprintf(file, " ╬{╬R0xf00} ╬bLK %d:"_cp, l->nr);
    if (extra != Extra::kNone) std::fprintf(file, " (%s)", situation_of(l));
    std::fputs("╬r\n"_cp, file);
    if (extra == Extra::kTimber || extra == Extra::kTimberNAD)
      std::fprintf(file, " ╬{╬R0xf00} kmod=%.2f╬r\n"_cp, kmod_of(l, extra));
    for (const LkomEntry& e : l->entries) std::fprintf(file, " %3d %5.2f\n", e.lastf_nr, e.factor);
  }
}

}  // namespace

void Print_Lkom_Table(const Nchw* check, const LkomGen* rule, std::FILE* file) {
  if (check == nullptr || check->typ == nullptr || file == nullptr) return;
  const bool imperfections = check->typ->rechenmodus == 2;
  const int columns = Lastf_Rows_Used + (imperfections ? Imperf_Rows_Used : 0);
  const Layout layout = layout_of(check->typ->id, columns);
  std::fprintf(file, "#SHOWTABLE\n0 1 %d\n", layout.extra != Extra::kNone ? 2 : 1);
  head(file, check, rule, layout.extra != Extra::kNone);
  if (layout.matrix)
    matrix(file, check, layout.extra, imperfections);
  else
    list(file, check, layout.extra);
  std::fputs("#END_OF_TEXT\n\n", file);
}

void Print_Gen_Lkom_Rows(std::FILE* file) {
  const Nchw* check = Gen_First_Lkom != nullptr ? Gen_First_Lkom->nchw : nullptr;
  if (check == nullptr || file == nullptr) return;
  const int n = Lastf_Rows_Used;
  std::fputs("#SHOWTABLE\n0 1 0\n generierte Lastkollektive (zeilenweise)\n2 0 -1 -1 2\n", file);
  const int width = n < 5 ? 24 : 5 * n + 1;
  std::fprintf(file, "6.0 %f\n", n < 5 ? 30.0 : 5.0 * n + 7);
  std::fputs(" Last-  Faktoren der Lastfälle  "_cp, file);
  if (Imperf_Rows_Used > 0) {
    if (n >= 5) std::fputs(std::string(5 * n - 23, ' ').c_str(), file);
    std::fputs("Imperfekt.\n", file);
  } else {
    std::fputs("\n", file);
  }
  const std::string gap(width - 5 * n > 0 ? width - 5 * n : 0, ' ');
  std::fputs(" koll.", file);
  for (int i = 0; i < n; ++i) std::fprintf(file, "%5d", Lastf_Rows[i].nr);
  std::fputs(gap.c_str(), file);
  for (int i = 0; i < Imperf_Rows_Used; ++i) std::fprintf(file, "%5d", -Imperf_Rows[i].nr);
  std::fputs("\n", file);
  int running = 1;
  for (const Lkom* l = check->lkom_first; l != nullptr; l = l->next) {
    std::fprintf(file, "%5d  ", running++);
    const auto cell = [&](int nr) {
      const LkomEntry* e = Find_Lkom_Entry(l, nr);
      if (e != nullptr)
        std::fprintf(file, " %.2f", e->factor);
      else
        std::fputs("  -  ", file);
    };
    for (int i = 0; i < n; ++i) cell(Lastf_Rows[i].nr);
    std::fputs(gap.c_str(), file);
    for (int i = 0; i < Imperf_Rows_Used; ++i) cell(-Imperf_Rows[i].nr);
    std::fputs("\n", file);
  }
  std::fputs("#END_OF_TEXT\n\n", file);
}
