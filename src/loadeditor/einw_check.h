// Consistency report of the load structure: five checks over the editor's lists that look
// for states which make the checks of the calculation misbehave (numbering with gaps or
// repeats, actions without load cases, load cases without action or load pictures,
// inconsistent alternative groups, incomplete imperfections), the report sheet
// "Überpüfung des aktuellen Zustandes" that shows their findings, and the sheet
// "Übersicht über alle definierten Lastfälle".
//
// A report is a column of text items in a scrollable view area (dialogkit/view_area.h),
// written from a running y: findings and messages at x 10 (y + 15), hints at x 25 in the
// pale hint colour (two lines y + 30, three y + 40), and, when a check finds nothing, one
// status line in green ending with two blanks and byte 6, the report font's check mark
// (y + 20). Critical findings are bold.
//
// Module state (Loadeditor_State.check, loadeditor_state.h): where each of the two sheets was left. The checks change
// nothing in the lists except n_lastbilder, which Check_Einw_State refreshes.
#pragma once

// Each check writes its lines into the area from *y on, advances *y and returns the
// number of its findings.
int Check_Einw_Numbering(int area, int* y);
int Check_Einw_Without_Lastf(int area, int* y);
int Check_Lastf_Assignment(int area, int* y);
int Check_Alt_Groups(int area, int* y);
// Writes nothing at all while the editor offers no imperfections.
int Check_Imperf(int area, int* y);

// Refreshes the load-picture counts, runs the five checks into a caller's report area and
// warns in a box when there are more load cases than Einw_Lastf_Limit (when it is 0 or
// more). Returns the number of findings.
int Check_Einw_State(int area, int* y);

// The legend both reports open with, this one and the checks' report (checkgen): the
// report picture, the four kinds of line each in its own style, stepped right beside the
// picture, and the rule below them. Report_Sheet_Width is the width of a report sheet whose
// area, at `margins` pixels less than the sheet (its slider included), shows every legend
// line whole: at least `least`, at most the screen's width less 15.
void Add_Report_Legend(int area);
int Report_Sheet_Width(int least, int margins);

// The two sheets; each shows until the user closes it.
void Show_Einw_Check();
void Show_Lastf_Overview();
