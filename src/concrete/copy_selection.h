// The selective confirmation of the member option sheet ("Auswahl"): a tree of check boxes
// over the copy groups of the design options, from which the copy mask of the record is
// made. Groups of the check settings of a code that have no box of their own (the fire and
// deflection groups of DIN 1045-1 and their EC 2 twins) are carried with their code's box.
//
// Owns no module state: the dialog keeps its boxes for one opening.
#pragma once

#include <cstdint>

struct Bemessungsoptionen;

// The check boxes of the dialog: four group boxes, each with its members.
struct CopySelection {
  int group[4];       // "Allgemeines", "DIN 1045", "DIN 1045-1", "EC 2"
  int member[4][5];   // the members of each group (3, 4, 5 and 5 used)
  uint32_t carried;   // the bits without a box that the mask carries
};

// The boxes as the dialog opens on the mask (0: everything on).
CopySelection Copy_Selection_From_Mask(uint32_t mask);
// The mask of the boxes: bit 0x1 always; a group that is on adds its bit and those of its
// members that are on (the two general groups with none on: all their members), the two
// code groups also the carried bits of their code; a group that is off adds nothing.
uint32_t Copy_Mask_From_Selection(const CopySelection& selection);

// The dialog at the mouse position, for the record's mask; the EC 2 group is shown when
// `with_ec2` is set. 1 after OK with the mask written into the record's copy_mask, 0 when
// the user broke off (the record is unchanged).
int Edit_Copy_Selection(Bemessungsoptionen* record, int with_ec2);
