// The table of fuzz targets and the helper they share (see targets.h).
#include "targets.h"

#include <cstdio>
#include <cstdlib>

std::FILE* Fuzz_File(const std::string& bytes) {
  std::FILE* file = std::tmpfile();
  if (!file) return nullptr;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
    std::fclose(file);
    return nullptr;
  }
  std::rewind(file);
  return file;
}

void Fuzz_Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz target: %s\n", what);
  std::abort();
}

std::span<const FuzzTarget> Fuzz_Targets() {
  static const std::vector<FuzzTarget> targets = {
      {"input_file", Fuzz_Input_File,
       {"component/v14.INP", "component/v21.INP", "component/v30.INP", "component/v32.INP",
        "component/v32_crlf.INP", "app/DAMAGED.INP", "app/NUL.INP", "app/NADNAME.INP",
        "app/V33.INP"}},
      {"print_list", Fuzz_Print_List,
       {"oliview/liste.oli", "oliview/dashed_line.oli", "printlist/no_table.oli",
        "resultout/xy_plot_moments.oli", "wall/xy_plots.oli"}},
      {"record_file", Fuzz_Record_File, {}},
      {"text_blocks", Fuzz_Text_Blocks, {}},
      {"class_streams", Fuzz_Class_Streams, {}},
      {"load_blocks", Fuzz_Load_Blocks, {"loads/einwirkungen.txt"}},
      {"check_blocks", Fuzz_Check_Blocks, {"loads/nachweise.txt"}},
      {"output_selections", Fuzz_Output_Selections,
       {"resultout/print_selection.psl", "resultout/print_nodes.psl", "resultout/control.psl"}},
      {"fastener_sizes", Fuzz_Fastener_Sizes,
       {"timber/sizes/ec5_nagel.dat", "timber/sizes/ec5_spax_s_tg.dat",
        "timber/sizes/ec5_klammer.dat", "timber/sizes/ec5_assy_plus_vg_z.dat",
        "timber/sizes/ec5_schduebel_B1.dat", "timber/sizes/ec5_schduebel_c1.dat"}},
      {"key_files", Fuzz_Key_Files, {}},
      {"section_store", Fuzz_Section_Store, {}},
      {"check_input", Fuzz_Check_Input, {"checkengine/nwin_two_actions.tmp"}},
      {"annex_sets", Fuzz_Annex_Sets, {}},
      {"exchange_calc", Fuzz_Exchange_Calculation,
       {"loads/merge_block.txt", "loads/nachweise_2003.txt"}},
      {"exchange_editor", Fuzz_Exchange_Editor,
       {"loadeditor/einwirk_v7.txt", "checkgen/nchw_block.txt"}},
      {"group_lists", Fuzz_Group_Lists, {}},
      {"check_catalogue", Fuzz_Check_Catalogue,
       {"checkgen/katalog.def", "checkgen/nchw_katalog.def"}},
      {"point_files", Fuzz_Point_Files,
       {"checkengine/sys4_three_supports.xtr", "checkengine/extended_blobs.xtr"}},
      {"table_formats", Fuzz_Table_Formats, {"resultout/tables.def"}},
      {"saved_definitions", Fuzz_Saved_Definitions, {}},
  };
  return targets;
}
