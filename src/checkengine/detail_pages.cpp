// Detail pages of a check inside a check-group run (see detail_pages.h).
#include "checkengine/detail_pages.h"

#include <cstdio>
#include <string>

#include "base/component_files.h"
#include "checkengine/extr_callbacks.h"
#include "checkengine/nachweis_info.h"
#include "checkengine/nw_results.h"
#include "loads/check_model.h"
#include "loads/keyed_blocks.h"
#include "platform/grft/page_layout.h"
#include "printlist/user_text.h"
#include "platform/text/cp850.h"

namespace {

constexpr int kPointKind = 100;
constexpr int kNodeKind = 101;
constexpr int kWriteTexts = 2;
constexpr int kAllTexts = 0xFFFF;
constexpr const char* kBold = "\xCE" "b";
constexpr const char* kNormal = "\xCE" "r";
constexpr const char* kEndOfText = "#END_OF_TEXT\n";

enum FamilyIndex { kCheckDetail = 0, kExtrDetail = 1 };

// What tells the two families apart: their files, their block functions and slots.
struct Family {
  FamilyIndex index;
  const char* text_name;
  std::FILE* (*keyed_file)();
  int (*open_block)(int object, int part, int code);
  int (*open_block_in)(std::FILE* file, int object, int part, int code);
  int (*close_block_in)(std::FILE* file);
  int (*append)(std::FILE* file, const char* prefix);
  int (*point_number)(int point);
  int (*node_number)(int node);
  ExtrDetailOutput ExtrRunState::*output;
  // The check-detail pages end every block of a check with "#END_OF_TEXT" and put the
  // print-list flags of a point's text back after it.
  bool end_of_text;
};

const Family kFamilies[2] = {
    {kCheckDetail, "NWND.TMP", Get_NWDP_File, Open_NWDP_Block, Open_NWDP_Block_In,
     Close_NWDP_Block_In, Append_NWDP_File, Get_Punkt_Detail, Get_Knoten_Detail,
     &ExtrRunState::detail, true},
    {kExtrDetail, "EXND.TMP", Get_NWEP_File, Open_NWEP_Block, Open_NWEP_Block_In,
     Close_NWEP_Block_In, Append_NWEP_File, Get_Punkt_ExtrDetail, Get_Knoten_ExtrDetail,
     &ExtrRunState::extr, false},
};

std::FILE* g_text[2] = {nullptr, nullptr};
std::FILE* g_page = nullptr;
Nachweis_Result* g_node_result = nullptr;

const ExtrCallbacks& slots() { return Extr_Callbacks(); }
int sub_key(const Family& f) { return f.index == kExtrDetail ? Extr_Run_State().extr_sub_key : 0; }
int window_points() { return Get_Nachweis_Info().points.window_count; }
int window_nodes() { return Get_Nachweis_Info().nodes.window_count; }

bool any_number(int count, int (*number)(int)) {
  for (int i = 0; i < count; ++i)
    if (number(i) >= 0) return true;
  return false;
}

// The family takes part in this run: its keyed-block file is open and some point or node of
// the window carries its number.
bool active(const Family& f) {
  return (Extr_Run_State().*f.output).open && f.keyed_file() &&
         (any_number(window_points(), f.point_number) || any_number(window_nodes(), f.node_number));
}

void close_text(const Family& f) {
  std::FILE*& text = g_text[f.index];
  if (!text) return;
  if (g_page == text) g_page = nullptr;
  std::fclose(text);
  text = nullptr;
  Remove_Component_File(f.text_name);
}

ExtrIndexFn filter_slot(const Family& f) {
  return f.index == kCheckDetail ? slots().detail_point_filter : slots().extr_point_filter;
}

int point_filter(const Family& f, int point) {
  if (!g_text[f.index] || f.point_number(point) < 0) return 0;
  const ExtrIndexFn filter = filter_slot(f);
  return filter ? filter(point) : kAllTexts;
}

int select_point(const Family& f, int point, int mask) {
  const int bits = mask & point_filter(f, point);
  g_page = nullptr;
  if (bits && f.open_block_in(g_text[f.index], f.point_number(point), sub_key(f), kPointKind))
    g_page = g_text[f.index];
  return bits;
}

// The page file of the point's texts, or null when the filter forbids them.
std::FILE* text_page(const Family& f, int point) {
  return select_point(f, point, kWriteTexts) ? g_page : nullptr;
}

// The point's block of the text file made current without asking the filter again.
std::FILE* point_block(const Family& f, int point) {
  g_page = nullptr;
  if (g_text[f.index] &&
      f.open_block_in(g_text[f.index], f.point_number(point), sub_key(f), kPointKind))
    g_page = g_text[f.index];
  return g_page;
}

// A name typed by the user, fit for a line of the print list.
std::string user_text(const ZEPParamHead& head) { return Oli_User_Text(head.name ? head.name : ""); }

int write_lastkollektiv(const Family& f, int point, LastkollektivGruppe* collective) {
  std::FILE* page = text_page(f, point);
  if (!page) return 0;
  if (!collective)
    std::fprintf(page, "  %sLastkollektiv %d:%s %s\n", kBold, 0, kNormal, "");
  else if (const Extremierung* group = collective->extremisation)
    std::fprintf(page, "  %sLastkollektiv %d, Lastkollektivgruppe %d:%s %s\n", kBold,
                 collective->head.id, group->head.id, kNormal, user_text(group->head).c_str());
  else
    std::fprintf(page, "  %sLastkollektiv %d:%s %s\n", kBold, collective->head.id, kNormal,
                 user_text(collective->head).c_str());
  return 1;
}

int write_extremierung(const Family& f, int point, int a, int max, Lastkollektiv* object) {
  g_page = nullptr;
  if (!(point_filter(f, point) & kWriteTexts)) return 0;
  const ExtrLineTextFn line =
      f.index == kCheckDetail ? slots().detail_line_text : slots().extr_line_text;
  const char* text = line ? line(a, max, object) : nullptr;
  if (!text) return 0;
  std::FILE* page = point_block(f, point);
  if (!page) return 0;
  if (object && (object->head.type & kLkLoadCaseTable)) {
    std::fprintf(page, "  %sLastkollektivgruppe %d:%s", kBold, object->head.id, kNormal);
  } else if (object && object->parent) {
    char number[64];
    Format_Lastkollektiv_Number(number, sizeof number, object);
    std::fprintf(page, "  %sExtremierung %s:%s", kBold, number, kNormal);
  } else {
    std::fprintf(page, "  %sExtremierung %d:%s", kBold, object ? object->head.id : 0, kNormal);
  }
  std::fprintf(page, " %s %s\n", max ? "max" : "min", text);
  return 1;
}

int write_text(const Family& f, int point, const char* text) {
  std::FILE* page = text_page(f, point);
  if (!page) return 0;
  std::fprintf(page, "  %s%s%s\n", kBold, text ? text : "", kNormal);
  return 1;
}

// --- init and exit of a check -------------------------------------------------------------------

// A point whose check object the check data leave unselected gets no texts of the check.
bool skipped(NwData* data, int point) { return data && !Is_Nw_Point_Active(data, point); }

struct InitSlots {
  ExtrIndexInitFn point_init, point_init_block, point_init_text, node_init;
};
InitSlots init_slots(const Family& f) {
  const ExtrCallbacks& c = slots();
  if (f.index == kCheckDetail)
    return {c.detail_point_init, c.detail_point_init_block, c.detail_point_init_text,
            c.detail_node_init};
  return {c.extr_point_init, c.extr_point_init_block, c.extr_point_init_text, c.extr_node_init};
}

// The init and init-block slots of a point, each in the point's block of the keyed-block
// file. 0 for a point without number of the family or one the check data skip.
int init_point(const Family& f, int i, NwData* data, Nachweis* check, void* user,
               int32_t selector) {
  const int d = f.point_number(i);
  if (d < 0 || skipped(data, i)) return 0;
  const InitSlots s = init_slots(f);
  const int sub = sub_key(f);
  if (s.point_init && f.open_block(d, sub, kPointKind)) s.point_init(i, data, check, user, selector);
  if (s.point_init_block && f.open_block(d, sub, kPointKind))
    s.point_init_block(i, data, check, user, selector);
  g_page = nullptr;
  return 1;
}

// The init-text slot of a point in its block of the text file, when the check type has
// point callbacks.
int init_point_texts(const Family& f, int i, NwData* data, Nachweis* check, void* user,
                     int32_t selector) {
  if (f.point_number(i) < 0 || skipped(data, i)) return 0;
  const InitSlots s = init_slots(f);
  const NwResultLayout* layout = Get_NwResultLayout(check);
  int done = 0;
  if (layout && layout->ops && s.point_init_text && point_block(f, i)) {
    s.point_init_text(i, data, check, user, selector);
    done = 1;
  }
  g_page = nullptr;
  return done;
}

int init_node(const Family& f, int j, NwData* data, Nachweis* check, void* user,
              int32_t selector) {
  const int d = f.node_number(j);
  const ExtrIndexInitFn slot = init_slots(f).node_init;
  if (d < 0 || !slot || !check || !f.open_block(d, sub_key(f), kNodeKind)) return 0;
  g_page = nullptr;
  return slot(j, data, check, user, selector);
}

void init_family(const Family& f, NwData* data, Nachweis* check, void* user, int32_t selector) {
  close_text(f);
  g_text[f.index] = Open_Component_File(f.text_name, "w+");
  for (int i = 0; i < window_points(); ++i) {
    init_point(f, i, data, check, user, selector);
    init_point_texts(f, i, data, check, user, selector);
  }
  for (int j = 0; j < window_nodes(); ++j) init_node(f, j, data, check, user, selector);
  g_page = nullptr;
}

// Row `i` of a check total and the provenance of that row (its first slot; the row's slots
// follow it in the pool).
const double* total_row(const Nachweis_Result* r, int i) {
  return r->extremes.data + static_cast<long>(i) * r->extremes.stride;
}
ExtrInfoSlot* total_provenance(const Nachweis_Result* r, int i) {
  return r->pool ? Get_ExtrInfo_Slot(r->pool, i, 0, 0) : nullptr;
}
bool holds_row(const Nachweis_Result* r, int i) {
  return r && r->done && i >= 0 && i < r->extremes.rows;
}

// The result lines of a point from the check total (both arrays' minimum and maximum rows)
// in its block of the text file, ended for the check-detail family.
int point_result(const Family& f, int i, NwData* data, Nachweis* check, const Nachweis_Result* r,
                 int a, int b) {
  if (f.point_number(i) < 0 || skipped(data, i) || !g_text[f.index] || !point_block(f, i))
    return 0;
  const ExtrPointResultFn slot =
      f.index == kCheckDetail ? slots().detail_point_result : slots().extr_point_result;
  if (slot && r && i < r->extremes.rows && r->point_flags[i]) {
    const ResultArray& one = r->extremes;
    const ResultArray& two = r->check_extremes;
    slot(i, data, check, a, b, r->point_flags[i], one.components + 1,
         ResultArray_Min_Row(&one, i), ResultArray_Max_Row(&one, i), two.components + 1,
         ResultArray_Min_Row(&two, i), ResultArray_Max_Row(&two, i), nullptr);
  }
  if (f.end_of_text) {
    std::fputs(kEndOfText, g_text[f.index]);
    OLI_setFlags(g_text[f.index], 0);
  }
  g_page = nullptr;
  return 1;
}

// The exit slot of a point with its row of the check total, in its block of the keyed-block
// file.
int exit_point(const Family& f, int i, NwData* data, Nachweis* check, const Nachweis_Result* r,
               int a, int b) {
  const int d = f.point_number(i);
  if (d < 0 || skipped(data, i) || !f.open_block(d, sub_key(f), kPointKind)) return 0;
  const ExtrPointExitFn slot =
      f.index == kCheckDetail ? slots().detail_point_exit : slots().extr_point_exit;
  if (slot && holds_row(r, i)) slot(i, total_row(r, i), check, total_provenance(r, i), a, b);
  if (f.end_of_text) std::fputs(kEndOfText, f.keyed_file());
  return 1;
}

void exit_node(const Family& f, int j, Nachweis* check, const Nachweis_Result* nodes) {
  const int d = f.node_number(j);
  if (d < 0 || !f.open_block(d, sub_key(f), kNodeKind)) return;
  const ExtrNodeExitFn slot =
      f.index == kCheckDetail ? slots().detail_node_exit : slots().extr_node_exit;
  if (slot && holds_row(nodes, j)) slot(j, total_row(nodes, j), check, total_provenance(nodes, j));
  if (f.end_of_text) std::fputs(kEndOfText, f.keyed_file());
}

void exit_family(const Family& f, NwData* data, Nachweis* check, Nachweis_Result* r) {
  std::FILE* text = g_text[f.index];
  for (int i = 0; i < window_points(); ++i) {
    point_result(f, i, data, check, r, 0, 0);
    exit_point(f, i, data, check, r, 0, 0);
  }
  if (g_node_result)
    for (int j = 0; j < window_nodes(); ++j) exit_node(f, j, check, g_node_result);
  if (text) {
    f.close_block_in(text);
    std::fflush(text);
    f.append(text, nullptr);
  }
  close_text(f);
}

// One node for a caller that walks the nodes itself: only while the family takes part.
int init_node_of(const Family& f, int node, NwData* data, Nachweis* check, void* user,
                 int32_t selector) {
  return active(f) ? init_node(f, node, data, check, user, selector) : 0;
}
int exit_node_of(const Family& f, int node, Nachweis* check, const Nachweis_Result* nodes) {
  if (!active(f) || f.node_number(node) < 0) return 0;
  exit_node(f, node, check, nodes);
  return 1;
}

}  // namespace

