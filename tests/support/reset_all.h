// Every module state a test executable links back to that of a fresh process: the
// libraries' Reset_<Library>_State(), the most dependent library first, and the window
// library's last. The build writes the function for each test executable from the
// libraries it links, so it never names a library that is not there.
#pragma once

void Reset_All_State();
