// Beam sections: the cross section of a stretch of the beam as the solver sees it.
//
// A TruvSection places the beam axis against the section's reference points at the start
// and the end of its stretch, carries the section's rotation about the axis and, through
// the application's hook table, everything that depends on the real cross section (values
// at a position, material, own data, reading and writing). It owns its bedding bond
// (bond.h) and, through its hooks, its hook data; its own storage belongs to the caller.
//
// Module state (section.cpp): the default hook table, null unless the application sets one.
// Every routine but the geometry routines answers 0 for a null section.
#pragma once

#include <cstdio>

struct TruvBond;
struct TruvSection;

// Reference codes of an offset: 0 origin, 1 and 2 the edges, 3 centroid, 4 shear centre.
inline constexpr int kSectionRefCodes = 5;
extern const char* const Truv_Section_Y_Ref_Names[kSectionRefCodes];
extern const char* const Truv_Section_Z_Ref_Names[kSectionRefCodes];

// Doubles of the value record that a value hook fills.
inline constexpr int kSectionValueCount = 31;
enum SectionValue {
  kSvRightY = 0, kSvLeftY = 1, kSvTopZ = 2, kSvBottomZ = 3, kSvPrincipalAngle = 4,
  kSvCentroidY = 5, kSvCentroidZ = 6, kSvShearY = 7, kSvShearZ = 8, kSvArea = 9, kSvI1 = 10,
  kSvI2 = 11, kSvTorsion = 12, kSvWarping = 13, kSvRefAngle = 18, kSvRefY = 19, kSvRefZ = 20,
  kSvSz = 21, kSvSy = 22, kSvIy = 23, kSvIz = 24, kSvIyz = 25,
};

// The material record the material hook fills. Its first int says whether the section's
// values vary along the stretch: the element calculation cuts such stretches finer.
struct TruvMaterial {
  int varies;
  double E;
  double G;
  double alphaT;
  double factor;
};

struct TruvSectionOps {
  int table_number;  // written with the text form; >= 0 on reading: the section has hooks
  int (*init)(TruvSection* section, const TruvSectionOps* table, void* user);
  int (*copy)(TruvSection* destination, const TruvSection* source);
  void (*free)(TruvSection* section);
  int (*read)(std::FILE* file, TruvSection* section);
  int (*write)(std::FILE* file, const TruvSection* section);
  int (*update)(TruvSection* section);
  int (*restrict_to)(TruvSection* section, double start, double end);
  int (*copy_part)(TruvSection* destination, const TruvSection* source, double position);
  int (*material)(const TruvSection* section, TruvMaterial* record);
  int (*values)(const TruvSection* section, double position, int flag, double* record);
  void* reserved[3];
  int (*change)(int value, TruvSection* section, int value2);
};

struct TruvSection {
  double rel_start;
  double rel_end;
  double rotation;
  double start_offset[3];      // x, y, z against the reference points of the codes below
  double end_offset[3];
  double eff_start_offset[3];  // y and z against the section's origin (Update_TruvSection)
  double eff_end_offset[3];
  int start_y_code, start_z_code;
  int end_y_code, end_z_code;
  int start_codes[7];
  int end_codes[7];
  double start_values[7];
  double end_values[7];
  const TruvSectionOps* ops;
  void* hook_data;
  TruvBond* bond;
  void* user;
};

// Copy flags.
enum : int { kSectionCopyValues = 1, kSectionCopyHooks = 2, kSectionCopyBond = 4 };

extern const TruvSectionOps* Truv_Default_Section_Ops;
// The same table through a call, for callers outside the solver.
const TruvSectionOps* Get_Default_Section_Ops();

int Init_TruvSection(TruvSection* section, const TruvSectionOps* ops, void* user);
int Init_TruvSection_From(TruvSection* destination, const TruvSection* source, void* user,
                          int flags);
int Copy_TruvSection(TruvSection* destination, const TruvSection* source, int flags);
int Copy_TruvSection_Guarded(TruvSection* destination, const TruvSection* source, int flags);
void Free_TruvSection(TruvSection* section);
int Update_TruvSection(TruvSection* section);
int Update_TruvSection_Guarded(TruvSection* section);
int Update_TruvSection_With_Hook(TruvSection* section);
int Change_TruvSection(int value, TruvSection* section, int value2);

int Get_Section_Ref_Offsets(const TruvSection* section, double t, int y_code, int z_code,
                            double* y, double* z);
int Get_Section_Ref_Point(const TruvSection* section, double t, int y_code, double dy,
                          int z_code, double dz, double* y, double* z);
int Section_To_Beam(const TruvSection* section, double t, int y_code, double dy, int z_code,
                    double dz, double angle, double* y, double* z, double* angle_out);
int Beam_To_Section(const TruvSection* section, double t, double y, double z, double angle,
                    int y_code, double* dy, int z_code, double* dz, double* angle_out);
int Get_Section_Material(const TruvSection* section, TruvMaterial* record);
int Get_Section_Values(const TruvSection* section, double t, int flag, double* record);
int Get_Section_Material_Key(const TruvSection* section);

int Restrict_TruvSection(TruvSection* section, double a, double b);
int Split_TruvSection(TruvSection* section, TruvSection* left, TruvSection* right, double x);
int Copy_TruvSection_Point(TruvSection* destination, const TruvSection* source, double x,
                           int flags);

int Write_TruvSection(std::FILE* file, const TruvSection* section);
int Read_TruvSection(std::FILE* file, TruvSection* section, void* user);

// Geometry of a value record (kSectionValueCount doubles).
double* Section_Principal_Values(double* record);
double* Section_Reference_Values(double* record);
// transformation: dy, dz and an angle, or null.
double* Move_Section_Values(double* record, const double* transformation);
