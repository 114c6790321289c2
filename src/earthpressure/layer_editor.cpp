// The soil-layer table editor and its print table (see layer_editor.h).
#include "earthpressure/layer_editor.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/memory.h"
#include "base/messages.h"
#include "dialogkit/column_headers.h"
#include "dialogkit/table_editor.h"
#include "dialogkit/text_button.h"
#include "dialogkit/value_box.h"
#include "platform/text/cp850.h"
#include "printlist/notation.h"
#include "printlist/table.h"
#include "printlist/writer.h"

namespace {

constexpr int N = BODENPARAMETER_ANZAHL;
// Room in front of the columns for the row number and the delete and duplicate buttons.
constexpr int kZeilenKnoepfe = 44;
constexpr int kSchalterBreite = 38;  // a 36-pixel switch picture and its gap
constexpr double kMN = 0.001;        // kN to MN

enum Wirkung { IMMER, BINDIG, NICHTBINDIG, FELS, NIE };

// A numeric column: the layer's field, its decimals in the editor, its factor from the
// layer's unit to the editor's, where it is active and the switch that marks it as given.
struct Zahl {
  double Profilschicht::*feld;
  int stellen;
  double faktor;
  Wirkung wirkung;
  int Profilschicht::*vorgabe;
};

constexpr Zahl kZahlen[N] = {
    {}, {}, {},
    {&Profilschicht::thickness, 2, 1.0, IMMER, nullptr},
    {&Profilschicht::level_top, 2, 1.0, NIE, nullptr},
    {&Profilschicht::level_bottom, 2, 1.0, NIE, nullptr},
    {&Profilschicht::gamma, 2, 1.0, IMMER, nullptr},
    {&Profilschicht::gamma_buoyant, 2, 1.0, IMMER, nullptr},
    {&Profilschicht::friction_angle, 1, 1.0, IMMER, nullptr},
    {&Profilschicht::cohesion, 2, 1.0, BINDIG, nullptr},
    {&Profilschicht::undrained_shear_strength, 2, 1.0, BINDIG, nullptr},
    {&Profilschicht::cone_resistance, 3, kMN, NICHTBINDIG, nullptr},
    {&Profilschicht::compressive_strength, 3, kMN, FELS, nullptr},
    {nullptr, 1, 1.0, IMMER, nullptr},  // the three base resistances: by index below
    {nullptr, 1, 1.0, IMMER, nullptr},
    {nullptr, 1, 1.0, IMMER, nullptr},
    {&Profilschicht::skin_friction_failure, 1, 1.0, IMMER, nullptr},
    {&Profilschicht::skin_friction_limit, 1, 1.0, IMMER, nullptr},
    {&Profilschicht::Es_top, 2, kMN, IMMER, nullptr},
    {&Profilschicht::Es_bottom, 2, kMN, IMMER, nullptr},
    {&Profilschicht::kappa, 2, 1.0, IMMER, nullptr},
    {&Profilschicht::Em_top, 2, kMN, IMMER, nullptr},
    {&Profilschicht::Em_bottom, 2, kMN, IMMER, nullptr},
    {&Profilschicht::ks_top, 2, kMN, IMMER, nullptr},
    {&Profilschicht::ks_bottom, 2, kMN, IMMER, nullptr},
    {&Profilschicht::delta_a, 2, 1.0, IMMER, &Profilschicht::delta_a_given},
    {&Profilschicht::f_a, 3, 1.0, IMMER, nullptr},
    {&Profilschicht::delta_p, 2, 1.0, IMMER, &Profilschicht::delta_p_given},
    {&Profilschicht::f_p, 3, 1.0, IMMER, nullptr},
    {&Profilschicht::K_agh, 3, 1.0, IMMER, &Profilschicht::K_agh_given},
    {&Profilschicht::K_ach, 3, 1.0, IMMER, &Profilschicht::K_ach_given},
    {&Profilschicht::K_pgh, 3, 1.0, IMMER, &Profilschicht::K_pgh_given},
    {&Profilschicht::K_pch, 3, 1.0, IMMER, &Profilschicht::K_pch_given},
};

double* wert(Profilschicht* l, int c) {
  if (c >= 13 && c <= 15) return &l->base_resistance[c - 13];
  return kZahlen[c].feld ? &(l->*kZahlen[c].feld) : nullptr;
}

struct Tabelle {
  int spalten[N] = {};
  int x[N] = {};
  int breite = 0;
  char arten[3][13] = {};
};
Tabelle tab;

int zeichen(int c) { return Get_Bodenprofil_Spaltenbreite(c); }

bool moduli_gezeigt(const int* s) { return (s[18] || s[19]) && s[20] && (s[21] || s[22]); }

bool hat_schalter(int c) { return c >= 25 && kZahlen[c].vorgabe; }

void copy_text(char* ziel, std::size_t n, const char* text) {
  std::snprintf(ziel, n, "%s", text ? text : "");
}

// The notice of a corrected value.
void hinweis(const char* groesse) {
  const int kanal = Msg_Channel_Open();
  if (kanal < 0) return;
  char titel[80];
  std::snprintf(titel, sizeof titel, "Hinweis zu %s", groesse);
  Msg_Channel_Set_Title(kanal, titel);
  Msg_Channel_Set_Symbol(kanal, 2);
  Msg_Set_Notice_Colour(-1);
  Msg_Collect("Der %s bei kleinerer Setzung kann den bei größerer Setzung nicht überschreiten."_cp,
              groesse);
  Msg_Collect(" ");
  Msg_Collect("              >>> Der Wert bei kleinerer Setzung wird entsprechend angepasst! <<<");
  Msg_Current_Output(kMsgNotice);
  Msg_Channel_Close(kanal);
}

// The rules of a layer that hold whenever its row is drawn.
void regeln(Schichtzeile* z) {
  Profilschicht& l = z->layer;
  double* q = l.base_resistance;
  if (tab.spalten[13] && tab.spalten[14] && tab.spalten[15] && (q[0] > q[1] || q[1] > q[2])) {
    q[1] = std::min(q[1], q[2]);
    q[0] = std::min(q[0], q[1]);
    hinweis("Spitzenwiderstand");
  }
  if (tab.spalten[16] && tab.spalten[17] && l.skin_friction_failure > l.skin_friction_limit) {
    l.skin_friction_failure = l.skin_friction_limit;
    hinweis("Mantelwiderstand");
  }
  if (!moduli_gezeigt(tab.spalten) || l.kappa == 0.0) return;
  if (l.modulus_input == 1) {
    l.Em_top = l.Es_top / l.kappa;
    l.Em_bottom = l.Es_bottom / l.kappa;
  } else if (l.modulus_input == 2) {
    l.Es_top = l.kappa * l.Em_top;
    l.Es_bottom = l.kappa * l.Em_bottom;
  }
}

void set_zustaende(Schichtzeile* z) {
  Profilschicht& l = z->layer;
  z->cohesive = l.soil_kind == 1;
  z->non_cohesive = l.soil_kind == 0;
  z->rock = l.soil_kind == 2;
  const bool moduli = moduli_gezeigt(tab.spalten);
  for (int c = 0; c < N; ++c) {
    int aktiv = 1;
    switch (c < 3 ? IMMER : kZahlen[c].wirkung) {
      case BINDIG: aktiv = z->cohesive; break;
      case NICHTBINDIG: aktiv = z->non_cohesive; break;
      case FELS: aktiv = z->rock; break;
      case NIE: aktiv = -1; break;
      default: break;
    }
    if (moduli && (c == 18 || c == 19)) aktiv = l.modulus_input == 1;
    if (moduli && (c == 21 || c == 22)) aktiv = l.modulus_input == 2;
    if (c == 26) aktiv = !l.delta_a_given;
    if (c == 28) aktiv = !l.delta_p_given;
    z->state[c] = aktiv;
  }
}

struct Bereich {
  double min, max;
  const char* name;
};

const Bereich* bereich(int c) {
  static const std::string steife = "Der Steifemodul";
  static const std::string zus = "Der Zusammendrückungsmodul"_cp;
  static const std::string kappa = "Das Verhältnis von Steife- zu Zusammendrückungsmodul (Kappa)"_cp;
  static const Bereich es{0.0, 9999.0, steife.c_str()};
  static const Bereich em{0.0, 9999.0, zus.c_str()};
  static const Bereich ka{0.01, 2.0, kappa.c_str()};
  static const Bereich k[4] = {{0.0, 50.0, "Kagh"}, {0.0, 50.0, "Kach"}, {0.0, 50.0, "Kpgh"},
                               {0.0, 50.0, "Kpch"}};
  if (c == 18 || c == 19) return &es;
  if (c == 21 || c == 22) return &em;
  if (c == 20) return &ka;
  if (c >= 29 && c <= 32) return &k[c - 29];
  return nullptr;
}

constexpr const char* kAus = "switch_off.bmp";
constexpr const char* kEin = "switch_on.bmp";
constexpr const char* kAusInaktiv = "switch_off_inaktive.bmp";
constexpr const char* kEinInaktiv = "switch_on_inaktive.bmp";
const int kAktiv = 1;
const int kNurLesen = -1;

// The default row "neue Schicht". K_pgh and K_pch start at 0.5 here although a new layer
// record has 1.0.
Schichtzeile neue_zeile() {
  Schichtzeile z{};
  Profilschicht& l = z.layer;
  Init_Profilschicht(&l);
  copy_text(l.name, sizeof l.name, "neue Schicht");
  l.soil_kind = 1;
  l.thickness = 100.0;
  l.gamma = 19.0;
  l.gamma_buoyant = 9.0;
  l.friction_angle = 32.0;
  l.cohesion = l.undrained_shear_strength = l.cone_resistance = l.compressive_strength = 0.0;
  l.base_resistance[0] = l.base_resistance[1] = l.base_resistance[2] = 0.0;
  l.skin_friction_failure = l.skin_friction_limit = 0.0;
  l.Es_top = l.Es_bottom = l.Em_top = l.Em_bottom = l.ks_top = l.ks_bottom = 10.0;
  l.kappa = 1.0;
  l.delta_a = l.delta_p = 27.5;
  l.delta_a_given = l.delta_p_given = 0;
  l.f_a = l.f_p = 2.0 / 3.0;
  l.K_agh = l.K_ach = l.K_pgh = l.K_pch = 0.5;
  l.K_agh_given = l.K_ach_given = l.K_pgh_given = l.K_pch_given = 0;
  l.modulus_input = 0;
  copy_text(z.automatic, sizeof z.automatic, "autom.");
  return z;
}

// Copies the shown columns of one layer into another, scaled by the factor's power: +1
// from the layer's units to the editor's, -1 back.
void transfer(Profilschicht* ziel, const Profilschicht& quelle, const int* s, int richtung) {
  if (s[0]) ziel->soil_kind = quelle.soil_kind;
  if (s[1]) copy_text(ziel->name, sizeof ziel->name, quelle.name);
  if (s[2]) copy_text(ziel->short_name, sizeof ziel->short_name, quelle.short_name);
  for (int c = 3; c < N; ++c) {
    if (!s[c]) continue;
    double* z = wert(ziel, c);
    const double* q = wert(const_cast<Profilschicht*>(&quelle), c);
    const double f = richtung > 0 ? kZahlen[c].faktor : 1.0 / kZahlen[c].faktor;
    *z = *q * f;
    if (kZahlen[c].vorgabe) ziel->*kZahlen[c].vorgabe = quelle.*kZahlen[c].vorgabe;
  }
}

void gezeigt(const int* a, const int* b, int* out) {
  for (int c = 0; c < N; ++c) out[c] = (a ? a[c] : 1) && (b ? b[c] : 1);
}

}  // namespace

