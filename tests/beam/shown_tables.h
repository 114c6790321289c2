// The print-list tables the solver shows in its tests: the table viewer is replaced by a
// recorder (Set_Table_File_Viewer), so every table shown is noted instead of opening the
// table sheet.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Path and title of every table shown, in order.
std::vector<std::pair<std::string, std::string>>& Shown_Tables();
// The recorder to register as the table viewer; returns 1 like a table that was shown.
int Record_Shown_Table(const char* path, const char* title);
