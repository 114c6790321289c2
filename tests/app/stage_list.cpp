// The stage-list reader of the program tests (see stage_list.h).
#include "app/stage_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>

#include "app/program_process.h"
#include "support/file_bytes.h"
#include "support/files.h"

namespace {

const std::string kExamples = TARNO_EXAMPLES;

}  // namespace

std::size_t StageList::find(const std::string& text, std::size_t from) const {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return i;
  ADD_FAILURE() << "not in the list: " << text;
  return lines.size();
}

bool StageList::has(const std::string& text, std::size_t from) const {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return true;
  return false;
}

double StageList::number(const std::string& pattern, std::size_t from) const {
  const std::regex re(pattern);
  std::smatch m;
  for (std::size_t i = from; i < lines.size(); ++i)
    if (std::regex_search(lines[i], m, re)) return std::stod(m[1].str());
  ADD_FAILURE() << "no line matches: " << pattern;
  return std::nan("");
}

std::vector<std::vector<double>> StageList::table(std::size_t at) const {
  std::vector<std::vector<double>> rows;
  std::size_t i = at;
  while (i > 0 && i < lines.size() && lines[i].rfind("#SHOW", 0) != 0 &&
         lines[i] != "#END_OF_TEXT")
    --i;
  if (i >= lines.size() || lines[i] != "#SHOWTABLE") {
    i = at;
    while (i < lines.size() && lines[i] != "#SHOWTABLE") ++i;
  }
  static const std::regex figure(R"(-?[0-9]+\.[0-9]{1,3})");
  static const std::regex count(R"([0-9]+)");
  for (++i; i < lines.size() && lines[i] != "#END_OF_TEXT"; ++i) {
    std::istringstream in(lines[i]);
    std::vector<double> row;
    bool value_row = true;
    for (std::string token; value_row && in >> token;) {
      value_row =
          std::regex_match(token, figure) || (row.empty() && std::regex_match(token, count));
      if (value_row) row.push_back(std::stod(token));
    }
    if (value_row && row.size() >= 2) rows.push_back(row);
  }
  return rows;
}

std::string example_input(const std::string& name) {
  return Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP");
}

std::unique_ptr<StageList> calculated_input(const std::string& input, int stage,
                                            std::string* output) {
  TempDir dir("tarno-hand");
  dir.write("w.INP", input);
  const std::string script = dir.write("calc.script", "button 23\nbutton 28\nbutton 1\n");
  const ProgramResult run = run_program(dir, dir.file("w"), script);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  if (output != nullptr) *output = run.output;
  auto list = std::make_unique<StageList>();
  list->lines = list_page_lines(dir.file("w_" + std::to_string(stage) + ".oli"));
  return list;
}

std::unique_ptr<StageList> calculated_stage(const std::string& name, int stage) {
  return calculated_input(example_input(name), stage);
}
