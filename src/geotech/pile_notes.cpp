// Advisory notes of the pile code (see pile_notes.h).
//
// The minimum embedments are those of EA-Pfähle (2012), section 5.4: 2.5 m in bearing
// layers; in rock 0.5 m for q_u,k >= 5 MN/m² and 2.5 m for q_u,k <= 0.5 MN/m², linear in
// between; 5.0 m for tension piles. A bearing layer below the foot must be at least 1.5 m
// and three (bored) or five (other) foot diameters thick, otherwise punching is examined.
#include "geotech/pile_notes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/console.h"
#include "base/memory.h"
#include "base/messages.h"
#include "base/numeric.h"
#include "base/space_geometry.h"
#include "geotech/advisory_notes.h"
#include "geotech/pile_geometry.h"
#include "geotech/pile_tables.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "printlist/message_block.h"
#include "printlist/writer.h"

namespace {

constexpr int kNonCohesive = 0;
constexpr int kCohesive = 1;
constexpr int kRock = 2;

constexpr int kFlagBettung = 1;
constexpr int kFlagSimplex = 2;
constexpr int kFlagObere = 3;
constexpr int kFlagVoraussetzung = 5;
constexpr int kFlagDurchstanzen = 8;
constexpr int kFlagQc = 9;
constexpr int kFlagCu = 10;
constexpr int kFlagFels = 11;
constexpr int kFlagAuflage = 12;
constexpr int kFlagZug = 13;
constexpr int kFlagModell = 14;
constexpr int kFlagMoment = 17;
constexpr int kFlagWeich = 18;

// Rock embedment (EA-Pfähle 2012, 5.4.9): strong and weak rock and the tension pile.
constexpr double kRockStrong = 5000.0;  // q_u,k in kN/m²
constexpr double kRockWeak = 500.0;
constexpr double kEmbedStrong = 0.5;  // m
constexpr double kEmbedWeak = 2.5;
constexpr double kEmbedTension = 5.0;
constexpr double kEmbedBearing = 2.5;  // in bearing soil layers
constexpr double kPunchMin = 1.5;      // least thickness below the foot

const char* source(const Pfahl* pile) {
  const char* name = Get_Pfahl_Tabellenquelle(pile->table_source);
  return name != nullptr ? name : "???";
}

bool axial_requested(const PfahlEinstellungen* settings, const Pfahl* pile) {
  return Pfahl_Hinweise_Aktiv(settings, pile) != 0;
}

bool valid_layer(const Bodenprofil* profile, int index) {
  return profile != nullptr && profile->layers != nullptr && index >= 0 &&
         index < profile->count;
}

// The limits of the base-resistance tables for the layer below the foot.
bool cu_too_low(const Profilschicht& layer) {
  return Num_Round(layer.undrained_shear_strength - Get_Min_cu_Pfahlfuss(), 4) < 0.0;
}
bool qc_too_low(const Profilschicht& layer) {
  return Num_Round(layer.cone_resistance - Get_Min_qc_Pfahlfuss(), 2) < 0.0;
}

void trace(int step) {
  Console_Printf("Pfh_Hinweis_Voraussetzungen_Tabellenwerke_Einbindetiefe %03d\n", step);
}

int open_missing_prerequisites() { return hinweis::Open("Fehlende Anwendungsvoraussetzungen"); }

// A note with print output: the block in the list, then the window.
void print_and_show(std::FILE* file, int slot, int flag) {
  hinweis::Print(file);
  hinweis::Show(slot, flag);
}

// The last value of a base-resistance line of the foot diameter d in the layer; 0 without
// points.
double last_base_value(const Pfahl* pile, const Bodenprofil* profile, double d, int layer) {
  double* s = nullptr;
  double* q = nullptr;
  const int n = Calc_Spitzenwiderstand_Punkte(pile, profile, d, layer, &s, &q, nullptr);
  const double last = n > 0 ? q[n - 1] : 0.0;
  Free_Block(&s);
  Free_Block(&q);
  return last;
}

// Note 17 for one direction; axis letters of the load and of the moment.
void horizontal_moment(const char* name, char load_axis, char moment_axis) {
  const int slot = hinweis::Open("Horizontallast wirkt Moment entgegen");
  if (slot < 0) return;
  Msg_Collect("Im Lastfall '%s' erzeugt die Horizontallast in %c-Richtung unterhalb des Pfahlkopfes",
              name, load_axis);
  Msg_Collect("ein Moment das dem Eingabewert für das Moment um die %c-Achse entgegenwirkt."_cp,
              moment_axis);
  Msg_Collect(" ");
  Msg_Collect("%s", "Bitte prüfen Sie das Vorzeichen der Horizontallast."_cp);
  hinweis::Show(slot, kFlagMoment);
}

}  // namespace

