// User texts in print lists and figures: the one place that decides how a text typed by
// the user is made safe for the line-oriented print-list format. Owns no state.
#include "printlist/user_text.h"

std::string Oli_User_Text(std::string_view text) {
  std::string out(text);
  Oli_User_Text_In_Place(out.data(), out.data() + out.size());
  return out;
}

void Oli_User_Text_In_Place(char* begin, char* end) {
  for (char* c = begin; c != end; ++c) {
    switch (static_cast<unsigned char>(*c)) {
      case '\n':
      case '\r': *c = ' '; break;
      case 0xAE: *c = '<'; break;
      case 0xAF: *c = '>'; break;
      default: break;
    }
  }
}
