// Registry of point and node mappings (see mappings.h).
#include "checkengine/mappings.h"

#include <vector>

namespace {

constexpr int kPointGrowth = 500;
constexpr int kNodeGrowth = 1000;

struct Mapping {
  MappingDefinition definition;
  std::vector<MappingPunkt> points;
  std::vector<MappingKnoten> nodes;
};

struct Registry {
  std::vector<Mapping> mappings;
  int current = -1;  // index of the mapping last looked up
};

Registry& registry() {
  static Registry r;
  return r;
}

Mapping* find(int32_t key) {
  Registry& r = registry();
  if (r.current >= 0 && r.mappings[r.current].definition.key == key)
    return &r.mappings[r.current];
  for (std::size_t i = 0; i < r.mappings.size(); ++i)
    if (r.mappings[i].definition.key == key) {
      r.current = static_cast<int>(i);
      return &r.mappings[i];
    }
  return nullptr;
}

const MappingPunkt* point_entry(const Mapping* m, int index) {
  if (!m || index < 0 || index >= static_cast<int>(m->points.size())) return nullptr;
  const MappingPunkt* e = &m->points[index];
  return e->target >= 0 ? e : nullptr;
}

const MappingKnoten* node_entry(const Mapping* m, int slot) {
  if (!m || slot < 0 || slot >= static_cast<int>(m->nodes.size())) return nullptr;
  const MappingKnoten* e = &m->nodes[slot];
  return e->target >= 0 ? e : nullptr;
}

void transform(const Mapping& m, const MappingPunkt& e, const float* in, float* out) {
  for (int k = 0; k < 3; ++k) {
    const float x = in ? in[k] : 0.0f;
    out[k] = k < m.definition.dimension ? x * e.scale[k] + e.offset[k] : x;
  }
}

int call_node(Mapping* m, int slot, void* b, void* c, void* d) {
  const MappingKnoten* e = node_entry(m, slot);
  if (!e || !m->definition.callback) return 0;
  return m->definition.callback(2, e->target, e->mapped, b, c, d, e->value, m->definition.user);
}

}  // namespace

void Clear_Mappings() { registry() = Registry{}; }

int Define_Mappings(int count, const MappingDefinition* definitions) {
  Clear_Mappings();
  if (count < 0 || (count > 0 && !definitions)) return 0;
  for (int i = 0; i < count; ++i)
    if (definitions[i].dimension < 0 || definitions[i].dimension > 3) return 0;
  std::vector<Mapping>& list = registry().mappings;
  list.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) list.push_back(Mapping{definitions[i], {}, {}});
  return 1;
}

const MappingDefinition* Find_Mapping(int32_t key) {
  const Mapping* m = find(key);
  return m ? &m->definition : nullptr;
}

int Call_Mapping(int32_t key, int a, const float* coordinates, void* b, void* c, void* d) {
  const Mapping* m = find(key);
  if (!m || !m->definition.callback) return 0;
  return m->definition.callback(0, a, coordinates, b, c, d, 0.0, m->definition.user);
}

int Set_Mapping_Punkt(int32_t key, int index, int target, const float* offset,
                      const float* scale, double value) {
  Mapping* m = find(key);
  if (!m || index < 0) return 0;
  if (index >= static_cast<int>(m->points.size())) {
    const int old = static_cast<int>(m->points.size());
    m->points.resize(static_cast<std::size_t>(index) + kPointGrowth);
    for (int i = old; i < static_cast<int>(m->points.size()); ++i)
      m->points[i] = MappingPunkt{i, -1, {0, 0, 0}, {1, 1, 1}, 0.0};
  }
  MappingPunkt& e = m->points[index];
  e.index = index;
  e.target = target;
  for (int k = 0; k < 3; ++k) {
    e.offset[k] = offset ? offset[k] : 0.0f;
    e.scale[k] = scale ? scale[k] : 1.0f;
  }
  e.value = value;
  return 1;
}

int Map_Punkt(int32_t key, int index, const float* coordinates, int* target, float* mapped,
              double* value) {
  const Mapping* m = find(key);
  const MappingPunkt* e = point_entry(m, index);
  if (!e) return 0;
  if (target) *target = e->target;
  if (mapped) transform(*m, *e, coordinates, mapped);
  if (value) *value = e->value;
  return 1;
}

int Call_Mapped_Punkt(int32_t key, int index, const float* coordinates, void* b, void* c,
                      void* d) {
  const Mapping* m = find(key);
  const MappingPunkt* e = point_entry(m, index);
  if (!e || !m->definition.callback) return 0;
  float mapped[3];
  transform(*m, *e, coordinates, mapped);
  return m->definition.callback(1, e->target, mapped, b, c, d, e->value, m->definition.user);
}

int Set_Mapping_Knoten(int32_t key, int index, int slot, const float* coordinates,
                       double value) {
  Mapping* m = find(key);
  const MappingPunkt* e = point_entry(m, index);
  if (!e || slot < 0) return 0;
  if (slot >= static_cast<int>(m->nodes.size())) {
    const int old = static_cast<int>(m->nodes.size());
    m->nodes.resize(static_cast<std::size_t>(slot) + kNodeGrowth);
    for (int i = old; i < static_cast<int>(m->nodes.size()); ++i)
      m->nodes[i] = MappingKnoten{i, -1, -1, {0, 0, 0}, {0, 0, 0}, 0.0};
  }
  MappingKnoten& n = m->nodes[slot];
  n.slot = slot;
  n.index = index;
  n.target = e->target;
  for (int k = 0; k < 3; ++k) n.coordinates[k] = coordinates ? coordinates[k] : 0.0f;
  transform(*m, *e, n.coordinates, n.mapped);
  n.value = value;
  return 1;
}

int Get_Mapping_Knoten(int32_t key, int slot, int* target, float* mapped, double* value) {
  const MappingKnoten* e = node_entry(find(key), slot);
  if (!e) return 0;
  if (target) *target = e->target;
  if (mapped)
    for (int k = 0; k < 3; ++k) mapped[k] = e->mapped[k];
  if (value) *value = e->value;
  return 1;
}

int Call_Mapping_Knoten(int32_t key, int slot, void* b, void* c, void* d) {
  return call_node(find(key), slot, b, c, d);
}

int Call_Current_Mapping_Knoten(int slot, void* b, void* c, void* d) {
  Registry& r = registry();
  return r.current >= 0 ? call_node(&r.mappings[r.current], slot, b, c, d) : 0;
}

int Count_Mapping_Punkte(int32_t key) {
  const Mapping* m = find(key);
  return m ? static_cast<int>(m->points.size()) : 0;
}

int Count_Mapping_Knoten(int32_t key) {
  const Mapping* m = find(key);
  return m ? static_cast<int>(m->nodes.size()) : 0;
}
