// The internal-force set picker (see beamcut_picker.h).
//
// Owns the result table, the cut objects and the last component. The table lives from a
// reading to the next run of either variant (which first releases the rows) or
// Free_BeamCut_Results; rows read before a reading failed stay until then, but no lookup
// answers while the success flag is 0.
#include "hostlink/beamcut_picker.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "base/component_files.h"
#include "base/installed_tools.h"
#include "dialogkit/tool_start.h"
#include "hostlink/export_object.h"
#include "hostlink/tool_files.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

// The picker's window title is held in the picker's own code page (1252), in which the
// environment compares titles; it is never shown.
constexpr const char* kPickerTitle = "ZEP - Schnittgr\xF6\xDF" "enauswahl";
constexpr int kPickerTitleLength = 26;
constexpr const char* kArchiveMember = "AAAA.EX2";
constexpr int kValuesPerCut = 6;
// Bounds of the counts a result file may give; a real selection is a few dozen rows.
constexpr int kMaxRows = 10000;
constexpr int kMaxValuesPerRow = 1000;
constexpr std::size_t kChunkMax = 255;
constexpr unsigned char kOpen = 0xAE;
constexpr unsigned char kClose = 0xAF;

struct State {
  int success = 0;
  std::vector<SchnittgroessenSatz> rows;
  int values_per_row = 0;
  int cut_count = 0;
  ZEPExportObject* cuts[kBeamCutMaxCuts] = {};
  int rows_per_cut[kBeamCutMaxCuts] = {};
  std::optional<Component_Pick> last;
};

State& st() {
  static State s;
  return s;
}

void free_cut_objects() {
  State& s = st();
  for (ZEPExportObject*& o : s.cuts) {
    Free_ZEPExport_Object(o);
    o = nullptr;
  }
}

// The files of one run that are removed when it ends, however it ends.
struct RunFiles {
  std::string result;
  std::string unpacked;
  ~RunFiles() {
    if (!unpacked.empty()) unlink(unpacked.c_str());
    if (!result.empty()) unlink(result.c_str());
  }
};

// --- Reading the result file ---------------------------------------------------------------

bool read_int(std::FILE* f, int& value) { return std::fscanf(f, " %d", &value) == 1; }

bool read_float(std::FILE* f, float& value) {
  return std::fscanf(f, " %f", &value) == 1 && std::isfinite(value);
}

// White space, then a text framed by 0xAE and 0xAF (or the end of the file), of which the
// first 255 bytes are kept. False when the chunk does not begin with 0xAE.
bool read_chunk(std::FILE* f, std::string& text) {
  int c;
  while ((c = std::fgetc(f)) != EOF && std::isspace(c)) {
  }
  if (c != kOpen) return false;
  text.clear();
  while ((c = std::fgetc(f)) != EOF && c != kClose)
    if (text.size() < kChunkMax) text += static_cast<char>(c);
  return true;
}

// The next line that is not empty begins with the keyword.
bool read_keyword_line(std::FILE* f, const char* keyword) {
  char line[256];
  while (std::fgets(line, sizeof line, f)) {
    const char* p = line;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    if (!*p) continue;
    const bool found = std::strncmp(p, keyword, std::strlen(keyword)) == 0;
    // The rest of a long line belongs to it.
    while (!std::strchr(line, '\n') && std::fgets(line, sizeof line, f)) {
    }
    return found;
  }
  return false;
}

bool read_row(std::FILE* f, SchnittgroessenSatz& row, int values) {
  row.values.assign(std::size_t(values), 0.0f);
  for (float& v : row.values)
    if (!read_float(f, v)) return false;
  return read_int(f, row.number) && read_float(f, row.position) && read_chunk(f, row.text1) &&
         read_chunk(f, row.text2);
}

bool make_table(int rows, int values) {
  if (rows <= 0 || rows > kMaxRows || values <= 0 || values > kMaxValuesPerRow) return false;
  State& s = st();
  s.rows.assign(std::size_t(rows), SchnittgroessenSatz{});
  s.values_per_row = values;
  return true;
}

bool read_rows(std::FILE* f) {
  State& s = st();
  for (SchnittgroessenSatz& row : s.rows)
    if (!read_row(f, row, s.values_per_row)) return false;
  return true;
}

