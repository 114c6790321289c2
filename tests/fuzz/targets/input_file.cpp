// Fuzz target of the component's input file: the wall's own lines and every block, read
// once by the stand-ins and once with the own readers of the load-structure and
// design-option blocks registered, as the program registers them. What was read is written
// and read again.
#include <cstdio>
#include <memory>

#include "component/component.h"
#include "component/input_file.h"
#include "concrete/design_options.h"
#include "concrete/input_block.h"
#include "loads/input_block.h"
#include "support/reset_all.h"
#include "targets.h"

namespace {

// The design-option records live as long as the component; the reader only drops them.
void free_records(ComponentData* record) {
  record->wall.design_options_1 = Free_Bemessungsoptionen(record->wall.design_options_1);
  record->wall.design_options_2 = Free_Bemessungsoptionen(record->wall.design_options_2);
}

}  // namespace

void Fuzz_Input_File(const std::string& bytes) {
  for (const bool own_blocks : {false, true}) {
    Reset_All_State();
    if (own_blocks) {
      Register_Einwirkungen_Block();
      Register_Bemessungsoptionen_Block();
    }
    std::FILE* file = Fuzz_File(bytes);
    if (!file) return;
    auto record = std::make_unique<ComponentData>();
    Read_Input_File(file, record.get());
    std::fclose(file);

    std::FILE* written = std::tmpfile();
    if (!written) return;
    Write_Input_File(written, record.get());
    free_records(record.get());
    auto again = std::make_unique<ComponentData>();
    Read_Input_File(written, again.get());
    free_records(again.get());
    std::fclose(written);
  }
  Reset_All_State();
}
