// The EC0 block of an annex set: the load factors of EN 1990 as the national annex fixes
// them, partial factors γ and combination coefficients ψ for buildings (annex A1) and for
// road, foot and railway bridges (annex A2), with the row texts the editor and print list
// show beside them.
//
// Section "#EC0" of an annex file, numbers separated by white space, two decimals: the four
// building γ groups (7 pairs each), 12 building ψ rows (ψ0 ψ1 ψ2), the format number 5, the
// four bridge γ groups (15 pairs each), road-bridge, footbridge and railway-bridge ψ (14, 7
// and 31 triples), the track factors (1 triple) and last the 12 ψ2E values on one line
// without a line end. Older formats: below 4 the bridge γ groups lack row 7, below 5 the ψ2E
// line is missing; the older single annex file carries the building part only, behind a line
// " Lastfaktoren" inside its "#NAD" block.
//
// A negative ψ1 of a railway row marks a ψ1 that is the track factor a.
// No module state; Apply_NAD_EC2_Factors writes the combination-factor tables through the
// annex client hooks.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/text/cp850.h"

struct NadGamma {
  double sup;
  double inf;
};
struct NadPsiBuild {
  double psi0, psi1, psi2, psi2e;  // ψ2E: ψ2 in the earthquake design situation
};
struct NadPsiBridge {
  double psi0, psi1, psi2;
};

inline constexpr int kEc0BuildRows = 7;
inline constexpr int kEc0PsiRows = 12;
inline constexpr int kEc0BridgeRows = 15;
inline constexpr int kEc0RoadRows = 14;
inline constexpr int kEc0FootRows = 7;
inline constexpr int kEc0RailRows = 31;

struct NadEC0 {
  int32_t format;  // format number of the last section read; 0 after the defaults
  NadGamma gamma_build_persistent[kEc0BuildRows];
  NadGamma gamma_build_accidental[kEc0BuildRows];
  NadGamma gamma_build_earthquake[kEc0BuildRows];
  NadGamma gamma_build_sls[kEc0BuildRows];
  NadPsiBuild psi_build[kEc0PsiRows];
  NadGamma gamma_bridge_persistent[kEc0BridgeRows];
  NadGamma gamma_bridge_accidental[kEc0BridgeRows];
  NadGamma gamma_bridge_earthquake[kEc0BridgeRows];
  NadGamma gamma_bridge_sls[kEc0BridgeRows];
  NadPsiBridge psi_road_bridge[kEc0RoadRows];
  NadPsiBridge psi_footbridge[kEc0FootRows];
  NadPsiBridge psi_rail_bridge[kEc0RailRows];
  double alpha_tracks[3];  // a for 1, 2, and 3 or more loaded tracks
};

// The texts of a row: its name, a second line where the name takes two, and the category.
struct NadEC0RowText {
  const char* name;
  const char* second = "";
  const char* category = "";
};

inline constexpr NadEC0RowText kEc0BuildGammaText[kEc0BuildRows] = {
    {"ständige Lasten"_cp}, {"veränderliche Lasten"_cp},
    {"Flüssigkeitsdruck/Maschinenlasten"_cp}, {"Zwang"}, {"Vorspannung"},
    {"außergewöhnliche Einwirkungen"_cp}, {"Erdbeben"}};

inline constexpr NadEC0RowText kEc0PsiBuildText[kEc0PsiRows] = {
    {"Wohn-, Büroräume"_cp, "", "A, B"},
    {"Versammlungs-, Verkaufsräume"_cp, "", "C, D"},
    {"Lagerräume"_cp, "", "E"},
    {"Fahrzeuge bis 30 kN", "", "F"},
    {"Fahrzeuge bis 160 kN", "", "G"},
    {"Dächer"_cp, "", "H"},
    {"Schnee/Eis bis 1000 m ü.NN"_cp},
    {"Schnee/Eis über 1000 m ü.NN"_cp},
    {"Wind"},
    {"Temperatur"},
    {"Baugrundsetzungen"},
    {"sonstige Einwirkungen"}};