int Layout_Schichttabelle(const int* columns) {
  for (int c = 0; c < N; ++c) tab.spalten[c] = columns ? columns[c] : 1;
  copy_text(tab.arten[0], sizeof tab.arten[0], "nicht bindig");
  copy_text(tab.arten[1], sizeof tab.arten[1], "bindig");
  copy_text(tab.arten[2], sizeof tab.arten[2], "fels");
  const bool moduli = moduli_gezeigt(tab.spalten);
  int x = kZeilenKnoepfe;
  for (int c = 0; c < N; ++c) {
    tab.x[c] = -1;
    if (!tab.spalten[c]) continue;
    if (c == 18 && moduli) x += 13 + kSchalterBreite;  // the modulus switches before E_s
    if (c == 21 && moduli) x += kSchalterBreite;
    if (hat_schalter(c)) x += kSchalterBreite;
    tab.x[c] = x;
    x += 8 * zeichen(c) + 15 + (c == 0 ? 18 : 4);
  }
  tab.breite = x - kZeilenKnoepfe;
  return tab.breite;
}

int Width_Schichttabelle(const int* columns) { return Layout_Schichttabelle(columns) + 44; }

int Get_Schichttabelle_Spalte_X(int c) { return c >= 0 && c < N ? tab.x[c] : -1; }

