// Fastener design: the check of a design's input before anything is computed. The rules of
// DIN 1052, the EC5 annex and the approvals of the screws run in a fixed order; the first
// rule the input breaks gives its message code (texts in fastener_messages.h).
//
// Reads the input's type, size, predrilling, the two members (category, grade, thickness,
// service class), d, head and washer diameter, length, number of shear planes, fuk, the
// screw variant and the user material, the library's Holz_NAD_EC5 (null: DIN 1052 rules)
// and, for ring and disc dowels, the connector size table already read (fastener_sizes.h).
//
// No module state.
#pragma once

struct VmEingabe;

// 0 when the input passes every rule, else the code of the first rule it breaks.
int Vm_Eingabepruefung(VmEingabe eingabe);
