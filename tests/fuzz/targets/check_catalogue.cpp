// Fuzz target of the check-type catalogue and its factor file ("nachweis.val"): the bytes
// installed as both files of an installation of the target's own. Over the catalogue read
// from them, the editor's load and check blocks of the fixtures are read, written, and
// read again over the catalogue read anew; the second writing must give the same bytes.
// The factor tables the bytes set are written as control-word lines and read again from a
// fresh start; they must come back with the same values.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "checkgen/factor_file.h"
#include "checkgen/nchw_block.h"
#include "checkgen/nw_katalog.h"
#include "loadeditor/einw_block.h"
#include "loads/combination_factors.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "targets.h"

namespace {

// The editor's blocks from the file: the load block first, the check block after it.
void read_blocks(std::FILE* file) {
  Read_Einw_2003(file);
  std::rewind(file);
  Read_Nchw_2003(file);
}

std::string write_blocks() {
  std::string text;
  if (std::FILE* out = std::tmpfile()) {
    Write_Einw_2003(out);
    Write_Nchw_2003(out);
    text = File_Bytes(out);
    std::fclose(out);
  }
  return text;
}

void blocks_over_the_catalogue(const std::string& blocks) {
  Reset_All_State();
  Read_Nachweis_Def();
  std::string first;
  if (std::FILE* file = Fuzz_File(blocks)) {
    read_blocks(file);
    std::fclose(file);
    first = write_blocks();
  }
  Reset_All_State();
  Read_Nachweis_Def();
  if (std::FILE* file = Fuzz_File(first)) {
    read_blocks(file);
    std::fclose(file);
    Fuzz_Expect(write_blocks() == first, "blocks written again over the catalogue differ");
  }
}

// The names of the factor tables that lines of the bytes begin with (word and colon).
std::vector<std::string> factor_words(const std::string& bytes) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    const std::size_t colon = bytes.find(':', at);
    int size = 0;
    if (colon < end && Find_Kombi_Table(bytes.substr(at, colon - at).c_str(), &size) != nullptr)
      words.push_back(bytes.substr(at, colon - at));
    at = end + 1;
  }
  return words;
}

bool same_value(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void factors_again(const TempDir& dir, const std::string& bytes) {
  Reset_All_State();
  Read_Nachweis_Val();
  std::string text;
  std::vector<std::vector<double>> tables;
  for (const std::string& word : factor_words(bytes)) {
    int size = 0;
    const double* t = Find_Kombi_Table(word.c_str(), &size);
    tables.emplace_back(t, t + size);
    text += word + ":";
    for (double v : tables.back()) {
      char number[40];
      std::snprintf(number, sizeof number, " %.17g", v);
      text += number;
    }
    text += "\n";
  }
  dir.write("nachweis.val", text);
  Reset_All_State();
  Read_Nachweis_Val();
  const std::vector<std::string> words = factor_words(bytes);
  for (std::size_t k = 0; k < words.size(); ++k) {
    int size = 0;
    const double* t = Find_Kombi_Table(words[k].c_str(), &size);
    for (int i = 0; i < size; ++i)
      Fuzz_Expect(same_value(t[i], tables[k][i]), "factor table read again differs");
  }
}

}  // namespace

void Fuzz_Check_Catalogue(const std::string& bytes) {
  const char* home = std::getenv("TARNO_HOME");
  const std::string installed = home ? home : "";
  TempDir dir("tarno-fuzz-katalog");
  dir.write("nachweis.def", bytes);
  dir.write("nachweis.val", bytes);
  ::setenv("TARNO_HOME", dir.path().c_str(), 1);
  blocks_over_the_catalogue(Read_File_Bytes(Fixture_Path("loadeditor", "einwirk_v7.txt")) +
                            Read_File_Bytes(Fixture_Path("checkgen", "nchw_block.txt")));
  factors_again(dir, bytes);
  Reset_All_State();
  if (home) ::setenv("TARNO_HOME", installed.c_str(), 1);
  else ::unsetenv("TARNO_HOME");
}