namespace {
// One text of a column's entry in the names table, cut to its field.
template <std::size_t K>
void set_name(int c, char (Bodenparameter_Name::*feld)[K], const char* text) {
  if (auto* n = const_cast<Bodenparameter_Name*>(Get_Bodenparameter_Name(c)))
    copy_text(n->*feld, K, text);
}
}  // namespace

void Set_Spalte_Name(int c, const char* text) { set_name(c, &Bodenparameter_Name::symbol, text); }
void Set_Spalte_Symbol(int c, const char* text) {
  set_name(c, &Bodenparameter_Name::subscript, text);
}
void Set_Spalte_Einheit(int c, const char* text) { set_name(c, &Bodenparameter_Name::unit, text); }
void Set_Spalte_Text(int c, const char* text) { set_name(c, &Bodenparameter_Name::text, text); }

void Load_Schichttabelle(int table, int buttons, const Bodenprofil* profile) {
  Schichtzeile neu = neue_zeile();
  set_zustaende(&neu);
  TableEditor_Set_Default_Row(table, &neu);
  if (buttons) {
    TableEditor_Set_Button_Offset(table, TE_DELETE_BUTTON, 0, -2);
    TableEditor_Set_Button_Offset(table, TE_DUPLICATE_BUTTON, 19, -2);
    TableEditor_Set_Button_Offset(table, TE_NEW_ROW_LINE, 3, -2);
    TableEditor_Set_Button_Offset(table, TE_ROW_NUMBER, -8, 12);
  }
  int alle[N];
  std::fill(alle, alle + N, 1);
  for (int i = 0; i < profile->count && profile->layers; ++i) {
    Schichtzeile z = neu;
    transfer(&z.layer, profile->layers[i], alle, +1);
    const Profilschicht& l = profile->layers[i];
    z.layer.number = l.number;
    z.layer.K_agh_given = l.K_agh_given;
    z.layer.K_ach_given = l.K_ach_given;
    z.layer.modulus_input = l.modulus_input;
    set_zustaende(&z);
    TableEditor_Add_Row(table, &z);
  }
}

