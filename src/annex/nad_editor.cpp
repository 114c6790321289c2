// The program's own annex editor (see nad_editor.h).
#include "annex/nad_editor.h"

#include <cstring>
#include <memory>
#include <string>

#include "annex/active_set.h"
#include "annex/annex_state.h"
#include "annex/display_options.h"
#include "annex/ec0_page.h"
#include "annex/ec2_page.h"
#include "annex/ec3_page.h"
#include "annex/ec5_page.h"
#include "annex/ec6_page.h"
#include "annex/ec9_page.h"
#include "annex/nad_file.h"
#include "base/screen_text.h"
#include "dialogkit/screen_draw.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kHalfWidth = 240;   // the sheet spans the centre -240 ... +239
constexpr int kHalfHeight = 320;  // and -320 ... +319
constexpr int kTabs = 6;
constexpr int kTabWidth = 60;
constexpr const char* kTabNames[kTabs] = {"EC0", "EC2", "EC3", "EC5", "EC6", "EC9"};
// Return codes of the sheets.
constexpr int kAreaCode = 1;
constexpr int kOkCode = 2;
constexpr int kCancelCode = 3;
constexpr int kOptionsCode = 4;
constexpr int kStoreNewCode = 5;
constexpr int kTabCode = 10;  // + tab index

using Editor = NadEditorState;

Editor& editor() { return Annex_State.editor; }

void tell(const char* title, std::initializer_list<std::string> lines) {
  Init_Message();
  Set_Message_Title(title);
  for (const std::string& line : lines) Fill_Message(line.c_str());
  Draw_Message();
}

// The store went wrong; the checked replacement left the file as it was (or left none).
void tell_store_failed(int number) {
  tell("Anwendungsdokument speichern",
       {"Das Anwendungsdokument konnte nicht gespeichert werden:",
        "Die Datei NADS\\" + std::to_string(number) + ".NAD im Datenverzeichnis",
        "ist nicht beschreibbar. Sie bleibt unverändert."_cp});
}

// The tabs' names, drawn over the register's members after every repaint of them (the
// sheet paints its decorations below its elements).
void draw_tab_names(int x1, int tab_bottom) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  for (int i = 0; i < kTabs; ++i)
    Draw_Text_In_Font(x1 + dx + 14 + kTabWidth * i + 18, tab_bottom + dy - 7, kTabNames[i],
                      0x11000, BLACK_CI);
}

void build_page(int area, int tab, NadSet* set, int editable) {
  switch (tab) {
    case 0: Edit_NAD_EC0(area, &set->ec0, editable); break;
    case 1: Edit_NAD_EC2(area, &set->ec2, editable); break;
    case 2: Edit_NAD_EC3(area, &set->ec3, editable); break;
    case 3: Edit_NAD_EC5(area, &set->ec5, editable); break;
    case 4: Edit_NAD_EC6(area, &set->ec6, editable); break;
    default: Edit_NAD_EC9(area, &set->ec9, editable); break;
  }
}

int list_index(const char* name) {
  const std::vector<NadListEntry>& list = NAD_List();
  for (int i = 0; i < static_cast<int>(list.size()); ++i)
    if (name != nullptr && list[i].name == name) return i;
  return -1;
}

// The small sheet that asks for the new set's name; the number stored, 0 when the user
// cancelled.
int ask_and_store_new(NadSet* set) {
  Editor& e = editor();
  std::memset(e.new_name, 0, sizeof e.new_name);
  const int x1 = NPIXEL_X / 2 - 150, y1 = NPIXEL_Y / 2 - 60;
  const int x2 = x1 + 299, y2 = y1 + 119;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Neues Anwendungsdokument", 6, 1);
  Set_Windows_Break_Button(kCancelCode);
  Draw_Funny_Text_to_PS(x1 + 16, y1 + 44, "Name des neuen Anwendungsdokuments:", 0x1000, 0);
  Add_Text_to_PS(x1 + 16, y1 + 52, kNadNameMax, 1, 0, e.new_name, sizeof e.new_name);
  Add_Single_Button_to_PS(x1 + 16, y2 - 34, 1, kCancelCode, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x2 - 36, y2 - 34, 1, kOkCode, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_ShortKeyOK_Returnvalue(kOkCode);
  Activate_Prop_Sheet();
  int stored = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == kCancelCode) break;
    if (code != kOkCode) continue;
    const std::string refusal = Check_New_NAD_Name(e.new_name);
    if (!refusal.empty()) {
      tell("Neues Anwendungsdokument", {refusal});
      continue;
    }
    stored = Store_New_NAD_User_Set(set, e.new_name);
    if (stored > 0) break;
  }
  Undefine_Prop_Sheet();
  return stored;
}

}  // namespace

std::string Check_New_NAD_Name(const char* name) {
  const std::string text = name != nullptr ? name : "";
  if (text.find_first_not_of(' ') == std::string::npos)
    return "Bitte geben Sie einen Namen ein.";
  if (text.size() > static_cast<std::size_t>(kNadNameMax))
    return "Der Name darf höchstens 27 Zeichen lang sein."_cp;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || byte == 0xAE || byte == 0xAF)
      return "Der Name darf keine Steuerzeichen und keine Zeichen « » enthalten."_cp;
  }
  List_NAD();
  if (list_index(text.c_str()) >= 0)
    return "Ein Anwendungsdokument \xAE" + text + "\xAF ist bereits vorhanden.";
  return {};
}

