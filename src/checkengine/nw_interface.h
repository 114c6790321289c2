// How a check type describes itself to the check engine: the result layout a check-type
// lookup hands out for a type code (points, the check object of each point, where the
// load-case results come from, how check values are derived, what happens at the start and
// end of every step), and the adaptors through which the superposition reaches the
// application's result getters.
//
// The engine's printed words and the check model's records differ (check_model.h): the
// engine calls a check model Lastkollektiv "Extremierung", a LastkollektivGruppe
// "Lastkollektiv" and an Extremierung "Lastkollektivgruppe". Callbacks here take the check
// model's records under those meanings; the slot names keep the engine's words.
//
// Layouts, sources and callback tables belong to the application; the engine only reads
// them. Every callback is optional. Callbacks answer non-zero to go on and 0 to fail the
// step; the check callbacks answer flag bits that are ORed into the point's flag word.
//
// Owns no module state.
#pragma once

#include <cstdint>

#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/extr_info.h"
#include "loads/load_model.h"
#include "loads/result_array.h"
#include "loads/superposition.h"

struct Extremierung_Result;
struct Lastkollektiv_Result;
struct LastkollektivGruppe_Result;
struct Nachweis_Result;
struct NwNodeTable;

// A getter fills the plain view {values, points, components, stride} with the results of the
// object named by id and number and answers non-zero when it did. The node getters deliver
// one point only.
using NwSourceGetter = int (*)(int32_t id, int32_t number, void* user, ResultArray* view);
using NwSourceNodeGetter = int (*)(int32_t id, int32_t number, int32_t point, void* user,
                                   ResultArray* view);

struct NwResultSource {
  int32_t components;  // a
  NwSourceGetter lastfall;
  // When set, collectives and collective groups take their states from here whole and
  // nothing is superposed from load cases.
  NwSourceGetter lastkollektiv;
  // The min/max result of an action over its load cases.
  NwSourceGetter extremierung;
  NwSourceNodeGetter node_lastfall;
  NwSourceNodeGetter node_lastkollektiv;
  NwSourceNodeGetter node_extremierung;
  void* user;
};

// The per-point callbacks of a check type; `point` is the result point, `slot` the
// provenance slot of the state (null while provenance is off).
struct NwResultOps {
  int32_t check_values;  // d
  // Its presence makes the engine compute the check point by point through the node spool.
  int (*node_data)(NwData* data, int32_t point, NwNodeTable* table);
  // A min (side 0) or max (side 1) state of component j into d check values; `object` is
  // the extremisation, or for a collective group its load-case table.
  int (*state_check)(NwData* data, int32_t point, int32_t component, int32_t side,
                     const double* state, double* values, Lastkollektiv* object,
                     ExtrInfoSlot* slot);
  int (*collective_check)(NwData* data, int32_t point, const double* state, double* values,
                          LastkollektivGruppe* collective, ExtrInfoSlot* slot);
  // first: 0 for the first call of a point while nothing has been stored into the context.
  int (*merge)(int32_t first, NwData* data, int32_t point, const double* values,
               double* context_row, ExtrInfoSlot* slot, ExtrInfo* context_pool);
  int (*vector)(NwData* data, int32_t point, int32_t point_flags, double* values);
  int (*point)(NwData* data, int32_t point, int32_t point_flags, int32_t d, double* min_plane,
               double* max_plane);
};

