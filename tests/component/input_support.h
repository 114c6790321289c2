// Helpers of the input-file tests: fixtures as bytes, a record written to bytes, a byte
// comparison that shows where two files part, and the boxes the window library recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "component/component.h"
#include "component/input_blocks.h"
#include "component/input_file.h"
#include "platform/winlib/testing.h"
#include "support/files.h"
#include "support/reset_all.h"

// Reads bytes as an input file into the record; returns the reader's result.
inline int Read_From_Bytes(const std::string& bytes, ComponentData* c) {
  FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  const int result = Read_Input_File(f, c);
  std::fclose(f);
  return result;
}

// Writes the record and returns the bytes; *result gets the writer's result.
inline std::string Written(ComponentData* c, int* result = nullptr) {
  FILE* f = std::tmpfile();
  const int r = Write_Input_File(f, c);
  if (result) *result = r;
  std::string bytes(static_cast<std::size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  std::fread(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return bytes;
}

// The annex set's name in the block the writer puts behind the table properties (the last
// "ACTIV_NADNAME" block of the written file); "" when there is none.
inline std::string Written_NAD_Name(ComponentData* c) {
  const std::string bytes = Written(c);
  const std::string key = "\n\nACTIV_NADNAME\n\xAE";
  const std::size_t at = bytes.rfind(key);
  if (at == std::string::npos) return "";
  const std::size_t from = at + key.size();
  return bytes.substr(from, bytes.find('\xAF', from) - from);
}

inline std::vector<std::string> Lines_Of(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Equal bytes, or a failure that names the first differing line of both.
inline ::testing::AssertionResult Same_Bytes(const std::string& expected, const std::string& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  const auto e = Lines_Of(expected), a = Lines_Of(actual);
  std::size_t i = 0;
  while (i < e.size() && i < a.size() && e[i] == a[i]) ++i;
  return ::testing::AssertionFailure()
         << "files part at line " << i + 1 << "\n expected: " << (i < e.size() ? e[i] : "<end>")
         << "\n actual:   " << (i < a.size() ? a[i] : "<end>") << "\n sizes " << expected.size()
         << " / " << actual.size();
}

// Fresh window library, stand-ins and read state for every test.
class InputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
  }
  ComponentData c{};
};
