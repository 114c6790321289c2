// Reader of the EINWIRK-2003 block (layout in einwirk_write.cpp): the merge into
// Cur_Einwirkungsgruppe described in einwirk_block.h.
//
// The steps: check keyword, version and header; mark every action, load case and group;
// merge the action lines (matched by number, put at their block position); drop the old
// groups and build the block's groups; merge the load-case lines and the imperfections
// (matched by number, moved to the action and position the block gives); read past the
// alternative groups; delete what is still marked; take the text records; tidy. Action
// lines have 5 to 8 numbers by version (numbers a version lacks count as 0). Only records
// that are still marked can be matched, so a number that a block repeats makes a new record
// instead of moving one the block has placed already; and only actions that the block's
// action lines placed can own its groups and load cases.
//
// A block is first read into an empty scratch set and merged only when it reads to its end,
// so that a refused block changes nothing in the user's set; a merge that still fails on the
// way (memory) keeps what it had merged.
//
// Everything comes from a file written by another program: names are read up to 99
// characters (a longer one fails the read), counts allocate nothing ahead of what the file
// holds, and every loop ends with the file. Module state: none of its own (EwEdit_Variant).
#include <cmath>
#include <vector>

#include "base/line_numbers.h"
#include "base/text_block.h"
#include "base/text_file.h"
#include "base/tokens.h"
#include "loads/check_model.h"
#include "loads/einwirk_block.h"
#include "loads/load_maintenance.h"

