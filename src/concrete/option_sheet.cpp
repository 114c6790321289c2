// The member option sheet (see option_sheet.h).
//
// Module state: `sheet` (centre, title, register, saved scroll origin). The registers come
// from the module flag word (design_options.h) in the order of kRegisters; register n of
// those present fires the code 10000 + n. The saved scroll origin is applied once, to the
// first page drawn after an opening, and cleared then.
#include "concrete/option_sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "concrete/copy_selection.h"
#include "concrete/design_options.h"
#include "concrete/din88_page.h"
#include "concrete/din_page.h"
#include "concrete/general_page.h"
#include "concrete/material_lists.h"
#include "concrete/option_sets.h"
#include "concrete/page_state.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/input.h"
#include "platform/winlib/sheet.h"

namespace {

constexpr int kOk = 1, kBreak = 2, kMaterial = 3, kCopy = 4, kSelective = 6, kArea = 100;
constexpr int kRegisterBase = 10000;

struct SheetState {
  int cx = -1, cy = -1;
  char title[80] = "Stabbezogene Bemessungsoptionen";
  int selected = 1;
  int scroll_x = -1, scroll_y = -1;
};

SheetState sheet;

// The blank face of the material-sheet button: the picture beneath shows through.
constexpr unsigned char kBlankBits[21 * 8] = {};
constexpr RasterPicture kBlankRaster[] = {{58, 21, 8, kBlankBits}};

void draw_general(int slot, int kind) { Draw_General_Option_Page(slot, kind); }
void draw_din88(int slot, int kind) { Draw_DIN1045_Check_Page(slot, kind); }

struct Register {
  unsigned flag;
  const char* text;
  int width;  // of the tab
  void (*draw)(int slot, int kind);
};

constexpr Register kRegisters[] = {{0x1, "Allgemein", 72, draw_general},
                                   {0x2, "DIN 1045", 66, draw_din88},
                                   {0x4, "DIN 1045-1", 78, Build_Bemessungsoptionen_Page},
                                   {0x10, "Eurocode 2", 78, Build_Bemessungsoptionen_Page_EC2}};

// One opening: the registers present, the view area and the elements shown with a page.
struct Run {
  Bemessungsoptionen* record;
  int kind;
  const Register* present[4];
  int count = 0;
  int slot = -1;
  int escape = 0;
  int material = 0;  // the material-sheet button, 0 when there is none
  int dx = 0, dy = 0;
};

const char* register_text(const Register& r) {
  const int app = CurOb_Application_Number();
  return r.flag == 0x4 && (app == 114 || app == 115) ? "DIN-Fb 102" : r.text;
}

const char* help_topic(int app, int kind) {
  if (app == 80 || kind == 4 || kind == 5) return "_BEAM_1_BEMEOPS";
  if (app == 33 || app == 84 || app == 105 || app == 242) return "_BEAM_2_BEMEOPS";
  return "_BEAM_1_BEMEOPS";
}

void show(Run& r) {
  Change_Activity_PS(r.escape, 1);
  Change_View_Area_Activity(r.slot, 1);
  if (r.material != 0) Change_Activity_PS(r.material, 1);
  r.present[sheet.selected - 1]->draw(r.slot, r.kind);
  if (sheet.scroll_x > 0 || sheet.scroll_y > 0) {
    Set_View_Area_Scroll_Fraction(r.slot, 0, 0);
    int dx = sheet.scroll_x, dy = sheet.scroll_y;
    Scroll_View_Area_By(r.slot, &dx, &dy);
  }
  sheet.scroll_x = sheet.scroll_y = 0;
  Update_View_Area(r.slot);
}

void close(Run& r) {
  Inquire_View_Area_Origin(r.slot, &sheet.scroll_x, &sheet.scroll_y);
  sheet.cx += r.dx;
  sheet.cy += r.dy;
  Undefine_View_Area(r.slot);
  Undefine_Prop_Sheet();
}

void open(Run& r) {
  const int app = CurOb_Application_Number();
  if (sheet.cx < 0) {
    sheet.cx = NPIXEL_X / 2;
    sheet.cy = NPIXEL_Y / 2;
  }
  const int height = std::min(NPIXEL_Y - 30, 600);
  int x0 = sheet.cx - 260, x1 = sheet.cx + 259;
  int y0 = sheet.cy - height / 2, y1 = sheet.cy + height - height / 2 - 1;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  sheet.cx = x0 + 260;
  sheet.cy = y0 + height / 2;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, sheet.title, 150, 1);
  Prop_Sheet_Displacement(&r.dx, &r.dy);

