// Selection lists of actions and load cases and the editor button colours (see
// load_selection.h). Module state: the button colours and whether they were looked up.
#include "loads/load_selection.h"

#include <cstdio>

#include "loads/einwirk_block.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"

namespace {

// An entry holds at most 29 characters.
constexpr int kEntrySize = 30;
constexpr const char* kUnknown = "?????";

struct Rgb {
  int r, g, b;
};
constexpr Rgb kEinwColors[kEinwButtonColors] = {
    {0, 0, 0}, {192, 192, 192}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {0, 0, 255},
    {255, 255, 255}};
constexpr Rgb kNchwColors[kNchwButtonColors] = {
    {0, 0, 0},       {32, 128, 0},    {128, 128, 128}, {224, 224, 224},
    {176, 176, 176}, {255, 251, 240}, {255, 0, 0},     {0, 255, 0}};

bool einw_looked_up = false;
bool nchw_looked_up = false;

bool is_imperfektionen(const Einwirkung* action) {
  return (action->flags & kEwImperfektionen) != 0;
}

// Whether an entry is shown under the filter flags; null slots always are.
bool shown(const void* item, bool imperfection, int flags) {
  if (item == nullptr) return true;
  return (flags & (imperfection ? kListNoImperfektionen : kListNoOthers)) == 0;
}

std::string entry(int32_t id, const char* name, int flags) {
  char text[kEntrySize];
  const char* shown_name = name != nullptr ? name : "";
  if ((flags & kListId) != 0 && (flags & kListName) != 0)
    std::snprintf(text, sizeof text, "%d: %s", id, shown_name);
  else if ((flags & kListId) != 0)
    std::snprintf(text, sizeof text, "%d", id);
  else if ((flags & kListName) != 0)
    std::snprintf(text, sizeof text, "%s", shown_name);
  else
    return kUnknown;
  return text;
}

std::string action_text(const Einwirkung* action, int flags) {
  if (action == nullptr) return kUnknown;
  if (is_imperfektionen(action)) return entry(0, action->head.name, flags & kListName);
  return entry(action->head.id, action->head.name, flags);
}

std::string lastfall_text(const Lastfall* lastfall, int flags) {
  if (lastfall == nullptr) return kUnknown;
  const int32_t id =
      Is_Imperfektion(lastfall) ? Get_Imperfektion_Nummer(lastfall) : lastfall->head.id;
  return entry(id, lastfall->head.name, flags);
}

bool action_shown(const Einwirkung* action, int flags) {
  return shown(action, action != nullptr && is_imperfektionen(action), flags);
}

bool lastfall_shown(const Lastfall* lastfall, int flags) {
  return shown(lastfall, Is_Imperfektion(lastfall) != 0, flags);
}

// Position of the item among the entries of the list that are shown, or -1.
template <typename Item>
int32_t position_of(const PtrArr& list, const Item* item, int flags,
                    bool (*is_shown)(const Item*, int)) {
  for (int32_t i = 0, position = 0; i < list.count; ++i) {
    const auto* each = static_cast<const Item*>(list.items[i]);
    if (!is_shown(each, flags)) continue;
    if (each == item) return position;
    ++position;
  }
  return -1;
}

// The item at a position among the shown entries, or null.
template <typename Item>
Item* item_at(const PtrArr& list, int32_t index, int flags, bool (*is_shown)(const Item*, int)) {
  for (int32_t i = 0, position = 0; i < list.count; ++i) {
    auto* each = static_cast<Item*>(list.items[i]);
    if (is_shown(each, flags) && position++ == index) return each;
  }
  return nullptr;
}

void fill(int list, const std::vector<EwListRow>& rows) {
  Truncate_Stringlist_of_PS(list, 0, 10);
  for (const EwListRow& row : rows) Fill_Stringlist_of_PS(list, row.colour, row.text.c_str());
}

void look_up(const Rgb* colours, int n, int* into) {
  for (int i = 0; i < n; ++i) into[i] = Nearest_Color_Index(colours[i].r, colours[i].g, colours[i].b);
}

}  // namespace

int Einw_Button_Colors[kEinwButtonColors] = {};
int Nchw_Button_Colors[kNchwButtonColors] = {};

std::vector<EwListRow> Einwirkung_List_Rows(const Einwirkungsgruppe* set, int flags) {
  std::vector<EwListRow> rows;
  for (int32_t a = 0; a < Count_Einwirkung(set); ++a) {
    const Einwirkung* action = Get_Einwirkung(set, a);
    if (!action_shown(action, flags)) continue;
    const bool empty = action == nullptr || Count_Lastfall(action) == 0;
    rows.push_back({empty ? RED_CI : BLACK_CI, action_text(action, flags)});
  }
  return rows;
}

std::vector<EwListRow> Lastfall_List_Rows(const Einwirkung* action, int flags) {
  std::vector<EwListRow> rows;
  for (int32_t i = 0; i < Count_Lastfall(action); ++i) {
    const Lastfall* lastfall = Get_Lastfall(action, i);
    if (lastfall_shown(lastfall, flags))
      rows.push_back({BLACK_CI, lastfall_text(lastfall, flags)});
  }
  return rows;
}

int32_t Fill_Einwirkung_List(int list, const Einwirkungsgruppe* set, const Einwirkung* selected,
                             int flags) {
  fill(list, Einwirkung_List_Rows(set, flags));
  const int32_t at = selected != nullptr ? Index_Of_Einwirkung(set, selected) : -1;
  return at >= 0 ? at : 0;
}

int32_t Fill_Lastfall_List(int list, const Einwirkung* action, const Lastfall* selected,
                           int flags) {
  fill(list, Lastfall_List_Rows(action, flags));
  const int32_t at = selected != nullptr ? Index_Of_Lastfall(action, selected) : -1;
  return at >= 0 ? at : 0;
}

int32_t Get_Einwirkung_List_Index(const Einwirkungsgruppe* set, const Einwirkung* action,
                                  int flags) {
  return action != nullptr && set != nullptr ? position_of(set->actions, action, flags, action_shown)
                                             : -1;
}

Einwirkung* Get_Einwirkung_By_List_Index(const Einwirkungsgruppe* set, int32_t index, int flags) {
  return set != nullptr ? item_at<Einwirkung>(set->actions, index, flags, action_shown) : nullptr;
}

int32_t Get_Lastfall_List_Index(const Einwirkung* action, const Lastfall* lastfall, int flags) {
  return lastfall != nullptr && action != nullptr
             ? position_of(action->cases, lastfall, flags, lastfall_shown)
             : -1;
}

Lastfall* Get_Lastfall_By_List_Index(const Einwirkung* action, int32_t index, int flags) {
  return action != nullptr ? item_at<Lastfall>(action->cases, index, flags, lastfall_shown)
                           : nullptr;
}

void Init_Einw_Button_Colors() {
  if (einw_looked_up) return;
  look_up(kEinwColors, kEinwButtonColors, Einw_Button_Colors);
  einw_looked_up = true;
}

void Init_Nchw_Button_Colors() {
  if (nchw_looked_up) return;
  look_up(kNchwColors, kNchwButtonColors, Nchw_Button_Colors);
  nchw_looked_up = true;
}

void Reset_Load_Selection() {
  einw_looked_up = false;
  nchw_looked_up = false;
  for (int& c : Einw_Button_Colors) c = 0;
  for (int& c : Nchw_Button_Colors) c = 0;
}
