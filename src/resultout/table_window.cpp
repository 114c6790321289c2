// Table and information windows (see table_window.h).
#include "resultout/table_window.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "base/component_files.h"
#include "feview/beam_view.h"
#include "feview/result_layers.h"
#include "geometry/geo_group.h"
#include "platform/grft/table_sheet.h"
#include "platform/grft/tree_view.h"
#include "platform/oliview/viewer.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/keyfile.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"
#include "printlist/viewer.h"
#include "resultout/print_hooks.h"
#include "resultout/table_props.h"
#include "resultout/view_list.h"
#include "resultout/view_menu.h"
#include "resultout/view_tree.h"

namespace {

int window_flags = 0;
Geometric* info_object = nullptr;
TableProps* window_props = nullptr;
OLITable* shown_table = nullptr;

struct Geometry {
  int record[kOliTableSheetValues] = {};
  bool filled = false;

  int* get() {
    if (!filled) {
      const int values[kOliTableSheetValues] = {
          512, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, (NPIXEL_X - 1) / 2, (NPIXEL_Y - 1) / 2,
          0,   0, 1, 0,            0,            0};
      std::copy(std::begin(values), std::end(values), record);
      filled = true;
    }
    return record;
  }
};
Geometry table_geometry, info_geometry;

void table_action(int entry, int) {
  switch (entry) {
    case 1: editShownTableProps(); break;
    case 2: printShownTable(); break;
    case 3: requestWindowEnd(); break;
    default: break;
  }
}

void info_action(int entry, int) {
  if (entry == 1) printShownInfo();
  if (entry == 2) requestWindowEnd();
}

ViewMenu* table_menu() {
  static ViewMenu menu;
  if (menu.rowCount == 0) Define_Table_Window_Menu(&menu, table_action);
  return &menu;
}

ViewMenu* info_menu() {
  static ViewMenu menu;
  if (menu.rowCount == 0) Define_Info_Window_Menu(&menu, info_action);
  return &menu;
}

int show_menu(void* menu) { return Show_View_Menu(static_cast<ViewMenu*>(menu)); }

void install_table_menu() {
  PROP_SHEET_MENUE = ZEPSheetMenu{show_menu, table_menu()};
  window_flags = 0;
}

void install_info_menu() {
  PROP_SHEET_MENUE = ZEPSheetMenu{show_menu, info_menu()};
  window_flags = 0;
}

int close_requested() { return window_flags & kWindowCloseRequested; }

constexpr OLITableSheetHooks kTableHooks = {install_table_menu, close_requested};
constexpr OLITableSheetHooks kInfoHooks = {install_info_menu, close_requested};

// The print file written by `write`, handed to the print and removed; failures told
// through the print-file error hook.
template <class Write>
void print_file(Write write) {
  std::FILE* file = Open_Component_File("_PVW.TMP", "w");
  if (file == nullptr) {
    Show_Print_File_Error();
    return;
  }
  Begin_Print_Progress("Die Druckdatei wird erstellt.", 20);
  const bool written = write(file) != 0;
  End_Print_Progress(0.0);
  const bool closed = std::fclose(file) == 0;
  if (written && closed) {
    const std::string path = Component_Filename("_PVW.TMP");
    Quick_OLI_Print(Get_Component_Path(), path.c_str());
  } else {
    Show_Print_File_Error();
  }
  Remove_Component_File("_PVW.TMP");
}

// The label of the current result layer's type and its number.
const FEViewLayerType* current_layer_type() {
  if (Current_Result_Layer == nullptr) return nullptr;
  return dynamic_cast<const FEViewLayerType*>(Current_Result_Layer->owner());
}

}  // namespace

int Table_Window_Flags() { return window_flags; }
int* Table_Sheet_Geometry() { return table_geometry.get(); }
int* Info_Sheet_Geometry() { return info_geometry.get(); }
const OLITableSheetHooks* Table_Window_Hooks() { return &kTableHooks; }
const OLITableSheetHooks* Info_Window_Hooks() { return &kInfoHooks; }

void Set_Table_Window_Props(TableProps* props) { window_props = props; }
TableProps* Table_Window_Props() { return window_props; }
OLITable* TableProps_Current_Table() { return shown_table; }
OLITable** Current_Table_Handle() { return &shown_table; }
Geometric* Current_Info_Object() { return info_object; }

