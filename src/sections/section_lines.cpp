// Nodes and line elements of thin-walled section texts (see section_lines.h).
#include "sections/section_lines.h"

#include <cstdio>

#include "sections/imported_sections.h"

namespace {

constexpr int kCountMax = 100;

bool open_block(const ImportedSection* s, const char* keyword, int* count) {
  *count = -1;
  return Find_Section_Line(s, keyword, count) && *count >= 0 && *count <= kCountMax;
}

}  // namespace

bool Read_Section_Nodes(const ImportedSection* s, std::vector<SectionNode>* nodes) {
  int n;
  if (!open_block(s, "NODES", &n)) return false;
  for (int i = 0; i < n; ++i) {
    const char* text = Next_Section_Line();
    SectionNode node;
    if (!text || std::sscanf(text, "%d%lf%lf", &node.number, &node.y, &node.z) != 3) return false;
    nodes->push_back(node);
  }
  return true;
}

bool Read_Section_Lines(const ImportedSection* s, const std::vector<SectionNode>& nodes,
                        std::vector<SectionLine>* lines) {
  int n;
  if (!open_block(s, "LINES", &n)) return false;
  for (int i = 0; i < n; ++i) {
    const char* text = Next_Section_Line();
    int number, a, b;
    double t;
    if (!text || std::sscanf(text, "%d%d%d%lf", &number, &a, &b, &t) != 4) return false;
    const int first = Find_Section_Node(nodes, a);
    const int second = Find_Section_Node(nodes, b);
    if (first < 0 || second < 0) return false;
    lines->push_back({number, t, nodes[static_cast<std::size_t>(first)],
                      nodes[static_cast<std::size_t>(second)]});
  }
  return true;
}

int Find_Section_Node(const std::vector<SectionNode>& nodes, int number) {
  int found = -1;
  for (std::size_t k = 0; k < nodes.size(); ++k)
    if (nodes[k].number == number) found = static_cast<int>(k);
  return found;
}
