// Concrete-class and steel-grade choice lists (see material_lists.h).
#include "concrete/material_lists.h"

#include <cstdio>
#include <initializer_list>
#include <cstring>

#include "concrete/material.h"
#include "concrete/material_maps.h"
#include "concrete/material_rules.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"

namespace {

enum Colour { kGreen, kBlack, kBrown, kRed, kBlue, kOrange };
const char kSeparator[] = " ------------";

struct Kind {
  ListEntry* entries;
  int capacity;
  int last_code = -100;
  int frei = -1;  // the user-defined entry of the last build
  int cache[11] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  char text[32] = {};
};

struct State {
  int colours[6] = {0, 0, 0, 0, 0, 0};
  bool colours_set = false;
  ListEntry beton[kBetonListEntries];
  ListEntry stahl[kStahlListEntries];
  ListEntry buegel[kStahlListEntries];
  Kind kinds[3] = {{beton, kBetonListEntries}, {stahl, kStahlListEntries}, {buegel, kStahlListEntries}};
};

State& state() {
  static State s;
  return s;
}

class Builder {
 public:
  explicit Builder(Kind& k) : k_(k) {}
  void add(int colour, const char* text) {
    if (n_ >= k_.capacity) return;
    if (!state().colours_set) Init_List_Colors();
    k_.entries[n_].colour = state().colours[colour];
    std::snprintf(k_.entries[n_].text, sizeof k_.entries[n_].text, "%s", text);
    ++n_;
  }
  void separator() { add(kRed, kSeparator); }
  void user_entry(int colour, const char* text) {
    separator();
    k_.frei = n_;
    add(colour, text);
  }
  int finish(int code) {
    for (int i = n_; i < k_.capacity; ++i) {
      k_.entries[i].colour = -1;
      std::snprintf(k_.entries[i].text, sizeof k_.entries[i].text, "%s", " ???");
    }
    k_.last_code = code;
    return n_;
  }
  int count() const { return n_; }

