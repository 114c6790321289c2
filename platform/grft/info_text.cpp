// Graphics and tree library: info texts (see info_text.h).
//
// Texts live in a map by handle; handles count up from 1 and are never reused within a
// process (until the reset of the tests), so a stale handle finds nothing instead of
// another text.
#include "platform/grft/info_text.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/winlib/winlib.h"

namespace {

struct Row {
  int style;
  std::string line;
};

struct InfoText {
  std::vector<Row> rows;
  int active = 1;
  bool shown = false;
  bool has_settings = false;
  bool auto_scroll = false;
  InfoTextSettings settings{};
};

std::map<int, InfoText> texts;
int next_handle = 1;

InfoText* find(int text) {
  const auto it = texts.find(text);
  return it == texts.end() ? nullptr : &it->second;
}

// The oldest rows go when the text holds more than its capacity.
void keep_capacity(InfoText* t) {
  if (!t->has_settings || t->settings.capacity <= 0) return;
  const std::size_t cap = static_cast<std::size_t>(t->settings.capacity);
  if (t->rows.size() > cap)
    t->rows.erase(t->rows.begin(), t->rows.begin() + static_cast<long>(t->rows.size() - cap));
}

int style_colour(const InfoText& t, int style) {
  const InfoTextSettings& s = t.settings;
  if (s.styles == nullptr || style < 0 || style >= s.style_count) return BLACK_CI;
  return s.styles[style].colour;
}

bool bold(const InfoText& t, int style) {
  const InfoTextSettings& s = t.settings;
  return s.styles != nullptr && style >= 0 && style < s.style_count && s.styles[style].style == 2;
}

}  // namespace

int newEmptyInfoText() {
  const int handle = next_handle++;
  texts[handle] = InfoText{};
  return handle;
}

void deleteInfoText(int text) { texts.erase(text); }

void assignInfoText(int text, int other) {
  InfoText* t = find(text);
  InfoText* o = find(other);
  if (t != nullptr && o != nullptr && t != o) {
    t->rows = std::move(o->rows);
    keep_capacity(t);
  }
  if (text != other) deleteInfoText(other);
}

int setInfoTextRow(int text, int row, int style, const char* line) {
  InfoText* t = find(text);
  if (t == nullptr || row < 0 || row > static_cast<int>(t->rows.size())) return 0;
  Row r{style, line != nullptr ? line : ""};
  if (row == static_cast<int>(t->rows.size())) {
    t->rows.push_back(std::move(r));
    keep_capacity(t);
  } else {
    t->rows[static_cast<std::size_t>(row)] = std::move(r);
  }
  return 1;
}

int addInfoTextRow(int text, int style, const char* line) {
  return setInfoTextRow(text, nInfoTextRows(text), style, line);
}

int nInfoTextRows(int text) {
  const InfoText* t = find(text);
  return t != nullptr ? static_cast<int>(t->rows.size()) : 0;
}

const char* getInfoText(int text, int i) {
  const InfoText* t = find(text);
  if (t == nullptr || i < 0 || i >= static_cast<int>(t->rows.size())) return nullptr;
  return t->rows[static_cast<std::size_t>(i)].line.c_str();
}

int getInfoTextStyle(int text, int i) {
  const InfoText* t = find(text);
  if (t == nullptr || i < 0 || i >= static_cast<int>(t->rows.size())) return -1;
  return t->rows[static_cast<std::size_t>(i)].style;
}

void truncateInfoTextRows(int text, int n) {
  InfoText* t = find(text);
  if (t != nullptr && n >= 0 && n < static_cast<int>(t->rows.size()))
    t->rows.resize(static_cast<std::size_t>(n));
}

void changeActivityInfoText(int text, int on) {
  if (InfoText* t = find(text)) t->active = on ? 1 : 0;
}

int getInfoTextActivity(int text) {
  const InfoText* t = find(text);
  return t != nullptr ? t->active : 0;
}

int activateInfoTextEx(int text, const InfoTextSettings* settings, int) {
  InfoText* t = find(text);
  if (t == nullptr || settings == nullptr) return 0;
  t->settings = *settings;
  t->has_settings = true;
  t->shown = true;
  keep_capacity(t);
  return 1;
}

void deactivateInfoText(int text) {
  if (InfoText* t = find(text)) t->shown = false;
}

const InfoTextSettings* getInfoTextSettings(int text) {
  const InfoText* t = find(text);
  return t != nullptr && t->has_settings ? &t->settings : nullptr;
}

void redrawInfoText(int text, int x, int y) {
  const InfoText* t = find(text);
  if (t == nullptr || !t->shown || !t->active) return;
  const InfoTextSettings& s = t->settings;
  const int x1 = s.x1 + x, y1 = s.y1 + y, x2 = s.x2 + x, y2 = s.y2 + y;
  int ox1, oy1, ox2, oy2;
  pxQVwp(&ox1, &oy1, &ox2, &oy2);
  const int colour = pxQFgc();
  pxView(x1, y1, x2, y2);
  pxFgc(WHITE_CI);
  pxRect(x1, y1, x2, y2);
  Pop_RFont(0x1000);
  const int height = std::max(pxQTxH(), 1) + 2;
  const int fit = std::max((y2 - y1 - 4) / height, 1);
  const int n = static_cast<int>(t->rows.size());
  const int first = t->auto_scroll ? std::max(n - fit, 0) : 0;
  for (int i = first; i < n && i - first < fit; ++i) {
    const Row& r = t->rows[static_cast<std::size_t>(i)];
    Push_RFont();
    Pop_RFont(bold(*t, r.style) ? 0x11000 : 0x1000);
    pxFgc(style_colour(*t, r.style));
    pxText(x1 + 4, y1 + 2 + (i - first + 1) * height - 3, r.line.c_str(), -1);
  }
  Push_RFont();
  pxFgc(colour);
  pxView(ox1, oy1, ox2, oy2);
}

void beginInfoTextAutoScroll(int text) {
  if (InfoText* t = find(text)) t->auto_scroll = true;
}

void endInfoTextAutoScroll(int text) {
  if (InfoText* t = find(text)) t->auto_scroll = false;
}

void Reset_Info_Texts() {
  texts.clear();
  next_handle = 1;
}
