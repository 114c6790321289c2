// Fuzz target of the component's input file: the wall's own lines and every block, read
// once by the stand-ins and once with the load-structure block's own reader registered, as
// the program will register it. What was read is written and read again.
#include <cstdio>
#include <memory>

#include "component/component.h"
#include "component/input_file.h"
#include "loads/input_block.h"
#include "support/reset_all.h"
#include "targets.h"

void Fuzz_Input_File(const std::string& bytes) {
  for (const bool own_load_block : {false, true}) {
    Reset_All_State();
    if (own_load_block) Register_Einwirkungen_Block();
    std::FILE* file = Fuzz_File(bytes);
    if (!file) return;
    auto record = std::make_unique<ComponentData>();
    Read_Input_File(file, record.get());
    std::fclose(file);

    std::FILE* written = std::tmpfile();
    if (!written) return;
    Write_Input_File(written, record.get());
    auto again = std::make_unique<ComponentData>();
    Read_Input_File(written, again.get());
    std::fclose(written);
  }
  Reset_All_State();
}
