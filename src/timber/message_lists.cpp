// The message-code lists of the fastener design (see message_lists.h).
#include "timber/message_lists.h"

VmCodeliste Vm_Hinweisliste;
VmCodeliste Vm_Fehlerliste;

int Add_Vm_Code(VmCodeliste* liste, int code) {
  if (liste->anzahl >= kVmCodes) return 0;
  liste->codes[liste->anzahl++] = code;
  return 1;
}

void Clear_Vm_Codelisten() {
  Vm_Hinweisliste = VmCodeliste();
  Vm_Fehlerliste = VmCodeliste();
}
