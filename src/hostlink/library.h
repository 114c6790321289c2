// Host-environment link library: the export file of a check run (its objects, parameter
// records and reader), and the reset of its module state.
//
// Nothing is registered: the check engine writes the export file through export_object.h
// and export_param.h, and readers of export files call export_param.h directly.
#pragma once

// Every module of the library back to the state of a fresh process (tests).
void Reset_Hostlink_State();
