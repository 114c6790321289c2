// Labels of result sources for headings (long) and table columns and keys (short).
//
// Every routine writes into the caller's buffer `dst` of `len` characters, always
// terminated at len - 1, and answers 1 when a label was made, 0 otherwise: without writing
// for a null `dst` or a `len` below 1, with "?????" for a null object. The numbers printed
// are the records' identifiers.
//
// Long labels take flag bits: 0x1 the object's number, 0x2 its name, 0x4 the owner's
// number, 0x8 the owner's name; parts are joined by ": ", an empty name adds nothing.
// The engine's printed words name the check model's records:
//   "Extremierung"           a Lastkollektiv (its variants nested "Extremierung 4/2")
//   "Lastkollektiv"          a LastkollektivGruppe
//   "Generierungsvorschrift" an Extremierung, the rule that generates collectives
// The action that carries the imperfections (kEwImperfektionen) is "Imperfektionen".
//
// Owns no module state.
#pragma once

#include <cstddef>

struct Einwirkung;
struct Extremierung;
struct Lastfall;
struct Lastkollektiv;
struct LastkollektivGruppe;
struct Nachweis;

inline constexpr int kLabelNumber = 0x1;
inline constexpr int kLabelName = 0x2;
inline constexpr int kLabelOwnerNumber = 0x4;
inline constexpr int kLabelOwnerName = 0x8;

int Label_Einwirkung(char* dst, std::size_t len, int flags, const Einwirkung* action);
int Label_Nachweis(char* dst, std::size_t len, int flags, const Nachweis* check);
// Both of the above guard dst and len already; the guarded names stay for their callers.
inline int Label_Einwirkung_Guarded(char* dst, std::size_t len, int flags,
                                    const Einwirkung* action) {
  return Label_Einwirkung(dst, len, flags, action);
}
inline int Label_Nachweis_Guarded(char* dst, std::size_t len, int flags,
                                  const Nachweis* check) {
  return Label_Nachweis(dst, len, flags, check);
}
int Label_Lastfall(char* dst, std::size_t len, int flags, const Lastfall* lastfall);
int Label_Lastkollektiv(char* dst, std::size_t len, int flags, const LastkollektivGruppe* group);
int Label_Extremierung(char* dst, std::size_t len, int flags, const Lastkollektiv* collective);
int Label_LastkollektivGruppe(char* dst, std::size_t len, int flags,
                              const Extremierung* extremisation);

int Short_Label_Einwirkung(char* dst, std::size_t len, const Einwirkung* action);
int Short_Label_Nachweis(char* dst, std::size_t len, const Nachweis* check);
int Short_Label_Lastfall(char* dst, std::size_t len, const Lastfall* lastfall);
int Short_Label_Lastkollektiv(char* dst, std::size_t len, const LastkollektivGruppe* group);
int Short_Label_Extremierung(char* dst, std::size_t len, const Lastkollektiv* collective);
int Short_Label_LastkollektivGruppe(char* dst, std::size_t len,
                                    const Extremierung* extremisation);

// Source codes of a block's cases (sub-kind modulo 100): 2 load case, 5 summary of all
// checks, 6-9 extremisation, 10-13 collective, 14-17 summary of one check, 20-23 collective
// group, 60 action. The object is the record the code names.
int Get_Result_Source_Group(int code);
// 0 with an empty text for an unknown code or a null object.
int Short_Label_Result_Source(char* dst, std::size_t len, int code, const void* object);
// Flag bits: 0x1 the owning check's number in front, 0x2 its name, 0x10 the object's
// number, 0x20 leaves the object's name out.
int Label_Result_Source(char* dst, std::size_t len, int flags, int code, const void* object);
