// The wall's result menus, component lookup and result views (see result_views.h).
#include "wall/result_views.h"

#include <array>
#include <cstdint>
#include <memory>

#include "feview/beam_view.h"
#include "geometry/point.h"
#include "platform/text/cp850.h"
#include "resultout/output_selection.h"
#include "resultout/table_props.h"
#include "resultout/view_list.h"
#include "wall/xy_plots.h"
#include "wall/wall_state.h"

namespace {

// --- Component lookup --------------------------------------------------------------------

struct CodeLists {
  std::array<int, 3> codes;  // 0: unused
  std::array<int32_t, 13> first;
  std::array<int32_t, 5> second;
};

// One row per group of codes; the lists end at their first 0.
// A steel point's last value (2026, 2044; 2003 of the utilisation list) repeats its utilisation
// as the largest partial one: only "max. Ausnutzung" reads it, the other tables hold U once.
constexpr CodeLists kCodeLists[] = {
    {{32768, 32796}, {2000, 2001, 2002}, {}},
    {{32769, 32797}, {2000, 2001}, {}},
    {{32770, 32798}, {2003, 2004, 2005}, {}},
    {{32771, 32799}, {2003, 2004}, {}},
    {{32772, 32800}, {2005}, {}},
    {{32774, 32802}, {2012, 2013}, {}},
    {{32775, 32803}, {2016, 2015}, {}},
    {{32776, 32804}, {2006, 2008}, {}},
    {{32777, 32805}, {2006}, {2006}},
    {{32778, 32806}, {2010, 2009, 2011}, {}},
    {{32779, 32807}, {2010, 2009}, {2006}},
    {{32780, 32808}, {2011}, {}},
    {{32810}, {2018, 2019, 2021, 2022, 2020, 2023, 2024, 2025}, {}},
    {{32811}, {2018, 2019, 2021, 2022}, {}},
    {{32812}, {2023, 2024, 2025}, {}},
    {{32813}, {2026}, {}},
    {{32814}, {2000, 2001, 2002, 2018, 2019, 2020}, {}},
    {{32815}, {2000, 2001, 2018, 2019}, {}},
    {{32816, 32832}, {2003, 2004, 2005, 2021, 2022, 2023}, {}},
    {{32817}, {2003, 2004, 2021, 2022}, {}},
    {{32818}, {2005, 2023}, {}},
    {{32820}, {2012, 2013, 2030, 2031}, {}},
    {{32821}, {2016, 2015, 2034, 2033}, {}},
    {{32822}, {2006, 2008, 2024, 2026}, {}},
    {{32823}, {2006, 2024}, {}},
    {{32824}, {2010, 2009, 2011, 2028, 2027, 2029}, {}},
    {{32825}, {2010, 2009, 2028, 2027}, {}},
    {{32826}, {2011, 2029}, {}},
    {{32828}, {2036, 2037, 2039, 2040, 2038, 2041, 2042, 2043}, {}},
    {{32829}, {2036, 2037, 2039, 2040}, {2036, 2037, 2039, 2040}},
    {{32830}, {2041, 2042, 2043}, {}},
    {{32831}, {2044}, {2036, 2037, 2039, 2040}},
    {{32834}, {2000, 2001, 2002}, {}},
    {{32835}, {2003}, {}},
    {{65536, 65548}, {100, 1003, 1004, 1005, 1000, 1001, 1002}, {}},
    {{65537, 65549}, {100, 1000, 1001, 1002}, {}},
    {{65538}, {100, 1000, 1001}, {100, 1000, 1001}},
    {{65550}, {100, 1000, 1001}, {}},
    {{65539, 65551}, {100, 1003, 1004, 1005}, {}},
    {{65540}, {100, 1003, 1004}, {100, 1000, 1001}},
    {{65552}, {100, 1003, 1004}, {100, 1003, 1004}},
    {{65541, 65553}, {100, 1005}, {}},
    {{65554},
     {100, 1003, 1004, 1005, 1000, 1001, 1002, 1009, 1010, 1011, 1006, 1007, 1008},
     {100, 1003, 1004}},
    {{65555}, {100, 1000, 1001, 1002, 1006, 1007, 1008}, {}},
    {{65556}, {100, 1000, 1001, 1006, 1007}, {}},
    {{65557}, {100, 1003, 1004, 1005, 1009, 1010, 1011}, {}},
    {{65558}, {100, 1003, 1004, 1009, 1010}, {}},
    {{65559}, {100, 1005, 1011}, {}},
};

template <std::size_t N>
ValueKeyList list_of(const std::array<int32_t, N>& ids) {
  int32_t n = 0;
  while (n < int32_t(N) && ids[std::size_t(n)] != 0) ++n;
  return {n > 0 ? ids.data() : nullptr, n};
}

const CodeLists* lists_of(int code) {
  for (const CodeLists& row : kCodeLists)
    for (int c : row.codes)
      if (c != 0 && c == code) return &row;
  return nullptr;
}

// --- Menus -------------------------------------------------------------------------------

// The table rows' entries: the code (the request the view answers with the components) and
// the base name of the row's table format. The support tables (codes from 65536) begin with
// the support's depth.
constexpr ResultTableEntry entry(int code, const char* base) {
  return {0, code, base, code >= 65536 ? kEntryPositionColumn : 0, nullptr};
}

ResultTableEntry kTableRows[] = {
    entry(32768, "B_DEFORM"),      entry(32796, "B_DEFORM"),      entry(32769, "B_UI"),
    entry(32797, "B_UI"),          entry(32770, "B_SCHNI"),       entry(32798, "B_SCHNI"),
    entry(32771, "B_VI"),          entry(32799, "B_VI"),          entry(32772, "B_MI"),
    entry(32800, "B_MI"),          entry(32774, "B_BETT"),        entry(32802, "B_BETT"),
    entry(32775, "B_EA"),          entry(32803, "B_EA"),          entry(32776, "B_gDEFORM"),
    entry(32804, "B_gDEFORM"),     entry(32777, "B_gUI"),         entry(32805, "B_gUI"),
    entry(32778, "B_gSCHNI"),      entry(32806, "B_gSCHNI"),      entry(32779, "B_gVI"),
    entry(32807, "B_gVI"),         entry(32780, "B_gMI"),         entry(32808, "B_gMI"),
    entry(32810, "B_StahlResult"), entry(32828, "B_StahlResult"), entry(32811, "B_StahlSpann"),
    entry(32829, "B_StahlSpann"),  entry(32812, "B_UALL"),        entry(32830, "B_UALL"),
    entry(32834, "B_UALL"),        entry(32813, "B_LKOM_SCHNI"),  entry(32831, "B_LKOM_SCHNI"),
    entry(32835, "B_LKOM_SCHNI"),  entry(32814, "B_XDEFORM"),     entry(32815, "B_XUI"),
    entry(32816, "B_XSCHNI"),      entry(32832, "B_LKOM_XSCHNI"), entry(32817, "B_XVI"),
    entry(32818, "B_XMI"),         entry(32820, "B_XBETT"),       entry(32821, "B_XEA"),
    entry(32822, "B_XgDEFORM"),    entry(32823, "B_XgUI"),        entry(32824, "B_XgSCHNI"),
    entry(32825, "B_XgVI"),        entry(32826, "B_XgMI"),        entry(65536, "C_RESULT"),
    entry(65537, "C_DEFORM"),      entry(65549, "C_DEFORM"),      entry(65538, "C_UI"),
    entry(65550, "C_UI"),          entry(65539, "C_REACT"),       entry(65540, "C_VI"),
    entry(65541, "C_MI"),          entry(65548, "C_LRESULT"),     entry(65551, "C_LREACT"),
    entry(65552, "C_LVI"),         entry(65553, "C_LMI"),         entry(65554, "C_XRESULT"),
    entry(65555, "C_XDEFORM"),     entry(65556, "C_XUI"),         entry(65557, "C_XREACT"),
    entry(65558, "C_XVI"),         entry(65559, "C_XMI"),
};

ResultTableEntry* table_row(int code) {
  for (ResultTableEntry& r : kTableRows)
    if (r.requestCode == code) return &r;
  return nullptr;
}

struct RowText {
  const char* shortName;  // none for the table rows
  const char* text;
  int code;  // -1: an XY-plot row
};

// The XY-plot menus 1, 4 and 7 differ in a few texts; 10 has one row.
constexpr RowText kPlotRows1[] = {{"uX,uY,...", "Deformationen", -1},
                                  {"ux,uy,...", "Deformationen Schubmittelpunkt", -1},
                                  {"N,VY,...", "Schnittgrößen"_cp, -1},
                                  {"N,V┴,..."_cp, "Schnittgrößen Hauptachsen"_cp, -1},
                                  {"bfx,bfy,...", "Linienbettung Schubmittelpunkt", -1},
                                  {"efz,efx", "Erddruck", -1}};
constexpr RowText kPlotRows4[] = {{"uX,uY,...", "Deformationen", -1},
                                  {"ux,uy,...", "Deformationen Schubmittelpunkt", -1},
                                  {"N,VY,...", "Schnittgrößen"_cp, -1},
                                  {"N,V┴,..."_cp, "Schnittgrößen Hauptachsen"_cp, -1},
                                  {"bfx,bfy,...", "Linienbettung Schubmittelpunkt", -1},
                                  {"efz,efx", "Erdruck", -1},
                                  {"U,...", "Stahlnachweisergebnisse", -1}};
constexpr RowText kPlotRows7[] = {{"uX,uY,...", "Deformationen Spundwand", -1},
                                  {"ux,uy,...", "Deformationen Schubmittelpunkt", -1},
                                  {"N,V┴,..."_cp, "Schnittgrößen Spundwand"_cp, -1},
                                  {"N,V┴,..."_cp, "Schnittgrößen Hauptachsen"_cp, -1},
                                  {"bfx,bfy,...", "Linienbettung Schubmittelpunkt", -1},
                                  {"efz,efx", "Erddruck", -1},
                                  {"U,...", "Stahlnachweisergebnisse", -1}};
constexpr RowText kPlotRows10[] = {{"U,...", "Ausnutzungen", -1}};

// The twelve beam texts in menu order (each beam menu gives its own codes), the four rows of
// the check results and the six support texts.
constexpr const char* kBeamTexts[] = {"Verformungen der Trägerachse"_cp,
                                      "Verschiebungen der Trägerachse"_cp,
                                      "Schnittgrößen der Trägerachse"_cp,
                                      "Schnittkräfte der Trägerachse"_cp,
                                      "Momente der Trägerachse"_cp,
                                      "Verformungen des Schubmittelpunkts",
                                      "Verschiebungen des Schubmittelpunkts",
                                      "Schnittgrößen im Hauptachsensystem"_cp,
                                      "Schnittkräfte im Hauptachsensystem"_cp,
                                      "Momente im Hauptachsensystem",
                                      "Linienbettung des Schubmittelpunkt",
                                      "Erddruck"};
constexpr const char* kCheckTexts[] = {"Nachweisergebnisse", "Stahlspannungen", "Ausnutzungen",
                                       "max. Ausnutzung"};
constexpr const char* kSupportTexts[] = {"Ergebnisse",      "Verformungen", "Verschiebungen",
                                         "Lagerreaktionen", "Lagerkräfte"_cp, "Lagermomente"};

constexpr int kBeamCodes2[] = {32776, 32777, 32778, 32779, 32780, 32768,
                               32769, 32770, 32771, 32772, 32774, 32775};
constexpr int kBeamCodes5[] = {32804, 32805, 32806, 32807, 32808, 32796,
                               32797, 32798, 32799, 32800, 32802, 32803};
constexpr int kBeamCodes8[] = {32822, 32823, 32824, 32825, 32826, 32814,
                               32815, 32816, 32817, 32818, 32820, 32821};

using View = ResultView;
using Held = ResultViewsState;
constexpr Held& held = wall_state.result_views;

void add_row(ViewSelectionList* list, const char* shortName, const char* text, int code,
             void* data) {
  ViewSelectionListRow::init(list, shortName, text, code, 1, 0, data, -1);
}

template <std::size_t N>
void add_plot_rows(ViewSelectionList* list, int menu, const RowText (&rows)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    add_row(list, rows[i].shortName, rows[i].text, -1, Wall_XY_Plot(menu, int(i) + 1));
}

void add_table_row(ViewSelectionList* list, const char* text, int code) {
  add_row(list, nullptr, text, code, table_row(code));
}

void add_beam_rows(ViewSelectionList* list, const int (&codes)[12]) {
  for (std::size_t i = 0; i < 12; ++i) add_table_row(list, kBeamTexts[i], codes[i]);
}

void add_support_rows(ViewSelectionList* list, int first_code) {
  for (int i = 0; i < 6; ++i) add_table_row(list, kSupportTexts[i], first_code + i);
}

void build_menus() {
  for (int m = 0; m < kWallResultMenus; ++m) {
    held.menus[std::size_t(m)] = std::make_unique<ViewSelectionList>();
    held.menus[std::size_t(m)]->init("TARNO", nullptr, 20, 100, 50);
  }
  auto menu = [](int m) { return held.menus[std::size_t(m - 1)].get(); };
  add_plot_rows(menu(1), 1, kPlotRows1);
  add_beam_rows(menu(2), kBeamCodes2);
  add_support_rows(menu(3), 65536);
  add_plot_rows(menu(4), 4, kPlotRows4);
  add_beam_rows(menu(5), kBeamCodes5);
  for (int i = 0; i < 4; ++i) add_table_row(menu(5), kCheckTexts[i], 32810 + i);
  add_support_rows(menu(6), 65548);
  add_plot_rows(menu(7), 7, kPlotRows7);
  add_beam_rows(menu(8), kBeamCodes8);
  add_table_row(menu(8), "Schnittgrößen im Hauptachsensystem"_cp, 32832);
  for (int i = 0; i < 4; ++i) add_table_row(menu(8), kCheckTexts[i], 32828 + i);
  add_support_rows(menu(9), 65554);
  add_plot_rows(menu(10), 10, kPlotRows10);
  add_table_row(menu(11), "Ausnutzungen", 32834);
  add_table_row(menu(11), "max. Ausnutzung", 32835);
}

// --- Views -------------------------------------------------------------------------------

constexpr int kBeamView = 0;
constexpr int kLineTableKind = 2;
constexpr int kDefaultKind = 4;
constexpr uint32_t kBeamViewOptions = 0x40107;

// The settings the file keeps: the properties' record without the program's switch.
TableSettings settings_of(const TableProps& props) {
  TableSettings s{};
  props.getSettings(&s);
  s.optionsAndValueKind &= ~(kWallLineTableSwitch << 4);
  return s;
}

void free_view(View& v) {
  if (v.ops && v.settings) v.ops->release(v.settings);
  v = View{};
}

// The beam view's rows are the points of the beam, the support view's the support nodes.
Point* as_point(Geometric* object, const ClassDesc* kind) {
  if (!object || !object->isKindOf(kind)) return nullptr;
  return static_cast<Point*>(checkedCast(object, &Point::desc));
}
Point* beam_vertex(Geometric* object) { return as_point(object, &TRUV3DBeamVertex::desc); }
Point* support_node(Geometric* object) { return as_point(object, &TRUV3DNode::desc); }
bool is_support_node(Geometric* object, void*) { return support_node(object) != nullptr; }

// The view afresh: its properties, its kind's operations and its own settings record.
View& create_view(int index) {
  View& v = held.views[std::size_t(index)];
  free_view(v);
  if (index == kBeamView) {
    v.props = std::make_unique<TableProps>("", 9, 0, 0);
    v.props->options = kBeamViewOptions;
    v.props->setValueCallbacks(beam_vertex, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    v.ops = propsOpsForKind(kLineTableKind);
    const TableSettings s = settings_of(*v.props);
    v.settings = v.ops->copy(v.ops->defaults(), &s);
  } else {
    v.props = std::make_unique<TableProps>("", 65, 3, 0);
    v.props->setValueCallbacks(support_node, nullptr, nullptr, is_support_node, nullptr, nullptr,
                               nullptr);
    v.ops = propsOpsForKind(kDefaultKind);
    v.settings = v.ops->defaults();
  }
  if (held.position) v.props->update(held.position.get());
  return v;
}

View* view_at(int index) {
  if (index < 0 || index > 1) return nullptr;
  View& v = held.views[std::size_t(index)];
  return v.props ? &v : &create_view(index);
}

// New settings of the view: kept, and for the beam view applied with the program's switch
// and taken back into the kept record.
void take_settings(View& v, int index, void* settings) {
  v.settings = settings;
  if (index != kBeamView) return;
  auto* record = static_cast<TableSettings*>(settings);
  v.props->setSettings(record);
  v.props->options |= kWallLineTableSwitch;
  if (settings != v.ops->defaults()) *record = settings_of(*v.props);
}

// Skips to and over the next '#'; false at the end of the file.
bool skip_past_hash(std::FILE* file) {
  for (int c; (c = std::fgetc(file)) != EOF;)
    if (c == '#') return true;
  return false;
}

}  // namespace

void Init_Wall_Result_Views() {
  Exit_Wall_Result_Views();
  held.position = std::make_unique<TRUV3DView>();
  build_menus();
  create_view(0);
  create_view(1);
}

void Exit_Wall_Result_Views() {
  for (View& v : held.views) free_view(v);
  for (auto& m : held.menus) m.reset();
  held.position.reset();
}

ViewSelectionList* Wall_Result_Menu(int menu) {
  if (menu < 1 || menu > kWallResultMenus) return nullptr;
  return held.menus[std::size_t(menu - 1)].get();
}

ResultComponentLists Result_Components_Of(int code) {
  const CodeLists* row = lists_of(code);
  if (!row) return {{nullptr, 0}, {nullptr, 0}};
  return {list_of(row->first), list_of(row->second)};
}

void* Get_Result_Components(int request) {
  // The answer must outlive the call: one list per code, made on first use.
  static_assert(std::size(kCodeLists) == kResultCodeLists);
  std::array<ValueKeyList, kResultCodeLists>& answers = held.answers;
  const CodeLists* row = lists_of(request);
  if (!row) return nullptr;
  ValueKeyList& answer = answers[std::size_t(row - kCodeLists)];
  answer = list_of(row->first);
  return &answer;
}

TableProps* Get_Result_View(int index) {
  View* v = view_at(index);
  return v ? v->props.get() : nullptr;
}

GeoGroup* Result_View_Position() { return held.position.get(); }

int Edit_Result_View_Settings(int index) {
  View* v = view_at(index);
  if (!v || !v->ops->edit) return 0;
  void* edited = v->ops->edit(v->settings);
  if (!edited) return 0;
  take_settings(*v, index, edited);
  return 1;
}

int Read_TARNOTableProps(std::FILE* file, int index) {
  View* v = view_at(index);
  if (v == nullptr) return 0;
  void* read = v->ops->read(file, v->settings);
  if (!read) return 0;
  take_settings(*v, index, read);
  return skip_past_hash(file) ? 1 : -1;
}

int Read_All_TARNOTableProps(std::FILE* file, ComponentData*) {
  int views = 0;
  if (std::fscanf(file, " %d", &views) != 1 || views > 2) return 0;
  int ok = 1;
  for (int i = 0; i < views; ++i) {
    const int read = Read_TARNOTableProps(file, i);
    if (read < 0) return 0;
    if (read == 0) ok = 0;
  }
  return ok;
}

int Write_TARNOTableProps(std::FILE* file, int index) {
  View* v = view_at(index);
  if (v == nullptr) return 0;
  if (!v->ops->write) return 1;
  if (!v->ops->write(file, v->settings)) return 0;
  return std::fputs("\n#\n", file) < 0 ? 0 : 1;
}

int Write_All_TARNOTableProps(std::FILE* file, ComponentData*) {
  if (std::fprintf(file, "\n%d\n", 2) < 0) return 0;
  int ok = 1;
  for (int i = 0; i < 2; ++i)
    if (!Write_TARNOTableProps(file, i)) ok = 0;
  return ok;
}
