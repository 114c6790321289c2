// Sections library: its registration and the reset of its module state.
//
// Owns no module state of its own.
#pragma once

// Takes the host link's profile lookups as the profile-manager services, lets the host link
// mark the thin-walled import as done when the profile manager is switched on, and gives it
// the thin-walled section module through which its profile models get their outlines; gives
// the check engine its section-force transformation.
void Register_Sections();

// Every module of the library back to the state of a fresh process (tests).
void Reset_Sections_State();
