// The program's entry and start-up (see program.h).
//
// Owns the one wall record of the process (a static record that Cur_Component points to),
// the program colours and the environment colours. Start-up runs once, in the order
// order; a failure before the main sheet exists ends the process on the console with a
// non-zero exit code, since no window is there to show a box. A run whose last calculation
// could not be completed, or whose last print list was not written, ends with a non-zero exit
// code too.
#include "frame/program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/component_files.h"
#include "base/fatal_exit.h"
#include "base/tokens.h"
#include "dialogkit/screen_helpers.h"
#include "component/component.h"
#include "component/input_file.h"
#include "frame/main_services.h"
#include "frame/main_sheet.h"
#include "frame/signals.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

ComponentData* Cur_Component = nullptr;

int Color_Value_Text;
int Color_Blue;
int Color_Dark_Green;
int Color_Green;
int Color_Bar;
int Color_Tab_Header;
int Color_Grey_Value;
int Color_Inactive;

int Default_Grey_CI = LGREY_CI;
int BUTTON_CI;
int MENUE_CI;
int MENUE_SHAD_CI;
int MENUE_LIN_CI;
int MENUE_SUN_CI;

namespace {

struct ProgramColour {
  int* global;
  int r, g, b;
};
// Looked up in this order.
constexpr ProgramColour kProgramColours[] = {
    {&Color_Value_Text, 10, 0, 160}, {&Color_Blue, 10, 0, 255},
    {&Color_Dark_Green, 0, 130, 4},  {&Color_Green, 0, 200, 4},
    {&Color_Bar, 11, 11, 150},       {&Color_Tab_Header, 203, 248, 235},
    {&Color_Grey_Value, 140, 140, 140}, {&Color_Inactive, 200, 200, 200},
};

struct PaletteRow {
  int index;
  int r, g, b;
};
// Index 2 stays as the library has it.
constexpr PaletteRow kPalette[] = {
    {BLACK_CI, 0, 0, 0},       {WHITE_CI, 255, 255, 255}, {LGREY_CI, 195, 195, 195},
    {MGREY_CI, 120, 120, 120}, {DGREY_CI, 70, 70, 70},    {YELLOW_CI, 255, 255, 0},
    {RED_CI, 210, 0, 0},       {BLUE_CI, 0, 0, 255},      {GREEN_CI, 28, 124, 28},
};

// A setting of the process environment: taken when the variable exists and holds a
// number, else the default.
int environment_value(const char* name, int fallback) {
  const char* text = std::getenv(name);
  int value = 0;
  return text && std::sscanf(text, "%d", &value) == 1 ? value : fallback;
}

[[noreturn]] void fail_start(const char* format, const char* name) {
  std::printf(format, name);
  Fatal_Exit(EXIT_FAILURE);
}

// Copies the template line by line, in pieces of at most 100 bytes as they were read.
bool copy_template(FILE* from, FILE* to) {
  char piece[101];
  while (std::fgets(piece, sizeof piece, from))
    if (std::fputs(piece, to) < 0) return false;
  return !std::ferror(from);
}

// The console line for an input file that exists but cannot be read, with the reason in
// the user's words.
void unreadable_input(const std::string& input, int error) {
  const char* reason = nullptr;
  switch (error) {
    case EACCES:
    case EPERM: reason = "keine Leseberechtigung"; break;
    case EISDIR: reason = "keine Datei, sondern ein Verzeichnis"; break;
    case EIO: reason = "Ein-/Ausgabefehler"; break;
    case ELOOP: reason = "zu viele symbolische Verweise"; break;
    case ENAMETOOLONG: reason = "Name zu lang"; break;
    default: reason = std::strerror(error);
  }
  std::printf("Die Eingabedatei '%s' kann nicht gelesen werden (%s).\n"
              "Die Datei bleibt unveraendert; das Programm wird beendet.\n",
              input.c_str(), reason);
}

// A missing template is a damaged installation that the user of the window must see, not a
// console line behind it: the program has no window yet, so the graphics mode is started
// for the box alone.
void template_missing_box(const std::string& templ) {
  Register_Stdio_And_Wheel();
  NPIXEL_X = Main_Screen_Width;
  NPIXEL_Y = Main_Screen_Height;
  if (Init_Grafik_Mode() != 0) return;
  Init_Prop_Sheets();
  Init_Screen_Settings();
  Init_Message();
  Fill_Message(("Datei '" + templ + "' kann nicht geoeffnet werden.").c_str());
  Fill_Message("Ohne diese Vorlage kann die Eingabedatei des Bauteils nicht angelegt werden.");
  Fill_Message("Bitte prüfen Sie die Installation."_cp);
  Draw_Message();
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
}

}  // namespace