void Release_Detail_Node_Result() {
  Free_Nachweis_Result(g_node_result);
  g_node_result = nullptr;
}

void Init_Detail_Pages(NwData* data, Nachweis* check, void* user, int32_t selector) {
  Release_Detail_Node_Result();
  // The nodes' results of a check are gathered over the first node layout of its type.
  if (window_nodes() > 0 && check) g_node_result = Create_Nachweis_Result(check, 0);
  for (const Family& f : kFamilies)
    if (active(f)) init_family(f, data, check, user, selector);
}

void Exit_Detail_Pages(NwData* data, Nachweis* check, Nachweis_Result* result) {
  for (const Family& f : kFamilies) {
    if (active(f))
      exit_family(f, data, check, result);
    else
      close_text(f);
  }
}

Nachweis_Result* Get_Detail_Node_Result() { return g_node_result; }

int Detail_Punkt_Filter(int point) { return point_filter(kFamilies[kCheckDetail], point); }
int ExtrDetail_Punkt_Filter(int point) { return point_filter(kFamilies[kExtrDetail], point); }
int Select_Detail_Punkt(int point, int mask) {
  return select_point(kFamilies[kCheckDetail], point, mask);
}
int Select_ExtrDetail_Punkt(int point, int mask) {
  return select_point(kFamilies[kExtrDetail], point, mask);
}
std::FILE* Get_Detail_Page_File() { return g_page; }