int Pfh_Hinweis_Einbindung_Fels(int report, std::FILE* file, int index,
                                const Bodenprofil* profile, const Pfahl* pile) {
  if (!valid_layer(profile, index) || profile->layers[index].soil_kind != kRock) return 0;
  const Profilschicht& layer = profile->layers[index];
  const bool tension = Is_Zugpfahl() == 1;

  double o = pile->foot[2] - Get_Schicht_Oberkante(profile, &layer) - pile->head[2];
  const auto strong = [](const Profilschicht& l) {
    return Num_Round(l.compressive_strength - kRockStrong, 4) >= 0.0;
  };
  bool all_strong = strong(layer);
  double r = all_strong ? o : 0.0;
  double q_u = layer.compressive_strength;
  // Rock directly above adds to the embedment; the walk stops before the profile's first
  // layer (the wall program's pile head stands in it).
  for (int j = index - 1; j >= 1 && profile->layers[j].soil_kind == kRock; --j) {
    const Profilschicht& above = profile->layers[j];
    o += above.thickness;
    all_strong = all_strong && strong(above);
    if (all_strong) r += above.thickness;
    q_u = std::min(q_u, above.compressive_strength);
  }

  // A tension pile needs 5.0 m whatever the strength, so the strong-rock minimum must not
  // let it pass.
  double required = kEmbedTension;
  bool met;
  if (tension) {
    met = Num_Round(o - required, 2) >= 0.0;
  } else {
    required = Num_Round(q_u - kRockWeak, 4) <= 0.0
                   ? kEmbedWeak
                   : kEmbedWeak + (kEmbedStrong - kEmbedWeak) * (q_u - kRockWeak) /
                                      (kRockStrong - kRockWeak);
    met = Num_Round(r - kEmbedStrong, 2) >= 0.0 || Num_Round(o - required, 2) >= 0.0;
  }
  if (met) return 1;
  if (report != 1) return 0;

  const int slot = open_missing_prerequisites();
  if (slot < 0) return 0;
  Msg_Collect("%s", "Folgende Voraussetzung zur Anwendung der Erfahrungswerte für axiale"_cp);
  Msg_Collect("Pfahlwiderstände im Fels nach %s ist nicht erfüllt:"_cp, source(pile));
  Msg_Collect(" ");
  if (tension) {
    Msg_Collect("Die Mindesteinbindetiefe in den Fels bei Zugpfählen beträgt %.2f m."_cp,
                kEmbedTension);
  } else {
    Msg_Collect("%s",
                "Die Mindesteinbindetiefe in den Fels bei einer einaxialen Druckfestigkeit von"_cp);
    Msg_Collect("mindestens %.2f MN/m2 beträgt %.2f m. Bei einer einaxialen Druckfestigkeit von"_cp,
                kRockStrong / 1000.0, kEmbedStrong);
    Msg_Collect("höchstens %.2f MN/m2 beträgt diese %.2f m."_cp, kRockWeak / 1000.0, kEmbedWeak);
  }
  print_and_show(file, slot, kFlagFels);
  return 0;
}

