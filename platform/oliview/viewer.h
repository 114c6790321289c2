// Print-list renderer: the viewer calls of the host environment and the table reader.
//
// Quick_OLI_View renders a print list to a PDF beside it; Quick_OLI_Print writes the PDF for
// printing. In the window both open it with the desktop's opener (xdg-open) where one is
// installed and say in a box where the PDF is and whether it was opened; without a display
// (or with WINLIB_HEADLESS=1) they print its path. Includes are followed inside the
// component's directory and the installation (TARNO_HOME). Both return 1 when the PDF was
// written and 0 after printing a German message to standard error.
//
// readOLITableFromFILE reads the first table of an open print list with the same reader.
//
// Owns no module state.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/oliview/document.h"

struct OliRenderRequest {
  std::string list;                // the print list
  std::string pdf;                 // the PDF to write; empty: none
  std::string pngDirectory;        // where the PNG pages go; empty: none
  std::string title;               // heads each page; empty: the list's file name
  std::vector<std::string> roots;  // where includes may be followed
};

// Reads, lays out and renders a list; false with a German message (code page 850). The list
// is read, laid out and drawn page by page: what is held is the file being read (with the
// files including it), the block at hand, at most two laid-out pages and the outline, however
// long the document.
bool Oli_Render_List(const OliRenderRequest& request, std::string* error);

// The PDF beside a list: its name with the extension ".pdf".
std::string Oli_Pdf_Name(const std::string& list);

int Quick_OLI_View(const char* component, const char* file);
int Quick_OLI_Print(const char* component, const char* file);

// A table read back from a print list.
struct OLITable {
  OliTable table;
  bool cut = false;  // the table ended before its end line
};

// The first "#SHOWTABLE" table from the file's position on; null when there is none.
OLITable* readOLITableFromFILE(std::FILE* file);
void deleteOLITable(OLITable* table);