  // The load brings the record into shape first; it works on a copy, so that breaking off
  // leaves the caller's record exactly as it was.
  Bemessungsoptionen loaded = *r.record;
  Load_Bemessungsoptionen_Page(&loaded, r.kind);
  Init_List_Colors();

  Add_Single_Button_to_PS(x0 + 15, y1 - 27, 1, kBreak, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x0 + 220, y1 - 27, 1, kCopy, nullptr, SYMBOLIC_COPY_RASTER, 0);
  Add_Single_Button_to_PS(x0 + 450, y1 - 27, app == 80 ? -1 : 1, kSelective, nullptr,
                          SYMBOLIC_PARTOK_RASTER, 0);
  Add_Single_Button_to_PS(x0 + 479, y1 - 27, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  const bool material = app == 103 || app == 104 || app == 105 || app == 220 || app == 114 ||
                        app == 115;
  if (material) {
    r.material = Add_Single_Button_to_PS(x0 + 447, y0 + 42, 1, kMaterial, nullptr, kBlankRaster, 0);
    Set_Comment_to_Button_PS(r.material,
                             "Angaben bestätigen und zum\nMaterialeigenschaftsblatt\nwechseln"_cp);
  }

  const char* directory = app == 80 ? CurOb_Privat_Datapath() : "";
  if (app != 80 || (directory != nullptr && *directory != '\0')) {
    if (app == 80) {
      char path[1024];
      std::snprintf(path, sizeof path, "%s\\NW_BEAM_1.HLP", directory);
      Append_Helpfile(path);
    }
    Add_Help_to_PS(x0 + 262, y1 - 27, 1, 0, 0, help_topic(app, r.kind));
  }

  const int tabs = Add_Register_to_PS(x0 + 10, y0 + 42, x1 - 10, y1 - 42, y0 + 70);
  const unsigned flags = Get_Bemop_Flags();
  int left = x0 + 10;
  for (const Register& reg : kRegisters) {
    if ((flags & reg.flag) == 0) continue;
    r.present[r.count++] = &reg;
    Add_Member_to_Register(tabs, left, left + reg.width, 1, kRegisterBase + r.count);
    Draw_Funny_Text_to_PS(left + 7, y0 + 59, register_text(reg), 0x1000, 2);
    left += reg.width + 1;
  }
  if (sheet.selected > r.count || sheet.selected < 1) sheet.selected = 1;
  Set_Selected_Register_Member(sheet.selected);

  r.escape = Add_Escape_Area_to_PS(x0 + 16, y0 + 76, x1 - 27, y1 - 48, 1, kArea);
  Set_Escape_Area_to_MouseMoveEvent(r.escape, 1);
  r.slot = Define_Scrollable_View_Area(x0 + 16, y0 + 76, x1 - 16, y1 - 48, 0, 1);
  msStCu(x0 + 23, y1 - 19);
  Activate_Prop_Sheet();
  if (material)
    pxDrawTransparentDIB("gtoamatr2.bmp", x0 + 449, y0 + 43, x0 + 520, y0 + 73, 201, -1, 192,
                         192, 192);
}

}  // namespace

int Edit_Stab_Bemessungsoptionen(Bemessungsoptionen* record, int kind) {
  Run r{record, kind, {}};
  open(r);
  if (r.count == 0) {  // a flag word without any register leaves nothing to edit
    close(r);
    return 0;
  }
  show(r);
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code > kRegisterBase && code <= kRegisterBase + r.count) {
      sheet.selected = code - kRegisterBase;
      show(r);
    } else if (code == kOk || code == kMaterial) {
      record->copy_mask = 0;
      close(r);
      Store_Bemessungsoptionen_Page(record, kind);
      return code == kOk ? 1 : 2;
    } else if (code == kBreak) {
      close(r);
      return 0;
    } else if (code == kCopy) {
      if (Edit_Bemessungsangaben_Sets(kind) != 0) show(r);
    } else if (code == kSelective) {
      if (Edit_Copy_Selection(record, (Get_Bemop_Flags() & 0x10) != 0) != 0) {
        close(r);
        Store_Bemessungsoptionen_Page(record, kind);
        return 1;
      }
    } else if (code == kArea) {
      if (Handle_View_Area_Event(r.slot) != 0) r.present[sheet.selected - 1]->draw(r.slot, kind);
    }
  }
}

void Set_Option_Sheet_Title(const char* title) {
  if (title == nullptr || std::strlen(title) >= sizeof sheet.title) return;
  std::memcpy(sheet.title, title, std::strlen(title) + 1);
}

const char* Option_Sheet_Title() { return sheet.title; }

void Reset_Option_Sheet() { sheet = SheetState{}; }
