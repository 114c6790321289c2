// Fastener design: the two lists of message codes that a design collects while it runs,
// notes and warnings (Vm_Hinweisliste) and faults (Vm_Fehlerliste). The texts of the codes
// come from fastener_messages.h; the design clears both lists before it starts.
//
// Each list holds at most kVmCodes codes in the order they were added, with their count. A
// code added to a full list is dropped; the same code may stand in a list more than once.
//
// Module state (message_lists.cpp): the two lists; Clear_Vm_Codelisten empties both.
#pragma once

inline constexpr int kVmCodes = 500;

struct VmCodeliste {
  int anzahl = 0;
  int codes[kVmCodes] = {};
};

extern VmCodeliste Vm_Hinweisliste;
extern VmCodeliste Vm_Fehlerliste;

// Appends code while the list has room; 1 when it was added, 0 when dropped.
int Add_Vm_Code(VmCodeliste* liste, int code);
void Clear_Vm_Codelisten();