void Select_Schichttabelle(int, int table, Bodenprofil* profile, const int* switches) {
  int s[N];
  gezeigt(profile->columns, switches, s);
  Layout_Schichttabelle(s);
  double oben = profile->level;
  int nummer = 0;
  for (auto* z = static_cast<Schichtzeile*>(TableEditor_First_Row(table)); z;
       z = static_cast<Schichtzeile*>(TableEditor_Next_Row(table))) {
    z->layer.number = nummer++;
    z->layer.level_top = oben;
    oben += z->layer.thickness;
    z->layer.level_bottom = oben;
  }
}

int Store_Schichttabelle(int table, int reallocate, Bodenprofil* profile, const int* switches) {
  const int n = TableEditor_Row_Count(table);
  if (n < 1) {
    Msg_Printf("Es muß mindestens eine Schicht beschrieben werden"_cp);
    return 1;
  }
  // The modulus-input switches are the layers' own, whatever the rows say.
  std::vector<int> eingabe(static_cast<std::size_t>(n), 0);
  for (int i = 0; i < std::min(n, profile->layers ? profile->count : 0); ++i)
    eingabe[static_cast<std::size_t>(i)] = profile->layers[i].modulus_input;
  if (reallocate || !profile->layers) {
    Free_Block(&profile->layers);
    Create_Profilschichten(n, &profile->layers);
  } else if (n > profile->count) {
    profile->layers = static_cast<Profilschicht*>(
        Realloc_Block(profile->layers, sizeof(Profilschicht) * n, 1));
    for (int i = profile->count; i < n; ++i) Init_Profilschicht(&profile->layers[i]);
  }
  int s[N];
  gezeigt(profile->columns, switches, s);
  int i = 0;
  for (auto* z = static_cast<Schichtzeile*>(TableEditor_First_Row(table)); z;
       z = static_cast<Schichtzeile*>(TableEditor_Next_Row(table)), ++i) {
    Profilschicht& l = profile->layers[i];
    transfer(&l, z->layer, s, -1);
    l.modulus_input = eingabe[static_cast<std::size_t>(i)];
    l.number = i + 1;
  }
  profile->count = n;
  return 0;
}

