// Coding of names as tokens of the input file (see input_layout.h).
//
// Owns no module state.
#include "component/input_layout.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/text_edit.h"

namespace input_layout {

std::string Name_Token(const char* name) {
  std::vector<char> text(name, name + std::strlen(name) + 1);
  for (char& c : text)
    if (c == '\t' || c == '\v' || c == '\f') c = ' ';
  if (text.size() == 1) text.insert(text.begin(), ' ');
  Encode_Stored_Text(text.data());
  return text.data();
}

void Store_Name_Token(const std::string& token, char* field, int width, bool pad) {
  std::vector<char> text(token.begin(), token.end());
  text.push_back('\0');
  Decode_Stored_Text(text.data());
  const int n = std::min(static_cast<int>(std::strlen(text.data())), width);
  std::memset(field, 0, Name_Field_Size);
  std::memcpy(field, text.data(), static_cast<std::size_t>(n));
  if (pad) Pad_String(field, width);
}

}  // namespace input_layout
