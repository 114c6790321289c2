// One imported section of SEKO.EIN into the thin-walled model (see seko_record.h).
#include "sections/seko_record.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/tokens.h"
#include "platform/text/cp850.h"
#include "sections/dwqb_model.h"
#include "sections/dwqb_value_record.h"
#include "sections/section_settings.h"

namespace {

constexpr int kLineSize = 512;

struct SekoLine {
  int number, first, second, type;
  DwqbLineProps props;
};
struct SekoNode {
  int number;
  double y, z;
};

struct Reader {
  std::FILE* file;
  char line[kLineSize];
  bool next() { return Read_Line(file, line, kLineSize) > 0; }
};

bool find_key(Reader* r, const char* key) {
  std::rewind(r->file);
  const std::size_t n = std::strlen(key);
  while (r->next())
    if (n > 0 && std::strncmp(r->line, key, n) == 0) return true;
  return false;
}

// The count of a block; false for a missing or negative one, or one above the limit (with
// its message).
bool read_count(Reader* r, int* count, const char* too_many, std::FILE* messages) {
  if (!r->next() || std::sscanf(r->line, " %d", count) != 1 || *count < 0) return false;
  if (*count > kSekoMaxCount) {
    if (messages != nullptr) std::fprintf(messages, " %s\n", too_many);
    return false;
  }
  return true;
}

bool has_node(const std::vector<SekoNode>& nodes, int number) {
  for (const SekoNode& n : nodes)
    if (n.number == number) return true;
  return false;
}

// Slots of the value area for the six values G3 … G8 of the shear-centre group: I_ω about
// the centroid, y_M, z_M, r_ω and the two pole-transfer products.
constexpr int kShearGroupSlots[6] = {28, 22, 23, 25, 26, 27};

void read_extended(Reader* r, std::vector<SekoLine>* lines) {
  int count = 0;
  if (!r->next() || std::sscanf(r->line, " %d", &count) != 1) return;
  if (count > static_cast<int>(lines->size())) count = static_cast<int>(lines->size());
  for (int i = 0; i < count; ++i) {
    if (!r->next()) return;
    int type, number, a, b;
    DwqbLineProps p{};
    if (std::sscanf(r->line, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &type, &number,
                    &a, &b, &p.t_start, &p.t_end, &p.rise, &p.angle_start, &p.angle_end,
                    &p.radius_1, &p.radius_2, &p.radius_3, &p.radius_4) != 13)
      continue;
    for (SekoLine& l : *lines)
      if (l.number == number) {
        l.type = type;
        l.props = p;
      }
  }
  int c = 0;
  double g[8] = {};
  if (!r->next()) return;
  const int fields = std::sscanf(r->line, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &c, &g[0],
                                 &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7]);
  DwqbExchange& e = Dwqb_Exchange();
  if ((c & 4) && fields >= 2) {
    e.values[8] = g[0];
    e.flags |= kGivenTorsion;
  }
  if ((c & 8) && fields >= 3) {
    e.values[29] = g[1];
    e.flags |= kGivenWarping;
  }
  if ((c & 32) && fields >= 9) {
    for (int k = 0; k < 6; ++k) e.values[kShearGroupSlots[k]] = g[2 + k];
    e.flags |= kGivenShearCentre;
  }
}

}  // namespace

int Read_Seko_Section(std::FILE* file, const char* key, std::FILE* messages) {
  if (file == nullptr || key == nullptr) return kSekoRecordError;
  Reader r{file, {}};
  if (!find_key(&r, key)) return kSekoRecordError;
  int kind = 1, installed = 0;
  if (!r.next() || std::sscanf(r.line, " %i %i", &kind, &installed) < 1) return kSekoRecordError;

  if (!r.next()) return kSekoRecordError;
  const char* open = std::strchr(r.line, '\'');
  const char* close = open != nullptr ? std::strchr(open + 1, '\'') : nullptr;
  if (close == nullptr) return kSekoRecordError;
  const std::string name(open + 1, static_cast<std::size_t>(std::min<long>(close - open - 1, 27)));

  int count = 0;
  if (!read_count(&r, &count, "Es sind zuviele Knoten im QJ-SEKO-Profil vorhanden."_cp, messages))
    return kSekoRecordError;
  std::vector<SekoNode> nodes;
  for (int i = 0; i < count; ++i) {
    float y, z;
    int number;
    if (!r.next() || std::sscanf(r.line, " %d%f%f", &number, &y, &z) != 3) return kSekoRecordError;
    nodes.push_back({number, y, z});
  }
  if (!read_count(&r, &count, "Es sind zuviele Kanten im QJ-SEKO-Profil vorhanden."_cp, messages))
    return kSekoRecordError;
  std::vector<SekoLine> lines;
  for (int i = 0; i < count; ++i) {
    SekoLine l{};
    float t;
    if (!r.next() || std::sscanf(r.line, " %d%d%d%f", &l.number, &l.first, &l.second, &t) != 4)
      return kSekoRecordError;
    if (!has_node(nodes, l.first) || !has_node(nodes, l.second)) return kSekoRecordError;
    l.props.t_start = l.props.t_end = t;
    lines.push_back(l);
  }
  if (installed >= 1 && Is_Seko_Installed_Cached()) read_extended(&r, &lines);

  DwqbExchange& e = Dwqb_Exchange();
  e.kind = kind;
  std::memset(e.name, 0, sizeof e.name);
  std::memcpy(e.name, name.data(), name.size());
  for (const SekoNode& n : nodes) Dwqb_Add_Node(n.number, n.y, n.z);
  for (const SekoLine& l : lines) Dwqb_Add_Line(l.number, l.type, l.first, l.second, &l.props);
  return 0;
}
