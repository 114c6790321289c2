// The registration of every library of the program (see libraries.h).
#include "app/libraries.h"

#include <malloc.h>

#include "annex/library.h"
#include "annex/nad_file.h"
#include "annex/nad_warning.h"
#include "base/library.h"
#include "checkengine/library.h"
#include "checkgen/library.h"
#include "classlib/library.h"
#include "concrete/library.h"
#include "dialogkit/library.h"
#include "feview/library.h"
#include "frame/main_services.h"
#include "geotech/library.h"
#include "loadeditor/library.h"
#include "loads/library.h"
#include "printlist/writer.h"
#include "resultout/library.h"
#include "resultout/print_hooks.h"
#include "sections/library.h"
#include "wall/library.h"
#include "wall/result_outputs.h"

namespace {

// Every beam analysis frees and takes again arrays of megabytes (the solver's, the result
// blocks). By default the allocator maps such blocks anew each time and hands freed memory
// at the top of the heap back to the system, so that every page faults in again when it is
// next written. With fixed limits the blocks stay in the process and are reused; the peak
// stays where it was.
void keep_freed_memory() {
#ifdef M_MMAP_THRESHOLD
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

}  // namespace

void Register_Libraries() {
  keep_freed_memory();
  Register_Base();
  Register_Classlib();
  // The result views' classes (with the geometry kernel's beneath them) and the print
  // view's error table.
  FEView_Register_Classes();
  Register_Dialogkit();
  Register_Annex();
  // The print-list writers lie below the annex sets: their version line asks the reader of
  // the installation's version file.
  Oli_Set_Version_Hook(Read_Program_Version);
  Register_Loads();
  Register_Loadeditor();
  Register_Checkgen();
  Register_Resultout();
  Register_Checkengine();
  Register_Geotech();
  Register_Sections();
  Register_Wall();
  // The result tables' print hooks are the wall's: it owns the print file and knows the
  // course of its results between the result points.
  Register_Result_Print_Hooks(Wall_Result_Print_Hooks());
  Register_Concrete();
  // The warning of an annex set the input file names but the installation lacks is asked
  // for while the file is read, before any window exists; the start-up shows it.
  MainSheetServices services = Main_Sheet_Services();
  services.after_graphics_start = Show_Deferred_NAD_Warning;
  Register_Main_Sheet_Services(services);
}

