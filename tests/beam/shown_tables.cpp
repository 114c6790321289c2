// Records the tables the solver shows instead of opening the table sheet.
#include "shown_tables.h"

std::vector<std::pair<std::string, std::string>>& Shown_Tables() {
  static std::vector<std::pair<std::string, std::string>> tables;
  return tables;
}

int Record_Shown_Table(const char* path, const char* title) {
  Shown_Tables().emplace_back(path ? path : "", title ? title : "");
  return 1;
}
