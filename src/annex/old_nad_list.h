// The older annex format: one file "NADs-EC2.DEF" under DRAM with a "#NAD" block per set
// (flag index, quoted name, the EC2, EC3 and EC5 blocks and, behind the word
// "Lastfaktoren", the building load factors), and the older input-file block
// "ACTIV_NAD_EC2" that carries a set of its own ("lokale Definitionen").
//
// Module state (Annex_State.old_list, annex_state.h): the process-wide list of records in the
// order they were made, the current record and whether the list was built; Reset_Annex_State
// empties it.
#pragma once

#include <cstdio>

#include "annex/ec0_factors.h"
#include "annex/ec2_params.h"
#include "annex/ec3_steel.h"
#include "annex/ec5_timber.h"

// The building part of the EC0 load factors as the older file holds it (ψ0, ψ1, ψ2; no ψ2E).
struct OldNadLoadFactors {
  NadGamma persistent[kEc0BuildRows];
  NadGamma accidental[kEc0BuildRows];
  NadGamma earthquake[kEc0BuildRows];
  NadGamma sls[kEc0BuildRows];
  NadPsiBridge psi[kEc0PsiRows];
};

inline constexpr int kOldNadNameMax = 31;

struct OldNadSet {
  int flag_index = 19;
  int kind = 1;  // 0 the first record, 1 read from the older file, 2 a local record
  char name[kOldNadNameMax + 1] = {};
  NadEC2 ec2{};
  NadEC3 ec3{};
  NadEC5 ec5{};
  OldNadLoadFactors load{};
};

// Appends a record with flag index 19, kind 1, the name "EC-Standardparameter" and the
// defaults of every block, and makes it current.
OldNadSet* New_Old_NAD_Set();
// The version ("%d"), 7 pairs, 21 more pairs for a version above 0, and 12 triples. 0 when
// the version cannot be read (the factors then stay as they were), else 1.
int Read_Old_Load_Factors(std::FILE* file, OldNadLoadFactors* load);
// Builds the list anew: the first record (kind 0), then one record per "#NAD" block of the
// older file. The current record is the first with flag index 18, else the first one.
// Returns the number of records.
int Read_Old_NAD_List();
// Reads a local record (flag index 17, kind 2, "lokale Definitionen") from the file
// position and appends it; a listed record with equal blocks and load factors (within
// 0.0001) becomes current instead and the new one is dropped, and so does the first listed
// record with a non-zero variant in a block where the new one has one. 1 when read, 0 for a
// null file.
int Read_Local_NAD_Set(std::FILE* file);
// Builds the list once; with a line "ACTIV_NAD_EC2" in the file the result of reading the
// local record behind it, else 0.
int Read_Old_Active_NAD_Block(std::FILE* file);
// The current record's name, or "*** unbekannt ***".
const char* Get_Old_NAD_Name();

// Tests: the records in list order and the current one (null when none).
int Old_NAD_Count();
const OldNadSet* Old_NAD_Record(int index);
const OldNadSet* Old_NAD_Current();
