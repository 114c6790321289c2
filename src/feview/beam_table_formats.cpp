// Loading the beam view's table formats (see beam_table_formats.h).
#include "feview/beam_table_formats.h"

#include <cstdio>
#include <string>

#include "base/print_gaps.h"
#include "feview/table_format.h"
#include "platform/text/cp850.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/message.h"

namespace {

bool attempted = false;
constexpr char kFileName[] = "TRUVTAB.DEF";

}  // namespace

int Load_TRUV3D_Table_Formats() {
  if (attempted) return 1;
  attempted = true;  // before the attempt: a failed one is not repeated
  const char* dir = CurOb_Programpath();
  int read = 0;
  if (dir != nullptr && dir[0] != '\0') {
    const std::string path = std::string(dir) + "\\" + kFileName;
    read = TableFormat::addTableFormatFromFILE(path.c_str());
    if (read == 1) return 1;
  }
  // The result tables whose formats are missing would drop out of the print.
  Note_Print_Gap(kFileName);
  char text[200];
  if (read < 0) {
    std::snprintf(text, sizeof text, "Fehler beim Lesen\nder Datei %s !!!", kFileName);
    PrintMessage(text);
    return 1;  // the formats before the damage are there
  }
  std::snprintf(text, sizeof text, "Die Datei %s kann nicht geöffnet werden !!!"_cp, kFileName);
  PrintMessage(text);
  return 0;
}

void Reset_Beam_Table_Formats() { attempted = false; }