void Pfh_Hinweis_Voraussetzungen_Rammpfahl(std::FILE* file, const PfahlEinstellungen* settings,
                                           const Bodenprofil*, const Pfahl* pile) {
  if (!axial_requested(settings, pile) || pile->equivalent_diameter ||
      pile->resistance_input != 0 || pile->kind != 1 ||
      (pile->driven_type != 2 && pile->driven_type != 3)) {
    return;
  }
  const double d = Calc_Pfahldurchmesser(nullptr, settings->edition, pile);
  if (Num_Round(d - 0.25, 3) >= 0.0 && Num_Round(d - 0.50, 3) <= 0.0) return;
  const int slot = open_missing_prerequisites();
  if (slot < 0) return;
  Msg_Collect("%s",
              "Der Rammpfahl erfüllt nicht die Vorraussetzungen zur Anwendung der Erfahrungswerte"_cp);
  Msg_Collect("nach %s", source(pile));
  print_and_show(file, slot, kFlagVoraussetzung);
}

int Pfh_Hinweis_Voraussetzungen_Spitzenwiderstand(std::FILE* file, int index,
                                                  const PfahlEinstellungen* settings,
                                                  const Bodenprofil* profile,
                                                  const Pfahl* pile) {
  if (!axial_requested(settings, pile) || pile->resistance_input != 0) return 1;
  if (!valid_layer(profile, index)) return 1;
  const Profilschicht& layer = profile->layers[index];
  if (layer.soil_kind == kRock) return Pfh_Hinweis_Einbindung_Fels(1, file, index, profile, pile);
  int flag;
  if (layer.soil_kind == kCohesive && cu_too_low(layer)) {
    flag = kFlagCu;
  } else if (layer.soil_kind == kNonCohesive && qc_too_low(layer)) {
    flag = kFlagQc;
  } else {
    return 1;
  }
  const int slot = open_missing_prerequisites();
  if (slot < 0) return 0;
  Msg_Collect("%s", "Folgende Voraussetzung zur Anwendung der Erfahrungswerte für den"_cp);
  Msg_Collect("Pfahlspitzenwiderstand nach %s ist nicht erfüllt:"_cp, source(pile));
  Msg_Collect(" ");
  if (flag == kFlagQc) {
    Msg_Collect("%s",
                "Für die Schicht unterhalb des Pfahlfußes muß bei nichtbindigem Boden mindestens"_cp);
    Msg_Collect("ein mittlerer Spitzenwiderstand der Drucksonde von %.1f MN/m² nachgewiesen sein."_cp,
                Get_Min_qc_Pfahlfuss() / 1000.0);
  } else {
    Msg_Collect("%s",
                "Für die Schicht unterhalb des Pfahlfußes muß bei bindigem Boden mindestens eine"_cp);
    Msg_Collect("undränierte Scherfestigkeit von %.0f kN/m² nachgewiesen sein."_cp,
                Get_Min_cu_Pfahlfuss());
  }
  print_and_show(file, slot, flag);
  return 0;
}