int showTableFile(std::FILE* file, const char* title, int titleOption,
                  const OLITableSheetHooks* hooks, OLITable** handle) {
  int shown = 0;
  if (file != nullptr) {
    std::rewind(file);
    if (OLITable* table = readOLITableFromFILE(file)) {
      if (handle != nullptr) *handle = table;
      shown = OLITablePropSheetEx(title, titleOption, table, Table_Sheet_Geometry(), hooks);
      deleteOLITable(table);
      if (handle != nullptr) *handle = nullptr;
    }
    std::fclose(file);
  }
  Remove_Component_File("TAB.TMP");
  return shown;
}

void printShownTable() {
  if (window_props == nullptr) return;
  print_file([](std::FILE* file) { return printOLITable(file, shown_table); });
}

void printShownInfo() {
  if (info_object == nullptr) return;
  print_file([](std::FILE* file) {
    const InfoSink sink{file, 0};
    return info_object->showInfo(1, &sink);
  });
}

void editShownTableProps() {
  if (window_props != nullptr && window_props->editSheet()) {
    window_props->edited();
    window_flags |= kWindowCloseRequested | kWindowPropsChanged;
  }
}

void requestWindowEnd() { window_flags |= kWindowCloseRequested; }

int showObjectInfo(Geometric* object) {
  if (object == nullptr) return 0;
  Geometric* const previous = info_object;
  info_object = object;
  const InfoRequest request{Info_Sheet_Geometry(), Info_Window_Hooks(), 0};
  const int shown = object->showInfo(2, &request);
  info_object = previous;
  return shown;
}

int showBeamViewInfo() { return showObjectInfo(TRUV3DView_Current); }

int showMenuRowInfo() {
  const auto* list = static_cast<const ViewSelectionList*>(MENUE_EXEC_DATA);
  const ViewSelectionListRow* row = list ? ViewSelectionList::currentRowDeep(list) : nullptr;
  return row ? showObjectInfo(static_cast<Geometric*>(row->data)) : 0;
}

int showTreeItemInfo(ViewTreeItem* item) {
  if (item == nullptr) return 0;
  auto* object = static_cast<Geometric*>(item->data);
  if (object != nullptr && object->asGroup() != nullptr) return showObjectInfo(object);
  char path[61] = "";
  const char* text = item->element != nullptr
                         ? getTreeViewElementPath(item->element, path, sizeof path, 0)
                         : nullptr;
  PrintMessage(text != nullptr && text[0] != '\0' ? text : (item->text ? item->text : ""));
  return 1;
}

int showStoredInfo(Geometric* object) {
  if (object == nullptr) return 0;
  const FEViewLayerType* type = current_layer_type();
  char layer[51] = "", name[81] = "", label[301] = "";
  if (type != nullptr) type->labelText(layer, sizeof layer);
  object->labelText(label, sizeof label);
  std::string title = layer;
  if (object->number() > 0) {
    object->typeNameText(name, sizeof name);
    title = title + " " + name + ":";
  }
  // The store is only read: a missing one must not be made by opening it.
  bool extracted = false;
  int shown = 0;
  const int store = Component_File_Exists("PVLB") ? ZEPKeyFileOpen(Component_Filename("PVLB")) : -1;
  if (store >= 0) {
    char key[16];
    std::snprintf(key, sizeof key, "%10d", object->number());
    const std::string path = Component_Filename("PVLB.TMP");
    const int recordType = (type != nullptr ? type->number() : 0) + 100;
    extracted = ZEPKeyFileExtract(store, recordType, key, path.c_str()) == 0;
    ZEPKeyFileClose(store);
    // The viewer tells its own failures.
    if (extracted) shown = Show_Text_File(path.c_str(), title.c_str());
    Remove_Component_File("PVLB.TMP");
  }
  if (extracted) return shown;
  const std::string message =
      "Fehler beim Lesen der Informationen:\n" + title + "\n" + std::string(label);
  PrintMessage(message.c_str());
  return 0;
}

void Reset_Table_Windows() {
  window_flags = 0;
  info_object = nullptr;
  window_props = nullptr;
  shown_table = nullptr;
  table_geometry = Geometry{};
  info_geometry = Geometry{};
}
