// Swap_Sammel_Ordinaten where the two collected sets of a row break at other depths: each
// set reads the other's ordinates at its own depths, from the enclosing row by linear
// interpolation, the row below a depth for a top and the row above it for a bottom, and 0
// outside the other set. Rows in depth order (as the collections make them) are read in one
// walk, any other order by a search from the top: both give the same values. The same holds
// for Merge_Sammel_Ordinaten, which cuts the horizontal set at the depths of both sets.
#include <array>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "base/memory.h"
#include "earthpressure/side_coefficients.h"
#include "wall/erddruck_model.h"
#include "wall/load_model.h"

namespace {

using Row = std::array<double, 4>;  // top, bottom, ordinate at the top, at the bottom

ErddruckSchichtErgebnis* block(const std::vector<Row>& rows, bool horizontal) {
  auto* r = static_cast<ErddruckSchichtErgebnis*>(
      Alloc_Block(sizeof(ErddruckSchichtErgebnis) * rows.size()));
  Init_Erddruck_Schichtergebnisse(static_cast<int>(rows.size()), r);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    r[i].tiefe_oben = rows[i][0];
    r[i].tiefe_unten = rows[i][1];
    (horizontal ? r[i].e_h_oben : r[i].e_v_oben) = rows[i][2];
    (horizontal ? r[i].e_h_unten : r[i].e_v_unten) = rows[i][3];
    // What the other set gives must replace these.
    (horizontal ? r[i].e_v_oben : r[i].e_h_oben) = -99.0;
    (horizontal ? r[i].e_v_unten : r[i].e_h_unten) = -99.0;
  }
  return r;
}

struct Case {
  const char* name;
  std::vector<Row> horizontal;  // e_h of the horizontal set
  std::vector<Row> vertical;    // e_v of the vertical set
  // What each row of a set reads of the other set: (top, bottom) per row.
  std::vector<std::array<double, 2>> e_v_of_horizontal, e_h_of_vertical;
};

// The horizontal set 0-2 m e_h 0 -> 4, a row without thickness at 2 m, 2-5 m 4 -> 10,
// 5-6 m -1 -> -3; the vertical set 0-1 m e_v 0 -> 1, 1-3 m 1 -> 3, 3-6 m 3 -> 6, 6-7 m 6 -> 7.
// By hand: e_v at 2 m in 1-3 m is 1 + 1 * 2 / 2 = 2, at 5 m in 3-6 m 3 + 2 * 3 / 3 = 5;
// e_h at 1 m is 1 * 4 / 2 = 2, at 3 m in 2-5 m (the row without thickness is no row)
// 4 + 1 * 6 / 3 = 6, at 6 m from above -3; below 6 m there is no horizontal row: 0.
const std::vector<Row> kHorizontal = {{0, 2, 0, 4}, {2, 2, 7, 7}, {2, 5, 4, 10}, {5, 6, -1, -3}};
const std::vector<Row> kVertical = {{0, 1, 0, 1}, {1, 3, 1, 3}, {3, 6, 3, 6}, {6, 7, 6, 7}};

const Case kCases[] = {
    {"in depth order", kHorizontal, kVertical,
     {{0, 2}, {2, 2}, {2, 5}, {5, 6}},
     {{0, 2}, {2, 6}, {6, -3}, {0, 0}}},
    {"horizontal set reversed", {kHorizontal.rbegin(), kHorizontal.rend()}, kVertical,
     {{5, 6}, {2, 5}, {2, 2}, {0, 2}},
     {{0, 2}, {2, 6}, {6, -3}, {0, 0}}},
};

