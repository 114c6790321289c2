// A stage list of a calculated component read as the page shows it, for the tests that
// compare what the document prints with a hand calculation or a standard's table.
#pragma once

#include <memory>
#include <string>
#include <vector>

// A stage list as text: the mark-up (the byte 0xCE with the byte after it) taken out and the
// non-breaking blank (0xFF) made a blank, so a line reads as the page shows it ("E\v" becomes
// "Ev"), one string per line.
struct StageList {
  std::vector<std::string> lines;

  // The first line at or after `from` that holds `text`; fails the test when there is none.
  std::size_t find(const std::string& text, std::size_t from = 0) const;
  // Whether a line at or after `from` holds `text` (no failure when none does).
  bool has(const std::string& text, std::size_t from = 0) const;

  // The number of group 1 of the first line at or after `from` that matches.
  double number(const std::string& pattern, std::size_t from = 0) const;

  // The value rows of the table that holds line `at` (its title or head), or else of the
  // first table after it. A value row is what the page shows as one: a count or a printed
  // figure first, then printed figures (one to three decimals); the table's format lines,
  // its head and its rows "min" and "max" are none.
  std::vector<std::vector<double>> table(std::size_t at) const;
};

// Calculates the example on a copy (every stage, then the lists, then the end) and reads the
// list of stage `stage` (0 for the first).
std::unique_ptr<StageList> calculated_stage(const std::string& name, int stage);
// The same for an input file's bytes; the run's output into `output` when given.
std::unique_ptr<StageList> calculated_input(const std::string& input, int stage,
                                            std::string* output = nullptr);

// The input file of an example.
std::string example_input(const std::string& name);
