// The sheet "Allgemeine Nachweiseinstellungen": the general check settings of
// nchw_settings.h in sections chosen by Nchw_Flags, edited on working copies that OK stores
// (then the checks' generation is renewed) and cancel drops.
//
// Module state (Checkgen_State.nchw_settings_sheet, checkgen_state.h): which sections are open,
// kept for the run; Reset_Checkgen_State.
#pragma once

void Edit_Nchw_Settings();
