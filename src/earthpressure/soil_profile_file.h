// The soil profiles of the pile and slip-joint checks in a versioned record file
// (base/record_file.h): the block BODEN_PROFIL, an array of profiles of structure version
// 1.12, each with its layers as a nested record of structure version 1.17. Layer fields
// added over time take their defaults when an older record is read; the layer number is
// not stored, the reader numbers the layers 1, 2, 3 ... in file order. Readers go by
// fields, not lines: the trailing fields of one profile and the leading ones of the next
// share a line.
//
// All return 0 on success and 1 on a read or write error, a record newer than this
// program (refused with the record files' box), or a damaged count. A read stops at the
// first error and leaves the array as far as it was filled; a profile whose layers could
// not be read keeps no layer array. Names longer than their fields are cut to them.
// Owns no state (the record files keep the current file and version).
#pragma once

#include "earthpressure/soil_profile.h"

inline constexpr double BODENPROFIL_VERSION = 1.12;
inline constexpr double PROFILSCHICHT_VERSION = 1.17;
// More layers in one profile (or profiles in one block) is a damaged count.
inline constexpr int BODENPROFIL_MAX_ANZAHL = 10000;

// The block for `count` profiles: the comment "BODEN_PROFIL", the version, the profiles.
int Write_Bodenprofil(int count, const Bodenprofil* profiles);
// Reads `count` profiles into the array after the caller has met the comment line. Layer
// arrays the profiles already hold are released first.
int Read_Bodenprofil(int count, Bodenprofil* profiles);

// n layer records, one line each.
int Write_Bodenprofil_Schichten(int n, const Profilschicht* layers);
// n layer records into the caller's array (each gets a new layer's defaults first); pops
// the layer structure version at the end, whatever the result.
int Read_Bodenprofil_Schichten(int n, Profilschicht* layers);

// A list of layers on its own: the layer structure version, then the records.
int Write_Profilschichten_Block(int count, const Profilschicht* layers);
int Read_Profilschichten_Block(int count, Profilschicht* layers);
