// The detail-point and control-point lists and their readers (see detail_points.h).
//
// Invariant: every record in a list owns its comment (or holds null); default records never
// hold one, so freeing the lists never touches a caller's text.
#include "checkengine/detail_points.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "base/text_block.h"
#include "base/tokens.h"
#include "checkengine/nachweis_info.h"

namespace {

struct PointList {
  std::vector<Detailpunkt> records;
  Detailpunkt fallback{};
};

PointList g_detail;
PointList g_control;

void free_list(PointList& list) {
  for (Detailpunkt& r : list.records) r.comment = Free_Text_Block(r.comment);
  list.records.clear();
}

void install(PointList& list, const Detailpunkt* fallback) {
  list.fallback = fallback ? *fallback : Detailpunkt{};
  list.fallback.comment = nullptr;
}

void begin(const Detailpunkt* detail_default, const Detailpunkt* control_default) {
  Free_Detail_Kontrollpunkte();
  install(g_detail, detail_default);
  install(g_control, control_default);
}

// --- Tokens ------------------------------------------------------------------------------

// True when another token follows on the current line (blanks, tabs and CR skipped).
bool on_line(std::FILE* file) {
  int c = std::getc(file);
  while (c == ' ' || c == '\t' || c == '\r') c = std::getc(file);
  if (c == EOF) return false;
  std::ungetc(c, file);
  return c != '\n';
}

bool line_int(std::FILE* file, int* value) {
  return on_line(file) && std::fscanf(file, "%d", value) == 1;
}

bool line_real(std::FILE* file, double* value) {
  return on_line(file) && std::fscanf(file, "%lf", value) == 1;
}

// The next integer wherever it stands (line ends skipped).
bool next_int(std::FILE* file, int* value) { return std::fscanf(file, " %d", value) == 1; }

// A count line: the count, not negative and small enough for the bytes left (a record takes
// at least two), and the rest of its line skipped.
bool count_line(std::FILE* file, int* count) {
  if (!next_int(file, count) || *count < 0) return false;
  if (*count > Remaining_File_Bytes(file) / 2) return false;
  Skip_Line(file);
  return true;
}

// The line "0" that precedes a count in the combined form.
bool zero_line(std::FILE* file) {
  int zero = -1;
  if (!next_int(file, &zero) || zero != 0) return false;
  Skip_Line(file);
  return true;
}

bool reserve(PointList& list, int more) {
  try {
    list.records.reserve(list.records.size() + static_cast<std::size_t>(more));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// k and k integers into the record (at most 18 kept), then the rest of the line skipped.
// The integers stand on k's line; k itself on the current line, or opening the next one.
bool record_ints(std::FILE* file, Detailpunkt* record, bool k_opens_line) {
  int k = 0;
  if (!(k_opens_line ? next_int(file, &k) : line_int(file, &k)) || k < 0) return false;
  const int kept = std::min(k, kDetailpunktInts);
  for (int i = 0; i < kept; ++i)
    if (!line_int(file, &record->ints[i])) return false;
  Skip_Line(file);
  return true;
}

// `coords` reals on the current line; the first kDetailpunktCoords kept in `position`.
bool record_coords(std::FILE* file, int coords, double* position) {
  for (int i = 0; i < coords; ++i) {
    double v = 0.0;
    if (!line_real(file, &v)) return false;
    if (i < kDetailpunktCoords) position[i] = v;
  }
  return true;
}

void keep(PointList& list, Detailpunkt record, int index) {
  if (index < 0) {
    Free_Text_Block(record.comment);
    return;
  }
  record.index = index;
  list.records.push_back(record);
}

// A position array for the nearest-point look-up: at least as long as the check
// information compares.
std::vector<double> position_buffer() {
  const int compared = Get_Nachweis_Info().search_coords;
  return std::vector<double>(static_cast<std::size_t>(std::max(compared, kDetailpunktCoords)),
                             0.0);
}

// The control points of the "DETAILPOINTS" form: count line, records of key, coordinates
// (read, not used), k and integers.
bool read_control(std::FILE* file, int coords) {
  int count = 0;
  if (!count_line(file, &count) || !reserve(g_control, count)) return false;
  std::vector<double> unused = position_buffer();
  for (int r = 0; r < count; ++r) {
    Detailpunkt record = g_control.fallback;
    int key = 0;
    if (!next_int(file, &key) || !record_coords(file, coords, unused.data()) ||
        !record_ints(file, &record, false))
      return false;
    keep(g_control, record, Find_Detail_Knoten(key));
  }
  return true;
}

// The detail points: count line, records of key, coordinates, k and integers; the point is
// the nearest of the key's points with a check-detail number.
bool read_detail(std::FILE* file, int coords) {
  int count = 0;
  if (!count_line(file, &count) || !reserve(g_detail, count)) return false;
  for (int r = 0; r < count; ++r) {
    Detailpunkt record = g_detail.fallback;
    std::vector<double> position = position_buffer();
    int key = 0;
    if (!next_int(file, &key) || !record_coords(file, coords, position.data()) ||
        !record_ints(file, &record, false))
      return false;
    keep(g_detail, record, Find_Detail_Punkt(key, position.data()));
  }
  return true;
}

// One record of a "CONTROLPOINTS" block into the list (null: read and dropped).
bool read_control_record(std::FILE* file, int type, PointList* list) {
  Detailpunkt record = list ? list->fallback : Detailpunkt{};
  int first = 0;
  int second = 0;
  double position = 0.0;
  if (!next_int(file, &record.number) || !line_int(file, &first) ||
      !line_int(file, &second) || !line_int(file, &record.extra) ||
      !line_real(file, &position))
    return false;
  record.comment = Read_Text_Block(file);
  if (!record.comment) return false;
  if (!record_ints(file, &record, true)) {
    Free_Text_Block(record.comment);
    return false;
  }
  record.section_type = type;
  record.switches = (first ? 1 : 0) + (second ? 2 : 0);
  record.position = static_cast<float>(position);
  if (!list) {
    Free_Text_Block(record.comment);
    return true;
  }
  int index = -1;
  if (list == &g_detail) {
    std::vector<double> at = position_buffer();
    at[0] = position;
    index = Find_AnyDetail_Punkt(record.number, at.data());
  } else {
    index = Find_AnyDetail_Knoten(record.number);
  }
  keep(*list, record, index);
  return true;
}

const Detailpunkt* find(const PointList& list, int index) {
  for (const Detailpunkt& r : list.records)
    if (r.index == index) return &r;
  return &list.fallback;
}

}  // namespace

const Detailpunkt* Find_Detailpunkt(int point) {
  return find(g_detail, point + Get_Nachweis_Info().points.window_start);
}

const Detailpunkt* Find_Kontrollpunkt(int node) {
  return find(g_control, node + Get_Nachweis_Info().nodes.window_start);
}

void Free_Detail_Kontrollpunkte() {
  free_list(g_detail);
  free_list(g_control);
}

int Read_Detailpunkte_Kombiniert(std::FILE* file, const char* key, int detail_coords,
                                 const Detailpunkt* detail_default, const char* key2,
                                 int control_coords, const Detailpunkt* control_default) {
  begin(detail_default, control_default);
  if (!file) return 1;
  detail_coords = std::max(detail_coords, 0);
  control_coords = std::max(control_coords, 0);
  if (!key2) {
    if (!Skip_To_Keyword_Line(file, key ? key : "DETAILPOINTS", 1)) return 1;
    return read_control(file, 0) && read_detail(file, detail_coords) ? 1 : 0;
  }
  if (!Skip_To_Keyword_Line(file, key2, 1)) return 1;
  if (!zero_line(file) || !read_control(file, control_coords)) return 0;
  if (!key || std::strcmp(key, key2) == 0) return 1;
  if (!Skip_To_Keyword_Line(file, key, 1)) return 1;
  return zero_line(file) && read_detail(file, detail_coords) ? 1 : 0;
}

int Read_Detailpunkte(std::FILE* file, const char* key, const Detailpunkt* detail_default,
                      const Detailpunkt* control_default) {
  return Read_Detailpunkte_Kombiniert(file, key, Get_Nachweis_Info().search_coords,
                                      detail_default, nullptr, 0, control_default);
}

int Read_Kontrollpunkte(std::FILE* file, const char* key, int detail_type,
                        const Detailpunkt* detail_default, int control_type,
                        const Detailpunkt* control_default) {
  begin(detail_default, control_default);
  if (!file) return 1;
  if (!Skip_To_Keyword_Line(file, key ? key : "CONTROLPOINTS", 1)) return 1;
  int version = 0;
  if (!next_int(file, &version) || version > 1) return 0;
  Skip_Line(file);
  for (;;) {
    int type = 0;
    if (!next_int(file, &type)) return 0;
    if (type <= 0) return 1;
    PointList* list = type == detail_type    ? &g_detail
                      : type == control_type ? &g_control
                                             : nullptr;
    int count = 0;
    if (!count_line(file, &count) || (list && !reserve(*list, count))) return 0;
    for (int r = 0; r < count; ++r)
      if (!read_control_record(file, type, list)) return 0;
  }
}

void Reset_Detail_Points() {
  Free_Detail_Kontrollpunkte();
  g_detail.fallback = Detailpunkt{};
  g_control.fallback = Detailpunkt{};
}
