// Installation tests of the environment's tools (see installed_tools.h). Owns the
// remembered answer of the cross-section program's test.
#include "base/installed_tools.h"

#include <unistd.h>

#include <string>

#include "base/component_files.h"
#include "platform/winlib/environment.h"

int Selector_Tool_Available(void) {
  const char* exec = ZEPGetEnv("EXEC");
  if (!exec || !*exec) return 0;
  const std::string path = Host_Path((std::string(exec) + "\\KrfPickr.exe").c_str());
  return access(path.c_str(), X_OK) == 0 ? 1 : 0;
}

namespace {

bool sibling_found = false;

}  // namespace

int Sibling_Program_Installed(void) {
  if (sibling_found) return 1;
  const char* exec = ZEPGetEnv("EXEC");
  if (!exec || !*exec) return 0;
  const std::string path = Host_Path((std::string(exec) + "\\QJ-SEKO\\K.exe").c_str());
  sibling_found = access(path.c_str(), F_OK) == 0;
  return sibling_found ? 1 : 0;
}

void Reset_Installed_Tools(void) { sibling_found = false; }
