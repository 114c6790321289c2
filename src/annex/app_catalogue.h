// The environment's application catalogue and the part visibility of the annex blocks.
//
// Every subdirectory of EXEC may hold files "APP<nnnn>.DEF" (name matched without regard to
// case), one application each: a line "#NADS" with a mask of the Eurocodes the application
// uses, or a negative value followed by ten words, one per Eurocode 0..9, of '0' and '1'
// characters, one per part of that block ('0': part not used); "#NAME" and "#SERVICE" lines
// followed by a framed name, or "#GROUP", a line, and the framed service.
//
// The catalogue decides which parts of the annex blocks the editors and print lists show:
// optimised for the running application (display choice 1) only the parts its words mark,
// otherwise (display choice 0, show-all-rules flag on) every part.
//
// Module state (Annex_State.catalogue, annex_state.h): the catalogue (entries, read flag, current
// application number, chosen entry, display choice, show-all-rules flag, current mask);
// Reset_Annex_State restores the state of a fresh process, where the current application number is
// -1 (not yet looked up).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kAppCatalogueMax = 300;
inline constexpr int kNadPartWords = 10;
// Longest part word kept (characters); the rest of a longer word is dropped.
inline constexpr int kNadPartWordMax = 63;
// Eurocodes 0, 1, 2, 3, 5, 6 and 9: every block of an annex set.
inline constexpr int32_t kNadAllBlocksMask = 0x26f;

struct AppCatalogEntry {
  std::string name;     // in capitals
  std::string service;  // "Bauteil" when the file names none
  std::optional<std::string> parts[kNadPartWords];
  int32_t mask = 0;
  int32_t application = 0;
  int32_t parts_given = 0;  // 1 when the "#NADS" line was followed by the ten words
};

struct NadCatalogue {
  std::vector<AppCatalogEntry> entries;
  int read = 0;
  int current_application = -1;
  int chosen_entry = 0;
  int display_choice = 0;  // 1: optimised for the chosen entry
  int show_all_rules = 1;
  int32_t current_mask = kNadAllBlocksMask;
};

// Reads the catalogue once; tried again at the next call while EXEC gives no directory that
// can be searched. Then chooses the entry of the running application.
void Read_App_Catalogue();
// The catalogue state; the display options change it.
NadCatalogue& NAD_Catalogue();
// Tests: the current application number (a negative value makes Get_NAD_Application choose
// again by the running application).
void Set_NAD_Current_Application(int number);

// The application for which the display is optimised, 0 when none; chooses again whenever the
// current application number is negative.
int Get_NAD_Application();
// 1 when the display is not optimised; otherwise whether the chosen entry carried its words.
int Has_NAD_Part_Words();
// 1 when part pos of block ec is to be shown.
int Is_NAD_Part_Shown(int ec, int pos);
