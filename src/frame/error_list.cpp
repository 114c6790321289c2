// The error list (see error_list.h).
//
// Module state: whether the table colours were set, and the table sheet's settings record
// (filled on the first showing, then kept as the sheet leaves it). Texts are written with
// "%s", never as formats.
#include "frame/error_list.h"

#include <algorithm>
#include <iterator>

#include "base/component_files.h"
#include "frame/program.h"
#include "platform/grft/table_sheet.h"
#include "platform/oliview/viewer.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"

namespace {

bool colours_set = false;
bool sheet_filled = false;
int sheet_settings[kOliTableSheetValues] = {};

// The sheet's start: the whole screen less a border, scrolled to the middle.
void fill_sheet_settings() {
  if (sheet_filled) return;
  sheet_filled = true;
  std::fill(std::begin(sheet_settings), std::end(sheet_settings), 0);
  sheet_settings[0] = 512;
  sheet_settings[1] = 5;
  sheet_settings[2] = 5;
  sheet_settings[3] = NPIXEL_X - 12;
  sheet_settings[4] = NPIXEL_Y - 12;
  sheet_settings[5] = (NPIXEL_X - 7) / 2;
  sheet_settings[6] = (NPIXEL_Y - 7) / 2;
}

// Copies the lines of the source from its start; false when the source is missing.
bool copy_lines(FILE* target, FILE* source) {
  if (!source) return false;
  std::rewind(source);
  char line[200];
  while (std::fgets(line, sizeof line, source)) std::fputs(line, target);
  return true;
}

}  // namespace

FILE* Open_Error_List(const char* suffix) {
  FILE* file = Open_Component_File(suffix, "w+");
  if (file) std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", file);
  return file;
}

int Add_Error_List_Line(FILE* file, int value, const char* text) {
  if (file) std::fprintf(file, " %s\n", text ? text : "");
  return value;
}

int Copy_Error_List(FILE* target, FILE* source) {
  if (!target || !source) return 1;
  copy_lines(target, source);
  std::fputs("#END_OF_TEXT\n", target);
  return 0;
}

void Write_Check_Not_Possible(FILE* target, FILE* source) {
  if (!target) return;
  std::fputs(" ╬bDer Nachweis kann nicht geführt werden ==>╬r\n#END_OF_TEXT\n"_cp, target);
  if (copy_lines(target, source)) std::fputs("#END_OF_TEXT\n", target);
}

int Read_Quoted_Name(FILE* file, char* text) {
  if (!file || !text) return 1;
  return std::fscanf(file, " \xAE%100[^\xAF]\xAF", text) == 1 ? 0 : 1;
}

int Write_Quoted_Name(FILE* file, const char* text) {
  if (!file || !text) return 1;
  return std::fprintf(file, "\xAE%s\xAF\n", text) < 0 ? 1 : 0;
}

void Set_Table_Colours_Once() {
  if (colours_set) return;
  colours_set = true;
  int colours[kOliTableColours];
  getOLITableColours(colours);
  colours[0] = colours[1] = Nearest_RGB_Color(240, 240, 240);
  colours[4] = BUTTON_CI;
  setOLITableColours(colours);
}

void Show_Error_List(FILE* file) {
  if (!file) return;
  std::fputs("#END_OF_TEXT\n", file);
  std::rewind(file);
  Set_Table_Colours_Once();
  fill_sheet_settings();
  OLITable* table = readOLITableFromFILE(file);
  OLITablePropSheet("Fehlermeldungen", 0, table, sheet_settings);
  deleteOLITable(table);
}

const int* Error_List_Sheet_Settings() { return sheet_settings; }

void Reset_Error_List() {
  colours_set = false;
  sheet_filled = false;
  std::fill(std::begin(sheet_settings), std::end(sheet_settings), 0);
  Reset_OLI_Table_Colours();
}
