// The built-in bridge parameters (see bruecken_param.h). The values are those the bridge
// tables have always carried; data/README names the source of each series.
#include "checkgen/bruecken_param.h"

namespace {

constexpr BrueckenParam kDefault{
    0,
    {
        // Per kind: persistent and transient (0 to 11), then accidental and earthquake (12 to
        // 23), each as permanent sup, inf, earth pressure sup, inf, prestress, settlement,
        // traffic sup, inf, temperature sup, inf, wind sup, inf.
        {1.35, 1, 1.5, 1, 1, 1, 1.5, 0, 1.35, 0, 1.5, 0,  //
         1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0},
        {1.35, 1, 1.5, 1, 1, 1, 1.5, 0, 1.35, 0, 1.5, 0,  //
         1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0},
        {1.35, 1, 1.5, 1, 1, 1.5, 1.45, 0, 1.5, 0, 0, 0,  //
         1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0},
    },
    {
        // road bridge
        {{0.75, 0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.3, 0.8},
         {0.75, 0.4, 0.75, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
         {0.2, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
         {0.8, 0.8, 0.8, 0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}},
        // pedestrian bridge
        {{0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
         {0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
         {0.8, 0, 1, 0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}},
        // railway bridge
        {{0.8, 0.8, 0, 1, 1, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.6, 0.8},
         {0.8, 0.8, 0.8, 0, 0.8, 0.5, 0.8, 0.5, 0.8, 0.7, 0.6, 0.5, 0.6},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
         {1, 1, 1, 0, 1, 0.8, 1, 1, 1, 1, 1, 0.6, 0.8}},
    },
    {0.8, 0.8, 0.8},
    {0, 0, 0},
    {0.8, 0.7, 0.6},
    1.05,
    1.1,
    0.95,
    0.9,
    0.4,
    0.6,
};

}  // namespace

const BrueckenParam& Default_Bruecken_Param() { return kDefault; }

void Set_Bruecken_Param(BrueckenParam record) { Bruecken_Param = record; }
