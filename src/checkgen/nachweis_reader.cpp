// The calculation side's reader of the check editor's block (see nachweis_reader.h).
#include "checkgen/nachweis_reader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/line_numbers.h"
#include "base/text_block.h"
#include "base/text_file.h"
#include "base/tokens.h"
#include "checkgen/calc_exchange.h"
#include "checkgen/nchw_services.h"
#include "loads/check_data.h"
#include "loads/generation_rule.h"
#include "loads/load_model.h"
#include "loads/nachweise_block.h"

namespace {

// A factor the block carries is a number: a text scanf reads as NaN or an infinity is a read
// error of its line, as a short line is.
template <typename... T>
bool finite(T... values) {
  return (std::isfinite(values) && ...);
}

constexpr int kFirstVersion = 3;
constexpr int kLastVersion = 5;
constexpr int32_t kFirstGroupNumber = 1000000;
// A negative row number n stands for the imperfection with this id minus n.
constexpr int32_t kImperfectionIdBase = 50000;
// Counts in the block never exceed what the editor's lists hold.
constexpr int kCountMax = 100000;

constexpr int32_t kOriginGenerated = 0x20000;
constexpr int kActionKindAccidental = 6;
constexpr int kActionKindEarthquake = 7;
constexpr int kRuleLeadingChoice = 4;

// Whole decimal ints within the range of int: formatted input would keep the low bits of a
// larger number (a flag bit changes) and take "1.5" as 1 and ".5" as the next word.
bool read_ints(std::FILE* file, int32_t* values, int n) {
  for (int i = 0; i < n; ++i)
    if (!Read_Whole_Int(file, &values[i])) return false;
  return true;
}

bool read_count(std::FILE* file, int32_t* count) {
  return Read_Whole_Int(file, count) && *count >= 0 && *count <= kCountMax;
}

// A record's framed name; false when none follows.
bool read_name(std::FILE* file, char* name) {
  if (!Read_Quoted(file, name)) return false;
  Trim_String(name, kTrimTrailing);
  return true;
}

// A row number so negative that its imperfection id lies beyond int32_t names no load case.
Lastfall* lastfall_by_nr(int32_t nr) {
  const int64_t id = nr < 0 ? int64_t{kImperfectionIdBase} - nr : nr;
  if (id > INT32_MAX) return nullptr;
  return Find_Lastfall(Cur_Einwirkungsgruppe, static_cast<int32_t>(id));
}

// The accidental and earthquake bits of an entry's action.
int32_t load_bits(const Einwirkung* action) {
  if (action == nullptr) return 0;
  if (action->kind == kActionKindAccidental) return kLkSonderlast;
  if (action->kind == kActionKindEarthquake) return kLkErdbeben;
  return 0;
}

NwRowTable* row_table(Nachweis* check) {
  NwData* data = Get_Nachweis_Data(check);
  if (data == nullptr || check->table == nullptr || check->table->free != NwTyp_Default.free)
    return nullptr;
  return static_cast<NwRowTable*>(data->extension);
}

// The row of the check data's table that keeps a record's number and its ten editor
// settings for the next write; without pairs yet.
bool carry_row(NwRowTable* table, int32_t slot, int32_t nr, const int32_t* settings) {
  int32_t* row = Use_NwRow(table, slot);
  if (row == nullptr) return false;
  row[0] = nr;
  row[1] = -1;
  for (int k = 0; k < 10; ++k) row[2 + k] = settings[k];
  return true;
}

class Reader {
 public:
  Reader(std::FILE* file, int version, Nachweisgruppe* set)
      : file_(file), version_(version), set_(set) {}

