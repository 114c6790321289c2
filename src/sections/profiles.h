// The steel-profile lookup: the values of a rolled profile by its name ("IPE300",
// "HE140A", ...), through the environment's profile manager when that is in use, otherwise
// from the binary profile library "PROFIL" in the installation's DATA directory; the shape
// of a profile from its name; and a table of registered profiles with keys.
//
// PROFIL: records of 160 bytes, byte-sorted by name. Bytes 0-15 the name, upper case,
// padded with blanks (it ends at the first blank; 15 characters at most); 16-155 the 35
// profile values as little-endian 32-bit floats; 156-159 the kind text. The first 2364
// records are searched (fewer when the file is shorter). The round tubes
// "R<diameter>X<thickness>" follow each other from the first name not below "R0"; where that
// is depends on how many names sort before them (the installed library: data/README).
//
// The profile manager belongs to the host-environment link, which is switched off in this
// program: its services come through a registered table whose defaults answer "not in use",
// "no record" and "no outline"; Register_Sections puts the host link's profile library there.
//
// Module state (profiles.cpp): the registered manager services, the remembered last lookup
// (name, values, kind, result) and the registered profiles. Reset_Profiles returns to a
// fresh process (tests).
#pragma once

#include <cstdint>
#include <cstdio>

struct ProfilModell;

inline constexpr int kProfileValues = 35;
inline constexpr int kProfileRecords = 2364;
inline constexpr int kProfileRecordSize = 160;

struct ProfileManagerServices {
  // Non-zero when the profile manager is in use.
  int (*use_profile_manager)();
  // The manager's 200-byte record of the profile, null when it has none: byte 12 the type
  // letter, 32-bit words 10-18, 20-37, 39 and 40-44 (from 1) the values taken over.
  const unsigned char* (*find_profile)(const char* name);
  // The manager's outline model of such a record (node and line records of its mid-line
  // model, as the host link's profile_model.h lays them out), null when it has none; the
  // section builder releases it with free_profile_outline. Unregistered: no outline.
  ProfilModell* (*get_profile_outline)(const unsigned char* record) = nullptr;
  void (*free_profile_outline)(ProfilModell* model) = nullptr;
};
void Register_Profile_Manager_Services(const ProfileManagerServices& services);
const ProfileManagerServices& Get_Profile_Manager_Services();

// The record number (1 to 2364), 65536 when the manager found it, 0 when it is not found
// (values 0, kind "ERR") or the library is missing (values untouched). kind holds 5 chars.
int Get_Profile_Values(const char* name, float* values, char* kind);
// The bisection over `count` records of the open library; the record number or 0 (values 0,
// kind "ERR").
int Search_Profile_Library(const char* name, std::FILE* library, int count, float* values,
                           char* kind);
// The first of the first `count` records (fewer when the file is shorter) whose name is not
// below `name` in byte order, found by bisection over the sorted names; the record after the
// last when there is none. 1-based.
int Profile_Library_Lower_Bound(std::FILE* library, const char* name, int count);
int Profile_Not_In_Library(const char* name, std::FILE* library, int count, float* values,
                           char* kind);
// The shape code: 1 double-T, 2 T, 3 channel, 4 rectangular hollow, 5 angle, 6 Z, 7 round
// tube, 11 flat bar, 12 round bar; 0 none.
int Get_Profile_Shape_Code(const char* name);

// The key (0x20000 + registration number); an existing registration is reused; 0 when the
// profile is not found or the table cannot grow.
int32_t Register_Profile(const char* name);
// The key, 0 when not registered; copies min(n, 35) values and zeros the rest up to n.
int32_t Get_Registered_Profile(const char* name, float* values, int n, int* shape);
int32_t Get_Registered_Profile_By_Key(int32_t key, char* name, int size, float* values, int n,
                                      int* shape);

// Entry points for names in fixed-length fields (the first min(length, 35) characters).
void Get_Profile_Values_Fixed(int* result, float* values, const char* field, int length);
void Register_Profile_Fixed(int32_t* result, const char* field, int length);
void Get_Registered_Profile_Fixed(int32_t* key, float* values, int n, int* shape,
                                  const char* field, int length);
void Get_Registered_Profile_By_Key_Fixed(int32_t* result, int32_t key, float* values, int n,
                                         int* shape, char* field, int length);

void Reset_Profiles();