FILE* Open_Component_Input_File(void) {
  const std::string input = std::string(Get_Component_Path()) + ".INP";
  const std::string input_path = Host_Path(input.c_str());
  if (FILE* file = std::fopen(input_path.c_str(), "r")) {
    // A directory opens for reading here and then fails on every read, which would look
    // like an empty file whose save replaces it.
    struct stat st {};
    if (::fstat(::fileno(file), &st) == 0 && S_ISREG(st.st_mode)) return file;
    std::fclose(file);
    unreadable_input(input, EISDIR);
    return nullptr;
  }
  // Only a file that is not there is made from the template; one that is there but cannot
  // be read (no permission, an I/O error) holds the user's work and is never touched.
  if (errno != ENOENT) {
    unreadable_input(input, errno);
    return nullptr;
  }

  const std::string templ = std::string(CurOb_Programpath()) + "\\LEER_001.INP";
  const char* kMessage = "Datei '%s' kann nicht geoeffnet werden.\n";
  FILE* from = std::fopen(Host_Path(templ.c_str()).c_str(), "r");
  if (!from) {
    std::printf(kMessage, Host_Path(templ.c_str()).c_str());
    template_missing_box(Host_Path(templ.c_str()));
    return nullptr;
  }
  // O_EXCL: a file (or a link) that appeared meanwhile is never truncated.
  const int fd = ::open(input_path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  FILE* to = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
  if (!to) {
    if (fd >= 0) ::close(fd);
    std::fclose(from);
    std::printf(kMessage, input.c_str());
    return nullptr;
  }
  const bool copied = copy_template(from, to);
  std::fclose(from);
  if (std::fclose(to) != 0 || !copied) {
    std::remove(input_path.c_str());  // a cut copy would start the wall from half a file
    std::printf(kMessage, input.c_str());
    return nullptr;
  }
  FILE* file = std::fopen(input_path.c_str(), "r");
  if (!file) std::printf(kMessage, input.c_str());
  return file;
}

void Init_Screen_Settings(void) {
  for (const PaletteRow& row : kPalette) pxSCR(row.index, row.r, row.g, row.b);
  Default_Grey_CI = LGREY_CI;
  BUTTON_CI = GetZEPColor(-4);
  MENUE_CI = GetZEPColor(-1);
  MENUE_SHAD_CI = GetZEPColor(-15);
  MENUE_LIN_CI = GetZEPColor(-3);
  MENUE_SUN_CI = GetZEPColor(-2);

  Set_Menue_Colours(11, 12, 13, 14, 1, 10);
  Set_Menue_Shadow(7, 7, 14, 28);
  Set_Menue_Spaces(7, 5, 9, 7, environment_value("MENUE.SPACE", 9));
  Set_Menue_Font(environment_value("MENUE.FONT", 0));
  Activate_Call_Allways_Function(0);

  const int W = NPIXEL_X, H = NPIXEL_Y;
  Set_Calculator_Colours(MENUE_CI, MENUE_LIN_CI, MENUE_SUN_CI, MENUE_LIN_CI, 1, BUTTON_CI,
                         MENUE_SHAD_CI, MENUE_LIN_CI);
  Set_Calculator_Shadow(7, 7, BLACK_CI, 28);
  Set_Calculator_Position(50, 50);
  Set_Calc_Sheet_Screen_Base(5, 5, W - 40, H - 12);
  ReSet_Calculator_Call_Allways_Flag(1);

  Set_Prop_Sheet_Screen_Base(5, 5, W - 12, H - 22);
  Set_Prop_Sheet_Colours(11, 13, 14, 10, 14, 12, 1, 2, 14, 13, 12, 1, 14, 1);
  Set_Prop_Sheet_Shadow(7, 7, 14, 28);
  Set_Busy_Button_Colours(MENUE_CI, MENUE_SUN_CI, MENUE_LIN_CI, BUTTON_CI, MENUE_SHAD_CI,
                          BLACK_CI, YELLOW_CI);

  const int care = environment_value("SCREENSAVE.FUNC", 1);
  const int delay = environment_value("SCREENSAVE.DELAY", 120);
  if (care) Define_Screen_Care_Function(Play_Balls, delay);
  else Define_Screen_Care_Function(nullptr, 0);
  Activate_Screen_Care_Function(1);

  Config_Mouse_Event(environment_value("MOUSE.DCDT", 3) * 0.1,
                     environment_value("MOUSE.CKEY", 0));
  Set_Menue_Click_Time(environment_value("MENUE.CLKT", 2) * 0.1);

  const char* private_data = CurOb_Privat_Datapath();
  if (private_data && *private_data) Init_Helpview(private_data, "BASKO02.HLP");
}

void Exit_Program(void) {
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  // The end through the signal's sheet: the run was asked to stop, which is no success.
  Fatal_Exit(Signal_Received_At_End() ? EXIT_FAILURE : 0);
}

int Main_Loop(void) {
  static ComponentData record;
  Cur_Component = &record;
  for (const ProgramColour& c : kProgramColours) *c.global = Nearest_RGB_Color(c.r, c.g, c.b);

  FILE* file = Open_Component_Input_File();
  if (!file) Fatal_Exit(EXIT_FAILURE);
  Read_Input_File(file, Cur_Component);  // what was read, with defaults for the rest
  // A file the disk could not deliver whole is no damaged file the user may choose to
  // replace: the program ends and leaves it alone.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    unreadable_input(std::string(Get_Component_Path()) + ".INP", EIO);
    Fatal_Exit(EXIT_FAILURE);
  }

  Register_Stdio_And_Wheel();
  NPIXEL_X = Main_Screen_Width;
  NPIXEL_Y = Main_Screen_Height;
  if (Init_Grafik_Mode() != 0) fail_start("%s\n", "Der Grafikmodus kann nicht gestartet werden.");
  Init_Mouse_Move_Restriction(0, 0, NPIXEL_X, NPIXEL_Y);
  Init_Mouse_Position(NPIXEL_X / 2, NPIXEL_Y / 2);
  Init_RFont();
  Init_Prop_Sheets();
  Init_Screen_Settings();
  Signal_Install(Exit_Program);
  if (Main_Sheet_Services().after_graphics_start) Main_Sheet_Services().after_graphics_start();

  return Run_Main_Sheet(Cur_Component);
}