namespace {

constexpr const char* kKeyword = "EINWIRK-2003";
constexpr int kNameMax = 99;

// Whole decimal ints within the range of int: formatted input would keep the low bits of a
// larger number, or take "1.5" as 1 and the ".5" as the next word.
bool read_ints(std::FILE* file, int32_t* values, int n) {
  for (int i = 0; i < n; ++i)
    if (!Read_Whole_Int(file, &values[i])) return false;
  return true;
}

// The kinds (0 to 7) and categories (0 to 11) of the wall's load-structure editor: another
// kind drops the action from every combination, or takes it by another kind's factors.
bool action_codes_ok(int32_t kind, int32_t category) {
  return kind >= 0 && kind <= 7 && category >= 0 && category <= 11;
}

bool read_end(std::FILE* file) {
  int32_t value = 0;
  return read_ints(file, &value, 1) && value == -1;
}

// « name » into the buffer; false without a frame, without its end, or when longer than 99.
bool read_name(std::FILE* file, char (&buffer)[kNameMax + 1], bool trim) {
  buffer[0] = '\0';
  if (Skip_Blanks(file) != kQuoteOpen) return false;
  int n = 0;
  for (int c = std::getc(file);; c = std::getc(file)) {
    if (c == EOF || n == kNameMax) return false;
    if (c == kQuoteClose) break;
    buffer[n++] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  if (trim) Trim_String(buffer, kTrimTrailing);
  return true;
}

// Numbers of an action line by version: 3 has 5, 4 has 6, 5 has 7, 6 and 7 have 8.
int action_fields(int32_t version) { return version >= 6 ? 8 : version + 2; }

int32_t group_type(int32_t code) {
  switch (code) {
    case 1: return 30;
    case 2: return 1000;
    case 999: return 0;
    default: return 1;
  }
}

bool is_marked(const ZEPParamHead& head) { return (head.type & kEwMark) != 0; }

int unmark_action(Einwirkung* action, int*, void*) {
  action->head.type &= ~kEwMark;
  return 1;
}
int unmark_case(Lastfall* lastfall, int*, void*) {
  lastfall->head.type &= ~kEwMark;
  return 1;
}
int unmark_group(Lastfallgruppe* group, int*, void*) {
  group->head.type &= ~kEwMark;
  return 1;
}
int clear_group_link(Lastfall* lastfall, int*, void*) {
  lastfall->group = nullptr;
  return 1;
}

class BlockReader {
 public:
  BlockReader(std::FILE* file, Einwirkungsgruppe* set) : file_(file), set_(set) {}
  ~BlockReader() { ZEPParam_Free(&scratch_); }
  BlockReader(const BlockReader&) = delete;
  BlockReader& operator=(const BlockReader&) = delete;

  int Read() {
    if (!Header()) return Finish(0);
    Iterate_Einwirkung(set_, Mark_Einwirkung, nullptr);
    Iterate_Lastfall(set_, Mark_Lastfall, nullptr);
    Iterate_Lastfallgruppe(set_, Mark_Lastfallgruppe, nullptr);
    const bool merged = Actions() && read_end(file_) && Groups() && read_end(file_) && Cases() &&
                        read_end(file_) && Imperfections() && read_end(file_) &&
                        (version_ < 7 || Alternative_Groups());
    if (!merged) {
      // What the block had not confirmed yet is kept as it was.
      Iterate_Einwirkung(set_, unmark_action, nullptr);
      Iterate_Lastfall(set_, unmark_case, nullptr);
      Iterate_Lastfallgruppe(set_, unmark_group, nullptr);
      return Finish(0);
    }
    ZEPParam_Free(&scratch_);
    Iterate_Lastfall(set_, Drop_Marked_Lastfall, nullptr);
    Iterate_Lastfallgruppe(set_, Drop_Marked_Lastfallgruppe, nullptr);
    Iterate_Einwirkung(set_, Drop_Marked_Einwirkung, nullptr);
    return Finish(version_ < 7 || Texts() ? 1 : 0);
  }

 private:
  int Finish(int result) {
    ZEPParam_Free(&scratch_);
    Tidy_Einwirkungsgruppe(set_, EwDef_Default);
    return result;
  }

  bool Header() {
    if (!Find_Keyword_Line(kKeyword, file_, &version_)) return false;
    if (version_ < kEinwirkOldestVersion || version_ > kEinwirkVersion) return false;
    if (!read_ints(file_, header_, 8)) return false;
    for (int i = 0; i < 7; ++i)
      if (header_[i] < 0) return false;
    EwEdit_Variant = header_[7];
    return true;
  }

  // The action the block placed for action line `index`; null for none.
  Einwirkung* block_action(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(block_actions_.size())) return nullptr;
    return block_actions_[static_cast<std::size_t>(index)];
  }

  bool Actions() {
    int32_t position = 0;
    for (int32_t i = 0; i < header_[0]; ++i) {
      int32_t v[8] = {};
      char name[kNameMax + 1];
      if (!read_ints(file_, v, action_fields(version_)) || !read_name(file_, name, true) ||
          !action_codes_ok(v[2], v[3]))
        return false;
      const int32_t flag = version_ >= 4 ? v[4] : 0;
      const int32_t class_number = version_ >= 5 ? v[5] : 0;
      const int32_t class_switch = version_ >= 6 ? v[6] : 0;
      const int32_t type = v[2] == 1 ? 0 : 1;
      EwSearchKey key = Make_Ew_Search_Key(v[0]);
      Iterate_Einwirkung(set_, Match_Einwirkung_Number, &key);
      Einwirkung* action = key.found && is_marked(key.action->head) ? key.action : nullptr;
      if (action != nullptr) {
        if (!ZEPParam_Set_Head(type, v[1], v[0], name, &action->head)) return false;
        action->kind = v[2];
        action->category = v[3];
        if (key.action_index != position) Swap_Einwirkung(set_, key.action_index, position);
      } else {
        action = New_Einwirkung_2003(type, v[2], v[3], v[1], v[0], name);
        if (action != nullptr && !Insert_Einwirkung(set_, position, action)) {
          Free_Einwirkung(action);
          action = nullptr;
        }
      }
      block_actions_.push_back(action);
      if (action == nullptr) continue;
      ++position;
      action->flags &= ~(kEwImperfektionen | kEwEditorSwitch);
      if (flag != 0) action->flags |= kEwEditorSwitch;
      action->class_word = (class_number & kEwClassNumber) | (class_switch != 0 ? kEwClassSwitch : 0);
    }
    return true;
  }

  bool Groups() {
    // Groups are always rebuilt; no load case may keep a link to one of the old ones.
    Iterate_Lastfallgruppe(set_, Drop_Marked_Lastfallgruppe, nullptr);
    Iterate_Lastfall(set_, clear_group_link, nullptr);
    std::vector<int32_t> parents;
    for (int32_t j = 0; j < header_[6]; ++j) {
      int32_t v[7] = {};
      char name[kNameMax + 1];
      if (!read_ints(file_, v, 7) || !read_name(file_, name, true)) return false;
      Einwirkung* owner = block_action(v[5]);
      if (owner == nullptr) return false;
      Lastfallgruppe* group =
          New_Lastfallgruppe_2003(group_type(v[0]), v[1], j + 1, j + 1, name, owner, nullptr);
      if (group == nullptr) return false;
      if (!Add_Lastfallgruppe(owner, group)) {
        Free_Lastfallgruppe(group);
        return false;
      }
      parents.push_back(v[4]);
    }
    EwParentNumbers numbers{parents.data(), static_cast<int32_t>(parents.size())};
    Iterate_Lastfallgruppe(set_, Link_Parent_Lastfallgruppe, &numbers);
    return true;
  }

  // The still-marked load case with this number, or null; `from` gets its action.
  Lastfall* marked_case(int32_t number, Einwirkung** from) const {
    EwSearchKey key = Make_Ew_Search_Key(number);
    Iterate_Lastfall(set_, Match_Lastfall_Number, &key);
    if (!key.found || !is_marked(key.lastfall->head)) return nullptr;
    *from = Get_Einwirkung(set_, key.action_index);
    return key.lastfall;
  }

  // Puts the load case at the counter position of the target, taken first out of the action
  // it came from (null for a new one). When it cannot be put there, a new one is freed and
  // one that came from an action goes back to it, marked again, so that it goes with the
  // records the block did not confirm; false then.
  bool place(Lastfall* lastfall, Einwirkung* from, Einwirkung* target, int32_t* counter) {
    const int32_t at = Index_Of_Lastfall(target, lastfall);
    if (at >= 0) {
      if (at != *counter) Swap_Lastfall(target, at, *counter);
      ++*counter;
      return true;
    }
    const int32_t index = from != nullptr ? Index_Of_Lastfall(from, lastfall) : -1;
    if (from != nullptr && index < 0) {
      lastfall->head.type |= kEwMark;
      return false;
    }
    if (from != nullptr) Remove_Lastfall(from, index);
    if (!Insert_Lastfall(target, *counter, lastfall)) {
      if (from != nullptr && Insert_Lastfall(from, index, lastfall)) {
        lastfall->head.type |= kEwMark;
        return false;
      }
      Remove_Target_From_Nachweisgruppe(Cur_Nachweisgruppe, lastfall);
      Free_Lastfall(lastfall);
      return false;
    }
    ++*counter;
    lastfall->owner = target;
    for (int32_t p = 0; p < Count_Lastbild(lastfall); ++p)
      Call_Ew2003_Lastbild_Hook(Get_Lastbild(lastfall, p), p);
    return true;
  }

  // One load case of the block: the marked one with its number, updated, or a new one, put
  // at the counter position of the target; with a mode of 0 or above it also gets that
  // parameter mode and a copy of the record. The load case placed, or null when the line is
  // passed over; false only when the parameter record cannot be copied.
  bool merge_case(int32_t type, int32_t id, int32_t number, const char* name, Einwirkung* target,
                  int32_t* counter, int32_t mode, const ZEPParam* param, Lastfall** merged) {
    *merged = nullptr;
    Einwirkung* from = nullptr;
    Lastfall* lastfall = marked_case(number, &from);
    if (lastfall != nullptr) {
      lastfall->group = nullptr;
      if (!ZEPParam_Set_Head(type, id, number, name, &lastfall->head)) return false;
    } else {
      lastfall = New_Lastfall_2003(type, id, number, name, nullptr, nullptr);
      if (lastfall == nullptr) return true;
    }
    if (mode >= 0 && !Set_Lastfall_Param(lastfall, mode, param)) {
      if (from == nullptr) Free_Lastfall(lastfall);
      return false;
    }
    if (place(lastfall, from, target, counter)) *merged = lastfall;
    return true;
  }

  bool Cases() {
    int32_t current = -1;
    int32_t counter = 0;
    for (int32_t k = 0; k < header_[2]; ++k) {
      int32_t v[6] = {};
      char name[kNameMax + 1];
      if (!read_ints(file_, v, 6) || !read_name(file_, name, true)) return false;
      const int32_t code = v[2];
      if (code != 1 && code != 2 && code != 999) continue;
      // An alternative group is one of the 26 the load cases' type words can hold.
      if (code == 2 && (v[3] < 1 || v[3] > 26)) return false;
      if (v[4] != current) {
        current = v[4];
        counter = 0;
      }
      Einwirkung* target = block_action(v[4]);
      if (target == nullptr) continue;
      const int32_t type = code == 2 ? v[3] + 29 : (code == 999 ? 0 : 1);
      Lastfall* lastfall = nullptr;
      if (!merge_case(type, v[1], v[0], name, target, &counter, -1, nullptr, &lastfall))
        return false;
      if (lastfall != nullptr && v[5] > 0) lastfall->group = Find_Lastfallgruppe(target, v[5]);
    }
    return true;
  }

  // The imperfection action, found or made; null when it cannot be made.
  Einwirkung* imperfektionen() {
    EwSearchKey key = Make_Ew_Search_Key(0);
    Iterate_Einwirkung(set_, Match_Imperfektion_Einwirkung, &key);
    Einwirkung* action = key.action;
    if (action != nullptr) {
      if (!ZEPParam_Set_Head(1, kImperfektionenId, kImperfektionenId, "Imperfektionen",
                             &action->head))
        return nullptr;
      action->kind = 0;
      action->category = 0;
      action->class_word = 0;
    } else {
      action = New_Einwirkung_2003(1, 0, 0, kImperfektionenId, kImperfektionenId,
                                   "Imperfektionen");
      if (action != nullptr && !Add_Einwirkung(set_, action)) {
        Free_Einwirkung(action);
        return nullptr;
      }
    }
    if (action != nullptr) action->flags |= kEwImperfektionen;
    return action;
  }

  // Reads the pairs and fills the scratch record of an imperfection in mode 2.
  bool read_param(int32_t n, int32_t a, int32_t b, double c, double d) {
    if (n < 0) n = 0;
    std::vector<int32_t> ints;
    std::vector<double> doubles;
    for (int32_t k = 0; k < n; ++k) {
      int32_t i = 0;
      double x = 0.0;
      if (!Read_Whole_Int(file_, &i) || std::fscanf(file_, " %lf", &x) != 1 || !std::isfinite(x))
        return false;
      ints.push_back(i);
      doubles.push_back(x);
    }
    if (!Init_Imperfektion_Param_Pairs(&scratch_, n)) return false;
    scratch_.ints[1] = a;
    scratch_.ints[2] = b;
    scratch_.doubles[0] = c;
    scratch_.doubles[1] = d;
    for (int32_t k = 0; k < n; ++k) {
      scratch_.ints[kImperfektionPairInts + k] = ints[static_cast<std::size_t>(k)];
      scratch_.doubles[kImperfektionPairDoubles + k] = doubles[static_cast<std::size_t>(k)];
    }
    return true;
  }

  bool Imperfections() {
    if (header_[4] <= 0) return true;
    Einwirkung* action = imperfektionen();
    int32_t counter = 0;
    for (int32_t k = 0; k < header_[4]; ++k) {
      int32_t v[6] = {};
      double c = 0.0;
      double d = 0.0;
      char name[kNameMax + 1];
      if (!read_ints(file_, v, 6) || std::fscanf(file_, " %lf %lf", &c, &d) != 2 ||
          !std::isfinite(c) || !std::isfinite(d) || !read_name(file_, name, false))
        return false;
      int32_t mode = v[2];
      if (mode == 2) {
        if (!read_param(v[3], v[4], v[5], c, d)) return false;
      } else {
        mode = 0;
      }
      if (action == nullptr) continue;
      Lastfall* lastfall = nullptr;
      if (!merge_case(1, v[1] + kImperfektionBase, v[0] + kImperfektionBase, name, action,
                      &counter, mode, mode == 2 ? &scratch_ : nullptr, &lastfall))
        return false;
    }
    return true;
  }

  // The names of the alternative groups, which this side does not keep; empty ones too.
  bool Alternative_Groups() {
    for (;;) {
      int32_t k = 0;
      char name[kNameMax + 1];
      if (!read_ints(file_, &k, 1)) return false;
      if (k == -1) return true;
      if (!read_name(file_, name, false)) return false;
    }
  }

  // The text records, matched in the order the set has before it is tidied.
  bool Texts() {
    const EinwirkOrder order = Einwirk_Block_Order(set_);
    for (;;) {
      int32_t kind_index[2] = {};
      if (!read_ints(file_, kind_index, 1)) return false;
      if (kind_index[0] < 0) return true;
      if (!read_ints(file_, kind_index + 1, 1)) return false;
      char* text = Read_Text_Block(file_);
      ZEPParamHead* head = text_head(order, kind_index[0], kind_index[1]);
      if (head != nullptr && text != nullptr)
        ZEPParam_Set_Text(text, head);
      else
        Free_Text_Block(text);
    }
  }

  static ZEPParamHead* text_head(const EinwirkOrder& order, int32_t kind, int32_t index) {
    const auto at = [index](const auto& records) -> ZEPParamHead* {
      if (index < 0 || index >= static_cast<int32_t>(records.size())) return nullptr;
      return &records[static_cast<std::size_t>(index)]->head;
    };
    switch (kind) {
      case 1: return at(order.actions);
      case 2: return at(order.groups);
      case 3: return at(order.cases);
      case 4: return at(order.imperfections);
      default: return nullptr;
    }
  }

  std::FILE* file_;
  Einwirkungsgruppe* set_;
  int32_t version_ = kEinwirkVersion;
  int32_t header_[8] = {};
  std::vector<Einwirkung*> block_actions_;
  ZEPParam scratch_{};
};

// Whether the block reads to its end: merged once into an empty scratch set, the stream put
// back where it was. Every refusal that the block's content can cause (a cut block, a bad
// number or name, a group or load case of an action line it lacks) shows here, so a refused
// block never reaches the user's set. True when the stream cannot be put back: then the
// merge itself is the only reading.
bool reads_whole(std::FILE* file) {
  const long start = std::ftell(file);
  if (start < 0) return true;
  Einwirkungsgruppe* scratch = Create_Einwirkungsgruppe();
  if (scratch == nullptr) return false;
  const int32_t variant = EwEdit_Variant;
  const int read = BlockReader(file, scratch).Read();
  Free_Einwirkungsgruppe(scratch);
  EwEdit_Variant = variant;
  std::clearerr(file);
  return std::fseek(file, start, SEEK_SET) == 0 && read == 1;
}

}  // namespace

int Read_Einwirkungsgruppe_2003(std::FILE* file) {
  if (file == nullptr) return 0;
  if (Cur_Einwirkungsgruppe == nullptr) Cur_Einwirkungsgruppe = Create_Einwirkungsgruppe();
  if (Cur_Einwirkungsgruppe == nullptr) return 0;
  if (!reads_whole(file)) return 0;
  return BlockReader(file, Cur_Einwirkungsgruppe).Read();
}
