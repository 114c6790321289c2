// Installation files whose failure costs the print list part of its content.
//
// The print control (its control, definition and default selection files) and the table
// formats of the result tables are read once per run, each with its own box when it is
// missing or damaged. Without them the document would go without chapters or tables, and a
// print that then announced the PDF as written would pass an incomplete document for the
// whole one: each such failure notes its file here, and the print of the document is
// refused while a note stands (the frame asks before it prints).
//
// Module state: the names of the noted files, each once, in the order noted;
// Reset_Print_Gaps clears them (tests).
#pragma once

#include <string>
#include <vector>

// Notes the installation file (its name as the user sees it) that the print lacks.
void Note_Print_Gap(const std::string& file);
const std::vector<std::string>& Print_Gaps();
void Reset_Print_Gaps();
