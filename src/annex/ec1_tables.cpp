// The EC1 tables of an annex set (see ec1_tables.h): the definitions reader, the values
// files' search, reader and writer, and the comparison and copy of two blocks.
//
// Lines are read whole; a table's shape is bounded by kNadEC1MaxCells before its values are
// allocated. The block of a set is the one whose name equals the set's name; a block whose
// name only begins with it is taken when no block carries the name itself, so a set "A" never
// takes the values of a set "AB" that is present beside it.
#include "annex/ec1_tables.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "annex/active_set.h"
#include "annex/block_fields.h"
#include "base/component_files.h"
#include "component/input_lines.h"
#include "platform/winlib/environment.h"

namespace {

constexpr const char* kCopiedLabel = "benutzerdefiniert, editierbar";

// The path of an installation or user file under the environment directory, or "" when the
// directory is not set.
std::string env_path(const char* env, const char* name) {
  const char* dir = ZEPGetEnv(env);
  return dir != nullptr ? std::string(dir) + "\\" + name : std::string();
}

std::FILE* open(const std::string& path, const char* mode) {
  return path.empty() ? nullptr : std::fopen(Host_Path(path.c_str()).c_str(), mode);
}

// The number behind "#TAB" or "~TAB", or -1.
int table_number(const std::string& line) {
  int n = -1;
  return std::sscanf(line.c_str() + 4, "%d", &n) == 1 ? n : -1;
}

// One definition after its "#TAB" line; null when it is incomplete or its shape out of bounds.
std::unique_ptr<NadEC1Table> read_definition(std::FILE* file) {
  auto t = std::make_unique<NadEC1Table>();
  if (!Read_Whole_Line(file, &t->title) || !Read_Whole_Line(file, &t->subtitle)) return nullptr;
  int e = 0, f = 0;
  char word[256];
  if (std::fscanf(file, "%d %d %d %d %d %d %d %d %d %d %255s", &t->a, &t->b, &t->c, &t->d, &e,
                  &f, &t->g, &t->h, &t->columns, &t->rows, word) != 11)
    return nullptr;
  if (t->columns < 0 || t->rows < 0 ||
      static_cast<long long>(t->columns) * t->rows > kNadEC1MaxCells)
    return nullptr;
  t->e_minus_a = e - t->a;
  t->f_minus_b = f - t->b;
  t->label = word;
  t->values.assign(static_cast<std::size_t>(t->columns) * t->rows, 0.0);
  return t;
}

// The values of a defined table after its "~TAB" line: label, then rows × columns numbers.
bool read_table_values(std::FILE* file, NadEC1Table* t) {
  std::string label;
  if (!Read_Whole_Line(file, &label)) return false;
  std::vector<double> values(t->values.size());
  for (double& v : values)
    if (!Nad_Read_Double(file, &v)) return false;
  t->label = label;
  t->values = std::move(values);
  t->defined = 1;
  return true;
}

void read_options(std::FILE* file, NadEC1* block) {
  int count = 0, spare = 0;
  if (std::fscanf(file, "%d %d", &count, &spare) != 2) return;
  if (count > kNadEC1Tables) count = kNadEC1Tables;
  for (int i = 0; i < count; ++i)
    if (std::fscanf(file, "%d", &block->options[i]) != 1) return;
}

void clear_table(NadEC1Table* t) {
  if (t == nullptr) return;
  std::fill(t->values.begin(), t->values.end(), 0.0);
  t->defined = 0;
}

}  // namespace

int Read_NAD_EC1_Definitions(NadEC1* block) {
  if (block == nullptr) return 0;
  std::FILE* file = open(env_path("DATA", "NAD\\WUSL-Tabs.def"), "r");
  if (file == nullptr) return 0;
  Free_NAD_EC1_Tables(block);
  std::fill(std::begin(block->options), std::end(block->options), 0);
  int created = 0;
  std::string line;
  while (Read_Whole_Line(file, &line)) {
    if (!line.starts_with("#TAB")) continue;
    const int n = table_number(line);
    if (n < 1 || n > kNadEC1Tables) continue;
    auto table = read_definition(file);
    if (table == nullptr) break;
    block->tables[n - 1] = std::move(table);
    ++created;
  }
  std::fclose(file);
  return created;
}

void Init_NAD_EC1(NadEC1* block) {
  if (block == nullptr) return;
  block->option_word_1 = 2;
  block->option_word_2 = 2;
  Find_NAD_EC1_Values(env_path("DATA", "NAD\\WUSL-Tabs.val").c_str(), "EC-Standardparameter",
                      block);
}

void Load_NAD_EC1_Values(int file_number, const char* set_name, NadEC1* block) {
  const std::string path = file_number != 0 ? env_path("DRAM", "WUSL-NADs.def")
                                            : env_path("DATA", "NAD\\WUSL-Tabs.val");
  Find_NAD_EC1_Values(path.c_str(), set_name, block);
}

int Find_NAD_EC1_Values(const char* path, const char* set_name, NadEC1* block) {
  if (path == nullptr || set_name == nullptr || block == nullptr) return 0;
  std::FILE* file = open(path, "r");
  if (file == nullptr) return 0;
  long exact = -1, prefix = -1;
  std::string line, name;
  while (exact < 0 && Read_Whole_Line(file, &line)) {
    if (!line.starts_with("#NAD") || !Read_Whole_Line(file, &name)) continue;
    if (name == set_name) exact = std::ftell(file);
    else if (prefix < 0 && name.starts_with(set_name)) prefix = std::ftell(file);
  }
  const long at = exact >= 0 ? exact : prefix;
  int found = 0;
  if (at >= 0 && std::fseek(file, at, SEEK_SET) == 0) {
    int mode = 0;
    if (std::fscanf(file, "%d", &mode) == 1) block->mode = mode;
    Read_NAD_EC1_Values(file, block);
    found = 1;
  }
  std::fclose(file);
  return found;
}

