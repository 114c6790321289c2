// The calculation error log and the solver's out-of-memory stop.
//
// Messages, warnings and errors of a whole calculation go to one print-list table, the
// component file named by Truv_Msg_Filename ("NMSG.OLI"), opened by the first message. An
// error (severity 3) abandons the calculation through Calc_Restart (base/calc_abort.h),
// which the nearest armed restart point catches. Outside every restart point nothing could
// catch it: the log then tells the user that there is no way back and ends the program
// with status 999.
//
// Module state (calc_log.cpp): the open file, the writing state (0 not opened, 1 open,
// 2 writing failed or list closed: write no more), the severities written (bits 1 warning,
// 2 error, 4 message) and the file-name suffix.
#pragma once

#include <cstdarg>
#include <string>

#include "base/calc_abort.h"

// Suffix of the log's component file; the wall program's settings set it.
extern std::string Truv_Msg_Filename;

// Severity 0 message, 3 error, anything else warning. Returns the result of writing the
// message text (negative after a failure, 0 when the log writes no more).
int Log_Calc_Message(int code, int severity, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int Log_Calc_Message_V(int code, int severity, const char* format, va_list args);

// Closes the log and shows it when anything was written.
void Close_Calc_Messages();
// Before a calculation: closes the log, removes its file and forgets what was written, so
// that the next message starts a new list.
void Clear_Calc_Messages();

// Shows the out-of-memory box and ends the program with exit code 255.
[[noreturn]] void Out_Of_Memory_Stop();

// Brings the log back to its initial state (tests): closed, nothing written, suffix
// "NMSG.OLI".
void Reset_Calc_Log();
