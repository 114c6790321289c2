// The library's small defaults around a check-group run: the set-up callbacks of the result
// sets, which only feed the progress display; the default check filter; the output
// suppression the wall installs; the source adaptors under the run's names; the counts of
// extremisation-detail points and nodes; and the fillers of two fixed records.
//
// The set-up callbacks take the check model's records under the engine's words
// (nw_interface.h): the engine's "Extremierung" is a Lastkollektiv, its "Lastkollektiv" a
// LastkollektivGruppe and its "Lastkollektivgruppe" an Extremierung. Each answers 1. Their
// texts are formed in a buffer of kExtrProgressText characters; longer ones are cut.
//
// Owns no module state.
#pragma once

#include <cstdint>

#include "checkengine/nw_interface.h"

inline constexpr int kExtrProgressText = 200;

// Level 2 to the point count of the check type's layout (0 without), level 1 to
// "Extremierung <id>: <name>" (": <name>" only for a name). A variant (one with a parent)
// changes nothing.
int Extr_Default_Init_Extremierung(NwData* data, Nachweis* check, Lastkollektiv* extremierung,
                                   void* user, int32_t selector);
// Level 1 to "Lastkollektiv <id>: <name>", an empty text without collective.
int Extr_Default_Init_Lastkollektiv(NwData* data, Nachweis* check,
                                    LastkollektivGruppe* lastkollektiv, void* user,
                                    int32_t selector);
// Only the range of level 2; the text stays.
int Extr_Default_Init_LastkollektivGruppe(NwData* data, Nachweis* check, Extremierung* gruppe,
                                          void* user, int32_t selector);
// Level 1 to "Lastkollektivgruppe <id>: <name>, Lk <id>: <name>".
int Extr_Default_Init_LastkollektivGruppenLastkollektiv(NwData* data, Nachweis* check,
                                                        Extremierung* gruppe,
                                                        LastkollektivGruppe* lastkollektiv,
                                                        void* user, int32_t selector);
// As Extr_Default_Init_Extremierung, variants included; an empty text without one.
int Extr_Default_Init_ExtremierungTotal(NwData* data, Nachweis* check,
                                        Lastkollektiv* extremierung, void* user,
                                        int32_t selector);

// The run's check filter (an NwCheckFilter): the application's check_filter slot, else 1.
int Nachweis_Filter_Default(Nachweis* check, int32_t value);
// The wall's output suppression: write no curve, summary or list file.
int Suppress_Extr_Output(Nachweis* check, int kind, int zero);

// The source's load-case, resp. collective, getter with the object's id and number; 0 when
// the source or its getter is missing.
inline int Get_Source_Lastfall_Values(Lastfall* lastfall, void* source, ResultArray* view) {
  return Call_Source_Lastfall(lastfall, source, view);
}
inline int Get_Source_Lastkollektiv_Values(LastkollektivGruppe* lastkollektiv, void* source,
                                           ResultArray* view) {
  return Call_Source_Lastkollektiv(lastkollektiv, source, view);
}

// Extremisation-detail assignments the check information read for its points, resp. nodes.
int Count_ExtrDetail_Punkte();
int Count_ExtrDetail_Knoten();

// Fixed records of three parts. The fillers copy each source up to the part's capacity
// (a negative count copies nothing) and zero the rest of the part; they answer 1.
struct ExtrRecordA {
  int32_t ints1[100];
  int32_t ints2[130];
  unsigned char bytes[20];
};
struct ExtrRecordB {
  int32_t ints1[10];
  int32_t ints2[230];
  unsigned char bytes[40];
};
int Fill_Record_A(ExtrRecordA* record, const int32_t* ints1, int count1, const int32_t* ints2,
                  int count2, const unsigned char* bytes, int count3);
int Fill_Record_B(ExtrRecordB* record, const int32_t* ints1, int count1, const int32_t* ints2,
                  int count2, const unsigned char* bytes, int count3);
