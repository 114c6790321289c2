// Check-engine library: the binary result files, the load-case result files, the check
// information of a run, the engine's result records with their interface to the check
// types, the computation of one check (nw_calc.h; point by point through the node spool,
// nw_node.h), the engine services around a check set (nw_services.h), and its error list.
//
// Register_Checkengine gives the provenance copy of the check model (loads/extr_info.h)
// the getter of the check the engine is merging, so that a copied chain is headed by it.
#pragma once

void Register_Checkengine();
// Every module of the library back to the state of a fresh process (tests).
void Reset_Checkengine_State();
