// Titles of the standards (see norm_titles.h): one row per code, with the edition texts of
// the older and the newer concrete editions where the edition switch chooses between them.
#include "annex/norm_titles.h"

#include <cstdio>

#include "platform/text/cp850.h"

namespace {

// full, full with edition (older, newer), short, short with edition (older, newer); a null
// newer text means the edition does not depend on the switch.
struct Title {
  int code;
  const char* full;
  const char* full_old;
  const char* full_new;
  const char* brief;
  const char* brief_old;
  const char* brief_new;
};

constexpr Title kTitles[] = {
    {0, "DIN 1045", "DIN 1045 (7.88)", nullptr, "DIN 1045", "DIN 1045 (7.88)", nullptr},
    {1, "DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1 (8.08)", "DIN 1045-1",
     "DIN 1045-1 (7.01)", "DIN 1045-1 (8.08)"},
    {2, "DIN-Fachbericht 102", "DIN-Fachbericht 102 (3.03)", "DIN-Fachbericht 102 (3.09)",
     "DIN-Fb 102", "DIN-Fb 102 (3.03)", "DIN-Fb 102 (3.09)"},
    {3, "ÖNORM B 4700"_cp, "ÖNORM B 4700 (6.01)"_cp, nullptr, "ÖN B 4700"_cp,
     "ÖN B 4700 (6.01)"_cp, nullptr},
    {4, "EN 1992-1-1 (EC 2, Hochbau)", "EN 1992-1-1 (EC 2, Hochbau, 1.11)", nullptr, "EC 2",
     "EC 2 (1.11)", nullptr},
    {5, "DIN-Fachbericht 101", "DIN-Fachbericht 101 (3.03)", "DIN-Fachbericht 101 (3.09)",
     "DIN-Fb 101", "DIN-Fb 101 (3.03)", "DIN-Fb 101 (3.09)"},
    {6, "DIN-Fachbericht 103", "DIN-Fachbericht 103 (3.03)", "DIN-Fachbericht 103 (3.09)",
     "DIN-Fb 103", "DIN-Fb 103 (3.03)", "DIN-Fb 103 (3.09)"},
    {7, "DIN-Fachbericht 104", "DIN-Fachbericht 104 (3.03)", "DIN-Fachbericht 104 (3.09)",
     "DIN-Fb 104", "DIN-Fb 104 (3.03)", "DIN-Fb 104 (3.09)"},
    {8, "DIN 1055-100", "DIN 1055-100 (3.01)", nullptr, "DIN 1055-100", "DIN 1055-100 (3.01)",
     nullptr},
    {9, "DIN 1053-100", "DIN 1053-100 (9.07)", nullptr, "DIN 1053-100", "DIN 1053-100 (9.07)",
     nullptr},
    {10, "EN 1992-1-2 (EC 2, Brandfall)", "EN 1992-1-2 (EC 2, Brandfall, 12.10)", nullptr,
     "EC 2-1-2", "EC 2-1-2 (12.10)", nullptr},
    {11, "EN 1990 (EC 0)", "EN 1990 (EC 0, 12.10)", nullptr, "EC 0", "EC 0 (12.10)", nullptr},
    {12, "EN 1993-1-1 (EC 3, Hochbau)", "EN 1993-1-1 (EC 3, Hochbau, 12.10)", nullptr,
     "EC 3-1-1", "EC 3-1-1 (12.10)", nullptr},
    {13, "EN 1993-1-8 (EC 3, Anschlüsse)"_cp, "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"_cp,
     nullptr, "EC 3-1-8", "EC 3-1-8 (12.10)", nullptr},
    {16, "DIN 18800", "DIN 18800 (11.08)", nullptr, "DIN 18800", "DIN 18800 (11.08)", nullptr},
    {21, "EN 1992-2 (EC 2, Betonbrücken)"_cp, "EN 1992-2 (EC 2, Betonbrücken, 12.10)"_cp,
     nullptr, "EC 2-2", "EC 2-2 (12.10)", nullptr},
    {22, "EN 1996-1-1 (EC 6)", "EN 1996-1-1 (EC 6, 2.13)", nullptr, "EC 6", "EC 6 (2.13)",
     nullptr},
    {23, "EN 1991 (EC 1)", "EN 1991 (EC 1, 12.10)", nullptr, "EC 1", "EC 1 (12.10)", nullptr},
    {24, "EN 1993-1-5 (EC 3, Plattenbeulen)", "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)",
     nullptr, "EC 3-1-5", "EC 3-1-5 (10.19)", nullptr},
    {25, "DIN 18800", "DIN 18800 (11.08)", nullptr, "DIN 18800", "DIN 18800 (11.08)", nullptr},
    {26, "EN 1993-1-9 (EC 3, Ermüdung)"_cp, "EN 1993-1-9 (EC 3, Ermüdung, 12.10)"_cp, nullptr,
     "EC 3-1-9", "EC 3-1-9 (12.10)", nullptr},
    {27, "EN 1993-6 (EC 3, Kranbahnen)", "EN 1993-6 (EC 3, Kranbahnen, 12.10)", nullptr,
     "EC 3-6", "EC 3-6 (12.10)", nullptr},
    {29, "EN 1999-1-1 (EC 9)", "EN 1999-1-1 (EC 9, 3.14)", nullptr, "EC 9-1-1",
     "EC 9-1-1 (3.14)", nullptr},
    {31, "EN 1993-1-2 (EC 3, Brandfall)", "EN 1993-1-2 (EC 3, Brandfall, 12.10)", nullptr,
     "EC 3-1-2", "EC 3-1-2 (12.10)", nullptr},
    {32, "EN 1991-1-2 (EC 1, Brandfall)", "EN 1991-1-2 (EC 1, Brandfall, 12.10)", nullptr,
     "EC 1-1-2", "EC 1-1-2 (12.10)", nullptr},
};

// Longer than the longest title.
char title_buffer[64];
int concrete_edition = 1;
void* context = nullptr;

const char* pick(const char* older, const char* newer) {
  return newer != nullptr && concrete_edition == 0 ? newer : older;
}

}  // namespace

const char* Get_Norm_Title(int code, int with_edition, int short_title) {
  const char* text = "";
  for (const Title& t : kTitles) {
    if (t.code != code) continue;
    if (short_title)
      text = with_edition ? pick(t.brief_old, t.brief_new) : t.brief;
    else
      text = with_edition ? pick(t.full_old, t.full_new) : t.full;
    break;
  }
  std::snprintf(title_buffer, sizeof title_buffer, "%s", text);
  return title_buffer;
}

void Set_NAD_Concrete_Edition(int value) { concrete_edition = value; }
int Get_NAD_Concrete_Edition() { return concrete_edition; }
void Set_Betonnorm_Variante(int value) { Set_NAD_Concrete_Edition(value); }
int Get_Betonnorm_Variante() { return Get_NAD_Concrete_Edition(); }

void* Set_NAD_Context(void* value) {
  context = value;
  return context;
}
void* Get_NAD_Context() { return context; }

void Reset_Norm_Titles() {
  title_buffer[0] = '\0';
  concrete_edition = 1;
  context = nullptr;
}