inline constexpr NadEC0RowText kEc0BridgeGammaText[kEc0BridgeRows] = {
    {"ständige Lasten"_cp}, {"Vorspannung linear"}, {"Vorspannung nichtlinear"},
    {"Vorspannung lokal"}, {"Setzung linear"}, {"Setzung nichtlinear"},
    {"Straßenverkehr"_cp}, {"Fußgängerverkehr"_cp},
    {"Schienenverkehr Lastgruppe 11 bis 31"}, {"Schienenverkehr Lastgr. 16, 17, SW/2"},
    {"veränderliche Lasten"_cp}, {"Bauausführung"_cp}, {"Temperatur"},
    {"außergwöhnliche Einwirkungen"_cp}, {"Erdbeben"}};

inline constexpr NadEC0RowText kEc0RoadText[kEc0RoadRows] = {
    {"gr1a Doppelachse"}, {"gr1a Gleichmäßig verteilte Last"_cp},
    {"gr1a Geh- und Radwegbelastung"}, {"gr1b (Einzelachse)"}, {"gr2 (Horizontalkräfte"_cp},
    {"gr3 (Gehwegbelastung)"}, {"gr4 (LM4 - Menschengedränge)"_cp},
    {"gr5 (LM5 - Spezialfahrzeuge)"}, {"Wind ständige Bemessungssituation"_cp},
    {"Temperatur"}, {"Baugrundsetzungen"}, {"Temperaturlasten"}, {"Schneelasten (Bauzeit)"},
    {"Lasten aus Bauausführung"_cp}};

inline constexpr NadEC0RowText kEc0FootText[kEc0FootRows] = {
    {"gr1"}, {"Q fwk"}, {"gr2"}, {"F wk"}, {"T k"}, {"Q Sn,k"}, {"Q c"}};

inline constexpr NadEC0RowText kEc0RailText[kEc0RailRows] = {
    {"LM 71"}, {"SW/0"}, {"SW/2"}, {"Unbeladener Zug"}, {"HSLM"}, {"Seitenstoß"_cp},
    {"Lasten auf Dienstwege"}, {"Betriebslastenzug"},
    {"Horizontaler Erddruck infolge", "Überschreitung der Verkehrslasten"_cp},
    {"Aerodynamische Einwirkungen"}, {"gr11 (LM 71 + SW/0)"}, {"gr12"}, {"gr13"}, {"gr14"},
    {"gr15"}, {"gr16"}, {"gr17 (SW/2)"}, {"gr21 (LM 71 +SW/0)"}, {"gr22"}, {"gr23"},
    {"gr24"}, {"gr26"}, {"gr27 (SW/2)"}, {"gr31 (LM 71 +SW/0)"},
    {"Aerodynamische Einwirkungen"},
    {"Allgemeine Lasten aus", "Instandhaltung für Dienstgehwege"_cp}, {"F wk"}, {"F W**"},
    {"T k"}, {"Q Sn,k"}, {"Q c"}};

// Every field 0, then the defaults of EN 1990 with the German departures.
void Init_NAD_EC0(NadEC0* block);
// The section "#EC0" (see above); 0 on a write error.
int Write_NAD_EC0(std::FILE* file, const NadEC0* block);
// Reads a section: mode 1 from an annex file (behind its "#EC0" line), mode 0 from the
// current "#NAD" block of the older annex file. A short section leaves the values read so far
// and the defaults for the rest. 0 when mode 0 finds no " Lastfaktoren" line (the block is
// then unchanged), -1 when the section ended before its format's last value, else 1.
int Read_NAD_EC0(std::FILE* file, NadEC0* block, int mode);
// 1 when any value differs by more than 0.0001 (the format number is no value).
int Differs_NAD_EC0(const NadEC0* a, const NadEC0* b);
// Every value, not the format number.
void Copy_NAD_EC0(NadEC0* target, const NadEC0* source);
int Check_NAD_EC0_Switches(const NadEC0* block);

// Copies the building values of the active set's EC0 block into the Eurocode tables of the
// combination factors, then lets the check framework re-derive its checks. Returns the
// framework's answer, 1 when none is registered.
int Apply_NAD_EC2_Factors();
