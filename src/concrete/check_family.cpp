// Standard family of the active checks and two string routines (see check_family.h).
#include "concrete/check_family.h"

#include <cstring>

#include "base/alloc.h"
#include "checkgen/nchw_services.h"
#include "concrete/material_lists.h"
#include "platform/text/cp850.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"

namespace {

bool notice_shown = false;

struct Family {
  int family;
  int primary[5];
  int secondary[5];
};

// Check-type ids per family, in the order the families are tried.
constexpr Family kFamilies[] = {
    {4, {41, 47, 49, 81, 82}, {42, 43, 44, 48, 0}},
    {21, {91, 97, 99, 0, 0}, {92, 93, 94, 98, 0}},
    {1, {31, 37, 39, 71, 72}, {32, 33, 34, 35, 38}},
    {2, {61, 67, 69, 0, 0}, {62, 63, 64, 68, 0}},
    {0, {1, 7, 9, 0, 0}, {2, 3, 8, 0, 0}},
};

int count(const int* ids) {
  int n = 0;
  for (int k = 0; k < 5 && ids[k] != 0; ++k) n += Count_Active_Nchw_Of_Type(ids[k]);
  return n;
}

// The deciding pass: the first family with active checks and how many families have some.
int decide(int* families_with_checks) {
  for (int pass = 0; pass < 2; ++pass) {
    int found = -1, with = 0;
    for (const Family& f : kFamilies) {
      if (count(pass == 0 ? f.primary : f.secondary) > 0) {
        if (found < 0) found = f.family;
        ++with;
      }
    }
    if (found >= 0) {
      *families_with_checks = with;
      return found;
    }
  }
  *families_with_checks = 0;
  return -1;
}

int list_code_of(int family) {
  if (family == 4 || family == 1) return 1;
  if (family == 21 || family == 2) return 4;
  if (family == 0) return 0;
  const int app = CurOb_Application_Number();
  if (app == 114 || app == 115) return 4;
  return app == 94 ? 7 : 1;
}

}  // namespace

int Get_Norm_Of_Active_Checks(int warn) {
  int with = 0;
  const int family = decide(&with);
  if (warn && family >= 0 && with != 1 && !notice_shown) {
    Init_Message();
    Set_Message_Title("Stahlbetonbauteile *** E-Modul");
    Fill_Message("Sie haben Nachweise nach mehreren Normen definiert.");
    Fill_Message("Es kann bei der Schnittgrößenermittlung der Stahlbeton-"_cp);
    Fill_Message("bauteile jedoch nur ein einheitlicher E-Modul"_cp);
    Fill_Message("je Flächen- bzw. Stabposition verwendet werden."_cp);
    Fill_Message("Den Zahlenwert kontrollieren Sie bitte im");
    Fill_Message("Protokoll der Rechenkennwerte (Druckliste).");
    Draw_Message();
    notice_shown = true;
  }
  return family;
}

int Get_Listcode_Of_Active_Checks() {
  int with = 0;
  return list_code_of(decide(&with));
}

int Limit_Betonklasse_For_Checks(int position) {
  const int code = Get_Listcode_Of_Active_Checks();
  if (code == 0 && position > 3) position = 1;
  const int frei = Get_Betonklassen_Frei_Position(code);
  return frei >= 0 && frei < position ? frei : position;
}

int Check_Betonklasse_For_Checks(int position) { return position; }

void Get_Betonklasse_Kind_For_Checks(int position, double density, int* kind, double* modulus,
                                     double* nu, double* factor) {
  int family = Get_Norm_Of_Active_Checks(1);
  if (family < 0) {
    const int app = CurOb_Application_Number();
    family = app == 114 || app == 115 ? 21 : 4;
  }
  Get_Betonklasse_Kind(family, position, density, kind, modulus, nu, factor);
}

const char* Get_Betonklassen_Text_For_Checks(int position) {
  return Get_Betonklassen_Text(position, Get_Listcode_Of_Active_Checks());
}

void Fill_Betonklassen_Stringlist(int list, int code) {
  if (code == 1) code = Get_Listcode_Of_Active_Checks();
  int n = 0;
  const ListEntry* entries = Build_Betonklassen_List(code, &n);
  Truncate_Stringlist_of_PS(list, 0, 20);
  for (int i = 0; i < n; ++i) Fill_Stringlist_of_PS(list, entries[i].colour, entries[i].text);
}

char* Center_String(const char* text, int width) {
  if (text == nullptr || width < 0) return nullptr;
  auto* out = static_cast<char*>(Mem_Malloc(__FILE__, __LINE__, "Center_String",
                                            static_cast<std::size_t>(width) + 1));
  if (out == nullptr) return nullptr;
  std::memset(out, ' ', static_cast<std::size_t>(width));
  out[width] = '\0';
  const int len = static_cast<int>(std::strlen(text));
  const int n = len < width ? len : width;
  std::memcpy(out + (width - n + 1) / 2, text, static_cast<std::size_t>(n));
  return out;
}

char* Strip_Blanks(const char* text) {
  if (text == nullptr) return nullptr;
  auto* out = static_cast<char*>(Mem_Malloc(__FILE__, __LINE__, "Strip_Blanks", std::strlen(text) + 1));
  if (out == nullptr) return nullptr;
  char* p = out;
  for (const char* q = text; *q != '\0'; ++q)
    if (*q != ' ') *p++ = *q;
  *p = '\0';
  return out;
}

void Reset_Check_Family() { notice_shown = false; }