void Pfh_Hinweis_Voraussetzungen_Tabellenwerke_Einbindetiefe(std::FILE* file,
                                                             const PfahlEinstellungen* settings,
                                                             const Bodenprofil* profile,
                                                             const Pfahl* pile) {
  trace(1);
  if (pile->resistance_input != 0 || !axial_requested(settings, pile)) return;
  trace(2);
  const double k = 1.0 / std::cos(Calc_Inclination_Angle(pile->head, pile->foot));
  const int foot_layer = Get_Fussschicht(profile, pile);
  if (foot_layer >= 0 && Pfh_Hinweis_Einbindung_Fels(0, nullptr, foot_layer, profile, pile) == 1)
    return;
  trace(2);
  if (pile->kind == 2) return;

  double bearing = 0.0;
  if (foot_layer >= 0) {
    double s = std::max(0.0, pile->head[2] - profile->level);
    double top = profile->level;
    for (int i = 0; i < profile->count; ++i) {
      trace(3);
      const Profilschicht& layer = profile->layers[i];
      double bottom = top + layer.thickness;
      if (Num_Round(pile->foot[2] - bottom, 5) < 0.0) bottom = pile->foot[2];
      const double length = std::max(0.0, bottom - top - s) * k;
      s = std::max(0.0, s - layer.thickness);
      const bool bears =
          layer.soil_kind == kRock ||
          (layer.soil_kind == kCohesive &&
           Num_Round(layer.undrained_shear_strength - Get_Min_cu_Pfahlfuss(), 2) >= 0.0) ||
          (layer.soil_kind == kNonCohesive && !qc_too_low(layer));
      if (bears) bearing += length;
      top += layer.thickness;
    }
  }
  if (Num_Round(bearing - kEmbedBearing, 2) >= 0.0) return;
  trace(4);
  const int slot = open_missing_prerequisites();
  if (slot < 0) return;
  Msg_Collect("Folgende Voraussetzung zur Anwendung der Erfahrungswerte nach %s", source(pile));
  Msg_Collect("%s", "ist nicht erfüllt:"_cp);
  Msg_Collect(" ");
  Msg_Collect("Die Einbindung in tragfähige Schichten ist mit %.2f m zu gering."_cp, bearing);
  Msg_Collect("Diese sollte mindestens %.2f m betragen.", kEmbedBearing);
  print_and_show(file, slot, kFlagVoraussetzung);
}

void Pfh_Hinweis_Leer() {}

int Pfh_Hinweis_Durchstanzen(std::FILE* file, const Bodenprofil* profile, const Pfahl* pile) {
  const int foot_layer = Get_Fussschicht(profile, pile);
  if (foot_layer < 0 || foot_layer == profile->count - 1) return 0;
  const int n = pile->kind == 0 ? 3 : 5;
  double d;
  {
    // Only the value: the symbols of the caller's edition stay.
    const PfahlSymboleSichern keep;
    d = Get_Pfahlfussdurchmesser(nullptr, 1, pile);
  }
  const double t =
      Get_Schicht_Unterkante(profile, &profile->layers[foot_layer]) - pile->foot[2];
  if (t >= kPunchMin && t >= n * d) return 0;

  const Profilschicht& next = profile->layers[foot_layer + 1];
  int punching;
  if ((next.soil_kind == kNonCohesive && qc_too_low(next)) ||
      (next.soil_kind == kCohesive && cu_too_low(next))) {
    punching = 1;
  } else {
    const double q_foot = last_base_value(pile, profile, d, foot_layer);
    const double q_next = last_base_value(pile, profile, d, foot_layer + 1);
    punching = Num_Round(q_foot, 2) > 0.0 && (q_foot - q_next) / q_foot > 0.03 ? 1 : 0;
  }
  if (file == nullptr || punching == 0) return punching;

  const int slot = hinweis::Open("Gefahr des Durchstanzens");
  if (slot < 0) return 1;
  Msg_Collect("Die Mächtigkeit der Schicht unterhalb der Pfahlfußfläche beträgt nur t = %.2f m."_cp,
              t);
  Msg_Collect("Diese sollte nach %s nichtweniger als %.0f Pfahlfußdurchmesser (=%.2fm) "_cp,
              source(pile), static_cast<double>(n), n * d);
  Msg_Collect("mindestens aber %.2f m betragen.", kPunchMin);
  Oli_Skip_Lines(file, 0.7);
  Oli_Reserve_Lines(file, Msg_Current_Count() + 4);
  Oli_Text(file, "%s", "╬bHinweis:╬r"_cp);
  Oli_Skip_Lines(file, 0.2);
  Msg_Channel_Print(file);
  Oli_Skip_Lines(file, -0.5);
  Oli_Text(file, "%s", "╬bê Der Durchstanzfall ist zu untersuchen!"_cp);
  Oli_Skip_Lines(file, 0.3);
  hinweis::Show(slot, kFlagDurchstanzen);
  return 1;
}

