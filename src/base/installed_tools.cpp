// Installation tests of the environment's tools (see installed_tools.h). Owns no state.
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
