// Reset of the timber library (see library.h).
#include "timber/library.h"

#include "timber/aluminium_grades.h"
#include "timber/fastener_forms.h"
#include "timber/fastener_messages.h"
#include "timber/fastener_sizes.h"
#include "timber/fastener_types.h"
#include "timber/message_lists.h"
#include "timber/product_tables.h"
#include "timber/timber_grades.h"
#include "timber/timber_lists.h"

void Reset_Timber_State() {
  Reset_Timber_Grades();
  Reset_Timber_Lists();
  Reset_Aluguete();
  Reset_Steico_Tables();
  Reset_Fastener_Types();
  Reset_Fastener_Forms();
  Reset_Fastener_Messages();
  Reset_Fastener_Sizes();
  Clear_Vm_Codelisten();
}