 private:
  Kind& k_;
  int n_ = 0;
};

bool in(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

// Codes 8, 9 and above 10 are built like code 4.
int effective(int code) { return code == 8 || code == 9 || code > 10 ? 4 : code; }

void build_beton(int code) {
  Kind& k = state().kinds[0];
  k.frei = -1;
  Builder b(k);
  const int c = effective(code);
  const bool old = !in(c, {3, 5, 6});
  if (old)
    for (int klasse = 0; klasse <= 4; ++klasse) b.add(kGreen, Betonklasse_Table_Name(klasse));
  if (c != 0) {
    if (old) b.separator();
    for (int klasse = 5; klasse <= 19; ++klasse) b.add(kBlack, Betonklasse_Table_Name(klasse));
  }
  if (in(c, {1, 2, 7, 10})) {
    b.separator();
    for (int klasse = 5; klasse <= 15; ++klasse) b.add(kBrown, Betonklasse_Leicht_Name(klasse));
  }
  if (in(c, {3, 10})) {
    b.separator();
    for (int klasse = 20; klasse <= 29; ++klasse) b.add(kOrange, Betonklasse_Table_Name(klasse));
  }
  if (!in(c, {0, 5, 7})) b.user_entry(kBlue, " frei");
  b.finish(code);
}

void build_steel(int kind_index, int code, int gitter) {
  Kind& k = state().kinds[kind_index];
  const bool transverse = kind_index == 2;
  k.frei = -1;
  Builder b(k);
  const int c = effective(code);
  const bool x = Is_Extended_Steel_Application() != 0;
  if (!in(c, {3, 5, 6})) {
    b.add(kGreen, " BSt 220/340 ");
    b.add(kGreen, " BSt 420     ");
  }
  if (in(c, {0, 2, 10})) b.add(kGreen, " BSt 500     ");
  if (c == 0) {
    b.finish(code);
    return;
  }
  if (!in(c, {0, 2, 10})) b.add(kBlack, " B500        ");
  if (in(c, {2, 10})) {
    b.separator();
    b.add(kBlack, " B500A       ");
    b.add(kBlack, " B500B       ");
  }
  if (in(c, {3, 10})) {
    b.separator();
    b.add(kOrange, " Ö-BSt 550   "_cp);
    b.add(kOrange, " Ö-BSt 600    "_cp);
  }
  if (x && in(c, {2, 10})) {
    b.separator();
    b.add(kOrange, " B550A       ");
    b.add(kOrange, " B550B        ");
    b.add(kOrange, " B600A       ");
    b.add(kOrange, " B600B        ");
  }
  if (x && (transverse ? !in(c, {2, 3, 10}) : c == 1)) {
    b.separator();
    b.add(kOrange, " B550        ");
    b.add(kOrange, " B600         ");
  }
  bool last = false;
  if (transverse) {
    b.user_entry(kBlue, "wie Längsbew."_cp);
    last = true;
  } else if (!in(c, {0, 5, 7})) {
    b.user_entry(kBlue, " frei");
    last = true;
  }
  if (gitter && c != 3 && last) {
    b.separator();
    b.add(kBrown, "Gitterträger "_cp);
  }
  b.finish(code);
}

void ensure(int kind_index, int code, int gitter) {
  Kind& k = state().kinds[kind_index];
  if (k.last_code == code) return;
  if (kind_index == 0)
    build_beton(code);
  else
    build_steel(kind_index, code, gitter);
}

const char* text_of(int kind_index, int position, int code, int gitter) {
  Kind& k = state().kinds[kind_index];
  if (position < 0) {
    k.text[0] = '\0';
    return k.text;
  }
  ensure(kind_index, code, gitter);
  const char* entry = position < k.capacity ? k.entries[position].text : " ???";
  std::snprintf(k.text, sizeof k.text, "  %s", entry);
  return k.text;
}

int frei_position(int kind_index, int code, int gitter) {
  Kind& k = state().kinds[kind_index];
  if (code < 0 || code > 10) return -1;
  if (k.cache[code] < 0) {
    if (kind_index == 0)
      build_beton(code);
    else
      build_steel(kind_index, code, gitter);
    k.cache[code] = k.frei;
  }
  k.frei = -1;
  return k.cache[code];
}

}  // namespace

int Init_List_Colors() {
  State& s = state();
  const int rgb[6][3] = {{0, 164, 0}, {0, 0, 0}, {155, 126, 66}, {234, 0, 0}, {0, 0, 255}, {230, 110, 0}};
  for (int i = 0; i < 6; ++i) s.colours[i] = Nearest_RGB_Color(rgb[i][0], rgb[i][1], rgb[i][2]);
  s.colours_set = true;
  return Nearest_RGB_Color(190, 190, 190);
}

namespace {

// The entries of a list kind and the number of filled ones.
const ListEntry* counted(int kind_index, int* count) {
  Kind& k = state().kinds[kind_index];
  if (count != nullptr) {
    int n = 0;
    while (n < k.capacity && k.entries[n].colour >= 0) ++n;
    *count = n;
  }
  return k.entries;
}

}  // namespace

const ListEntry* Build_Betonklassen_List(int code, int* count) {
  build_beton(code);
  return counted(0, count);
}

const ListEntry* Build_Stahlsorten_List(int code, int* count, int gitter) {
  build_steel(1, code, gitter);
  return counted(1, count);
}

const ListEntry* Build_Buegel_List(int code, int* count, int gitter) {
  build_steel(2, code, gitter);
  return counted(2, count);
}

int Get_Betonklassen_Frei_Position(int code) { return frei_position(0, code, 0); }
int Get_Stahlsorten_Frei_Position(int code, int gitter) { return frei_position(1, code, gitter); }
int Get_Buegel_Frei_Position(int code, int gitter) { return frei_position(2, code, gitter); }

const char* Get_Betonklassen_Text(int position, int code) { return text_of(0, position, code, 0); }
const char* Get_Stahlsorten_Text(int position, int code, int gitter) {
  return text_of(1, position, code, gitter);
}
const char* Get_Buegel_Text(int position, int code, int gitter) {
  return text_of(2, position, code, gitter);
}

int Skip_Betonklassen_Separator(int p, int code) {
  switch (code) {
    case 1:
    case 2:
      return p == 5 || p == 21 || p == 33 ? p - 1 : p;
    case 4:
    case 7:
      return p == 5 || p == 21 ? p - 1 : p;
    case 6:
      return p == 15 ? 14 : p;
    case 10:
      return p == 5 || p == 21 || p == 33 || p == 44 ? p - 1 : p;
    default:
      return p;
  }
}

int Skip_Stahlsorten_Separator(int p, int code) {
  const bool e = Is_Extended_Steel_Application() != 0;
  switch (code) {
    case 1:
      if (p == 3) return 2;
      if (!e) return p == 5 ? 4 : p;
      return p == 6 ? 5 : p == 8 ? 7 : p;
    case 2:
      if (p == 3) return 2;
      if (p == 6) return 5;
      if (e) return p == 11 ? 10 : p == 13 ? 12 : p;
      return p == 8 ? 7 : p;
    case 4:
      return p == 3 ? 2 : p == 5 ? 4 : p;
    case 6:
      return p == 1 ? 0 : p;
    case 10:
      if (p == 3) return 2;
      if (p == 6) return 5;
      if (p == 9) return 8;
      if (e) return p == 14 ? 13 : p == 16 ? 15 : p;
      return p == 11 ? 10 : p;
    default:
      return p;
  }
}

void Get_Betonklasse_Kind(int family, int position, double density, int* kind, double* modulus,
                          double* nu, double* factor) {
  int dummy_i = 0;
  double dummy_d = 0;
  int& k = kind != nullptr ? *kind : dummy_i;
  double& e = modulus != nullptr ? *modulus : dummy_d;
  double& v = nu != nullptr ? *nu : dummy_d;
  double& f = factor != nullptr ? *factor : dummy_d;
  k = -1;
  if (position < -1) return;
  int list;
  if (family == 1 || family == 4)
    list = 1;
  else if (family == 2 || family == 21)
    list = 4;
  else if (family == 0)
    list = 0;
  else
    return;
  if (family == 0 && position > 3) position = 1;
  const int frei = Get_Betonklassen_Frei_Position(list);
  if (frei >= 0 && position >= frei - 1) {
    if (position == frei) k = 2;
    return;
  }
  if (position >= 0 && position <= 4) {
    e = Calc_Ecm(0, position, Get_fck(0, position), 2200, nullptr);
    k = 0;
    f = 1.0;
  } else if (position >= 6 && position <= 20) {
    const int klasse = position - 1;
    e = Calc_Ecm(family, klasse, Get_fck(family, klasse), 2200, nullptr);
    k = 0;
    f = 1.0;
  } else if (position >= 22) {
    const int klasse = position - 17;
    e = Calc_Ecm(family, klasse, Get_fck(family, klasse), density, nullptr);
    k = 1;
    f = 0.8;
  }
  if (position >= 0) v = 0.2;  // Poisson's ratio of concrete
}

double Get_fck_Of_List_Position(int position, double fallback, int code) {
  int leicht = 0;
  const int klasse = Map_Betonklasse_To_Material(position, code, &leicht);
  return klasse >= 0 && klasse <= 29 ? -Get_fck(1, klasse) : -fallback;
}

double Get_fyk_Of_List_Position(int position, double fallback, int code) {
  const int sorte = Map_Stahlsorte_To_Material(position, code);
  return sorte >= 0 && sorte <= 12 ? Get_fyk(sorte) : fallback;
}

void Reset_Material_Lists() {
  State& s = state();
  s.colours_set = false;
  for (Kind& k : s.kinds) {
    k.last_code = -100;
    k.frei = -1;
    for (int& c : k.cache) c = -1;
    k.text[0] = '\0';
  }
}