void Pfh_Hinweis_Simplexpfaehle() {
  if (Hinweis_Flags[kFlagSimplex] == 0) return;
  const int slot = hinweis::Open("Erfahrungswerte für Spitzenwiderstand von Simplexpfählen"_cp);
  if (slot < 0) return;
  Msg_Collect("%s",
              "Auf Grund einer nicht ausreichende Datengrundlage sind in der EA-Pfähle"_cp);
  Msg_Collect("%s", "keine Erfahrungswerte für den Spitzenwiderstand von Simplexpfählen"_cp);
  Msg_Collect("%s", "in bindigen Böden angegeben."_cp);
  Msg_Collect(" ");
  Msg_Collect("%s",
              "Auf der sicheren Seite liegend wird für die Berechnung in diesem Fall der"_cp);
  Msg_Collect("%s", "Spitzenwiderstand zu Null angenommen.");
  hinweis::Show(slot, kFlagSimplex);
}

void Pfh_Hinweis_Bettungsmodul(const PfahlEinstellungen* settings, const Pfahl* pile) {
  if (Hinweis_Flags[kFlagBettung] == 0) return;
  if (settings->note_switch == 0 || pile->horizontal_analysis == 0 || pile->bedding_from_Es == 0)
    return;
  const double d_s = Calc_Pfahldurchmesser(nullptr, settings->edition, pile);
  const double limit = std::min(0.03 * d_s, 0.02);
  if (Num_Round(pile->u2_zul - limit, 4) <= 0.0) return;
  char title[80];
  if (settings->edition > 1) {
    std::snprintf(title, sizeof title, "Hinweis auf %s, Abschnitt 7.7.3 A(3)", "DIN 1054:2010-12");
  } else {
    std::snprintf(title, sizeof title, "Hinweis auf %s, Abschnitt 8.4.5(3)", "DIN 1054:2005-01");
  }
  const int slot = hinweis::Open(title);
  if (slot < 0) return;
  Msg_Channel_Set_Symbol(slot, 2);
  Msg_Collect("%s", "Der Ansatz ks = Es/Ds für den Bettungmodul setzt voraus, das"_cp);
  Msg_Collect("%s", "die maximale charakteristische Horizontalverschiebung nicht");
  Msg_Collect("%s", "größer als 2,0 cm oder 0,03 Ds ist."_cp);
  Msg_Collect(" ");
  Msg_Collect("%s", "Die von Ihnen vorgegebene aufnehmbare Pfahlkopverschiebung");
  Msg_Collect("u2 = %.2f cm Überschreitet den zulässigen Wert von %.2f cm."_cp,
              pile->u2_zul * 100.0, limit * 100.0);
  hinweis::Show(slot, kFlagBettung);
}

void Pfh_Hinweis_Rammpfaehle_DIN1054() {
  const int slot = hinweis::Open("Axiale Pfahlwiderstände für Rammpfähle"_cp);
  if (slot < 0) return;
  Msg_Collect("%s", "Die Erfahrungswerte für den axialen Pfahlwiderstand in DIN 1054 Anhang C"_cp);
  Msg_Collect("%s", "sind nicht setzungsbezogen tabelliert. Es liegen für den GZ1 nur für"_cp);
  Msg_Collect("%s", "bindige Böden und für den GZ2 nur für nicht bindige Böden Angaben vor."_cp);
  Msg_Collect(" ");
  Msg_Collect("%s", "Die Angaben in EA-Pfähle:2012 Abschn.5.4. sind aktueller, umfassender und "_cp);
  Msg_Collect("%s", "Stand der Technik. Vom Programm werden diese bei Rammpfählen nun"_cp);
  Msg_Collect("%s", "ausschließlich bei der Bestimmung des axialen Widerstandes auf Grundlage"_cp);
  Msg_Collect("%s", "von Erfahrungswerten verwendet.");
  // No flag: this note shows every time.
  Msg_Set_Notice_Colour(Nearest_RGB_Color(255, 255, 120));
  Msg_Current_Output(kMsgNotice);
  Msg_Channel_Close(slot);
}