void Copy_Schichttabelle_Spalten(int target, int source, const int* columns) {
  std::vector<Schichtzeile*> quellen;
  for (auto* z = static_cast<Schichtzeile*>(TableEditor_First_Row(source)); z;
       z = static_cast<Schichtzeile*>(TableEditor_Next_Row(source)))
    quellen.push_back(z);
  for (auto* z = static_cast<Schichtzeile*>(TableEditor_First_Row(target)); z;
       z = static_cast<Schichtzeile*>(TableEditor_Next_Row(target))) {
    for (const Schichtzeile* q : quellen) {
      if (q->layer.number != z->layer.number) continue;
      // Both rows are in the editor's units: copied as they are.
      Profilschicht l = z->layer;
      for (int c = 0; c < N; ++c) {
        if (!columns[c]) continue;
        if (c == 0) l.soil_kind = q->layer.soil_kind;
        else if (c == 1) copy_text(l.name, sizeof l.name, q->layer.name);
        else if (c == 2) copy_text(l.short_name, sizeof l.short_name, q->layer.short_name);
        else {
          *wert(&l, c) = *wert(const_cast<Profilschicht*>(&q->layer), c);
          if (kZahlen[c].vorgabe) l.*kZahlen[c].vorgabe = q->layer.*kZahlen[c].vorgabe;
        }
      }
      z->layer = l;
      set_zustaende(z);
      break;
    }
  }
}

void Draw_Schichttabelle_Zeile(int area, int x, int y, void* row) {
  auto* z = static_cast<Schichtzeile*>(row);
  Profilschicht& l = z->layer;
  regeln(z);
  set_zustaende(z);
  if (tab.spalten[0])
    Draw_Choice_Box(x + tab.x[0], y, tab.arten[0], nullptr, 13, 3, &l.soil_kind, &kAktiv);
  if (tab.spalten[1]) Draw_Text_Field_Padded(x + tab.x[1], y, l.name, zeichen(1), &kAktiv);
  if (tab.spalten[2])
    Draw_Text_Field_Padded(x + tab.x[2], y, l.short_name,
                           std::min(zeichen(2), static_cast<int>(sizeof l.short_name) - 1),
                           &kAktiv);
  if (moduli_gezeigt(tab.spalten)) {
    const int xs = x + tab.x[18] - kSchalterBreite;
    Draw_Bitmap_Switch(area, xs, y, 1, &l.modulus_input, kAus, kEin, kAusInaktiv, kEinInaktiv,
                       &kAktiv);
    const int xm = x + (tab.x[21] >= 0 ? tab.x[21] : tab.x[22]) - kSchalterBreite;
    Draw_Bitmap_Switch(area, xm, y, 2, &l.modulus_input, kAus, kEin, kAusInaktiv, kEinInaktiv,
                       &kAktiv);
  }
  for (int c = 3; c < N; ++c) {
    if (!tab.spalten[c]) continue;
    const int xc = x + tab.x[c];
    if (hat_schalter(c)) {
      int* gegeben = &(l.*kZahlen[c].vorgabe);
      Draw_Bitmap_Toggle(area, xc - kSchalterBreite, y, gegeben, kAus, kEin, kAusInaktiv,
                         kEinInaktiv, &kAktiv);
      if (!*gegeben) {
        Draw_Text_Field_Padded(xc, y, z->automatic, zeichen(c), &kNurLesen);
        continue;
      }
    }
    double* v = wert(&l, c);
    if (const Bereich* b = bereich(c))
      Draw_Value_Box_Limited(xc, y, v, 1.0, zeichen(c), kZahlen[c].stellen, b->min, b->max,
                             b->name, &z->state[c]);
    else
      Draw_Value_Box_Plain(xc, y, v, zeichen(c), kZahlen[c].stellen, &z->state[c]);
  }
}

void Schichttabelle_Zelle(int, int area, int x, int y, void* row) {
  Draw_Schichttabelle_Zeile(area, x, y, row);
}

namespace {
// One header entry per shown column: the list places an entry at the widths and gaps of
// the entries before it, so each gap reaches to the next shown column.
void kopf_liste(ColumnHeaderList* liste) {
  Init_Column_Headers(liste, 0);
  int vorige = -1;
  for (int c = 0; c <= N; ++c) {
    if (c < N && !tab.spalten[c]) continue;
    if (vorige >= 0) {
      const Bodenparameter_Name* n = Get_Bodenparameter_Name(vorige);
      const int breite = 8 * zeichen(vorige) + 15;
      const int luecke = c < N ? tab.x[c] - tab.x[vorige] - breite : 4;
      Add_Column_Header(liste, n->text, n->symbol, n->subscript, n->unit, 0, breite, luecke);
    } else if (c < N) {
      liste->start_x = tab.x[c] - 8;
    }
    vorige = c;
  }
}
}  // namespace

void Draw_Schichttabelle_Kopf(int x, int y) {
  ColumnHeaderList liste;
  kopf_liste(&liste);
  Draw_Column_Header_List(x, y, &liste);
  Free_Column_Headers(&liste);
}

