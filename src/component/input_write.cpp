// Writing the central wall record into the component's input file (see input_file.h).
//
// The wall's own lines follow the layouts of input_layout.h, always in data version 32;
// the blocks of the other subsystems follow in the order of Input_Block_Table. A failed
// print stops the writing: every later print is skipped and the box "Schreibfehler !!!"
// reports it once.
//
// Owns no module state.
#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "component/component.h"
#include "component/error_boxes.h"
#include "component/input_blocks.h"
#include "component/input_file.h"
#include "component/input_layout.h"

using namespace input_layout;

namespace {

// The counts as written: never more entries than the record really holds, so that the count
// lines and the lines that follow them always agree.
struct Counts {
  int layers, berms, display_rows, anchors, supports;
};

int held(int count, std::size_t size) {
  return std::clamp(count, 0, static_cast<int>(size));
}

Counts counts(const ComponentData& c) {
  // The display table has Max_Layer_Display_Rows rows; the reader takes no more.
  const std::size_t rows = std::min({c.layer_display_colours.size(), c.layer_display_contours.size(),
                                     static_cast<std::size_t>(Max_Layer_Display_Rows)});
  const auto pairs = static_cast<std::size_t>(Max_Stage_Switches);
  return {held(c.layer_count, c.layers.size()), held(c.berm_count, c.berms.size()),
          held(c.layer_display_count, rows), held(c.anchor_count, std::min(c.anchors.size(), pairs)),
          held(c.support_count, std::min(c.supports.size(), pairs))};
}

class Writer {
 public:
  explicit Writer(FILE* file) : file_(file) {}

  bool Ok() const { return ok_; }

  void Fail() { ok_ = false; }

  __attribute__((format(printf, 2, 3))) void print(const char* format, ...) {
    if (!ok_) return;
    va_list args;
    va_start(args, format);
    if (std::vfprintf(file_, format, args) < 0) ok_ = false;
    va_end(args);
  }

  template <class R>
  void line(const LineLayout<R>& layout, const R& record) {
    const char* separator = layout.lead ? " " : "";
    for (const Item<R>& item : layout.items) {
      if (item.i)
        print("%s%d", separator, record.*item.i);
      else if (item.d)
        print("%s%lf", separator, record.*item.d);
      else
        print("%s%s", separator, Name_Token(record.*item.s).c_str());
      separator = " ";
    }
    print("\n");
  }

  void Wall_Lines(const ComponentData& c);
  void Stage(const Counts& n, const Aushubzustand& s);

 private:
  FILE* file_;
  bool ok_ = true;
};

void Writer::Wall_Lines(const ComponentData& c) {
  const Counts n = counts(c);
  print(" %d\n", Input_Data_Version);
  print(" %d\n", n.layers);
  for (int i = 0; i < n.layers; ++i) line(Layer_Line, c.layers[i]);
  print(" %d\n", n.berms);
  for (int i = 0; i < n.berms; ++i) line(Berm_Line, c.berms[i]);
  line(Terrain_Line, c);
  line(Settings_Line, c);
  print(" %d\n", n.display_rows);
  for (int i = 0; i < n.display_rows; ++i)
    print("%d %d\n", c.layer_display_colours[i], c.layer_display_contours[i]);
  line(Check_Settings_Line, c);
  for (const auto& triple : c.partial_factors)
    print(" %lf %lf %lf", triple[0], triple[1], triple[2]);
  print(" %d\n", n.anchors);
  for (int i = 0; i < n.anchors; ++i) line(Anchor_Line, c.anchors[i]);
  print(" %d\n", n.supports);
  for (int i = 0; i < n.supports; ++i) line(Support_Line, c.supports[i]);

  const WallData& w = c.wall;
  line(Wall_Line, w);
  line(Soldier_Line, w);
  line(Concrete_Line, w);
  const auto& p = w.pile_values;
  print("%lf %lf %lf %lf %lf %lf %lf %lf %lf\n", p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7],
        p[9]);
  line(Bored_Line, w);

  print(" %d %d %d %d\n", Max_Stages, c.stage_count, c.current_stage, c.stage_flag);
  for (const Aushubzustand& s : c.stages) Stage(n, s);
  line(Load_Case_Line, c);
  line(Timber_Line, w);
}

void Writer::Stage(const Counts& n, const Aushubzustand& stage) {
  // The row count as the stage holds rows, so that the reader, which refuses any other,
  // takes the file again.
  Aushubzustand s = stage;
  s.redistribution_rows = held(s.redistribution_rows, s.redistribution_a.size());
  line(Stage_Line, s);
  for (int j = 0; j < n.anchors; ++j)
    print("%d %d \n", s.anchor_switches[j].id, s.anchor_switches[j].on);
  for (int j = 0; j < n.supports; ++j)
    print("%d %d\n", s.support_switches[j].id, s.support_switches[j].on);
  line(Redistribution_Line, s);
  for (int k = 0; k < s.redistribution_rows; ++k)
    print("%lf %lf\n", s.redistribution_a[k], s.redistribution_b[k]);
  print(" %lf 1 2 3 4 5 6 7 8 9 10\n", s.embedment_increase);
}

}  // namespace

int Write_Input_File(FILE* file, ComponentData* component) {
  Writer out(file);
  out.Wall_Lines(*component);
  for (const InputBlockRow& row : Input_Block_Table) {
    if (!out.Ok()) break;
    const InputBlockOps ops = Get_Input_Block(row.id);
    if (ops.write && !ops.write(file, component) && row.stops_writer) out.Fail();
  }
  // A block whose own result does not count may still have met a broken stream.
  if (std::ferror(file)) out.Fail();
  return out.Ok() ? 0 : Show_Write_Error_Box();
}
