// Timber and fire records of load collectives (see lkom_holz.h).
#include "checkgen/lkom_holz.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "annex/active_set.h"
#include "annex/ec5_timber.h"
#include "base/console.h"
#include "checkgen/lkom_records.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_settings.h"
#include "loadeditor/einw_tables.h"
#include "platform/grft/number_format.h"

namespace {

constexpr int kShort = 3, kVeryShort = 4;
constexpr int kWindCategory = 7;  // 0-based

enum class Situation { kPersistent, kAccidental, kEarthquake };

Situation situation_of(const Lkom* lkom) {
  if (Lkom_Has_Sonderlast(lkom)) return Situation::kAccidental;
  if (Lkom_Has_Erdbeben(lkom)) return Situation::kEarthquake;
  return Situation::kPersistent;
}

double largest_kmod(int n, const LkomEntry* entries, double (*kmod_of)(const EinwRow*)) {
  double kmod = 0.0;
  for (int i = 0; i < n; ++i) {
    const LastfRow* l = Find_LastfRow(entries[i].lastf_nr);
    if (l == nullptr || l->einw == nullptr) continue;
    kmod = std::max(kmod, kmod_of(l->einw));
  }
  return kmod;
}

double table_kmod(const EinwRow* row) { return Get_Kmod(static_cast<unsigned>(row->kled)); }

double lkom_kmod(const Lkom* lkom, double (*kmod_of)(const EinwRow*)) {
  return lkom->entries.empty() ? 0.0
                               : largest_kmod(lkom->n_rows, lkom->entries.data(), kmod_of);
}

void write_form1_head(std::FILE* file, const Lkom* lkom, int flags) {
  Fprintf_If_File(file, "    %d %d %d '%s' 1 /\n", lkom->nr, flags, lkom->n_rows, lkom->name);
}

void write_form1_tail(std::FILE* file, const Lkom* lkom) {
  std::fputs(" / #EOF\n", file);
  Write_Lkom_Entries(file, lkom);
}

}  // namespace

double Get_Kmod_NAD(const EinwRow* row) {
  if (row == nullptr || static_cast<unsigned>(row->kled) > kVeryShort) return 0.0;
  const NadEC5* nad = Get_NAD_EC5();
  const int column = Holz_Nutzungsklasse;
  if (nad == nullptr || column < 0 || column >= kEc5ServiceClasses) return 0.0;
  if (row->kled_auto && nad->short_term_mean && row->kind == 2 && row->category == kWindCategory)
    return (nad->kmod[kShort][column] + nad->kmod[kVeryShort][column]) / 2.0;
  return nad->kmod[row->kled][column];
}

double Get_Lkom_Kmod(int n, const LkomEntry* entries) { return largest_kmod(n, entries, table_kmod); }

double Get_Lkom_Kmod_NAD(int n, const LkomEntry* entries) {
  return largest_kmod(n, entries, Get_Kmod_NAD);
}

// Each line as "        %d %f %f /\n" prints it, put together by the number writers that
// print uses, without reading the format again for each of the generated lines.
void Write_Lkom_Entries(std::FILE* file, const Lkom* lkom) {
  if (file == nullptr) return;
  for (const LkomEntry& e : lkom->entries) {
    char line[2 * 400 + 32];
    std::memcpy(line, "        ", 8);
    char* p = std::to_chars(line + 8, line + 24, e.lastf_nr).ptr;
    *p++ = ' ';
    p = formatFixed(p, e.psi, 6);
    *p++ = ' ';
    p = formatFixed(p, e.gamma, 6);
    std::memcpy(p, " /\n", 3);
    p += 3;
    Write_If_File(file, {line, static_cast<std::size_t>(p - line)});
  }
}

double Get_Lkom_Gamma_M(const Lkom* lkom) {
  const Situation s = situation_of(lkom);
  return s == Situation::kAccidental   ? Holz_Gamma_M_Sonderlast
         : s == Situation::kEarthquake ? Holz_Gamma_M_Erdbeben
                                       : Holz_Gamma_M;
}

double Get_Lkom_Gamma_M_NAD(const Lkom* lkom) {
  const NadEC5* nad = Get_NAD_EC5();
  if (nad == nullptr) return 1.0;
  return situation_of(lkom) == Situation::kAccidental ? nad->gamma_accidental : nad->gamma_solid;
}

int Write_Lkom_Holz(std::FILE* file, const Nchw*, const Lkom* lkom, int flags) {
  write_form1_head(file, lkom, flags);
  Fprintf_If_File(file, "    0 2 0 %f %f \n", Get_Lkom_Gamma_M(lkom), lkom_kmod(lkom, table_kmod));
  write_form1_tail(file, lkom);
  return 1;
}

int Write_Lkom_Holz_EC5(std::FILE* file, const Nchw*, const Lkom* lkom, int flags) {
  const NadEC5* nad = Get_NAD_EC5();
  const double kmod = lkom_kmod(lkom, Get_Kmod_NAD);
  const double first = Get_Lkom_Gamma_M_NAD(lkom);
  double second = 1.0;
  if (nad != nullptr)
    second = situation_of(lkom) == Situation::kAccidental ? nad->gamma_accidental
                                                          : nad->gamma_glulam;
  write_form1_head(file, lkom, flags);
  Fprintf_If_File(file, "    0 3 0 %f %f %f \n", first, kmod, second);
  write_form1_tail(file, lkom);
  return 1;
}

int Write_Lkom_Brand_EC5(std::FILE* file, const Nchw*, const Lkom* lkom, int flags) {
  const NadEC5* nad = Get_NAD_EC5();
  const double gamma_fire = nad != nullptr ? nad->gamma_fire : 1.0;
  write_form1_head(file, lkom, flags);
  Fprintf_If_File(file, "    0 3 0 %.2f 1.00 %.2f \n", gamma_fire, gamma_fire);
  write_form1_tail(file, lkom);
  return 1;
}