int Store_New_NAD_User_Set(NadSet* set, const char* name) {
  const std::string refusal = Check_New_NAD_Name(name);
  if (!refusal.empty()) {
    tell("Neues Anwendungsdokument", {refusal});
    return 0;
  }
  // The list stops at the first missing number, so the new set takes the number behind the
  // last listed one; a gap would hide it.
  const std::vector<NadListEntry>& list = NAD_List();
  if (static_cast<int>(list.size()) >= kNadListMax) {
    tell("Neues Anwendungsdokument",
         {"Es können keine weiteren Anwendungsdokumente angelegt werden."_cp});
    return 0;
  }
  int number = 1;
  for (const NadListEntry& entry : list)
    if (entry.file_number >= number) number = entry.file_number + 1;
  std::strncpy(set->name, name, kNadNameMax);
  set->name[kNadNameMax] = '\0';
  set->user_set = 1;
  if (!Store_NAD_User_Set(number, set)) {
    tell_store_failed(number);
    return 0;
  }
  List_NAD();
  return number;
}

int Edit_NAD_Set(const char* name) {
  Editor& e = editor();
  List_NAD();
  const int index = list_index(name);
  if (index < 0) {
    tell("Anwendungsdokumente", {"Das Anwendungsdokument", "\xAE" + std::string(name ? name : "") + "\xAF",
                                 "ist nicht vorhanden."});
    return 0;
  }
  const int file_number = NAD_List()[index].file_number;
  const std::string shown_name = NAD_List()[index].name;
  e.copy = std::make_unique<NadSet>();
  Load_NAD_List_Entry(index, e.copy.get());
  const int editable = file_number > 0 ? 1 : 0;

  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  int x1 = cx - kHalfWidth, y1 = cy - kHalfHeight, x2 = cx + kHalfWidth - 1,
      y2 = cy + kHalfHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  const int buffered = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, shown_name.c_str(), 24, 1);
  Set_Windows_Break_Button(kCancelCode);
  const int tab_top = y1 + 30, tab_bottom = y1 + 54;
  const int reg = Add_Register_to_PS(x1 + 10, tab_top, x2 - 10, y2 - 44, tab_bottom);
  for (int i = 0; i < kTabs; ++i)
    Add_Member_to_Register(reg, x1 + 14 + kTabWidth * i, x1 + 12 + kTabWidth * (i + 1), 1,
                           kTabCode + i);
  Set_Selected_Register_Member(e.tab + 1);

  const int bottom = y2 - 34;
  const int cancel =
      Add_Single_Button_to_PS(x1 + 16, bottom, 1, kCancelCode, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Set_Comment_to_Button_PS(cancel, "abbrechen");
  Add_Help_to_PS(x1 + 56, bottom, 1, 0, 0, "NAD_EDITOR_SHEET");
  const int options = Add_Single_Button_to_PS(x1 + 110, bottom, 1, kOptionsCode,
                                              "Darstellung...", nullptr, 0);
  Set_Comment_to_Button_PS(options, "Darstellungsoptionen");
  const int store_new = Add_Single_Button_to_PS(x1 + 230, bottom, 1, kStoreNewCode,
                                                "Speichern unter...", nullptr, 0);
  Set_Comment_to_Button_PS(store_new, "als neues Anwendungsdokument speichern");
  const int ok =
      Add_Single_Button_to_PS(x2 - 36, bottom, 1, kOkCode, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Comment_to_Button_PS(ok, editable ? "speichern" : "schließen"_cp);

  Add_Escape_Area_to_PS(x1 + 16, tab_bottom + 8, x2 - 16, y2 - 52, 1, kAreaCode);
  const int area = Define_Scrollable_View_Area(x1 + 16, tab_bottom + 8, x2 - 16, y2 - 52, 0, 1);
  Activate_Prop_Sheet();
  draw_tab_names(x1, tab_bottom);
  build_page(area, e.tab, e.copy.get(), editable);
  pxBuff(buffered);

  int stored = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == kCancelCode) break;
    if (code == kAreaCode) {
      // A check box or a radio button changes what the page shows.
      if (Handle_View_Area_Event(area)) build_page(area, e.tab, e.copy.get(), editable);
    } else if (code >= kTabCode && code < kTabCode + kTabs) {
      e.tab = code - kTabCode;
      draw_tab_names(x1, tab_bottom);
      build_page(area, e.tab, e.copy.get(), editable);
    } else if (code == kOptionsCode) {
      if (Edit_NAD_Display_Options()) build_page(area, e.tab, e.copy.get(), editable);
    } else if (code == kStoreNewCode) {
      if (ask_and_store_new(e.copy.get()) > 0) {
        stored = 1;
        break;
      }
    } else if (code == kOkCode) {
      if (!editable) break;
      if (Store_NAD_User_Set(file_number, e.copy.get())) {
        stored = 1;
        break;
      }
      tell_store_failed(file_number);
    }
  }
  Undefine_View_Area(area);
  Undefine_Prop_Sheet();
  e.copy.reset();
  if (stored) {
    List_NAD();
    Activate_NAD();
  }
  return stored;
}