void read_single(std::FILE* f) {
  State& s = st();
  int version = 0, rows = 0, values = 0;
  if (std::fscanf(f, " V:%d", &version) != 1 || !read_int(f, rows) || !read_int(f, values) ||
      !make_table(rows, values) || !read_rows(f))
    return;
  s.success = 1;
  int count = 0;
  char word[16];
  if (!read_int(f, count) || std::fscanf(f, " %15s", word) != 1 ||
      std::strcmp(word, "Info") != 0 || count != rows)
    return;
  for (SchnittgroessenSatz& row : s.rows)
    for (std::string& info : row.info)
      if (!read_chunk(f, info)) return;
}

void read_multi(std::FILE* f, int n) {
  State& s = st();
  int cuts = 0;
  if (!read_keyword_line(f, "MULTICUT") || !read_int(f, cuts) || cuts != n || n <= 0) return;
  for (int k = 0; k < n; ++k)
    if (!(s.cuts[k] = Read_ZEPExport_Object(f))) return;
  if (!read_keyword_line(f, "RESULTS")) return;
  int rows = 0;
  for (int k = 0; k < n; ++k) {
    if (!read_int(f, s.rows_per_cut[k]) || s.rows_per_cut[k] < 0 ||
        s.rows_per_cut[k] > kMaxRows)
      return;
    rows += s.rows_per_cut[k];
  }
  if (!make_table(rows, kValuesPerCut * n) || !read_rows(f)) return;
  s.cut_count = n;
  s.success = 1;
}

// --- The run ---------------------------------------------------------------------------------

bool choose_component(const Component_Pick* given) {
  State& s = st();
  if (given) {
    s.last = *given;
    return true;
  }
  if (s.last) {
    Init_Message();
    Fill_Message("Gleiches Bauteil");
    const std::string name = "(" + std::string(s.last->text1) + ")";
    Fill_Message(name.c_str());
    Fill_Message("wie zuvor?");
    if (Answer_is_Yes(1)) return true;
  }
  const Component_Pick* chosen = Run_Component_Picker(3);
  if (!chosen) return false;
  s.last = *chosen;
  return true;
}