// The phase callbacks in their fixed slot order (the wall program replaces slots 3, 5, 8, 9
// and 10 of its copy by position). The last argument of each is the selector.
struct NwCallbacks {
  int (*init_nachweis)(NwData* data, Nachweis* check, void* user, int32_t selector);
  int (*init_extremierung)(NwData* data, Nachweis* check, Lastkollektiv* extremierung,
                           void* user, int32_t selector);
  int (*exit_extremierung)(NwData* data, Nachweis* check, Lastkollektiv* extremierung,
                           Extremierung_Result* result, void* user, int32_t selector);
  int (*init_lastkollektiv)(NwData* data, Nachweis* check, LastkollektivGruppe* lastkollektiv,
                            void* user, int32_t selector);
  int (*exit_lastkollektiv)(NwData* data, Nachweis* check, LastkollektivGruppe* lastkollektiv,
                            Lastkollektiv_Result* result, void* user, int32_t selector);
  int (*init_lastkollektivgruppe)(NwData* data, Nachweis* check, Extremierung* gruppe,
                                  void* user, int32_t selector);
  int (*init_gruppenlastkollektiv)(NwData* data, Nachweis* check, Extremierung* gruppe,
                                   LastkollektivGruppe* lastkollektiv, void* user,
                                   int32_t selector);
  int (*exit_gruppenlastkollektiv)(NwData* data, Nachweis* check, Extremierung* gruppe,
                                   LastkollektivGruppe* lastkollektiv,
                                   Lastkollektiv_Result* result, void* user, int32_t selector);
  int (*exit_lastkollektivgruppe)(NwData* data, Nachweis* check, Extremierung* gruppe,
                                  LastkollektivGruppe_Result* result, void* user,
                                  int32_t selector);
  int (*exit_nachweis)(NwData* data, Nachweis* check, Nachweis_Result* result, void* user,
                       int32_t selector);
  void* user;
  int (*init_extremierung_total)(NwData* data, Nachweis* check, Lastkollektiv* extremierung,
                                 void* user, int32_t selector);
  int (*exit_extremierung_total)(NwData* data, Nachweis* check, Lastkollektiv* extremierung,
                                 Nachweis_Result* variants, void* user, int32_t selector);
};

// A node layout: its own points and result source; it has no check values.
struct NwNodeLayout {
  int32_t points;
  const NwResultSource* source;
};

// What the check-type lookup (Nw_Data_Type_Lookup) hands out; NwData::type points at the
// head, so the head stays the first member.
struct NwResultLayout {
  NwDataTypeHead head;       // points n, point-to-object map (may be null), check objects
  const int32_t* object_ids;  // ascending, one per check object
  const NwResultSource* source;
  const NwResultOps* ops;
  const NwCallbacks* callbacks;
  int32_t node_layout_count;
  const NwNodeLayout* const* node_layouts;  // entries may be null
};

// The layout of the check's data; null without check, data or layout.
const NwResultLayout* Get_NwResultLayout(const Nachweis* check);

// Non-zero when point k of the layout is computed: no map, a map entry outside the check
// objects, or bit 0 of that object's selection word in the data. Inline: asked per point and
// collective.
inline int Is_Nw_Point_Active(const NwData* data, int32_t point) {
  if (!data || !data->type) return 1;
  const NwDataTypeHead* head = data->type;
  if (!head->point_objects || point < 0 || point >= head->points) return 1;
  const int32_t object = head->point_objects[point];
  if (object < 0 || object >= head->objects || !data->extra) return 1;
  return static_cast<const int32_t*>(data->extra)[object] & 1;
}

// Dimensions of a record for the selector (-1: the layout itself; k >= 0: node layout k,
// no check values). 0 without check, data or layout; a selector outside the node layouts or
// a null node layout gives 1 with no points.
struct NwDims {
  int32_t n;
  int32_t a;
  int32_t d;
};
int Get_Nw_Dims(const Nachweis* check, int32_t selector, NwDims* dims);

// The source of the selector's layout, or null.
const NwResultSource* Get_Nw_Source(const Nachweis* check, int32_t selector);

// Adaptors for the superposition: `source` is the NwResultSource; 0 when it or the getter is
// null. They clear the view before the getter fills it.
int Call_Source_Lastfall(Lastfall* lastfall, void* source, ResultArray* view);
int Call_Source_Lastkollektiv(LastkollektivGruppe* lastkollektiv, void* source,
                              ResultArray* view);
int Call_Source_Extremierung(Einwirkung* action, void* source, ResultArray* view);

// The node adaptors take an NwNodeCall as their user value.
struct NwNodeCall {
  const NwResultSource* source;
  int32_t point;
};
int Call_Source_Node_Lastfall(Lastfall* lastfall, void* call, ResultArray* view);
int Call_Source_Node_Lastkollektiv(LastkollektivGruppe* lastkollektiv, void* call,
                                   ResultArray* view);
int Call_Source_Node_Extremierung(Einwirkung* action, void* call, ResultArray* view);

// The getters a request of the superposition gets from a source. A source with a collective
// getter hands out collectives and groups whole (no load-case or action getter then); an
// extremisation never uses the collective getter.
void Set_Nw_Lastkollektiv_Getters(const NwResultSource* source, SumSuperposition* request);
void Set_Nw_Extremierung_Getters(const NwResultSource* source, MinMaxSuperposition* request);
void Set_Nw_Gruppe_Getters(const NwResultSource* source, ExtremierungSuperposition* request);
