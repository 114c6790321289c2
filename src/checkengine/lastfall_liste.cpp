// Load cases grouped by action (see lastfall_liste.h).
#include "checkengine/lastfall_liste.h"

#include <vector>

#include "base/pointer_array.h"
#include "loads/load_model.h"
#include "printlist/user_text.h"

namespace {

Lastfall* at(const PtrArr* list, int i) { return static_cast<Lastfall*>(list->items[i]); }

Einwirkung* action_of(const Lastfall* lastfall) { return lastfall ? lastfall->owner : nullptr; }

// Calls `each`(list index) group by group as described in the header; `head`(first index
// of a group) before each group. Either answering false ends the walk with false.
template <typename Head, typename Each>
bool walk_groups(const PtrArr* list, Head head, Each each) {
  std::vector<bool> done(static_cast<std::size_t>(list->count), false);
  for (int i = 0; i < list->count; ++i) {
    if (done[i]) continue;
    if (!head(i)) return false;
    const Einwirkung* action = action_of(at(list, i));
    for (int j = i; j < list->count; ++j) {
      if (done[j] || action_of(at(list, j)) != action) continue;
      done[j] = true;
      if (!each(j)) return false;
    }
  }
  return true;
}

bool selected(LastfallSelector selector, const Lastfall* lastfall, int index, void* a,
              double* value) {
  *value = 0.0;
  if (!lastfall) return false;
  return !selector || selector(lastfall->head.id, index + 1, a, 0, value) != 0;
}

void write_group_heading(std::FILE* file, const Lastfall* lastfall) {
  std::fputs(" \xCE{\xCER0xf00} \xCE" "b", file);
  const Einwirkung* action = action_of(lastfall);
  if (lastfall && Is_Imperfektion(lastfall))
    std::fputs("Imperfektionen", file);
  else if (!action)
    std::fputs("Einwirkung ?????", file);
  else if (action->head.name && *action->head.name)
    std::fprintf(file, "Einwirkung %d: %s", action->head.number,
                 Oli_User_Text(action->head.name).c_str());
  else
    std::fprintf(file, "Einwirkung %d", action->head.number);
  std::fputs("\xCE" "r\n", file);
}

}  // namespace

int Write_Lastfall_Liste(std::FILE* file, void* a, const PtrArr* list, LastfallListHead head,
                         LastfallListLine line, LastfallSelector selector, void* user) {
  if (!file || !list || !head || !head(file, user)) return 0;
  walk_groups(
      list,
      [&](int i) {
        write_group_heading(file, at(list, i));
        return true;
      },
      [&](int j) {
        const Lastfall* lastfall = at(list, j);
        double value;
        if (!selected(selector, lastfall, j, a, &value) || !line) return true;
        const int32_t id =
            Is_Imperfektion(lastfall) ? Get_Imperfektion_Nummer(lastfall) : lastfall->head.id;
        return line(file, user, id, lastfall->head.name ? lastfall->head.name : "", value) != 0;
      });
  std::fputs("#END_OF_TEXT\n", file);
  return std::ferror(file) ? 0 : 1;
}

int Visit_Lastfall_Gruppen(void* a, void* b, const PtrArr* list, LastfallVisitor visitor,
                           LastfallSelector selector, void* c) {
  if (!list || !visitor) return 0;
  return walk_groups(
             list, [](int) { return true; },
             [&](int j) {
               Lastfall* lastfall = at(list, j);
               double value;
               return !selected(selector, lastfall, j, a, &value) ||
                      visitor(lastfall, value, b, c) != 0;
             })
             ? 1
             : 0;
}

Lastfall* Find_Lastfall_Cur(int32_t id) {
  return Cur_Einwirkungsgruppe ? Find_Lastfall(Cur_Einwirkungsgruppe, id) : nullptr;
}

const char* Lastfall_Einwirkung_Text(int32_t id) {
  static char text[16];
  const Einwirkung* action = action_of(Find_Lastfall_Cur(id));
  if (!action) return " --";
  std::snprintf(text, sizeof text, "%3d", action->head.number);
  return text;
}