int Read_NAD_EC1_Values(std::FILE* file, NadEC1* block) {
  if (file == nullptr || block == nullptr) return 0;
  int read = 0;
  std::string line;
  while (Read_Whole_Line(file, &line) && !line.starts_with("#NAD")) {
    if (line.starts_with("~TAB")) {
      const int n = table_number(line);
      if (n == 99) read_options(file, block);
      else if (n >= 1 && n <= kNadEC1Tables && block->tables[n - 1] != nullptr)
        read += read_table_values(file, block->tables[n - 1].get()) ? 1 : 0;
    } else if (line.starts_with("~DATA")) {
      int one = 0, w1 = 0, w2 = 0;
      if (std::fscanf(file, "%d %d %d", &one, &w1, &w2) == 3) {
        block->option_word_1 = w1;
        block->option_word_2 = w2;
      }
    }
  }
  return read;
}

void Set_NAD_EC1_Mode(NadEC1* block, int variant) {
  if (block == nullptr) return;
  block->mode = variant != 0 ? 2 : 1;
  clear_table(block->tables[variant != 0 ? 8 : 7].get());
}

int Write_NAD_EC1_Values(std::FILE* file, const NadEC1* block) {
  if (file == nullptr || block == nullptr) return 0;
  std::fprintf(file, "~DATA\n%d %d %d\n\n", 1, block->option_word_1, block->option_word_2);
  for (int n = 1; n <= kNadEC1Tables; ++n) {
    const NadEC1Table* t = block->tables[n - 1].get();
    if (t == nullptr || !t->defined) continue;
    std::fprintf(file, "~TAB%d\n%s\n", n, t->label.c_str());
    for (int r = 0; r < t->rows; ++r) {
      for (int c = 0; c < t->columns; ++c)
        std::fprintf(file, " %6.3f", t->values[static_cast<std::size_t>(r) * t->columns + c]);
      std::fputc('\n', file);
    }
    std::fputc('\n', file);
  }
  std::fprintf(file, "~TAB99\n %d 0", kNadEC1Tables);
  for (int option : block->options) std::fprintf(file, " %d", option);
  std::fputs("\n\n", file);
  return std::ferror(file) ? 0 : 1;
}

int Store_NAD_EC1_User_Values(int append, const char* set_name, const NadEC1* block) {
  if (set_name == nullptr || block == nullptr) return 0;
  std::FILE* file = open(env_path("DRAM", "WUSL-NADs.def"), append ? "a" : "w");
  if (file == nullptr) return 0;
  std::fprintf(file, "#NAD\n%s\n%d\n\n", set_name, block->mode);
  int ok = Write_NAD_EC1_Values(file, block);
  if (std::fclose(file) != 0) ok = 0;
  return ok;
}

int Differs_NAD_EC1(const NadEC1* a, const NadEC1* b) {
  if (a == nullptr || b == nullptr) return a != b;
  for (int i = 0; i < kNadEC1Tables; ++i) {
    const NadEC1Table* ta = a->tables[i].get();
    const NadEC1Table* tb = b->tables[i].get();
    if ((ta != nullptr ? ta->defined : 0) != (tb != nullptr ? tb->defined : 0)) return 1;
    if (ta == nullptr || tb == nullptr) continue;
    const std::size_t n = std::min(ta->values.size(), tb->values.size());
    for (std::size_t k = 0; k < n; ++k)
      if (std::fabs(ta->values[k] - tb->values[k]) > 0.0001) return 1;
  }
  for (int i = 0; i < kNadEC1Tables; ++i)
    if (a->options[i] != b->options[i]) return 1;
  if (a->option_word_1 != b->option_word_1) return 1;
  return a->option_word_2 != b->option_word_2 ? 1 : 0;
}

void Copy_NAD_EC1(NadEC1* target, const NadEC1* source) {
  if (target == nullptr || source == nullptr) return;
  for (int i = 0; i < kNadEC1Tables; ++i) {
    NadEC1Table* t = target->tables[i].get();
    const NadEC1Table* s = source->tables[i].get();
    if (t == nullptr) continue;
    if (s == nullptr || !s->defined) {
      t->defined = 0;
      continue;
    }
    t->label = kCopiedLabel;
    const std::size_t n = std::min(t->values.size(), s->values.size());
    std::copy(s->values.begin(), s->values.begin() + static_cast<std::ptrdiff_t>(n),
              t->values.begin());
    t->defined = 1;
  }
  std::copy(std::begin(source->options), std::end(source->options), std::begin(target->options));
  target->option_word_1 = source->option_word_1;
  target->option_word_2 = source->option_word_2;
}

void Free_NAD_EC1_Tables(NadEC1* block) {
  if (block == nullptr) return;
  for (auto& t : block->tables) t.reset();
}

int Check_NAD_EC1_Switches(const NadEC1*) { return 0; }

void Load_NAD_EC1_DIN1055() {
  Find_NAD_EC1_Values(env_path("DATA", "NAD\\WUSL-Tabs.val").c_str(), "DIN 1055-(4+5)",
                      Get_NAD_EC1());
}
