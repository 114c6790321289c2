// Printed values a checking engineer recomputes from the document itself: the cantilever
// bored-pile example calculated headless and its stage list read as text.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_process.h"
#include "platform/text/cp850.h"
#include "support/file_bytes.h"
#include "support/files.h"

namespace {

const std::string kExamples = TARNO_EXAMPLES;

std::vector<std::string> calculated_list(const TempDir& dir, const std::string& name) {
  dir.write("w.INP", Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP"));
  const std::string script = dir.write("calc.script", "button 23\nbutton 28\nbutton 1\n");
  const ProgramResult run = run_program(dir, dir.file("w"), script);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  std::istringstream in(Cp850_To_Utf8(Read_File_Bytes(dir.file("w_0.oli"))));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A row of an ordinate table: depth, horizontal and vertical ordinate.
struct Point {
  double z, h, v;
};

// The table rows after line `from` up to the table's end.
std::vector<Point> points_after(const std::vector<std::string>& lines, std::size_t from) {
  std::vector<Point> out;
  std::size_t i = from;
  while (i < lines.size() && lines[i] != "#SHOWTABLE") ++i;
  for (++i; i < lines.size() && lines[i] != "#END_OF_TEXT"; ++i) {
    std::istringstream in(lines[i]);
    Point p{};
    double res = 0.0;
    std::string rest;
    if (lines[i].rfind("    ", 0) == 0 && (in >> p.z >> p.h >> p.v >> res) && !(in >> rest))
      out.push_back(p);
  }
  return out;
}

// The vertical ordinate of a piecewise linear table at z; at a depth the table lists twice
// (a jump) the `second` row's value.
double vertical_at(const std::vector<Point>& t, double z, bool second) {
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (std::fabs(t[k].z - z) < 1e-6) {
      if (second && k + 1 < t.size() && std::fabs(t[k + 1].z - z) < 1e-6) return t[k + 1].v;
      return t[k].v;
    }
    if (k + 1 < t.size() && t[k].z < z && z < t[k + 1].z)
      return t[k].v + (z - t[k].z) * (t[k + 1].v - t[k].v) / (t[k + 1].z - t[k].z);
  }
  return 0.0;  // outside the side's table: no pressure there
}

}  // namespace

// The resulting tables of the collectives ("Überlagerte Erddrucklasten (resultierend)")
// print at every depth the sum of the two sides' vertical ordinates, as the tables "LK n,
// Passivseite" and "LK n, Aktivseite" of the same collective print them: the horizontal and
// the vertical sets break at other depths where the net pressure changes its sign at other
// depths, and each is read at its own depth.
TEST(DocumentValues, ResultingTablesSumTheVerticalOrdinatesOfBothSidesAtEveryDepth) {
  TempDir dir("tarno-doc");
  const std::vector<std::string> lines = calculated_list(dir, "bohrpfahlwand_kragarm");
  int compared = 0;
  for (int lk = 1; lk <= 8; ++lk) {
    SCOPED_TRACE(lk);
    const std::string passive = " LK " + std::to_string(lk) + ", Passivseite ";
    const std::string active = " LK " + std::to_string(lk) + ", Aktivseite ";
    const std::string result = " LK " + std::to_string(lk) + ": e h,d";
    std::size_t p = 0, a = 0, r = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (p == 0 && lines[i] == passive) p = i;
      if (a == 0 && p != 0 && lines[i] == active) a = i;
      if (r == 0 && lines[i] == result) r = i;
    }
    if (r == 0) continue;
    ASSERT_NE(p, 0u);
    ASSERT_NE(a, 0u);
    const std::vector<Point> tp = points_after(lines, p), ta = points_after(lines, a);
    const std::vector<Point> tr = points_after(lines, r);
    ASSERT_GE(tr.size(), 3u);
    for (std::size_t k = 0; k < tr.size(); ++k) {
      const bool second = k > 0 && std::fabs(tr[k - 1].z - tr[k].z) < 1e-6;
      const auto sum_at = [&](double z) {
        return vertical_at(ta, z, second) + vertical_at(tp, z, second);
      };
      // The depths are printed to 0.005 m: the tolerance takes the sum's slope over that.
      const double z = tr[k].z;
      const double slope = std::fabs(sum_at(z + 0.005) - sum_at(z - 0.005)) / 0.01;
      EXPECT_NEAR(tr[k].v, sum_at(z), 0.015 + 0.005 * slope) << "z = " << z;
      ++compared;
    }
  }
  EXPECT_GT(compared, 20);
}
