// Case views onto a loaded block of load-case results (see lastfall_view.h).
#include "checkengine/lastfall_view.h"

#include <algorithm>
#include <new>

int Init_Lastfall_View(const LastfallResults* record, LastfallCaseView* view) {
  Free_Lastfall_View(view);
  if (!record) return 1;
  try {
    view->numbers = record->numbers;
    view->kinds = record->kinds;
  } catch (const std::bad_alloc&) {
    Free_Lastfall_View(view);
    return 0;
  }
  view->cases = record->cases;
  view->points = record->count;
  view->values_per_point = record->stride;
  view->values_per_case = record->block_case;
  view->size = std::max({record->block_case, static_cast<long long>(record->cases),
                         record->cases * record->block_case, 1LL});
  view->base = view->data = record->buffer.empty() ? nullptr : record->buffer.data();
  view->stride = static_cast<int>(record->block_case);
  return 1;
}

int Select_Lastfall_View(int a, int p, int n, LastfallCaseView* view) {
  Reset_Lastfall_View(view);
  if (!view->base) return 1;
  if (a < 0 || p < 0 || n < 0 || static_cast<long long>(p) + n > view->points || a > view->cases)
    return 0;
  view->data = view->base + static_cast<long long>(p) * view->values_per_point;
  view->first_index = a;
  view->first_point = p;
  view->point_count = n;
  view->values = view->values_per_point;
  view->size = std::max({static_cast<long long>(a),
                         static_cast<long long>(n) * view->values_per_point,
                         view->values_per_case});
  return 1;
}

void Reset_Lastfall_View(LastfallCaseView* view) {
  view->data = view->base;
  view->first_index = view->first_point = view->point_count = view->values = 0;
}

void Free_Lastfall_View(LastfallCaseView* view) { *view = LastfallCaseView{}; }
