// The lists of concrete and reinforcing-steel grades (see grade_list.h).
#include "dialogkit/grade_list.h"

#include <cstdio>

#include "platform/winlib/draw.h"

namespace {

constexpr int kConcreteText = 9;
constexpr int kSteelText = 13;

struct Rgb {
  int r, g, b;
};
constexpr Rgb kGreen = {0, 164, 0};
constexpr Rgb kSeparatorColour = {234, 164, 0};
constexpr Rgb kBrown = {155, 126, 66};
constexpr Rgb kBlue = {0, 0, 255};

constexpr const char* kOldConcrete[] = {"B15", "B25", "B35", "B45", "B55"};
constexpr const char* kNormalConcrete[] = {"C12/15", "C16/20", "C20/25",  "C25/30",  "C30/37",
                                           "C35/45", "C40/50", "C45/55",  "C50/60",  "C55/67",
                                           "C60/75", "C70/85", "C80/95",  "C90/105", "C100/115"};
constexpr const char* kLightConcrete[] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28",
                                          "LC30/33", "LC35/38", "LC40/44", "LC45/50",
                                          "LC50/55", "LC55/60", "LC60/66"};
constexpr const char* kOldSteel[] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};
constexpr const char* kBSt500[] = {"BSt 500 (A)", "BSt 500 (B)"};
constexpr const char* kB500[] = {"B500A", "B500B"};

void add(GradeList* list, const char* text, int colour, int flags, int code) {
  const std::size_t at = list->texts.size();
  list->texts.resize(at + static_cast<std::size_t>(list->text_length), '\0');
  std::snprintf(&list->texts[at], static_cast<std::size_t>(list->text_length), "%s", text);
  list->colours.push_back(colour);
  list->flags.push_back(flags);
  list->codes.push_back(code);
  ++list->count;
}

int rgb(Rgb c) { return Nearest_RGB_Color(c.r, c.g, c.b); }

void add_separator(GradeList* list) {
  add(list, "-------", rgb(kSeparatorColour), kGradeSeparator, -1);
}

// A run of entries with consecutive codes.
template <std::size_t N>
void add_run(GradeList* list, const char* const (&texts)[N], int colour, int flags, int code) {
  for (const char* text : texts) add(list, text, colour, flags, code++);
}

GradeList* finish(GradeList* list) {
  list->choice = {list->count, list->text_length, list->texts.data(), list->colours.data(),
                  list->flags.data()};
  return list;
}

}  // namespace

GradeList* Make_Concrete_Grade_List(int extended, int options) {
  auto* list = new GradeList;
  list->extended = extended;
  list->second = (options & 8) ? 1 : 0;
  list->text_length = kConcreteText;
  if (options & 1) add_run(list, kOldConcrete, rgb(kGreen), kGradeOld, 0);
  if (!extended) return finish(list);
  if (options & 1) add_separator(list);
  add_run(list, kNormalConcrete, BLACK_CI, 0, 5);
  if (options & 2) {
    add_separator(list);
    add_run(list, kLightConcrete, rgb(kBrown), kGradeLightweight, 5);
  }
  if (options & 4) {
    add_separator(list);
    add(list, "frei", rgb(kBlue), kGradeFreeConcrete, kConcreteFreeCode);
  }
  return finish(list);
}

GradeList* Make_Steel_Grade_List(int kind) {
  auto* list = new GradeList;
  list->extended = kind != 0;
  list->text_length = kSteelText;
  add_run(list, kOldSteel, rgb(kGreen), kGradePlainSteel, 0);
  if (kind == 0) return finish(list);
  add_separator(list);
  add_run(list, kind == 2 ? kB500 : kBSt500, BLACK_CI, 0, 3);
  add_separator(list);
  add(list, "frei", rgb(kBlue), kGradeFreeSteel, kSteelFreeCode);
  return finish(list);
}

void Free_Grade_List(GradeList* list) { delete list; }

int Find_Grade_Entry(const GradeList* list, int code, int mask) {
  for (int i = 0; list && i < list->count; ++i)
    if (list->codes[i] == code && (mask == 0 || (list->flags[i] & mask))) return i;
  return 0;
}

void Grade_Of_Entry(const GradeList* list, int index, int* code, int* flags) {
  *code = -1;
  if (flags) *flags = 0;
  if (!list || index < 0 || index >= list->count) return;
  while (index > 0 && (list->flags[index] & kGradeSeparator)) --index;
  if (list->flags[index] & kGradeSeparator) return;
  *code = list->codes[index];
  if (flags) *flags = list->flags[index];
}
