// The seams through which the load model (loads), the annex sets (annex) and the
// load-structure editor (loadeditor) reach the check editor and the combination generator
// that lie above them: one start-up function fills the editor-bridge tables of the load
// model, this library's slots of the annex client table and the load-structure editor's
// check-count and selection-redraw hooks.
//
// Owns no module state: the tables belong to the libraries that call through them.
#pragma once

// Fills every slot of both editor bridges (load structure and checks), the check model's
// editor copy (Copy_Nachweisgruppe_Via_Editor), the load-structure editor's count of the
// checks the check editor holds (Count_Nchw), the redraw of the selection list after its
// buttons (Redraw_Shown_Lastf_Selection) and the annex client slots of the check editor:
// its snow option, its count of active checks by type and the call after an annex factor
// transfer (regenerate every rule, then the rule page's redraw, whose result is handed back),
// and the annex hook of the check model (Nw_Annex_Hook: the annex selection).
// Called by Register_Checkgen and by tests in their fixture.
void Register_Editor_Hooks();
