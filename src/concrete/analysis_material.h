// The material set of a special analysis (deformations, second order): a built material set
// (material.h) rewritten with other partial factors, the concrete law the analysis asks for
// (StbMaterial::law) and creep and shrinkage applied to it, and put back afterwards.
//
// The preparation keeps a snapshot of the first concrete row, of every steel row and of the
// two partial factors; the restoration writes it back and builds the set again. Every
// preparation overwrites the snapshot: two preparations without a restoration between them
// keep the prepared state of the first as the state to restore.
//
// Module state (analysis_material.cpp): the snapshot, its steel rows (allocated at the first
// preparation after a restoration for the set's steel count then) and whether one exists.
// Reset_Analysis_Material drops it (tests).
#pragma once

struct StbMaterial;

// Rewrites the set for the analysis with the factors gamma_c and gamma_s; use_annex_factors
// 1 takes the serviceability pair of the set's annex block instead (1.0 and 1.0 outside
// Eurocode 2 or without a block) and alpha_cc 1. 1 when done; 0, with the set unchanged, when
// the snapshot cannot be allocated or the set has more steel rows than the snapshot.
int Prepare_StbMaterial_For_Analysis(StbMaterial* set, double gamma_c, double gamma_s,
                                     int use_annex_factors);
// Writes the snapshot back and builds the set: 1, or 0 when there is no snapshot.
int Restore_StbMaterial(StbMaterial* set);

void Reset_Analysis_Material();
