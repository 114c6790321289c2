// The calculation run of the main sheet (see main_sheet.h).
//
// Owns no state. A record whose input file had a line refused is not calculated: from that
// line on it holds defaults, not the user's values, until the user has saved it. Before
// anything is calculated every active stage must be held: by the foot ("Einspannung nach
// BLUM", foot support 0) or by an anchor or a support with a bearing in y that is switched
// on in the stage; and at least one load case must act in it. The stages themselves are
// calculated by
// the calculation service; the frame only orders the steps and is the last restart point of
// an abandoned calculation.
#include <cstdio>

#include "base/calc_abort.h"
#include "base/check.h"
#include "base/component_files.h"
#include "component/component.h"
#include "component/input_file.h"
#include "frame/main_services.h"
#include "frame/main_sheet.h"
#include "platform/text/cp850.h"
#include "platform/winlib/message.h"

namespace {

// Whether anything keeps the stage's wall from moving across: the Blum foot, an active anchor,
// or an active support with a bearing across the wall ("Fest" or "Feder" in y). A support
// that bears only along the wall or in rotation leaves the wall free to move across. The
// embedment's test whether a stage stands on its foot alone (embedment.cpp) asks another
// question and so counts every active support.
bool stage_is_held(const ComponentData* c, const Aushubzustand& stage) {
  if (stage.foot_support == 0) return true;
  for (int i = 0; i < c->anchor_count; ++i)
    if (Is_Anker_Aktiv(*c, stage, i)) return true;
  for (int i = 0; i < c->support_count; ++i)
    if (Is_Auflager_Aktiv(*c, stage, i) && c->supports[i].kind_y != 0) return true;
  return false;
}

// A stage in which no load case acts: nothing would load its wall, and every check of it
// would pass on nothing. A load case without settings (flag -1) acts in every stage.
bool stage_is_loaded(const MainSheetServices& s, int stage) {
  if (!s.get_lastfall_count || !s.get_lastfall_aushub_flag) return true;
  const int cases = s.get_lastfall_count();
  for (int lc = 0; lc < cases; ++lc)
    if (s.get_lastfall_aushub_flag(lc, stage) != 0) return true;
  return false;
}

void stage_error(int stage, const char* reason) {
  char line[64];
  std::snprintf(line, sizeof line, "Fehler in Aushubzustand %d", stage + 1);
  Init_Message();
  Fill_Message(line);
  Fill_Message(reason);
  Draw_Message();
}

}  // namespace

int Find_Unloaded_Stage(const ComponentData* component, int count) {
  const MainSheetServices& s = Main_Sheet_Services();
  for (int i = 0; i < count; ++i)
    if (component->stages[i].active && !stage_is_loaded(s, i)) return i;
  return -1;
}

int Find_Unsupported_Stage(const ComponentData* component, int count) {
  for (int i = 0; i < count; ++i) {
    const Aushubzustand& stage = component->stages[i];
    if (stage.active && !stage_is_held(component, stage)) return i;
  }
  return -1;
}

int Run_Calculation(ComponentData* component) {
  MainSheetState& m = Main_Sheet();
  m.Calculation_Failed = 1;
  if (Input_File_Lines_Refused()) {
    Init_Message();
    Fill_Message("Die Eingabedatei konnte nicht vollständig gelesen werden."_cp);
    Fill_Message("Ab der gemeldeten Zeile gelten Standardwerte statt der Werte der Datei.");
    Fill_Message("Bitte prüfen und sichern Sie die Eingabedaten vor der Berechnung."_cp);
    Draw_Message();
    return 0;
  }
  const int n = m.Stage_Count;
  TARNO_ASSERT(n >= 1 && n <= Max_Stages);
  const int unsupported = Find_Unsupported_Stage(component, n);
  if (unsupported >= 0) {
    stage_error(unsupported, "System ist verschieblich");
    return 0;
  }
  const int unloaded = Find_Unloaded_Stage(component, n);
  if (unloaded >= 0) {
    stage_error(unloaded, "Es ist kein Lastfall aktiv (Aushub, Seite \"Lastfälle\")."_cp);
    return 0;
  }
  const MainSheetServices& s = Main_Sheet_Services();
  if (!s.calc_aushub) {
    Show_Not_Available_Box("Berechnung durchführen"_cp);
    return 0;
  }
  // Files put into the component's directory since the last calculation are removed again.
  Forget_Clean_Component_Files();
  if (s.free_calc_results) s.free_calc_results();
  if (s.init_aushub_results) s.init_aushub_results(n, 7);
  try {
    // The outermost restart point: whatever abandons the calculation has told the user why;
    // the run returns to the main sheet with the results still outdated.
    Restart_Point_Guard restart_point;
    // An abandoned stage ends the run: no later stage, no summary, the results stay outdated.
    // The first stage calculated prints the input chapter, also when stage 1 is switched off.
    bool first = true;
    for (int i = 0; i < n; ++i) {
      if (!component->stages[i].active) continue;
      if (s.calc_aushub(i, first ? 1 : 0) == 0) return 0;
      first = false;
    }
    if (s.write_nachweis_summary && s.write_nachweis_summary(n) != 0) return 0;
  } catch (const Calc_Restart&) {
    return 0;
  }
  m.Results_Outdated = 0;
  m.Calculation_Failed = 0;
  return 1;
}