  bool check(int32_t position) {
    int32_t head[9];
    char name[kQuotedMax + 1];
    if (!read_ints(file_, head, 9) || !read_name(file_, name)) return false;
    const int32_t counts[3] = {head[3], head[4], head[5]};
    for (int32_t n : counts)
      if (n < 0 || n > kCountMax) return false;
    int32_t type = (counts[0] > 0 ? kNwHasLastkollektive : 0) | (counts[1] > 0 ? kNwHasGruppen : 0) |
                   (counts[2] > 0 ? kNwHasExtremierungen : 0);
    if (head[2] == 0) type = (type & 0xFF) | kNwInactive;
    Nachweis* check = Create_Nachweis(type, head[0], position, name, head[1], nullptr);
    if (check == nullptr) return false;
    if (!Add_Nachweis(set_, check)) {
      Free_Nachweis(check);
      return false;
    }
    for (int list = 0; list < 3; ++list) {
      int32_t n = 0;
      if (!read_count(file_, &n)) return false;
      for (int32_t i = 0; i < n; ++i) {
        int32_t skipped = 0;
        if (!read_ints(file_, &skipped, 1)) return false;
      }
    }
    if (!options(check)) return false;
    int32_t& counter = (Default_Check_Type_Hook() & 1) ? counters_[1] : counters_[0];
    NwRowTable* table = row_table(check);
    if (table != nullptr && !Reserve_NwRows(table, counts[0] + counts[1])) return false;
    for (int32_t i = 0; i < counts[0]; ++i)
      if (!collective(check, table, i)) return false;
    for (int32_t i = 0; i < counts[1]; ++i)
      if (!group(check, table, counts[0] + i, counter)) return false;
    for (int32_t i = 0; i < counts[2]; ++i)
      if (!extremisation(check, counter)) return false;
    if (version_ >= 5) {
      char* text = Read_Text_Block(file_);
      if (text == nullptr) return false;
      ZEPParam_Set_Text(text, &check->head);
    }
    return true;
  }

 private:
  // The value list in the editor's button order back into the check type's own order.
  bool options(Nachweis* check) {
    int32_t n = 0;
    if (!read_count(file_, &n)) return false;
    std::vector<int> slots(static_cast<std::size_t>(n));
    for (int& v : slots)
      if (!read_ints(file_, &v, 1)) return false;
    NwData* data = Get_Nachweis_Data(check);
    if (data != nullptr && data->ints != nullptr && data->int_count > 0) {
      const int kept = n < kNwMaxValues ? n : kNwMaxValues;
      const int values = data->int_count < kNwMaxValues ? data->int_count : kNwMaxValues;
      Nchw_Options_From_Editor(check->check_type, slots.data(), kept, data->ints, values);
    }
    return true;
  }

  // An extremisation rule of the editor: a load collective with its four factors per row.
  bool collective(Nachweis* check, NwRowTable* table, int32_t slot) {
    int32_t v[13];
    char name[kQuotedMax + 1];
    if (!read_ints(file_, v, 13) || !read_name(file_, name)) return false;
    const int32_t rows = v[1], origin = v[2], rule = v[3], basis = v[5];
    if (rows < 0 || rows > kCountMax) return false;
    int32_t type = basis == 1 ? kEntryLastfall : kEntryEinwirkung;
    if (origin == 1) type |= kOriginGenerated;
    if (rule == kRuleLeadingChoice) type |= kLkLeadingChoice;
    Lastkollektiv* c = Create_Lastkollektiv(type, v[0], ++collective_number_, name);
    if (c == nullptr) return false;
    if (!Add_Lastkollektiv(check, c)) {
      Free_Lastkollektiv(c);
      return false;
    }
    c->check = check;
    if (table != nullptr && !carry_row(table, slot, v[0], v + 3)) return false;
    for (int32_t r = 0; r < rows; ++r) {
      int32_t nr = 0;
      double f[4];
      if (std::fscanf(file_, " %d %lf %lf %lf %lf", &nr, &f[0], &f[1], &f[2], &f[3]) != 5 ||
          !finite(f[0], f[1], f[2], f[3]))
        return false;
      void* target = nullptr;
      const Einwirkung* action = nullptr;
      if (basis == 1) {
        Lastfall* lf = lastfall_by_nr(nr);
        target = lf;
        action = lf != nullptr ? lf->owner : nullptr;
      } else {
        Einwirkung* e = Find_Einwirkung(Cur_Einwirkungsgruppe, nr);
        target = e;
        action = e;
      }
      if (target == nullptr) return false;
      c->head.type |= load_bits(action);
      // The row holds psi dominant, psi subordinate, gamma sup, gamma inf.
      if (!Add_Lastkollektiv_Eintrag(c, basis == 1 ? kEntryLastfall : kEntryEinwirkung, target,
                                     f[3], f[2], f[1], f[0]))
        return false;
    }
    return true;
  }