void Pfh_Hinweis_Tabellenwerte_Obere(const Pfahl* pile) {
  if (Hinweis_Flags[kFlagObere] == 0) return;
  if (pile->resistance_input != 0 || (pile->table_source != 1 && pile->table_source != 2) ||
      Num_Round(pile->interpolation_factor, 2) <= 0.0) {
    return;
  }
  const int slot = hinweis::Open("Axialer Widerstand nach EA-Pfähle"_cp);
  if (slot < 0) return;
  Msg_Collect("%s", "Bei Anwendung der Erfahrungswerte aus EA-Pfähle sind im Regelfall"_cp);
  Msg_Collect("%s", "die untere Tabellenwert (Kleinstwerte) anzusetzen. Bei den aktuellen");
  Msg_Collect("%s", "Programmeinstellungen werden höhere Werte angenommen."_cp);
  Msg_Collect(" ");
  Msg_Collect("%s", "Dies setzt voraus, das ein ╬bSachverständiger für Geotechnik dies"_cp);
  Msg_Collect("%s", "╬bausdrücklich bestätigt╬r hat. Andernfalls sollten Sie die Einstellung"_cp);
  Msg_Collect("%s", "'Massgebende Werte' auf 'untere' ändern."_cp);
  hinweis::Show(slot, kFlagObere);
}

void Pfh_Hinweis_Zugpfaehle(const Pfahl* pile) {
  if (Hinweis_Flags[kFlagZug] == 0) return;
  if (pile->resistance_input != 0 || Num_Round(pile->tension_factor - 0.9, 2) < 0.0) return;
  const int slot = hinweis::Open("Anwendung der Erfahrungswerte auf Zugpfähle"_cp);
  if (slot < 0) return;
  Msg_Collect("%s",
              "Bei Zugpfählen sollte der Verzicht auf Probelastung nicht der Regelfall sein."_cp);
  Msg_Collect("%s", "Darauf weisen sowohl die EA-Pfähle:2012 (Absch. 5.4.1(5) und 5.4.10) als"_cp);
  Msg_Collect("%s", "auch die DIN 1054:2010 (Absch. 7.6.3.3) ausdrücklich hin."_cp);
  Msg_Collect(" ");
  Msg_Collect("%s", "Bei Anwendung der Erfahrungswerte für Zugpfähle sollten diese durch einen"_cp);
  Msg_Collect("%s", "Sachverständiger für Geotechnik bestätigt werden. Dabei ist zu prüfen, ob die"_cp);
  Msg_Collect("%s", "Tabellenwerte nochmals deutlich abzumindern sind. Die aktuelle Einstellung ");
  Msg_Collect("zur Abminderung für Zugpfähle beträgt: q,cal,zug = %.2f*q,Tab."_cp,
              pile->tension_factor);
  Msg_Collect(" ");
  Msg_Collect("%s", "Zusätzlich ist zu beachten, das nach DIN 1054:2010 (Absch. A 7.1.2 A(3)) die"_cp);
  Msg_Collect("%s", "Baumaßnahme in die Geotechnische Kategorie GK 3 einzustufen ist."_cp);
  hinweis::Show(slot, kFlagZug);
}

