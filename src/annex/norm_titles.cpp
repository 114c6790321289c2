// Titles of the standards (see norm_titles.h): one row per code, with the edition texts of
// the older and the newer concrete editions where the edition switch chooses between them.
#include "annex/norm_titles.h"

#include <cstdio>
#include <cstring>

#include "annex/active_set.h"
#include "annex/annex_state.h"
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

// The bibliographic lines by code, in print order. `edition` -1 for every edition, else the
// value of the edition switch the line belongs to; `annex` marks the lines of the German
// national annexes, printed only with the set "Deutschland". Titles and editions as the
// title pages of the standards give them (see data/README, "Titles of the standards").
struct DocLine {
  int code;
  int edition;
  bool annex;
  const char* text;
};

constexpr DocLine kDocLines[] = {
    {0, -1, false, "DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988"_cp},
    {0, -1, false, "Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,"_cp},
    {0, -1, false, "  Heft 400, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 1989"_cp},
    {1, -1, false,
     "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,"},
    {1, 1, false, "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005"},
    {1, 1, false,
     "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2003"_cp},
    {1, 1, false, "Berichtigung 1 zum DAfStb-Heft 525, Mai 2005"},
    {1, 0, false, "  Ausgabe August 2008"},
    {1, 0, false,
     "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2010"_cp},
    {2, -1, false, "DIN-Fachbericht 102: Betonbrücken, März 2009"_cp},
    {3, -1, false,
     "ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung."_cp},
    {3, -1, false, "  Österreichisches Normungsinstitut, Ausgabe: 2001-06-01"_cp},
    {4, -1, false,
     "EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
    {4, -1, false, "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp},
    {4, -1, false, "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011"},
    {4, -1, true, "EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013"},
    {5, -1, false, "DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"_cp},
    {8, -1, false, "DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:"},
    {8, -1, false,
     "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001"_cp},
    {9, -1, false,
     "DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,"},
    {9, -1, false, "  Ausgabe September 2007"},
    {10, -1, false,
     "EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
    {10, -1, false, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp},
    {10, -1, false, "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010"},
    {10, -1, true, "EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010"},
    {11, -1, false, "EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;"},
    {11, -1, false,
     "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010"},
    {11, -1, true, "EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010"},
    {12, -1, false, "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {12, -1, false, "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp},
    {12, -1, false, "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010"},
    {12, -1, false, "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014"_cp},
    {12, -1, true, "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Dezember 2018"},
    {13, -1, false, "EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {13, -1, false, "  Teil 1-8: Bemessung von Anschlüssen;"_cp},
    {13, -1, false, "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010"},
    {13, -1, true, "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe Dezember 2010"},
    {14, -1, false, "DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017"},
    {15, -1, false, "DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021"},
    {16, -1, false,
     "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
    {16, -1, false,
     "DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken,"_cp},
    {16, -1, false, "  Ausgabe November 2008"},
    {16, -1, false,
     "DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008"_cp},
    {17, -1, false,
     "DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988"_cp},
    {17, -1, false,
     "DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausführung - Änderung 1, Ausgabe Oktober 1996"_cp},
    {18, -1, false,
     "DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln"},
    {18, -1, false, "  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008"_cp},
    {19, -1, false, "EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
    {19, -1, false, "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;"_cp},
    {19, -1, false,
     "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010"},
    {19, -1, true, "EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010"},
    {19, -1, true, "DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -"_cp},
    {19, -1, true, "  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012"_cp},
    {20, -1, false, "EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
    {20, -1, false, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp},
    {20, -1, false, "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010"},
    {20, -1, true, "EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010"},
    {21, -1, false,
     "EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
    {21, -1, false, "  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;"_cp},
    {21, -1, false, "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010"},
    {21, -1, true, "EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013"},
    {22, -1, false, "EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -"},
    {22, -1, false,
     "  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;"_cp},
    {22, -1, false, "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013"},
    {22, -1, true, "EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019"},
    {23, -1, false, "EN 1991-1-1, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-1: Allgemeine"},
    {23, -1, false,
     "  Einwirkungen auf Tragwerke - Wichten, Eigengewicht und Nutzlasten im Hochbau;"},
    {23, -1, false, "  Deutsche Fassung EN 1991-1-1:2002 + AC:2009, Ausgabe Dezember 2010"},
    {23, -1, true, "EN 1991-1-1/NA, Nationaler Anhang zur EN 1991-1-1, Ausgabe Dezember 2010"},
    {24, -1, false, "EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {24, -1, false, "  Teil 1-5: Plattenförmige Bauteile;"_cp},
    {24, -1, false,
     "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019"},
    {24, -1, true, "EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010"},
    {25, -1, false,
     "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
    {26, -1, false, "EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {26, -1, false, "  Teil 1-9: Ermüdung;"_cp},
    {26, -1, false, "  Deutsche Fassung EN 1993-1-9:2005 + AC:2009, Ausgabe Dezember 2010"},
    {26, -1, true, "EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010"},
    {27, -1, false, "EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {27, -1, false, "  Teil 6: Kranbahnen;"_cp},
    {27, -1, false, "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010"},
    {27, -1, true, "EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010"},
    {28, -1, false, "EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -"},
    {28, -1, false, "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;"},
    {28, -1, false, "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010"},
    {28, -1, true, "EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010"},
    {29, -1, false, "EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -"},
    {29, -1, false, "  Teil 1-1: Allgemeine Bemessungsregeln;"},
    {29, -1, false,
     "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014"_cp},
    {29, -1, true, "EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013"},
    {29, -1, true, "EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen"_cp},
    {30, -1, false,
     "DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)"_cp},
    {30, -1, false, "  Ausgabe Dezember 2017"},
    {31, -1, false, "EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {31, -1, false, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp},
    {31, -1, false, "  Deutsche Fassung EN 1993-1-2:2005 + AC:2009, Ausgabe Dezember 2010"},
    {31, -1, true, "EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010"},
    {32, -1, false, "EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke -"},
    {32, -1, false, "  Teil 1-2: Allgemeine Einwirkungen - Brandeinwirkungen auf Tragwerke;"},
    {32, -1, false, "  Deutsche Fassung EN 1991-1-2:2002 + AC:2009, Ausgabe Dezember 2010"},
    {32, -1, true, "EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe September 2015"},
};

NormDocumentTable& document_table = Annex_State.titles.document_table;
char (&title_buffer)[64] = Annex_State.titles.title_buffer;
int& concrete_edition = Annex_State.titles.concrete_edition;
void*& context = Annex_State.titles.context;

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

int Get_Norm_Documents(int code, const NormDocumentTable** out) {
  for (auto& line : document_table) line[0] = '\0';
  if (out != nullptr) *out = &document_table;
  if (code < 0 || code > 32) return 0;
  bool with_annex = false;
  bool asked = false;
  int count = 0;
  for (const DocLine& d : kDocLines) {
    if (d.code != code) continue;
    if (d.edition >= 0 && d.edition != concrete_edition) continue;
    if (d.annex) {
      if (!asked) {
        const char* name = Get_NAD_Name();
        with_annex = name != nullptr && std::strcmp(name, "Deutschland") == 0;
        asked = true;
      }
      if (!with_annex) continue;
    }
    if (count == kNormDocumentLines) break;
    std::snprintf(document_table[count], kNormDocumentWidth, "%s", d.text);
    ++count;
  }
  return count;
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
