// Fuzz target of the print-list renderer: the mark-up read, laid out on pages and drawn at a
// coarse resolution (drawing is where one command could cost without bound). Includes are
// looked for in an empty directory of the target's own.
#include "platform/oliview/layout.h"
#include "platform/oliview/render.h"
#include "support/files.h"
#include "targets.h"

void Fuzz_Print_List(const std::string& bytes) {
  static const TempDir dir("tarno-fuzz");
  const OliDocument doc = Oli_Read_Document_Text(bytes, dir.path(), OliReadOptions{});
  const OliPages pages = Oli_Layout_Document(doc, "Bauteil");
  std::string error;
  Oli_Render_Png(pages, dir.path(), "seite", 4, nullptr, &error);
}