void Pfh_Hinweis_Modellfaktor(double d_b) {
  if (Hinweis_Flags[kFlagModell] == 0) return;
  if (Num_Round(0.3 - d_b, 3) <= 0.0) return;
  char title[80];
  std::snprintf(title, sizeof title, "Modellfaktor nach %s, Tabelle 5.5", "EA-Pfähle 2012"_cp);
  const int slot = hinweis::Open(title);
  if (slot < 0) return;
  Msg_Channel_Set_Symbol(slot, 2);
  Msg_Collect("%s",
              "Für offene Stahlrohre und Hohlkasten mit einem Durchmesser von Db < 0.3 m sind "
              "keine"_cp);
  Msg_Collect("%s", "Modellfaktoren definiert!");
  Msg_Collect(" ");
  Msg_Collect("%s",
              "Auf der sicheren Seite liegend werden die Modellfaktoren ┴b und ┴s mit Db = 0.3 "
              "berechnet."_cp);
  hinweis::Show(slot, kFlagModell);
}

void Pfh_Hinweis_Tabellenauflage(const PfahlEinstellungen* settings, const Pfahl* pile) {
  if (Hinweis_Flags[kFlagAuflage] == 0) return;
  if (!axial_requested(settings, pile) || pile->resistance_input != 0 || pile->table_source == 2)
    return;
  const int slot = hinweis::Open("Axialer Widerstand aus Erfahrungswerten");
  if (slot < 0) return;
  Msg_Collect("%s", "Bei der Ermittlung des axialen Widerstande aus Erfahrungswerten");
  Msg_Collect("%s", "stellt die 2.Auflage EA-PFahle (2012) den Stand der Technik dar.");
  Msg_Collect("%s", "Derzeitig ist jedoch eine ältere Auflage bzw. Tabellenwerk für"_cp);
  Msg_Collect("%s", "die Programmberechnung gewählt."_cp);
  hinweis::Show(slot, kFlagAuflage);
}

void Pfh_Hinweis_Horizontallast_Moment(const Pfahl* pile, const char* load_case, double h_x,
                                       double h_y, double m_x, double m_y) {
  if (Hinweis_Flags[kFlagMoment] == 0) return;
  // The name is only ever an argument of the lines, never their format.
  char name[50];
  std::snprintf(name, sizeof name, "%s",
                load_case != nullptr && load_case[0] != '\0' ? load_case : "???");
  for (std::size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n) name[n - 1] = '\0';
  const auto nonzero = [](double v) { return Num_Round(v, 2) != 0.0; };
  if (pile->horizontal_analysis == 0) return;
  if (nonzero(h_x) && nonzero(m_y) && (h_x > 0.0) == (m_y > 0.0))
    horizontal_moment(name, 'X', 'Y');
  if (Hinweis_Flags[kFlagMoment] != 0 && nonzero(h_y) && nonzero(m_x) && (h_y > 0.0) != (m_x > 0.0))
    horizontal_moment(name, 'Y', 'X');
}

void Pfh_Hinweis_Weiche_Schichten(const Pfahl* pile) {
  if (Hinweis_Flags[kFlagWeich] == 0) return;
  if (pile->resistance_input != 0 || pile->weak_layers == 0) return;
  const int slot = hinweis::Open("Pfahlmantelreibung in Schichten geringer Festigkeit");
  if (slot < 0) return;
  Msg_Collect("%s",
              "Mit den aktuellen Einstellungen wird auch in Schichten mit geringer Festigkeit "
              "(q╬\\c╬r < 7.5 MN/m╬/2╬r bzw. c╬\\u╬r < 60 kN/m╬/2╬r)"_cp);
  Msg_Collect("%s",
              "Pfahlmatelreibung berücksichtigt. Nach EA-Pfähle:2012 Abschn.5.4.3 (11) ist dies "
              "nur zulässig, wenn dies"_cp);
  Msg_Collect("%s",
              "durch einen ╬bSachverständigen für Geotechnik ausdrücklich bestätigt╬r wird."_cp);
  hinweis::Show(slot, kFlagWeich);
}
