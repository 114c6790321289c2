// Host-environment link library: the export file of a check run (its objects, parameter
// records and reader), the steel-profile library and the profile manager, the mid-line
// models of steel profiles with their drawing and figure records, the outline store of
// profiles (closed outlines, holes and areas, with its figure and extruded-member writers;
// nothing in the wall program calls it), the internal-force set picker, and the reset of
// their module state.
//
// Nothing is registered here: the check engine writes the export file through
// export_object.h and export_param.h, readers of export files call export_param.h directly,
// and the cross-section library, which lies above, registers its hooks of the profile
// library (profile_library.h: the manager switch and the thin-walled analysis that gives
// profile models their outlines) and takes the profile lookups as its manager services.
#pragma once

// Every module of the library back to the state of a fresh process (tests).
void Reset_Hostlink_State();
