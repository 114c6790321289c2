// The nodes and line elements of a thin-walled section's exchange text ("NODES", "LINES"),
// as the outline queries and the print pages read them. Counts above the section
// builder's limit of 100 are refused, and reading stops when the text has no more lines.
// Owns no state.
#pragma once

#include <vector>

struct ImportedSection;

struct SectionNode {
  int number;
  double y, z;
};

struct SectionLine {
  int number;
  double t;
  SectionNode a, b;  // first and second node
};

// False when the block is missing, its count out of bounds or a line unreadable.
bool Read_Section_Nodes(const ImportedSection* section, std::vector<SectionNode>* nodes);
// The lines with their nodes resolved (a number given twice means its last node); false as
// above or when a line names a node that is missing.
bool Read_Section_Lines(const ImportedSection* section, const std::vector<SectionNode>& nodes,
                        std::vector<SectionLine>* lines);
// The index of the last node with the number, -1 when there is none.
int Find_Section_Node(const std::vector<SectionNode>& nodes, int number);