void Draw_Schichttabelle_Symbole(int x, int y) {
  ColumnHeaderList liste;
  Init_Column_Headers(&liste, 0);
  for (int c = 3; c < N; ++c) {
    if (!tab.spalten[c]) continue;
    const Bodenparameter_Name* n = Get_Bodenparameter_Name(c);
    bool spaeter = false;
    for (int d = c + 1; d < N && !spaeter; ++d)
      spaeter = tab.spalten[d] && std::strcmp(Get_Bodenparameter_Name(d)->text, n->text) == 0;
    if (!spaeter) Add_Column_Header(&liste, n->text, n->symbol, n->subscript, n->unit, 0, 0, 0);
  }
  Draw_Column_Legend(x, y, &liste);
  Free_Column_Headers(&liste);
}

namespace {
constexpr double kFehlt = -2e100;        // "---": the value does not apply
constexpr double kNichtGegeben = 3e100;  // chosen by the program
}  // namespace

void Print_Schichttabelle(std::FILE* file, const Bodenprofil* p, const int* switches) {
  if (!p || p->count < 1 || !p->layers) return;
  int s[N];
  gezeigt(p->columns, switches, s);
  Oli_Reserve_Lines(file, 5);
  Oli_Reset_Symbols();
  const int n = p->count;
  struct Zeile {
    char name[20];
    char typ[13];
    double v[N];
  };
  std::vector<Zeile> zeilen(static_cast<std::size_t>(n));
  int namenslaenge = 1;
  double oben = p->level;
  for (int i = 0; i < n; ++i) {
    Profilschicht l = p->layers[i];
    l.level_top = oben;
    oben += l.thickness;
    l.level_bottom = oben;
    Zeile& z = zeilen[static_cast<std::size_t>(i)];
    copy_text(z.name, sizeof z.name, l.name);
    copy_text(z.typ, sizeof z.typ, l.soil_kind == 1 ? "bindig" : l.soil_kind == 2 ? "fels"
                                                                                : "nicht bindig");
    namenslaenge = std::max(namenslaenge, static_cast<int>(std::strlen(l.name)));
    for (int c = 3; c < N; ++c) {
      double v = *wert(&l, c) * kZahlen[c].faktor;
      const Wirkung w = kZahlen[c].wirkung;
      if ((w == BINDIG && l.soil_kind != 1) || (w == NICHTBINDIG && l.soil_kind != 0) ||
          (w == FELS && l.soil_kind != 2) || (c == 9 && !(l.cohesion > 0.0)))
        v = kFehlt;
      if (kZahlen[c].vorgabe && !(l.*kZahlen[c].vorgabe)) v = kNichtGegeben;
      z.v[c] = v;
    }
  }
  std::vector<OliSpalte> spalten;
  Oli_Alloc_Spalten(N, &spalten);
  int k = 0;
  const int stride = static_cast<int>(sizeof(Zeile));
  auto text_spalte = [&](const char* titel, const char* daten, int breite) {
    OliSpalte& c = spalten[static_cast<std::size_t>(k++)];
    copy_text(c.title, sizeof c.title, titel);
    copy_text(c.unit, sizeof c.unit, "TXT");
    c.width = breite;
    c.decimals = breite;
    c.data = daten;
    c.stride = stride;
  };
  // A text column shows one character less than its width.
  if (s[1]) text_spalte("-Schicht", zeilen[0].name, std::min(namenslaenge, 20) + 1);
  if (s[0]) text_spalte("Typ", zeilen[0].typ, 13);
  for (int c = 3; c < N; ++c) {
    if (!s[c]) continue;
    const Bodenparameter_Name* nm = Get_Bodenparameter_Name(c);
    std::string titel = nm->symbol;
    if (nm->subscript[0]) titel += std::string("\xCE\\") + nm->subscript + "\xCE" "r";
    OliSpalte& o = spalten[static_cast<std::size_t>(k++)];
    copy_text(o.title, sizeof o.title, titel.c_str());
    copy_text(o.unit, sizeof o.unit, nm->unit[0] ? nm->unit : "-");
    o.width = 6;
    o.decimals = kZahlen[c].stellen;
    o.data = &zeilen[0].v[c];
    o.stride = stride;
    if (nm->text[0]) Oli_Add_Symbol(titel.c_str(), "%s", nm->text);
  }
  OliTabelle(file, k, n, spalten.data(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Oli_Print_Symbols(file);
}

void Reset_Schichttabelle() { tab = Tabelle{}; }
