// Mid-line models of steel profiles: making, setting and freeing them, and the six
// parametric shapes (see profile_model.h). No module state.
#include "hostlink/profile_model.h"

#include "base/alloc.h"
#include "hostlink/profile_shape.h"

namespace {

constexpr const char* kTag = "null";

// An array of count pointers into one zeroed block of count records; null on failure.
template <class T>
T** pointer_block(int count) {
  T** pointers =
      static_cast<T**>(Mem_Calloc(__FILE__, __LINE__, kTag, count > 0 ? count : 1, sizeof(T*)));
  if (!pointers) return nullptr;
  if (count == 0) return pointers;
  T* block = static_cast<T*>(Mem_Calloc(__FILE__, __LINE__, kTag, count, sizeof(T)));
  if (!block) {
    Mem_Free(__FILE__, __LINE__, kTag, pointers);
    return nullptr;
  }
  for (int i = 0; i < count; ++i) pointers[i] = block + i;
  return pointers;
}

template <class T>
void free_block(T** pointers, int count) {
  if (!pointers) return;
  if (count > 0) Mem_Free(__FILE__, __LINE__, kTag, pointers[0]);
  Mem_Free(__FILE__, __LINE__, kTag, pointers);
}

}  // namespace

ProfilModell* New_ProfilModell(int node_count, int line_count) {
  if (node_count < 0 || line_count < 0) return nullptr;
  auto* model =
      static_cast<ProfilModell*>(Mem_Calloc(__FILE__, __LINE__, kTag, 1, sizeof(ProfilModell)));
  if (!model) return nullptr;
  model->nodes = pointer_block<ProfilKnoten>(node_count);
  model->lines = pointer_block<ProfilLinie>(line_count);
  if (!model->nodes || !model->lines) {
    free_block(model->nodes, node_count);
    free_block(model->lines, line_count);
    Mem_Free(__FILE__, __LINE__, kTag, model);
    return nullptr;
  }
  model->node_count = node_count;
  model->line_count = line_count;
  return model;
}

int Set_ProfilKnoten(ProfilModell* model, int index, double y, double z) {
  if (!model || index < 0 || index >= model->node_count) return 0;
  model->nodes[index]->y = y;
  model->nodes[index]->z = z;
  return 1;
}

int Set_ProfilLinie(ProfilModell* model, int index, int start, int end, double rise, double t_start,
                    double t_end, double angle_start, double angle_end, double radius_a_start,
                    double radius_a_end, double radius_b_start, double radius_b_end) {
  if (!model || index < 0 || index >= model->line_count) return 0;
  if (start < 0 || start >= model->node_count || end < 0 || end >= model->node_count) return 0;
  ProfilLinie* l = model->lines[index];
  l->start = start;
  l->end = end;
  l->rise = rise;
  l->t_start = t_start;
  l->t_end = t_end;
  l->angle_start = angle_start;
  l->angle_end = angle_end;
  l->radius_a_start = radius_a_start;
  l->radius_a_end = radius_a_end;
  l->radius_b_start = radius_b_start;
  l->radius_b_end = radius_b_end;
  ++model->nodes[start]->line_count;
  ++model->nodes[end]->line_count;
  return 1;
}

void Free_ProfilModell(ProfilModell* model) {
  if (!model) return;
  for (int i = 0; model->lines && i < model->line_count; ++i) {
    Mem_Free(__FILE__, __LINE__, kTag, model->lines[i]->outline_y);
    Mem_Free(__FILE__, __LINE__, kTag, model->lines[i]->outline_z);
  }
  free_block(model->nodes, model->node_count);
  free_block(model->lines, model->line_count);
  Mem_Free(__FILE__, __LINE__, kTag, model);
}

namespace hostlink {

ProfilModell* Build_Profile_Shape(const std::vector<ShapeNode>& nodes,
                                  const std::vector<ShapeLine>& lines) {
  ProfilModell* model =
      New_ProfilModell(static_cast<int>(nodes.size()), static_cast<int>(lines.size()));
  if (!model) return nullptr;
  int i = 0;
  for (const ShapeNode& n : nodes) Set_ProfilKnoten(model, i++, n.y, n.z);
  i = 0;
  for (const ShapeLine& l : lines)
    Set_ProfilLinie(model, i++, l.start, l.end, l.rise, l.t_start, l.t_end, l.angle_start,
                    l.angle_end, l.radius_a_start, l.radius_a_end, l.radius_b_start,
                    l.radius_b_end);
  return model;
}

}  // namespace hostlink

using hostlink::Build_Profile_Shape;

ProfilModell* Create_Channel_Model(double h, double b, double tf, double tw) {
  return Build_Profile_Shape(
      {{b - tw / 2, tf / 2}, {0, tf / 2}, {b - tw / 2, h - tf / 2}, {0, h - tf / 2}},
      {{0, 1, tf, tf}, {0, 2, tw, tw}, {2, 3, tf, tf}});
}

ProfilModell* Create_Tee_Model(double h, double b, double tf, double tw) {
  return Build_Profile_Shape({{b, tf / 2}, {b / 2, tf / 2}, {0, tf / 2}, {b / 2, h}},
                             {{0, 1, tf, tf}, {1, 2, tf, tf}, {1, 3, tw, tw}});
}

ProfilModell* Create_Angle_Model(double h, double b, double th, double tv) {
  return Build_Profile_Shape({{b - tv / 2, 0}, {b - tv / 2, h - th / 2}, {0, h - th / 2}},
                             {{0, 1, tv, tv}, {1, 2, th, th}});
}

ProfilModell* Create_Zed_Model(double h, double b, double tf, double tw) {
  return Build_Profile_Shape({{b, tf / 2}, {b / 2, tf / 2}, {b / 2, h - tf / 2}, {0, h - tf / 2}},
                             {{0, 1, tf, tf}, {1, 2, tw, tw}, {2, 3, tf, tf}});
}

// Equal values give the circle; any difference, however small, the oval.
ProfilModell* Create_Tube_Model(double h, double b, double t) {
  return b == h ? hostlink::Build_Circle_Shape(h, t) : hostlink::Build_Oval_Shape(h, b, t);
}

ProfilModell* Create_Flat_Model(double h, double b) {
  return Build_Profile_Shape({{b / 2, 0}, {b / 2, h}}, {{0, 1, b, b}});
}
