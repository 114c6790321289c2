// The sheet "Allgemeine Nachweiseinstellungen": the general check settings of
// nchw_settings.h in sections chosen by Nchw_Flags, edited on working copies that OK stores
// (then the checks' generation is renewed) and cancel drops.
//
// Module state (nchw_settings_sheet.cpp): which sections are open, kept for the run;
// Reset_Nchw_Settings_Sheet.
#pragma once

void Edit_Nchw_Settings();

void Reset_Nchw_Settings_Sheet();