int Write_Detail_Lastkollektiv(int point, LastkollektivGruppe* collective) {
  return write_lastkollektiv(kFamilies[kCheckDetail], point, collective);
}
int Write_ExtrDetail_Lastkollektiv(int point, LastkollektivGruppe* collective) {
  return write_lastkollektiv(kFamilies[kExtrDetail], point, collective);
}
int Write_Detail_Extremierung(int point, int a, int max, Lastkollektiv* object) {
  return write_extremierung(kFamilies[kCheckDetail], point, a, max, object);
}
int Write_ExtrDetail_Extremierung(int point, int a, int max, Lastkollektiv* object) {
  return write_extremierung(kFamilies[kExtrDetail], point, a, max, object);
}
int Write_Detail_Text(int point, const char* text) {
  return write_text(kFamilies[kCheckDetail], point, text);
}
int Write_ExtrDetail_Text(int point, const char* text) {
  return write_text(kFamilies[kExtrDetail], point, text);
}

int Write_Max_Ausnutzung(std::FILE* file, const char* prefix, double utilisation) {
  if (!file) return 0;
  // Shown with three decimals, so 1.0005 is the first value that reads above 1.000.
  const bool met = utilisation < 1.0005;
  std::fprintf(file, "%sMax. Ausnutzung:  U = %.3f  %s  1   %s   %sNachweis %s%s%s\n",
               prefix ? prefix : "", utilisation, met ? "\xF3" : ">", "\x88", kBold,
               met ? "" : "nicht ", "erfüllt"_cp, kNormal);
  return 1;
}