  // A collective of the editor: a group of load cases with gamma and psi.
  bool group(Nachweis* check, NwRowTable* table, int32_t slot, int32_t& counter) {
    int32_t v[12];
    char name[kQuotedMax + 1];
    if (!read_ints(file_, v, 12) || !read_name(file_, name)) return false;
    const int32_t rows = v[1];
    if (rows < 0 || rows > kCountMax) return false;
    NwPair* pairs = nullptr;
    if (table != nullptr) {
      if (!carry_row(table, slot, v[0], v + 2)) return false;
      if (rows > 0 && (pairs = Use_NwRow_Pairs(table, slot, rows)) == nullptr) return false;
    }
    LastkollektivGruppe* g = Create_LastkollektivGruppe(kEntryLastfall, v[0], ++counter, name);
    if (g == nullptr) return false;
    if (!Add_LastkollektivGruppe(check, g)) {
      Free_LastkollektivGruppe(g);
      return false;
    }
    g->check = check;
    for (int32_t r = 0; r < rows; ++r) {
      int32_t nr = 0, unfavourable = 0;
      double psi = 0, gamma = 0;
      if (std::fscanf(file_, " %d %d %lf %lf", &nr, &unfavourable, &psi, &gamma) != 4 ||
          !finite(psi, gamma))
        return false;
      if (pairs != nullptr) {
        pairs[r][0] = nr;
        pairs[r][1] = unfavourable;
      }
      Lastfall* lf = lastfall_by_nr(nr);
      if (lf == nullptr) return false;
      g->head.type |= load_bits(lf->owner);
      if (!Add_GruppenEintrag(g, kEntryLastfall, lf, gamma, psi)) return false;
    }
    return true;
  }

  // A generation rule of the editor: a standard extremisation whose groups the generator
  // makes on demand. The editor writes its factor items actions first (part B), then load
  // cases (part A), then imperfections (part C).
  bool extremisation(Nachweis* check, int32_t& counter) {
    int32_t v[11] = {};
    const int n_head = version_ >= 4 ? 11 : 10;
    char name[kQuotedMax + 1];
    if (!read_ints(file_, v, n_head) || !read_name(file_, name)) return false;
    const int32_t rows = v[2];
    if (rows < 0 || rows > kCountMax) return false;
    NwGenerationRule* rule = Create_NwGenerationRule_Sized(rows, 0, 0, 0);
    if (rule == nullptr) return false;
    Extremierung* e = Create_Extremierung(0, v[0], counter + 1, name, kNwStandardTypeId, rule);
    if (e == nullptr) return false;  // the rule went with it
    if (!Add_Extremierung(check, e)) {
      Free_Extremierung(e);
      return false;
    }
    e->check = check;
    rule->group_count = v[1];
    rule->choice_a = v[3];
    rule->choice_b = v[4];
    rule->choice_c = v[5];
    for (int k = 0; k < 5; ++k) rule->switches[k] = v[6 + k];
    for (int32_t r = 0; r < rows; ++r)
      if (!read_ints(file_, rule->rows[r], 4)) return false;
    int32_t items[5];
    if (!read_ints(file_, items, 5)) return false;
    const int32_t a = items[0], b = items[1], c = items[4];
    if (a < 0 || b < 0 || c < 0 || a > kCountMax || b > kCountMax || c > kCountMax) return false;
    rule->value_d = items[2];
    rule->value_e = items[3];
    if (!Resize_NwGenerationRule(rule, rows, a, b, c)) return false;
    const int32_t part_start[3] = {0, a, a + b};
    const int32_t order[3][2] = {{part_start[1], b}, {part_start[0], a}, {part_start[2], c}};
    for (const auto& [start, n] : order)
      for (int32_t i = 0; i < n; ++i) {
        NwGenItem& item = rule->items[start + i];
        if (!read_ints(file_, item.ints, 2) ||
            std::fscanf(file_, " %f %f %f %f", &item.values[0], &item.values[1],
                        &item.values[2], &item.values[3]) != 4 ||
            !finite(item.values[0], item.values[1], item.values[2], item.values[3]))
          return false;
      }
    // An interrupted run (count stored negated) reaches the calculation with no group.
    counter += v[1] > 0 ? v[1] : 0;
    return true;
  }

