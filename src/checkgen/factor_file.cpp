// Reading the factor file (see factor_file.h).
//
// The control words are tried in a fixed order and the first that begins the line is
// taken; each word ends with its colon, so "DIN1045_psi_0:" never takes a line of
// "DIN1045_psi_0snow:". The number of values of a word is the size of its table.
#include "checkgen/factor_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/component_files.h"
#include "base/text_file.h"
#include "loads/combination_factors.h"
#include "platform/winlib/environment.h"

namespace {

// The words in the order in which a line is compared with them.
constexpr const char* kControlWords[] = {
    "gamma_sup_gebrauch_allways:",
    "gamma_inf_gebrauch_allways:",
    "gamma_altenorm_allways_inf:",
    "gamma_altenorm_allways_sup:",
    "gamma_altenorm_NCHW001_sup:",
    "gamma_altenorm_NCHW002_sup:",
    "DIN1045_gamma_inf1_linear_norm:",
    "DIN1045_gamma_sup1_linear_norm:",
    "DIN1045_gamma_sup1_nonlin_norm:",
    "DIN1045_gamma_inf1_linear_spec:",
    "DIN1045_gamma_sup1_linear_spec:",
    "DIN1045_gamma_inf1_linear_nor1:",
    "DIN1045_gamma_sup1_linear_nor1:",
    "DIN1045_gamma_sup1_nonlin_nor1:",
    "DIN1045_gamma_inf1_linear_spe1:",
    "DIN1045_gamma_sup1_linear_spe1:",
    "DIN1045_gamma_inf1_linear_nor2:",
    "DIN1045_gamma_sup1_linear_nor2:",
    "DIN1045_gamma_sup1_nonlin_nor2:",
    "DIN1045_gamma_inf1_linear_spe2:",
    "DIN1045_gamma_sup1_linear_spe2:",
    "DIN1045_gamma_sup1_linear_mued:",
    "DIN1045_gamma_inf1_linear_mued:",
    "Eurocode_gamma_inf1_norm:",
    "Eurocode_gamma_sup1_norm:",
    "Eurocode_gamma_inf1_spec:",
    "Eurocode_gamma_sup1_spec:",
    "DIN18800_gamma_inf1_norm:",
    "DIN18800_gamma_sup1_norm:",
    "DIN18800_gamma_inf1_spec:",
    "DIN18800_gamma_sup1_spec:",
    "DIN1045_psi_X:",
    "DIN1045_psi_0:",
    "DIN1045_psi_1:",
    "DIN1045_psi_2:",
    "DIN1045_psi_0snow:",
    "DIN1045_psi_1snow:",
    "DIN1045_psi_2snow:",
    "DIN1045_psi_mued:",
    "Eurocode_psi_X:",
    "Eurocode_psi_0:",
    "Eurocode_psi_1:",
    "Eurocode_psi_2:",
    "DIN18800_psi_N:",
    "DIN18800_psi_H:",
};

// A line of the file: at most 298 characters and the terminator.
constexpr int kLineSize = 299;

// The values after the word into the table, all or none.
void take_values(const char* word, const char* text) {
  const std::string name(word, std::strlen(word) - 1);
  int size = 0;
  double* table = Find_Kombi_Table(name.c_str(), &size);
  if (table == nullptr) return;
  double values[kPsiValues];
  for (int i = 0; i < size; ++i) {
    char* end = nullptr;
    values[i] = std::strtod(text, &end);
    // A factor that is no finite number ("nan", "inf", "1e999") is a format error as a
    // missing one is: the table keeps its values.
    if (end == text || !std::isfinite(values[i])) {
      std::printf("Formatfehler in NACHWEIS.VAL bei Steuerwort %s\n", word);
      return;
    }
    text = end;
  }
  std::memcpy(table, values, sizeof(double) * size);
}

void take_line(const char* line) {
  for (const char* word : kControlWords) {
    const std::size_t n = std::strlen(word);
    if (std::strncmp(line, word, n) == 0) {
      take_values(word, line + n);
      return;
    }
  }
}

}  // namespace

void Read_Nachweis_Val() {
  const std::string path = std::string(CurOb_Privat_Datapath()) + "\\nachweis.val";
  std::FILE* file = std::fopen(Host_Path(path.c_str()).c_str(), "r");
  if (file == nullptr) return;
  char line[kLineSize];
  while (Read_Text_Line(line, kLineSize, file) != nullptr) take_line(line);
  std::fclose(file);
}
