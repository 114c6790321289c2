// The result pane as the main sheet redraws it on every scroll step and every change of the
// chosen stage: a panel of six diagrams (moment, shear and deflection lines of 400 result
// points from one result block, and three bar diagrams of 20 minimum/maximum pairs), drawn
// on the headless screen whole (scroll 0, every diagram in view) and scrolled by one step
// of 20 pixels (the top diagram partly out of view).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "checkengine/result_panel.h"
#include "checkengine/result_store.h"
#include "checkengine/xy_plot.h"
#include "platform/winlib/draw.h"

namespace {

constexpr int kPoints = 400;
constexpr int kBarRows = 20;

struct Line {
  ResultBlock* block;
  int component;
  const char* label;
};

struct Bars {
  XYBarDesc desc;
  int zero;
  double scale;
};

int bar_cell(int row, int, void* user, double* x, double v[2]) {
  const double amplitude = *static_cast<const double*>(user);
  *x = (row + 0.5) / kBarRows;
  v[0] = -amplitude * std::sin(row * 0.4);
  v[1] = amplitude * (1.2 + std::cos(row * 0.3));
  return 1;
}

void draw_line(int x0, int y0, int x1, int y1, ResultPanelItem* item) {
  const Line& l = *static_cast<const Line*>(item->user);
  const int offsets[] = {l.component};
  Draw_ResultBlock_XYPlot(l.block, 0, x0, y0, x1, y1, 0, l.label, "LF 1", 1, offsets, 1, 0, 0);
}

void draw_bars(int x0, int y0, int x1, int y1, ResultPanelItem* item) {
  const Bars& b = *static_cast<const Bars*>(item->user);
  Draw_Bar_Diagram(x0, y0, x1, y1, &b.desc, b.zero, b.scale);
}

struct Panel {
  Line lines[3];
  double amplitudes[3] = {10, 25, 60};
  Bars bars[3];
  ResultPanelItem items[6];
  ResultPanel panel;

  Panel() {
    // Wall 10 m: moment, shear and deflection of a propped wall shape.
    ResultBlock* block = Create_ResultBlock(kBlockWallPoints, 0, kPoints, 0, 1, 3, 1);
    for (int i = 0; i < kPoints; ++i) {
      const double x = 10.0 * i / (kPoints - 1);
      block->point_values[i] = x;
      block->case_values[i * 3 + 0] = 120 * std::sin(x * 0.6) * std::exp(-0.1 * x);
      block->case_values[i * 3 + 1] = 70 * std::cos(x * 0.6) * std::exp(-0.1 * x);
      block->case_values[i * 3 + 2] = 0.004 * std::sin(x * 0.3);
    }
    XYPlotSettings s;
    s.x_start = 0;
    s.x_end = 10;
    Set_XYPlot_Settings(&s);
    const char* labels[3] = {"M [kNm/m]", "V [kN/m]", "w [m]"};
    for (int k = 0; k < 3; ++k) {
      lines[k] = Line{block, k, labels[k]};
      items[k] = ResultPanelItem{1, 110, draw_line, nullptr, 0, 0, &lines[k]};
      bars[k].desc = XYBarDesc{2, kBarRows, 1, bar_cell, "min/max", "Stufe 1", &amplitudes[k], 0};
      const int h = Calc_XYPlot_Scale(&bars[k].desc, -1, 1, 60, &bars[k].zero, &bars[k].scale);
      items[3 + k] = ResultPanelItem{1, h, draw_bars, nullptr, 0, 0, &bars[k]};
    }
    panel = ResultPanel{items, 6, nullptr, nullptr, 0};
  }
};

void Draw_Panel(benchmark::State& state, int scroll) {
  setenv("WINLIB_HEADLESS", "1", 0);
  if (Init_Grafik_Mode() != 0) {
    state.SkipWithError("no screen");
    return;
  }
  Panel p;
  for (auto _ : state)
    benchmark::DoNotOptimize(Draw_Result_Panel(&p.panel, 0, scroll, 650, 10, 1040, 740, 0));
  state.counters["content_height"] = p.panel.content_height;
}

void BM_ResultPanel_Whole(benchmark::State& state) { Draw_Panel(state, 0); }
void BM_ResultPanel_ScrolledOneStep(benchmark::State& state) { Draw_Panel(state, 20); }

BENCHMARK(BM_ResultPanel_Whole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultPanel_ScrolledOneStep)->Unit(benchmark::kMillisecond);

}  // namespace
