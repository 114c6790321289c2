// Loading the beam view's table formats (see beam_table_formats.h).
#include "feview/beam_table_formats.h"

#include <cstdio>
#include <string>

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
  if (dir != nullptr && dir[0] != '\0') {
    const std::string path = std::string(dir) + "\\" + kFileName;
    if (TableFormat::addTableFormatFromFILE(path.c_str())) return 1;
  }
  char text[200];
  std::snprintf(text, sizeof text, "Die Datei %s kann nicht geöffnet werden !!!"_cp, kFileName);
  PrintMessage(text);
  return 0;
}

void Reset_Beam_Table_Formats() { attempted = false; }
