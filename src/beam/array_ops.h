// Vector and matrix operations on plain arrays of doubles.
//
// The solver, its element calculation and the driver work on caller-owned arrays: vectors,
// dense matrices stored row by row, blocks of larger matrices addressed by a row stride,
// and two-level strided arrays (element (o, i) at o * outer + i * inner). Every operation
// works in place, allocates nothing and reports nothing. A count <= 0 does nothing unless
// said otherwise; inputs and outputs of one call must not overlap unless said otherwise.
//
// Owns no state.
#pragma once

// Fill, copy and element-wise operations.
void Zero_Doubles(double* p, int n);
void Fill_Doubles(double* p, int n, double x);
void Copy_Doubles(const double* src, double* dst, int n);   // source first
void Add_Doubles(const double* a, double* b, int n);        // b += a
void Sub_Doubles(const double* a, double* b, int n);        // b -= a
void Scale_Doubles(double x, double* p, int n);
void Mul_Doubles(const double* a, double* b, int n);        // b[i] *= a[i]
// M := D M D for the dense n x n matrix M and D = diag(d).
void Scale_Matrix_Diag(const double* d, double* M, int n);
void Set_Identity(double* M, int n);
// out := (1 - t) a + t b; zeros when a or b is null; nothing when out is null.
void Lerp_Doubles(double t, const double* a, const double* b, double* out, int n);
// Lerp_Doubles on h rows of w values, row k at k * stride.
void Lerp_Rows(double t, const double* a, const double* b, double* out, int w, int h, int stride);

// Scatter-add by index lists (assembly of element vectors and matrices).
// out[idx[i]] += v[i] for 0 <= idx[i] < limit.
void Scatter_Add_Vector(int n, const int* idx, const double* v, int limit, double* out);
void Scatter_Add_Vector_All(int n, const int* idx, const double* v, double* out);
// K(idx[i], idx[j]) += M(i, j), K with row stride `stride`, M dense n x n; pairs with both
// indexes in 0 ... limit - 1.
void Scatter_Add_Matrix(int n, const int* idx, const double* M, int limit, int stride, double* K);
void Scatter_Add_Matrix_All(int n, int stride, const int* idx, const double* M, double* K);

// Products; A has row stride s. An inner length k <= 0 gives empty sums (zeros).
// out := A x (m rows, k columns).
void Mat_Vec(const double* A, int s, const double* x, int k, double* out, int m);
void Mat_Vec_Square(const double* A, int s, const double* x, double* out, int n);
// out := A^T x (k rows of A, m results).
void MatT_Vec(const double* A, int s, const double* x, int k, double* out, int m);
void MatT_Vec_Square(const double* A, int s, const double* x, double* out, int n);
// Out := X A: Out(i, c) = sum_{j<k} X(i, j) A(j, c) for i < n, c < a.
void Mat_Mul(const double* A, int s, int a, int k, const double* X, int xs, int n, double* Out,
             int os);
// Out := X A^T: Out(i, c) = sum_{j<k} X(i, j) A(c, j) for i < n, c < a.
void Mat_Mul_T(const double* A, int s, int k, int a, const double* X, int xs, int n, double* Out,
               int os);
// C := A B A^T; A n x n with row stride s, B and C dense n x n, w a work vector of n values.
void Mat_Congruence(const double* A, int s, const double* B, double* C, int n, double* w);
// C := A diag(d) A^T, same storage.
void Mat_Congruence_Diag(const double* A, int s, const double* d, double* C, int n, double* w);
// dst(r, c) := src(c, r) for r < k, c < m.
void Transpose_Copy(const double* src, int ss, int k, int m, double* dst, int ds);

// Strided updates; a factor of exactly 1 to scale by, or exactly 0 to add, does nothing.
void Scale_Strided(double x, double* p, int step, int n);
void Add_Strided(const double* src, int ss, double* dst, int ds, int n);
void Add_Scaled_Strided(const double* src, int ss, double x, double* dst, int ds, int n);
void Scale_Strided_2D(double x, double* p, int inner, int outer, int w, int h);
void Add_Strided_2D(const double* src, int s_in, int s_out, double* dst, int d_in, int d_out,
                    int w, int h);
void Add_Scaled_Strided_2D(const double* src, int s_in, int s_out, double x, double* dst,
                           int d_in, int d_out, int w, int h);

// Plane rotations: a = v[i], b = v[j] become c a + s b and c b - s a.
void Rotate_Pair(double c, double s, int i, int j, double* v);
// The same on M[i + k * step], M[j + k * step] for k < n (columns i and j of a row-major
// matrix when step is its row length).
void Rotate_Strided_Pair(double c, double s, int i, int j, double* M, int step, int n);

// Minimum, maximum and largest magnitude of v[k] (k < n): v = b - a when both are given,
// else the one given. Positions are element offsets k * step; ties keep the earlier
// position, equal magnitudes of minimum and maximum the smaller one. Every output may be
// null; with n <= 0 or no array all outputs are 0.
void Find_Min_Max(const double* a, const double* b, int n, int step, double* min, double* max,
                  double* absmax, int* imin, int* imax, int* iabs);
