// The state check of the check editor: findings about the checks, their extremisation rules,
// their collectives and the objects their scopes select, as lines of a view area, and the
// report sheet "Überpüfung des aktuellen Zustandes" that shows them.
//
// Each check writes its findings at x 10, 15 pixels apart, and ends with 5 pixels more;
// when it finds nothing it writes its status line (topic, a blank and the check mark, code
// 6) and advances by 20. The load-case rows' first working field counts the entries of a
// collective.
//
// Module state (Checkgen_State.nchw_check, checkgen_state.h): the report colours and the report
// sheet's remembered centre; Reset_Checkgen_State.
#pragma once

int Check_Nchw_Checks(int area, int* y);
int Check_Nchw_Extrs(int area, int* y);
int Check_Nchw_Lkoms(int area, int* y);
int Check_Nchw_Objects(int area, int* y);
// The four checks and the warning on the total of collectives; the number of findings.
int Check_Nchw_State(int area, int* y);
void Show_Nchw_Check();