int Program_Main(int argc, char** argv) {
  if (argc < 2) {
    std::printf("usage: %s Bauteilkennung\n", argc > 0 && argv[0] ? argv[0] : "tarno_ec");
    return 0;
  }
  // The print lists name their included lists by the component's path, and the renderer
  // resolves an included list from the including list's folder: a relative path through a
  // folder would point nowhere, so the component is named by its absolute path (when it fits).
  std::string component = argv[1];
  if (!component.empty() && component[0] != '/' && component[0] != '\\') {
    char cwd[kComponentPathMax + 1];
    if (::getcwd(cwd, sizeof cwd) != nullptr) {
      const std::string absolute = std::string(cwd) + "/" + component;
      if (absolute.size() <= static_cast<std::size_t>(kComponentPathMax)) component = absolute;
    }
  }
  Set_Component_Path(component.c_str());
  CurOb_Set_Component(Get_Component_Path());
  Main_Loop();
  // A run whose last calculation could not be completed, or whose last print list was not
  // written, has failed, whatever came after it: a script that calculates, prints, saves and
  // ends must not see success. Nor may a run that was sent a signal to stop.
  const MainSheetState& m = Main_Sheet();
  return m.Calculation_Failed || m.Print_Failed || Signal_Received_At_End() ? EXIT_FAILURE : 0;
}
