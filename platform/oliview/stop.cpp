// Stopping a rendering from outside (see stop.h).
#include "platform/oliview/stop.h"

namespace {

bool (*stop_poll)(void) = nullptr;

}  // namespace

void Oli_Set_Stop_Poll(bool (*poll)(void)) { stop_poll = poll; }

bool Oli_Stop_Requested(void) { return stop_poll != nullptr && stop_poll(); }

std::string Oli_Stopped_Message(const std::string& pdf) {
  return "Druckliste durch ein Signal abgebrochen; die PDF-Datei bleibt, wie sie war: " + pdf;
}
