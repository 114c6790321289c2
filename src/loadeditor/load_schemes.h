// Load schemes of the load-structuring assistant: a scheme is a name in the assistant's
// list, an input page of a few counts, and a builder that turns the counts into actions,
// folders, load cases and imperfections appended to the editor's lists (einw_model.h).
//
// The table has ten slots; whether a slot is offered is its switch (Load_Scheme_Enabled of
// einw_settings.h) together with its page. Fill_Load_Schemes gives slot 0 "DIN 1055-100 /
// Eurocode" (buildings), slot 2 "Stahlbau nach DIN 18800" (steel with crane runways) and
// the bridge slots 1 and 3 to 7 (bridge_schemes.h) their schemes; 8 and 9 never get one.
// The wall switches on slot 0 alone.
//
// Every builder follows the same rules: action and load-case numbers run from 1 over the
// whole build; identities continue after the highest identity in the lists, so load cases
// without action that were there before keep theirs and no identity is given twice (the
// calculation side merges load cases by identity); names are blank-padded (24, folders
// 31, group names 41); a count n on a page makes members k = 1, 2, ... while k - 1 < n (none
// for n <= 0, the next whole number above a fraction); a group of alternative load cases
// takes the next group number, which stops growing at 10 (J).
//
// Module state (Loadeditor_State.schemes, loadeditor_state.h): the table, the slot chosen in the last run, and the
// values typed on each page. The values live for the process (a second run of the
// assistant shows what was typed last); only Reset_Loadeditor_State gives the start values
// back.
#pragma once

#include "loadeditor/einw_settings.h"

struct Einw;
struct Ordner;
struct Lastf;

struct LoadScheme {
  char name[52] = " ";                          // entry of the scheme list
  void (*page)(int area, int mode) = nullptr;  // mode 1: first drawing; 0: after an event
  void (*build)() = nullptr;                    // appends the structure, sets Einw_Mode
};

extern LoadScheme (&Load_Schemes)[kLoadSchemes];
// The slot chosen in the last run of the assistant; -1 before the first.
extern int& Load_Scheme_Current;

// Fills slots 0 to 7, each once.
void Fill_Load_Schemes();
// Gives a slot its scheme.
void Set_Load_Scheme(int slot, const char* name, void (*page)(int area, int mode),
                     void (*build)());
// 1 when the slot's switch is on and it has a page.
int Load_Scheme_Offered(int slot);
// The offered slot at a 0-based position among the offered ones; -1 when there is none.
int Offered_Load_Scheme(int position);

// The values of the pages. Counts are doubles as typed; boxes 1 on, 0 off.
inline constexpr int kMaxLanes = 9;
inline constexpr int kMaxRunways = 9;

// A count whose load cases may form an alternative group (box on).
struct BoxedCount {
  double count = 0;
  int alternative = 1;
};

struct BuildingsInput {
  double staendig = 0;
  double nutz[3] = {};  // Wohn-, Büroräume; Versammlungs-, Verkaufsräume; Lagerräume
  double lanes30 = 0;
  double positions30[kMaxLanes] = {};
  int alt30[kMaxLanes] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  double lanes160 = 0;
  double positions160[kMaxLanes] = {};
  int alt160[kMaxLanes] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  BoxedCount dach, schnee, wind;
  double temperatur = 0, setzung = 0, sonstige = 0, fluessigkeit = 0;
  double zwang_temperatur = 0, zwang_setzung = 0, zwang_sonstige = 0;
  double vorspannung = 0, sonder = 0, erdbeben = 0, imperfektionen = 0;
};

struct SteelInput {
  double staendig = 0;
  double verkehr = 0;
  double runways = 0;
  double positions[kMaxRunways] = {10, 10, 10, 10, 10, 10, 10, 10, 10};
  BoxedCount dach, schnee, wind;
  double temperatur = 0, setzung = 0, sonder = 0, imperfektionen = 0;
};

BuildingsInput& Buildings_Input();
SteelInput& Steel_Input();

// Members a count makes: 0 for n <= 0, else n rounded up (at most 999, the most a count
// field shows).
int Scheme_Members(double n);

// The steps every builder takes. A build keeps the running action and load-case numbers
// (from 1) and the last alternative group it used.
struct SchemeBuild {
  int einw_nr = 1;
  int lastf_nr = 1;
  int group = 0;
};
// Starts a build: the last identities become the highest ones in the lists.
SchemeBuild Start_Scheme_Build();
// Each creates and appends a record as the common rules say (next identity and running
// number, padded name, tree flags 2; a load case additive in group 1); null when it could
// not be made (the creation has told the user).
Einw* Scheme_Einw(SchemeBuild& b, const char* name, int kind, int category);
Ordner* Scheme_Ordner(Einw* einw, Ordner* parent, const char* name, int kind, int bridge_kind);
Lastf* Scheme_Lastf(SchemeBuild& b, Einw* einw, Ordner* ordner, const char* name);
// The next alternative group (up to 10) named by the text; returns its number.
int Scheme_Group(SchemeBuild& b, const char* text);
// Imperfections "Imperfektion (k)" for a count, numbered from 1.
void Scheme_Imperfections(double count);

// The two schemes: pages (view area, mode) and builders.
void Draw_Buildings_Page(int area, int mode);
void Build_Buildings_Scheme();
void Draw_Steel_Page(int area, int mode);
void Build_Steel_Scheme();
