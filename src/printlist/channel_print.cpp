// Printing a message channel of the tool layer into a print list: the channel's lines as
// a bold message block in a box. The channels live in the tool layer below the print-list
// writer; they are read here through their public accessors, so neither library reaches
// upward. Owns no state; uses message block 4.
#include <string>

#include "base/messages.h"
#include "printlist/message_block.h"
#include "printlist/user_text.h"

namespace {

constexpr unsigned kChannelBlock = 4;

}  // namespace

void Msg_Channel_Print(std::FILE* file) {
  const int channel = Msg_Current_Channel();
  Oli_Open_Message_Block(kChannelBlock);
  for (int i = 0; i < Msg_Channel_Count(channel); ++i) {
    // A channel keeps a line feed at the end of each line; in the block it would add an
    // empty line that the box does not allow for.
    // A line feed inside a line, or a framing byte in a name the message quotes, would
    // break the list's line format.
    std::string line = Msg_Channel_Line(channel, i);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    Oli_Add_Message_Line(kChannelBlock, "\xCE" "b%s", Oli_User_Text(line).c_str());
  }
  Oli_Write_Message_Block(file, kChannelBlock, -1);
}
