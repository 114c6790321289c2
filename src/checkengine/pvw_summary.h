// The default end of a check-group run: the design-result curve file "BEMS.PVW" of the run's
// points, and the hand-over of the check values of every detail point to the application.
//
// The file is a component file. It is created new for the first window of the first run
// of a calculation and appended to otherwise (continue flag of the run, or a point or node
// window that does not start at the first entry); only a new file gets the head. Each
// point of the context gives one summary row, a point whose raw key is not negative two;
// line numbers continue those of the points before the window.
//
// The application's suppress_output slot (kind 0, no object) keeps the file from being
// written and formatted at all; the detail hand-overs happen all the same.
//
// Owns no module state.
#pragma once

struct NachweisGruppe_Result;

// 1, or 0 when "BEMS.PVW" was to be written and could not be.
int Write_Summary_PVW(NachweisGruppe_Result* context);
// One point's hand-over: with the family's check-values slot set and a non-zero flag of the
// window point in the context, the point's block of "NWDP.TMP" (resp. "NWEP.TMP") is
// selected and the slot called with the point's flag, its row and its provenance; 1 when
// called. The block stays open for the caller.
int Write_Detail_Punkt_Values(int point, const NachweisGruppe_Result* context);
int Write_ExtrDetail_Punkt_Values(int point, const NachweisGruppe_Result* context);
// The default end of a run (also for an application's own run_end): the file above when the
// context holds results; 1 without results.
int Write_Run_Result_Curve(NachweisGruppe_Result* context);
