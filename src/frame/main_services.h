// The services the main sheet hands its buttons to: the input dialogs, the load-structure
// editor, the calculation, the drawings of the two panes, the result list, the calculation
// logs, the load-case flags of the stages, the print-list viewer and the start-up's first
// word to the user once the window is up.
//
// Their owners stand above the frame and register their functions here when the program
// starts (the executable's entry does that); the frame never links to them. A button whose
// service is not registered shows a box that the function is not available yet; a drawing,
// list or log service that is missing does nothing, and a missing load-case count counts
// no load cases.
//
// Module state: the registered table. Reset_Main_Sheet_Services empties it (tests).
#pragma once

#include <vector>

struct ComponentData;
struct Bodenschicht;
struct Boeschung;
struct WallData;

struct MainSheetServices {
  // Dialogs: non-zero when the user confirmed changes.
  int (*edit_global_settings)(ComponentData* component);
  int (*edit_bodenschichten)(ComponentData* component, std::vector<Bodenschicht>* layers,
                             int* self_weight_load_case, int* water_pressure_load_case);
  int (*edit_bermen_boeschungen)(int* berm_count, std::vector<Boeschung>* berms,
                                 double* terrain_angle, double* terrain_edge_y,
                                 double* terrain_unit_weight);
  int (*edit_belastungen)(ComponentData* component);
  int (*edit_wandparameter)(WallData* wall);
  int (*edit_aushub)(ComponentData* component, int stage);
  int (*edit_anker)(ComponentData* component);
  int (*edit_auflager)(ComponentData* component);
  int (*edit_einwirkungen_lastfaelle)();
  int (*edit_nachweiseinstellungen)(ComponentData* component);
  int (*edit_drucklistensteuerung)();

  // The calculation and its print lists. Names of print lists come from get_druckliste_name
  // (k >= 0 a stage, -1 the summary, -2 the list that includes all) and are released with
  // Mem_Free. calc_aushub answers 1 when the stage was calculated and 0 when its calculation
  // was abandoned (the user has been told why); the run then stops. write_nachweis_summary
  // answers 0 when the summary lists were written, non-zero after the box that says why not.
  void (*free_calc_results)();
  void (*init_aushub_results)(int stage_count, int rows);
  int (*calc_aushub)(int stage, int first);
  int (*write_nachweis_summary)(int stage_count);
  char* (*get_druckliste_name)(int k);
  void (*init_nachweis_definitions)();
  void (*reset_calc_logs)();
  void (*set_log_activity)(int progress, int errors);
  void (*add_log_row)(int logs, int kind, const char* text);

  // The panes and the result list of the main sheet.
  void (*draw_system)(int s1, int s2, int x1, int y1, int x2, int y2, int outdated,
                      ComponentData* component);
  // Answers how far the drawn content runs along the slider (0: nothing beyond the pane).
  int (*draw_result_plot)(int s1, int s2, int x1, int y1, int x2, int y2, int outdated);
  int (*fill_result_list)(int stage, int list, int* choice);
  int (*fill_zusammenfassung_list)(int list, int* choice);

  // Load cases: their number and their activation flag per stage (-1: no settings record).
  int (*get_lastfall_count)();
  int (*get_lastfall_aushub_flag)(int load_case, int stage);
  int (*set_lastfall_aushub_flag)(int load_case, int stage, int value);

  // The environment's viewer of print lists: 1 when the list was shown or written for
  // printing, 0 after the message why not.
  int (*quick_oli_view)(const char* identifier, const char* name);
  int (*quick_oli_print)(const char* identifier, const char* name);

  // Run once right after the graphics and the sheets have started, before the main sheet:
  // what the input file had to tell the user while no window existed.
  void (*after_graphics_start)();
};

void Register_Main_Sheet_Services(const MainSheetServices& services);
const MainSheetServices& Main_Sheet_Services();
void Reset_Main_Sheet_Services();

// The box for a button whose service is not there: the button's hint and that the function
// is not available yet.
void Show_Not_Available_Box(const char* function);
