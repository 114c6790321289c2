// Class and grade index maps of the choice lists (see material_maps.h).
#include "concrete/material_maps.h"

#include "platform/winlib/environment.h"

namespace {

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

int Is_Extended_Steel_Application() {
  const int app = CurOb_Application_Number();
  return app == 32 || app == 50 || app == 56 || app == 58 ? 1 : 0;
}

int Map_Betonklasse_To_Material(int p, int code, int* leicht) {
  int dummy = 0;
  int& flag = leicht != nullptr ? *leicht : dummy;
  flag = 0;
  switch (code) {
    case 0:
      return in(p, 0, 4) ? p : 1;
    case 1:
    case 2:
    case 10:
      if (in(p, 0, 4)) return p;
      if (in(p, 6, 20)) return p - 1;
      if (in(p, 22, 32)) {
        flag = 1;
        return p - 17;
      }
      if (code != 10) return p > 33 ? 30 : p;
      if (in(p, 34, 43)) return p - 14;
      return p > 44 ? 30 : p;
    case 3:
      if (in(p, 0, 14)) return p + 5;
      if (in(p, 16, 25)) return p + 4;
      return p > 26 ? 30 : p;
    case 4:
      if (in(p, 0, 4)) return p;
      if (in(p, 6, 20)) return p - 1;
      return p > 21 ? 30 : p;
    case 5:
      return in(p, 0, 14) ? p + 5 : -1;
    case 6:
      if (in(p, 0, 14)) return p + 5;
      return p == 16 ? 30 : p;
    case 7:
      if (in(p, 0, 4)) return p;
      if (in(p, 6, 20)) return p - 1;
      if (in(p, 22, 32)) {
        flag = 1;
        return p - 17;
      }
      return -1;
    default:
      return p;
  }
}

int Map_Material_To_Betonklasse(int r, int code, int leicht) {
  switch (code) {
    case 0:
      return in(r, 0, 4) ? r : 1;
    case 1:
    case 2:
      if (in(r, 0, 4)) return r;
      if (in(r, 5, 29)) return leicht ? r + 17 : r + 1;
      return r == 30 ? 34 : r;
    case 3:
      // The exact inverse of the position map: Austrian classes 20-29 sit at 16-25.
      if (in(r, 5, 19)) return r - 5;
      if (in(r, 20, 29)) return r - 4;
      return r == 30 ? 27 : r;
    case 4:
      if (in(r, 0, 4)) return r;
      if (in(r, 5, 29)) return r + 1;
      return r == 30 ? 22 : r;
    case 5:
      return in(r, 5, 29) ? r - 5 : -1;
    case 6:
      if (in(r, 5, 29)) return r - 5;
      return r == 30 ? 16 : r;
    case 7:
      if (in(r, 0, 4)) return r;
      if (in(r, 5, 19)) return leicht ? r + 17 : r + 1;
      return -1;
    case 10:
      if (in(r, 0, 4)) return r;
      if (in(r, 5, 19)) return leicht ? r + 17 : r + 1;
      if (in(r, 20, 29)) return r + 14;
      return r == 30 ? 45 : r;
    default:
      return r;
  }
}

int Map_Stahlsorte_To_Material(int p, int code) {
  const bool x = Is_Extended_Steel_Application() != 0;
  switch (code) {
    case 0:
      return in(p, 0, 2) ? p : 2;
    case 1:
      if (p == 2) return 3;
      if (!x) return p == 4 ? 13 : p;
      if (p == 4) return 7;
      if (p == 5) return 9;
      if (p == 7) return 13;
      return p == 9 ? 6 : p;
    case 2:
      if (p == 4) return 3;
      if (p == 5) return 4;
      if (!x) return p == 7 ? 13 : p == 9 ? 6 : p;
      return p == 12 ? 13 : p == 14 ? 6 : p;
    case 3:
      if (p == 0) return 3;
      if (p == 2) return 11;
      if (p == 3) return 12;
      return p == 5 ? 13 : p;
    case 4:
      return p == 2 ? 3 : p == 4 ? 13 : p;
    case 5:
      return p == 0 ? 4 : -1;
    case 6:
      return p == 0 ? 4 : p == 2 ? 13 : p;
    case 7:
      if (p == 0 || p == 1) return p;
      return p == 2 ? 3 : -1;
    case 10:
      if (p == 4) return 3;
      if (p == 5) return 4;
      if (p == 7) return 11;
      if (p == 8) return 12;
      if (!x) return p == 10 ? 13 : p == 12 ? 6 : p;
      switch (p) {
        case 10: return 7;
        case 11: return 8;
        case 12: return 9;
        case 13: return 10;
        case 15: return 13;
        case 17: return 6;
        default: return p;
      }
    default:
      return p;
  }
}

int Map_Material_To_Stahlsorte(int r, int code) {
  const bool x = Is_Extended_Steel_Application() != 0;
  switch (code) {
    case 0:
      return in(r, 0, 2) ? r : 2;
    case 1:
      if (in(r, 2, 4)) return 2;
      if (!x) {
        if (r == 6) return 6;
        if (in(r, 7, 10)) return 3;
        return r == 13 ? 4 : r;
      }
      if (r == 6) return 9;
      if (r == 7 || r == 8) return 4;
      if (r == 9 || r == 10) return 5;
      return r == 13 ? 7 : r;
    case 2:
      if (r == 3) return 4;
      if (r == 4) return 5;
      if (!x) {
        if (r == 6) return 9;
        if (r == 7 || r == 9) return 5;
        if (r == 8 || r == 10) return 6;
        return r == 13 ? 7 : r;
      }
      return r == 6 ? 14 : r == 13 ? 12 : r;
    case 3:
      // The exact inverse of the position map: the Austrian grades sit at 2 and 3.
      if (in(r, 3, 10)) return 0;
      if (r == 11) return 2;
      if (r == 12) return 3;
      return r == 13 ? 5 : r;
    case 4:
      if (in(r, 2, 4)) return 2;
      return r == 13 ? 4 : r;
    case 5:
      return in(r, 3, 12) ? 0 : -1;
    case 6:
      if (in(r, 3, 12)) return 0;
      return r == 13 ? 2 : r;
    case 7:
      return in(r, 2, 4) ? 2 : r;
    case 10:
      if (r == 3) return 4;
      if (r == 4) return 5;
      if (!x) {
        switch (r) {
          case 6: return 12;
          case 7: case 9: return 5;
          case 8: case 10: return 6;
          case 11: return 7;
          case 12: return 8;
          case 13: return 10;
          default: return r;
        }
      }
      switch (r) {
        case 6: return 17;
        case 7: return 10;
        case 8: return 11;
        case 9: return 12;
        case 10: return 13;
        case 11: return 7;
        case 12: return 8;
        case 13: return 15;
        default: return r;
      }
    default:
      return r;
  }
}
