// The check type's layout as the engine reads it, and the source adaptors.
#include "checkengine/nw_interface.h"

namespace {

const NwResultSource* source_of(void* user) { return static_cast<const NwResultSource*>(user); }

int call(NwSourceGetter getter, const ZEPParamHead& head, const NwResultSource* source,
         ResultArray* view) {
  if (!getter || !view) return 0;
  *view = ResultArray{};
  return getter(head.id, head.number, source->user, view);
}

int call_node(NwSourceNodeGetter getter, const ZEPParamHead& head, const NwNodeCall* node,
              ResultArray* view) {
  if (!getter || !view) return 0;
  *view = ResultArray{};
  return getter(head.id, head.number, node->point, node->source->user, view);
}

const NwNodeCall* node_of(void* call) {
  const auto* node = static_cast<const NwNodeCall*>(call);
  return node && node->source ? node : nullptr;
}

// A source with a collective getter delivers sums whole; otherwise they are superposed from
// the load cases.
void choose_sum_getters(const NwResultSource* source, LastfallResultFn* lastfall,
                        GruppeResultFn* whole) {
  *lastfall = nullptr;
  *whole = nullptr;
  if (!source) return;
  if (source->lastkollektiv) *whole = Call_Source_Lastkollektiv;
  else if (source->lastfall) *lastfall = Call_Source_Lastfall;
}

}  // namespace

const NwResultLayout* Get_NwResultLayout(const Nachweis* check) {
  const NwDataTypeHead* head = Get_Nachweis_Data_Type(check);
  // The lookup hands out the head of a layout (NwResultLayout begins with it).
  return head ? reinterpret_cast<const NwResultLayout*>(head) : nullptr;
}

int Get_Nw_Dims(const Nachweis* check, int32_t selector, NwDims* dims) {
  const NwResultLayout* layout = Get_NwResultLayout(check);
  if (!layout || !dims) return 0;
  *dims = NwDims{0, 0, 0};
  if (selector < 0) {
    dims->n = layout->head.points > 0 ? layout->head.points : 0;
    dims->a = layout->source && layout->source->components > 0 ? layout->source->components : 0;
    dims->d = layout->ops && layout->ops->check_values > 0 ? layout->ops->check_values : 0;
    return 1;
  }
  if (selector >= layout->node_layout_count || !layout->node_layouts) return 1;
  const NwNodeLayout* node = layout->node_layouts[selector];
  if (!node) return 1;
  dims->n = node->points > 0 ? node->points : 0;
  dims->a = node->source && node->source->components > 0 ? node->source->components : 0;
  return 1;
}

const NwResultSource* Get_Nw_Source(const Nachweis* check, int32_t selector) {
  const NwResultLayout* layout = Get_NwResultLayout(check);
  if (!layout) return nullptr;
  if (selector < 0) return layout->source;
  if (selector >= layout->node_layout_count || !layout->node_layouts) return nullptr;
  const NwNodeLayout* node = layout->node_layouts[selector];
  return node ? node->source : nullptr;
}

int Call_Source_Lastfall(Lastfall* lastfall, void* source, ResultArray* view) {
  const NwResultSource* s = source_of(source);
  if (!s || !lastfall) return 0;
  return call(s->lastfall, lastfall->head, s, view);
}

int Call_Source_Lastkollektiv(LastkollektivGruppe* lastkollektiv, void* source,
                              ResultArray* view) {
  const NwResultSource* s = source_of(source);
  if (!s || !lastkollektiv) return 0;
  return call(s->lastkollektiv, lastkollektiv->head, s, view);
}

int Call_Source_Extremierung(Einwirkung* action, void* source, ResultArray* view) {
  const NwResultSource* s = source_of(source);
  if (!s || !action) return 0;
  return call(s->extremierung, action->head, s, view);
}

int Call_Source_Node_Lastfall(Lastfall* lastfall, void* call, ResultArray* view) {
  const NwNodeCall* node = node_of(call);
  if (!node || !lastfall) return 0;
  return call_node(node->source->node_lastfall, lastfall->head, node, view);
}

int Call_Source_Node_Lastkollektiv(LastkollektivGruppe* lastkollektiv, void* call,
                                   ResultArray* view) {
  const NwNodeCall* node = node_of(call);
  if (!node || !lastkollektiv) return 0;
  return call_node(node->source->node_lastkollektiv, lastkollektiv->head, node, view);
}

int Call_Source_Node_Extremierung(Einwirkung* action, void* call, ResultArray* view) {
  const NwNodeCall* node = node_of(call);
  if (!node || !action) return 0;
  return call_node(node->source->node_extremierung, action->head, node, view);
}

void Set_Nw_Lastkollektiv_Getters(const NwResultSource* source, SumSuperposition* request) {
  if (!request) return;
  request->user = const_cast<NwResultSource*>(source);
  choose_sum_getters(source, &request->lastfall_result, &request->group_result);
}

void Set_Nw_Extremierung_Getters(const NwResultSource* source, MinMaxSuperposition* request) {
  if (!request) return;
  request->user = const_cast<NwResultSource*>(source);
  request->lastfall_result = source && source->lastfall ? Call_Source_Lastfall : nullptr;
  request->action_result = source && source->extremierung ? Call_Source_Extremierung : nullptr;
}

void Set_Nw_Gruppe_Getters(const NwResultSource* source, ExtremierungSuperposition* request) {
  if (!request) return;
  request->user = const_cast<NwResultSource*>(source);
  // The groups' sums have no action path, so the extremisation getter has no slot here.
  choose_sum_getters(source, &request->lastfall_result, &request->group_result);
}
