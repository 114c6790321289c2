// The stage lists of a calculation (see stage_calc.h): their names, their files opened
// through large buffers and closed through the print-list writer's checked close, and the
// common chapters at the head of every check's part of the stage list.
//
// Module state: the list buffers (kept for the process) and the name of the list the
// writer's Oli_File holds (wall_state.stage.list).
#include "wall/stage_calc.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "base/alloc.h"
#include "base/calc_abort.h"
#include "base/calc_parts.h"
#include "base/component_files.h"
#include "component/component.h"
#include "geotech/slip_joint_results.h"
#include "platform/winlib/message.h"
#include "printlist/figure.h"
#include "printlist/writer.h"
#include "wall/beam_model.h"
#include "wall/input_print.h"
#include "wall/result_print.h"
#include "wall/stage_internal.h"

using namespace stage_detail;

namespace {

// The lists are written through buffers far larger than the stdio default of one disk
// block: a large wall writes some hundred megabytes of lists, and a write call per block cost
// more system time than the writing itself. A buffer belongs to its file from open_file
// until close_file or drop_list closed it; a file that finds every buffer taken (or is
// closed elsewhere, which keeps its buffer taken) keeps the default.
constexpr std::size_t kListBufferSize = std::size_t{1} << 18;

struct ListBuffer {
  std::FILE* file = nullptr;
  std::unique_ptr<char[]> bytes;
};
// Two lists are open at once while Begin_Nachweis_Output hands over; the third is spare.
// Kept for the whole process: a list still open at the exit (a calculation stopped inside a
// check) is flushed through its buffer after the static objects are gone.
std::array<ListBuffer, 3>& list_buffers = *new std::array<ListBuffer, 3>;

void give_buffer(std::FILE* file) {
  for (ListBuffer& b : list_buffers) {
    if (b.file != nullptr) continue;
    if (!b.bytes) b.bytes = std::make_unique<char[]>(kListBufferSize);
    if (std::setvbuf(file, b.bytes.get(), _IOFBF, kListBufferSize) == 0) b.file = file;
    return;
  }
}

// The file's buffer is free for the next list. Called just before the file is closed (the
// close still writes through the buffer, whose memory stays): a closed file's pointer is no
// longer looked at.
void free_buffer(std::FILE* file) {
  for (ListBuffer& b : list_buffers)
    if (b.file == file) b.file = nullptr;
}

}  // namespace

namespace stage_detail {

std::FILE* open_file(const std::string& path, const char* mode) {
  std::FILE* file = std::fopen(Host_Path(path.c_str()).c_str(), mode);
  if (file != nullptr) give_buffer(file);
  return file;
}

// The print-list writer's checked close (0 after its box) of a file from open_file.
int close_file(std::FILE* file, const std::string& path) {
  free_buffer(file);
  return Oli_Close_File(file, path.c_str());
}

// The list the writer writes into from now on.
void take_list(std::FILE* file, const std::string& path) {
  Oli_Plot.Oli_File = file;
  state.list = path;
}

// Closes the writer's list with the print-list writer's checked close: false after its box
// when the list could not be written whole (a full disk).
bool close_list() {
  std::FILE* file = Oli_Plot.Oli_File;
  Oli_Plot.Oli_File = nullptr;
  const std::string name = std::move(state.list);
  state.list.clear();
  return file == nullptr || close_file(file, name) != 0;
}

// A list of the stage that could not be written whole abandons the calculation: its results
// would stand without their list. The box of the close has said why.
void close_list_or_abandon() {
  if (!close_list()) throw Calc_Restart{0};
}

// The list of an abandoned stage is removed with the run's lists: closed without a check.
void drop_list() {
  if (Oli_Plot.Oli_File != nullptr) {
    free_buffer(Oli_Plot.Oli_File);
    std::fclose(Oli_Plot.Oli_File);
  }
  Oli_Plot.Oli_File = nullptr;
  state.list.clear();
}

void cannot_create(const std::string& path) {
  char line[400];
  std::snprintf(line, sizeof line, "Fehler! Druckdatei %s kann nicht angelegt werden",
                path.c_str());
  PrintMessage(line);
}

// A list of the stage that cannot be created abandons the calculation after its box, as one
// that cannot be written does: the stage's results would stand without their chapter, every
// later check would say the same again, and the next stage would be calculated for nothing.
[[noreturn]] void abandon_uncreated(const std::string& path) {
  cannot_create(path);
  throw Calc_Restart{0};
}

// The bookmark levels that the stage's headings opened are closed at the end of its list,
// so that the next stage and the summary stand at the top of the outline of the document
// of all stages.
void close_stage_bookmarks(int stage) {
  const std::string path = Druckliste_Name(stage);
  std::FILE* file = open_file(path, "a+");
  if (file == nullptr) abandon_uncreated(path);
  take_list(file, path);
  Oli_Close_Bookmarks(file);
  close_list_or_abandon();
}

}  // namespace stage_detail

std::string Druckliste_Name(int k) {
  const char* prefix = Get_Component_Path();
  std::string name = prefix != nullptr ? prefix : "";
  if (k == -1) return name + "_sum.oli";
  if (k == -2) return name + "_all.oli";
  return name + "_" + std::to_string(k) + ".oli";
}

char* Get_Druckliste_Name(int k) {
  return Mem_Strdup(__FILE__, __LINE__, "null", Druckliste_Name(k).c_str());
}

int Begin_Nachweis_Output(const char* path, int stage, const char* heading, void* slip_joint,
                          int check_type) {
  Calc_Part_Scope timed(kPartPrint);
  std::FILE* file = path != nullptr ? open_file(path, "a+") : nullptr;
  if (file == nullptr) {
    if (path != nullptr) abandon_uncreated(path);
    return 0;
  }
  if (!close_list()) {
    free_buffer(file);
    std::fclose(file);
    throw Calc_Restart{0};
  }
  take_list(file, path);
  if (heading != nullptr) Oli_Heading(file, 2, "%s", heading);
  const ComponentData* c = component();
  LoadModel* model = Cur_LoadModel;
  if (c == nullptr || model == nullptr) return 1;
  if (slip_joint != nullptr) {
    Print_Gleitfuge_Literatur(file, 2, static_cast<const GleitfugeDaten*>(slip_joint));
    Print_Faktorisierungen(file, 3, c, stage);
    Print_Erddrucklasten_Querkraftnullpunkt(file, 3, c, 0, model);
  } else {
    Print_Faktorisierungen(file, 3, c, stage);
    if (check_type == 11 || check_type == 211) {
      Print_Ueberlagerte_Erddrucklasten_Aktiv(file, 3, c, stage, model);
    } else {
      Print_Ueberlagerte_Erddrucklasten_Passiv_Aktiv(file, 3, c, stage, model);
      Print_Ueberlagerte_Erddrucklasten_Resultierend(file, 3, c, stage, model);
    }
  }
  // A beam analysis without a solution left the reactions of a system with rows set to zero:
  // no result of the wall, so the chapter shows none before its "nicht geführt".
  if (Wall_Beam_Failure().empty()) Print_Auflagerreaktionen(file, c, stage, model, 3);
  return 1;
}