  std::FILE* file_;
  int version_;
  Nachweisgruppe* set_;
  int32_t counters_[2] = {kFirstGroupNumber, 0};
  int32_t collective_number_ = 0;
};

// The "Snow:", "Para:", "Holz:" and "more:" lines into the set's partial factors; a short
// line sets the whole record back to its defaults.
void read_settings(std::FILE* file, int version, Nachweisgruppe* set) {
  int32_t snow = 0;
  if (std::fscanf(file, " Snow: %d", &snow) != 1) return;
  if (snow != 0)
    NwDef_Flags |= 0x4;
  else
    NwDef_Flags &= ~0x4;
  if (set->param == nullptr || set->table == nullptr ||
      set->table->free != NwTyp_PartialFactors.free)
    return;
  auto* p = static_cast<NwPartialFactors*>(set->param);
  NwPartialFactors r = *p;
  double* f = r.factors;
  bool complete = std::fscanf(file, " Para: %d %d %lf %lf %lf %lf %lf %lf %lf %lf",
                              &r.kombi_parameter, &r.kombi_norm, &f[0], &f[1], &f[2], &f[3],
                              &f[6], &f[7], &f[4], &f[5]) == 10;
  if (complete && version >= 4) {
    complete =
        std::fscanf(file, " Holz: %d %d %d %d %lf %lf %lf %lf", &r.service_class,
                    &r.timber_switches[0], &r.timber_switches[1], &r.timber_switches[2],
                    &r.timber_factors[0], &r.timber_factors[1], &r.timber_factors[2],
                    &r.timber_factors[3]) == 8 &&
        std::fscanf(file, " %lf %lf %lf %lf %lf", &r.modification[0], &r.modification[1],
                    &r.modification[2], &r.modification[3], &r.modification[4]) == 5 &&
        std::fscanf(file, " more: %d %lf %lf %lf %lf %lf %lf", &r.further_switch, &r.further[0],
                    &r.further[1], &r.further[2], &r.further[3], &r.further[4],
                    &r.further[5]) == 7;
  }
  if (!complete) {
    NwPartialFactors* defaults = Create_NwPartialFactors(set);
    if (defaults == nullptr) return;
    r = *defaults;
    Free_NwPartialFactors(defaults);
  }
  r.snow = snow;
  *p = r;
}

}  // namespace

int Read_Nachweisgruppe_2003(std::FILE* file) {
  if (file == nullptr) return 0;
  Nachweisgruppe* previous = Cur_Nachweisgruppe;
  Nachweisgruppe* set = Create_Nachweisgruppe();
  if (set == nullptr) return 0;
  Cur_Nachweisgruppe = set;
  const auto fail = [&] {
    Free_Nachweisgruppe(set);
    Cur_Nachweisgruppe = previous;
    return 0;
  };
  int checks = -1;
  int version = 0;
  if (!Find_Keyword_Line("NACHWEISE-2003", file, &checks) || checks < 0 || checks > kCountMax)
    return fail();
  if (std::fscanf(file, " %d", &version) != 1 || version < kFirstVersion || version > kLastVersion)
    return fail();
  Reader reader(file, version, set);
  for (int32_t i = 0; i < checks; ++i)
    if (!reader.check(i)) return fail();
  read_settings(file, version, set);
  Free_Nachweisgruppe(previous);
  return 1;
}
