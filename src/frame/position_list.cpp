// Position texts (see position_list.h).
#include "frame/position_list.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "base/component_files.h"
#include "platform/grft/page_layout.h"
#include "platform/winlib/draw.h"
#include "printlist/user_text.h"

namespace {

std::string number;
std::string title;
std::string file_name;

// The line without its end (LF or CR LF).
bool read_line(std::istream& in, std::string* line) {
  if (!std::getline(in, *line)) return false;
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

}  // namespace

int Read_Position_File(const char* path) {
  std::ifstream in(Host_Path(path), std::ios::binary);
  std::string first, second, third;
  if (!in || !read_line(in, &first)) return 1;
  if (read_line(in, &second)) {
    read_line(in, &third);
    number = second.substr(0, kPositionNumberLength);
    title = third.substr(0, kPositionTitleLength);
    return 0;
  }
  const std::size_t colon = first.find(':');
  number = first.substr(0, std::min(colon, std::size_t{kPositionNumberLength}));
  title = colon == std::string::npos ? "" : first.substr(colon + 1, kPositionTitleLength);
  return 0;
}

int Read_Position_File_In(const char* prefix) {
  const std::string drive = std::string(prefix ? prefix : "").substr(0, 4);
  return Read_Position_File((drive + file_name).c_str());
}

void Set_Position_File_Name(const char* name) { file_name = name ? name : ""; }

const char* Position_Number() { return number.c_str(); }
const char* Position_Title() { return title.c_str(); }

std::FILE* Open_Position_List(const char* suffix, const char* no, const char* text,
                              int no_new_page) {
  std::FILE* file = Open_Component_File(suffix, "w");
  if (!file) return nullptr;
  if (!no_new_page) std::fputs("#NEWPAGE\n", file);
  OLI_setFlags(file, 896);
  OLI_setLayout(file, 4115);
  std::fprintf(file, "#CONTENTS\n POS. %s: %s\n", Oli_User_Text(no ? no : "").c_str(),
               Oli_User_Text(text ? text : "").c_str());
  return file;
}

void Show_Position_Picture(const char* name, int x, int y) {
  const std::string base = name ? name : "";
  const int saved = pxQFgc();
  pxFgc(Nearest_RGB_Color(235, 245, 225));
  pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
  const std::string picture = base + ".BMP";
  if (pxPictureExists(picture.c_str()))
    pxDrawTransparentDIB(picture.c_str(), 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 0, 0, 255, 255, 255);
  else
    Draw_RPC_File((base + ".RPC").c_str(), x, y);
  pxFgc(Nearest_RGB_Color(170, 170, 170));
  pxText(NPIXEL_X - 71, NPIXEL_Y - 10, base.c_str(), -1);
  pxFgc(saved);
}

void Reset_Position_List() {
  number.clear();
  title.clear();
  file_name.clear();
}