int Write_Detail_Max_Ausnutzung(int point, double utilisation) {
  std::FILE* page = text_page(kFamilies[kCheckDetail], point);
  return page ? Write_Max_Ausnutzung(page, "   ", utilisation) : 0;
}

int Init_Detail_Punkt(int point, NwData* data, Nachweis* check, void* user, int32_t selector) {
  const Family& f = kFamilies[kCheckDetail];
  return active(f) ? init_point(f, point, data, check, user, selector) : 0;
}
int Init_ExtrDetail_Punkt(int point, NwData* data, Nachweis* check, void* user,
                          int32_t selector) {
  const Family& f = kFamilies[kExtrDetail];
  return active(f) ? init_point(f, point, data, check, user, selector) : 0;
}
int Init_Detail_Punkt_Texts(int point, NwData* data, Nachweis* check, void* user,
                            int32_t selector) {
  return init_point_texts(kFamilies[kCheckDetail], point, data, check, user, selector);
}
int Init_ExtrDetail_Punkt_Texts(int point, NwData* data, Nachweis* check, void* user,
                                int32_t selector) {
  return init_point_texts(kFamilies[kExtrDetail], point, data, check, user, selector);
}
int Write_Detail_Punkt_Result(int point, NwData* data, Nachweis* check, Nachweis_Result* total,
                              int a, int b) {
  return point_result(kFamilies[kCheckDetail], point, data, check, total, a, b);
}
int Write_ExtrDetail_Punkt_Result(int point, NwData* data, Nachweis* check,
                                  Nachweis_Result* total, int a, int b) {
  return point_result(kFamilies[kExtrDetail], point, data, check, total, a, b);
}
int Exit_Detail_Punkt(int point, NwData* data, Nachweis* check, Nachweis_Result* total, int a,
                      int b) {
  return exit_point(kFamilies[kCheckDetail], point, data, check, total, a, b);
}
int Exit_ExtrDetail_Punkt(int point, NwData* data, Nachweis* check, Nachweis_Result* total,
                          int a, int b) {
  return exit_point(kFamilies[kExtrDetail], point, data, check, total, a, b);
}

int Init_Detail_Knoten(int node, NwData* data, Nachweis* check, void* user, int32_t selector) {
  return init_node_of(kFamilies[kCheckDetail], node, data, check, user, selector);
}
int Init_ExtrDetail_Knoten(int node, NwData* data, Nachweis* check, void* user,
                           int32_t selector) {
  return init_node_of(kFamilies[kExtrDetail], node, data, check, user, selector);
}
int Exit_Detail_Knoten(int node, Nachweis* check, Nachweis_Result* node_result) {
  return exit_node_of(kFamilies[kCheckDetail], node, check, node_result);
}
int Exit_ExtrDetail_Knoten(int node, Nachweis* check, Nachweis_Result* node_result) {
  return exit_node_of(kFamilies[kExtrDetail], node, check, node_result);
}

void Reset_Detail_Pages() {
  for (const Family& f : kFamilies) close_text(f);
  g_page = nullptr;
  Release_Detail_Node_Result();
}
