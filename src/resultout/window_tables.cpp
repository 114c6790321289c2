// The result tables shown in the table window (see table_window.h): written into the
// component file "TAB.TMP", read back and shown by showTableFile. Owns no module state.
#include "base/component_files.h"
#include "resultout/table_window.h"

namespace {

template <class Write>
int to_window(Write write, const char* title, int options, OLITable** handle) {
  std::FILE* file = Open_Component_File("TAB.TMP", "w+");
  if (file == nullptr) return 0;
  const int written = write(file);
  if (!written || std::fflush(file) != 0) {
    std::fclose(file);
    Remove_Component_File("TAB.TMP");
    return 0;
  }
  showTableFile(file, title, options, Table_Window_Hooks(), handle);
  return written;
}

}  // namespace

int writeNodeTableToWindow(TableFormat* format, ValueKeyList ids, FEViewPart* part,
                           const Box2D& range, NodeGetter getter, const char* title,
                           int options, OLITable** handle) {
  return to_window(
      [&](std::FILE* f) { return writeNodeTable(f, format, ids, part, range, getter, 0, 0); },
      title, options, handle);
}

int writeNodeTableToWindowPaired(TableFormat* format, ValueKeyList ids, FEViewPart* part,
                                 const Box2D& range, NodeGetter getter, const char* title,
                                 int options, OLITable** handle) {
  return to_window(
      [&](std::FILE* f) {
        return writeNodeTablePaired(f, format, ids, part, range, getter, 0, 0);
      },
      title, options, handle);
}

int writeGridTableToWindow(TableFormat* format, ValueKeyList ids, FEViewPart* part,
                           const GridLayout& grid, GridGetter getter, GridBoxOf rowBox,
                           const char* title, int options, OLITable** handle) {
  return to_window(
      [&](std::FILE* f) { return writeGridTable(f, format, ids, part, grid, getter, rowBox); },
      title, options, handle);
}

int writeGridTableToWindowPaired(TableFormat* format, ValueKeyList ids, FEViewPart* part,
                                 const GridLayout& grid, GridGetter getter, GridBoxOf rowBox,
                                 const char* title, int options, OLITable** handle) {
  return to_window(
      [&](std::FILE* f) {
        return writeGridTablePaired(f, format, ids, part, grid, getter, rowBox);
      },
      title, options, handle);
}

int writeMinMaxGridTableToWindow(TableFormat* format, ValueKeyList ids, FEViewPart* part,
                                 const GridLayout& grid, GridRangeGetter getter,
                                 GridBoxOf rowBox, const char* title, int options,
                                 OLITable** handle) {
  return to_window(
      [&](std::FILE* f) {
        return writeMinMaxGridTable(f, format, ids, part, grid, getter, rowBox);
      },
      title, options, handle);
}

int writeMinMaxGridTableToWindowPaired(TableFormat* format, ValueKeyList ids,
                                       FEViewPart* part, const GridLayout& grid,
                                       GridRangeGetter getter, GridBoxOf rowBox,
                                       const char* title, int options, OLITable** handle) {
  return to_window(
      [&](std::FILE* f) {
        return writeMinMaxGridTablePaired(f, format, ids, part, grid, getter, rowBox);
      },
      title, options, handle);
}
