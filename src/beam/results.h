// Result points of a solution and the access to them.
//
// Three families of points, each with values for every right-hand side of the solution:
// result points along the beam (vpp values: nc states, nc conjugate forces, the additional
// values Truv_Extra_Point_Values, then the problem's own values), boundary-condition points
// (nodes with a boundary condition or point springs) and spring-condition points (2nc
// values each). Value k of point p of right-hand side r lies at r * N * v + p * v + k.
//
// Module state (results.cpp): the three families and the component name tables. The arrays
// stay valid until the next allocation of their family or the next problem; the values are
// those of the last solution until the next one fills them.
#pragma once

struct TruvInterval;
struct TruvSection;

// Additional values per result point that the element calculation fills (21 in the wall
// calculation); set before the problem is defined.
extern int Truv_Extra_Point_Values;
// Names of the state values and conjugate forces, by component code 0-10.
extern const char* const* Truv_Kinematic_Names;
extern const char* const* Truv_Force_Names;
void ClcTruv_SetComponentNames(const char* const* kinematic, const char* const* force);

int ClcTruv_InitResults(double spacing);
int ClcTruv_AllocPointResults(double spacing);
void ClcTruv_AllocBoundCondResults();
void ClcTruv_AllocSpringCondResults();

// Filled by the solutions.
int Compute_Point_Results();
// Compute_Point_Results in parts: Begin_Point_Results answers whether there are points to
// fill (points, right-hand sides, values and the element slot exist; without the slot it
// clears the values); Compute_Point_Results_Of then clears and fills the points first ...
// first + count - 1. The caller fills every point, all at once or interval by interval.
bool Begin_Point_Results();
void Compute_Point_Results_Of(int first, int count);
// Instead of Compute_Point_Results: the points are computed when they are first read (every
// reader takes them through the family's values), from the element solutions, which stay
// until the next solution or the problem's end. Answers 1 while they wait.
void Leave_Point_Results_Pending();
int ClcTruv_PointResultsPending();
// For a reader of a few points of a solution that left them pending: points first ...
// first + count - 1 computed now, to the numbers the whole computation gives them, and the
// family's values read as written until Leave_Point_Results_Pending leaves the others
// pending again (only those points may be read in between; afterwards the first look
// computes every point, those again). 0, with nothing done, when the points are not
// pending.
int Compute_Point_Results_Ahead(int first, int count);
int Compute_SpringCond_Results();
// The values of boundary-condition point c for right-hand side 0, and the case stride.
double* Truv_BoundCond_Values(int c, int* case_stride);
void Clear_BoundCond_Values();
void Truv_Free_Results();

void ClcTruv_GetResults(double** x, double** values, int* count, int* nrhs, int* vpp);
void ClcTruv_GetBoundCondResults(double** x, double** values, int* count, int* nrhs, int* vpb);
void ClcTruv_GetSpringCondResults(double** x, double** values, int* count, int* nrhs, int* vps);
int ClcTruv_GetNumPoints();
int ClcTruv_GetNumBoundConds();
int ClcTruv_GetNumSpringConds();
int ClcTruv_GetNumPointValues();
int ClcTruv_GetNumBoundCondValues();
int ClcTruv_GetNumSpringCondValues();
TruvInterval** ClcTruv_GetPointIntervals();
TruvInterval** ClcTruv_GetBoundCondIntervals();
TruvInterval** ClcTruv_GetSpringCondIntervals();
int ClcTruv_GetNumLoadcases();
int ClcTruv_GetNumComponents();
double* ClcTruv_GetLoadcaseResults(const void* loadcase);
int ClcTruv_GetComponentIndex(int code, int side);
int ClcTruv_GetOwnValueIndex(int a);
int ClcTruv_GetComponentCode(int slot);
double ClcTruv_GetRigidValue();

// The section of a point's interval with the point's x and its relative position in the
// section's range; null (outputs untouched) outside the points.
TruvSection* ClcTruv_GetPoint(int i, double* x, double* r);
TruvSection* ClcTruv_GetBoundCondPoint(int i, double* x, double* r);
// Index of the first (direction 2: last) point of the section whose interval holds x; -1.
int ClcTruv_FindPoint(const TruvSection* section, double x, int direction, double* px,
                      double* r);
int ClcTruv_FindBoundCondPoint(const TruvSection* section, double x, int direction, double* px,
                               double* r);
double ClcTruv_GetComponentDifference(int loadcase, double x, int code_a, int code_b,
                                      double factor);

int ClcTruv_GetRowKinematic(int row, double* x, const char** name);
int ClcTruv_GetRowForce(int row, double* x, const char** name);
int ClcTruv_GetRowKinematicName(int row, const char** name);
int ClcTruv_GetRowForceName(int row, const char** name);

// Frees the results and restores the name tables and the additional-value count (tests).
void Reset_Truv_Results();