// The export file to hand to the picker; an archived component's member is unpacked
// beside the result file. Empty when it cannot be had.
std::string export_file(const Component_Pick& component, RunFiles& files) {
  if (component.archive_flag == 0)
    return Host_Path((std::string(component.identifier) + ".EX2").c_str());
  const std::string dir = files.result.substr(0, files.result.rfind('/'));
  if (Extract_7z_Archive(component.archive_path, {kArchiveMember}, dir.c_str()) != 0) return {};
  files.unpacked = dir + "/" + kArchiveMember;
  struct stat info;
  if (lstat(files.unpacked.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  return files.unpacked;
}

// Both variants; n < 0 for single sets.
int import_results(const Component_Pick* component, const int (&options)[4], int n,
                   const char* const* texts) {
  Free_BeamCut_Rows();
  State& s = st();
  s.success = 0;
  if (n > kBeamCutMaxCuts) {
    std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
    return 0;
  }
  if (n > 0 && !texts) return 0;
  if (!Tool_Directory("TEMP")) return 0;
  if (!choose_component(component)) return 0;

  RunFiles files;
  char result[kComponentNameSize];
  if (!Make_Temp_Filename(result, sizeof result)) return 0;
  files.result = result;
  const std::string exported = export_file(*s.last, files);
  if (exported.empty()) return 0;

  if (FindZEPWindow(kPickerTitle, kPickerTitleLength)) {
    Init_Message();
    Fill_Message("Das ZEP-Werkzeug zur Auswahl von Schnittgrößen-"_cp);
    Fill_Message("sätzen ist bereits aktiv. Bitte schließen Sie"_cp);
    Fill_Message("das Fenster und versuchen es erneut.");
    Draw_Message();
    return 0;
  }
  const char* exec = Tool_Directory("EXEC");
  if (!exec) return 0;

  const std::string path = Tool_File(exec, "\\KrfPickr.exe");
  std::vector<std::string> arguments = {path, exported};
  for (int option : options) arguments.push_back(std::to_string(option));
  if (n > 0) {
    arguments.push_back(std::to_string(n));
    for (int k = 0; k < n; ++k) arguments.push_back(texts[k] ? texts[k] : "");
  }
  arguments.push_back(files.result);
  for (const std::string& a : arguments)
    if (Has_Control_Character(a)) return 0;
  if (!Is_Tool_Executable(path)) return 0;
  std::vector<const char*> argv;
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  std::fflush(nullptr);
  if (ZEPSpawnv(1, path.c_str(), argv.data()) < 0) return 0;
  Wait_For_Tool_Window(kPickerTitle, kPickerTitleLength,
                       "Bitte wählen Sie Schnittgrößen aus"_cp, 110);
  if (!files.unpacked.empty()) {
    unlink(files.unpacked.c_str());
    files.unpacked.clear();
  }

  std::FILE* f = Open_Tool_Exchange_File(files.result);
  if (!f) return 0;
  if (n < 0) {
    read_single(f);
  } else {
    free_cut_objects();
    s.cut_count = 0;
    read_multi(f, n);
  }
  std::fclose(f);
  return s.success ? static_cast<int>(s.rows.size()) : 0;
}

const SchnittgroessenSatz* row_at(int row) {
  const State& s = st();
  if (!s.success || row < 0 || row >= static_cast<int>(s.rows.size())) return nullptr;
  return &s.rows[std::size_t(row)];
}

const char* text_or_null(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

int Check_BeamCut_Picker_Installed() { return Selector_Tool_Available(); }

int Import_BeamCutResults0(const Component_Pick* component, int a, int b, int c, int d) {
  return import_results(component, {a, b, c, d}, -1, nullptr);
}

int Import_BeamCutMultiResults0(const Component_Pick* component, int a, int b, int c, int d,
                                int n, const char* const* texts) {
  return import_results(component, {a, b, c, d}, n < 0 ? 0 : n, texts);
}

int Import_BeamCutResults(int a, int b, int c, int d) {
  return Import_BeamCutResults0(nullptr, a, b, c, d);
}

int Import_BeamCutMultiResults(int a, int b, int c, int d, int n, const char* const* texts) {
  return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, texts);
}

int Get_BeamCut_Row_Values(int row, float* values) {
  const SchnittgroessenSatz* r = row_at(row);
  if (!r || !values) return 0;
  std::copy(r->values.begin(), r->values.end(), values);
  return 1;
}

int Get_BeamCut_Row_Number(int row) {
  const SchnittgroessenSatz* r = row_at(row);
  return r ? r->number : 0;
}

float Get_BeamCut_Row_Position(int row) {
  const SchnittgroessenSatz* r = row_at(row);
  return r ? r->position : 0.0f;
}

const char* Get_BeamCut_Row_Text1(int row) {
  const SchnittgroessenSatz* r = row_at(row);
  return r ? text_or_null(r->text1) : nullptr;
}

const char* Get_BeamCut_Row_Text2(int row) {
  const SchnittgroessenSatz* r = row_at(row);
  return r ? text_or_null(r->text2) : nullptr;
}

const char* Get_BeamCut_Row_Info(int row, int which) {
  const SchnittgroessenSatz* r = row_at(row);
  if (!r || which < 1 || which > 5) return nullptr;
  return text_or_null(r->info[which - 1]);
}

const char* Get_BeamCut_Row_Info1(int row) { return Get_BeamCut_Row_Info(row, 1); }
const char* Get_BeamCut_Row_Info2(int row) { return Get_BeamCut_Row_Info(row, 2); }
const char* Get_BeamCut_Row_Info3(int row) { return Get_BeamCut_Row_Info(row, 3); }
const char* Get_BeamCut_Row_Info4(int row) { return Get_BeamCut_Row_Info(row, 4); }
const char* Get_BeamCut_Row_Info5(int row) { return Get_BeamCut_Row_Info(row, 5); }

int Get_BeamCut_Values_Per_Row() { return st().success ? st().values_per_row : 0; }

ZEPExportObject* Get_BeamCut_Object(int cut) {
  const State& s = st();
  return s.success && cut >= 0 && cut < s.cut_count ? s.cuts[cut] : nullptr;
}

int Get_BeamCut_Row_Count(int cut) {
  const State& s = st();
  return s.success && cut >= 0 && cut < s.cut_count ? s.rows_per_cut[cut] : 0;
}

const char* Get_BeamCut_Component_Path() {
  const State& s = st();
  return s.last ? s.last->identifier : nullptr;
}

void Free_BeamCut_Rows() { st().rows.clear(); }

void Free_BeamCut_Results() {
  State& s = st();
  Free_BeamCut_Rows();
  free_cut_objects();
  s.values_per_row = 0;
  s.cut_count = 0;
  s.success = 0;
}

void Reset_BeamCut_Picker() {
  free_cut_objects();
  st() = State{};
}
