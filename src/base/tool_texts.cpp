// Small text tools (see tool_texts.h).
//
// Owns the enumeration text.
#include "base/tool_texts.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/component_files.h"

namespace {

std::string& list() {
  static std::string text;
  return text;
}

constexpr const char* kSeparator = ", ";

}  // namespace

void List_Reset() { list().clear(); }

void List_Add(const char* text) { list().append(text ? text : "").append(kSeparator); }

void List_Add_Int(int number) { List_Add(std::to_string(number).c_str()); }

void List_Add_Last(const char* text) {
  std::string& l = list();
  if (l.size() >= 2 && l.compare(l.size() - 2, 2, kSeparator) == 0) l.replace(l.size() - 2, 2, " und ");
  l.append(text ? text : "");
}

void List_Add_Last_Int(int number) { List_Add_Last(std::to_string(number).c_str()); }

const char* List_Text() { return list().c_str(); }

const char* List_Of_Numbers(int n, const int* numbers) {
  List_Reset();
  std::vector<std::string> items;
  for (int i = 0; i < n;) {
    int j = i;
    while (j + 1 < n && numbers[j + 1] == numbers[j] + 1) ++j;
    items.push_back(j > i ? std::to_string(numbers[i]) + " bis " + std::to_string(numbers[j])
                          : std::to_string(numbers[i]));
    i = j + 1;
  }
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k + 1 < items.size()) List_Add(items[k].c_str());
    else List_Add_Last(items[k].c_str());
  }
  return List_Text();
}

void Parse_Trailing_Token(const char* text, int* first, int* second, char* text_part) {
  *first = *second = 0;
  std::strcpy(text_part, "???");
  if (!text) return;
  const char* word = std::strrchr(text, ' ');
  word = word ? word + 1 : text;
  char separator1 = 0, separator2 = 0;
  char part[5] = {};
  const int read = std::sscanf(word, "%d%c%d%c%4s", first, &separator1, second, &separator2, part);
  if (read < 1) *first = 0;
  if (read < 3) *second = 0;
  if (read >= 5) std::memcpy(text_part, part, sizeof part);
}

int Compare_Trailing_Tokens(const char* a, const char* b) {
  int a1, a2, b1, b2;
  char ta[5], tb[5];
  Parse_Trailing_Token(a, &a1, &a2, ta);
  Parse_Trailing_Token(b, &b1, &b2, tb);
  if (a2 != b2) return a2 > b2 ? 1 : -1;
  if (a1 != b1) return a1 > b1 ? 1 : -1;
  return std::strcmp(ta, tb);
}

int Replace_In_File(const char* path, const char* pattern, const char* replacement) {
  if (!path || !pattern || !*pattern || !replacement) return 0;
  const std::string original = Host_Path(path);
  const std::size_t slash = original.rfind('/');
  const std::string copy = slash == std::string::npos
                               ? "_" + original
                               : original.substr(0, slash + 1) + "_" + original.substr(slash + 1);
  std::FILE* in = std::fopen(original.c_str(), "rb");
  if (!in) return 0;
  std::FILE* out = std::fopen(copy.c_str(), "wb");
  if (!out) {
    std::fclose(in);
    return 0;
  }
  const std::string from = pattern, to = replacement;
  int count = 0;
  bool ok = true;
  std::string line;
  for (int c = 0; ok && c != EOF;) {
    line.clear();
    while ((c = std::fgetc(in)) != EOF && c != '\n') line.push_back(char(c));
    for (std::size_t at = line.find(from); at != std::string::npos;
         at = line.find(from, at + to.size())) {
      line.replace(at, from.size(), to);
      ++count;
    }
    if (c == '\n') line.push_back('\n');
    ok = std::fwrite(line.data(), 1, line.size(), out) == line.size();
  }
  ok = ok && !std::ferror(in);
  std::fclose(in);
  ok = std::fclose(out) == 0 && ok;
  if (!ok || std::rename(copy.c_str(), original.c_str()) != 0) {
    std::remove(copy.c_str());
    return 0;
  }
  return count;
}

int Trim_Right(char* text) {
  if (!text) return -1;
  int i = int(std::strlen(text)) - 1;
  for (; i >= 0 && (text[i] == ' ' || text[i] == '\n'); --i)
    if (text[i] == ' ') text[i] = '\0';
  return i;
}

void Reset_Tool_Texts() { list().clear(); }