TEST(SammelOrdinaten, EachSetReadsTheOtherAtItsOwnDepths) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    LoadModel model;
    model.collected_row_count = 1;
    model.collected_active = {block(c.horizontal, true)};
    model.collected_active_counts = {static_cast<int>(c.horizontal.size())};
    model.collected_vertical = {block(c.vertical, false)};
    model.collected_vertical_counts = {static_cast<int>(c.vertical.size())};
    Swap_Sammel_Ordinaten(&model, 0);
    const ErddruckSchichtErgebnis* h = model.collected_active[0];
    const ErddruckSchichtErgebnis* v = model.collected_vertical[0];
    for (std::size_t i = 0; i < c.e_v_of_horizontal.size(); ++i) {
      EXPECT_DOUBLE_EQ(h[i].e_v_oben, c.e_v_of_horizontal[i][0]) << "horizontal row " << i;
      EXPECT_DOUBLE_EQ(h[i].e_v_unten, c.e_v_of_horizontal[i][1]) << "horizontal row " << i;
    }
    for (std::size_t i = 0; i < c.e_h_of_vertical.size(); ++i) {
      EXPECT_DOUBLE_EQ(v[i].e_h_oben, c.e_h_of_vertical[i][0]) << "vertical row " << i;
      EXPECT_DOUBLE_EQ(v[i].e_h_unten, c.e_h_of_vertical[i][1]) << "vertical row " << i;
    }
    Free_Erddruck_Schichtergebnisse(model.collected_active_counts[0], &model.collected_active[0]);
    Free_Erddruck_Schichtergebnisse(model.collected_vertical_counts[0],
                                    &model.collected_vertical[0]);
    model.collected_row_count = 0;
  }
}

// The pieces of kHorizontal (without its row of no thickness) and kVertical: the depths of
// both sets, each piece with the values of the horizontal row it lies in (marked by its
// point of action) and both sets' ordinates at its depths. By hand, as above: e_h at 1 m
// 1 * 4 / 2 = 2, at 3 m 4 + 1 * 6 / 3 = 6; e_v at 2 m 1 + 1 * 2 / 2 = 2, at 5 m
// 3 + 2 * 3 / 3 = 5. The piece 6-7 m lies in no horizontal row and is left out.
struct Piece {
  double top, bottom, host, e_h_top, e_h_bottom, e_v_top, e_v_bottom;
};
const std::vector<Piece> kPieces = {{0, 1, 0, 0, 2, 0, 1},  {1, 2, 0, 2, 4, 1, 2},
                                    {2, 3, 1, 4, 6, 2, 3},  {3, 5, 1, 6, 10, 3, 5},
                                    {5, 6, 2, -1, -3, 5, 6}};

TEST(SammelOrdinaten, MergedPiecesTakeTheirHostRowAndBothOrdinates) {
  const std::vector<Row> horizontal = {{0, 2, 0, 4}, {2, 5, 4, 10}, {5, 6, -1, -3}};
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "horizontal set reversed" : "in depth order");
    std::vector<Row> rows = horizontal;
    if (reversed) rows.assign(horizontal.rbegin(), horizontal.rend());
    LoadModel model;
    model.collected_row_count = 1;
    model.collected_active = {block(rows, true)};
    model.collected_active_counts = {static_cast<int>(rows.size())};
    for (std::size_t i = 0; i < rows.size(); ++i)
      model.collected_active[0][i].angriffspunkt = reversed ? 2.0 - i : i;
    model.collected_vertical = {block(kVertical, false)};
    model.collected_vertical_counts = {static_cast<int>(kVertical.size())};
    const std::vector<ErddruckSchichtErgebnis> merged = Merge_Sammel_Ordinaten(&model, 0);
    ASSERT_EQ(merged.size(), kPieces.size());
    for (std::size_t i = 0; i < kPieces.size(); ++i) {
      const Piece& p = kPieces[i];
      const ErddruckSchichtErgebnis& m = merged[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(m.tiefe_oben, p.top);
      EXPECT_EQ(m.tiefe_unten, p.bottom);
      EXPECT_EQ(m.angriffspunkt, p.host);
      EXPECT_DOUBLE_EQ(m.e_h_oben, p.e_h_top);
      EXPECT_DOUBLE_EQ(m.e_h_unten, p.e_h_bottom);
      EXPECT_DOUBLE_EQ(m.e_v_oben, p.e_v_top);
      EXPECT_DOUBLE_EQ(m.e_v_unten, p.e_v_bottom);
    }
    Free_Erddruck_Schichtergebnisse(model.collected_active_counts[0], &model.collected_active[0]);
    Free_Erddruck_Schichtergebnisse(model.collected_vertical_counts[0],
                                    &model.collected_vertical[0]);
    model.collected_row_count = 0;
  }
}

}  // namespace
