// Window library: everything the program calls, in one include.
#pragma once

#include "platform/winlib/draw.h"         // IWYU pragma: export
#include "platform/winlib/environment.h"  // IWYU pragma: export
#include "platform/winlib/input.h"        // IWYU pragma: export
#include "platform/winlib/message.h"      // IWYU pragma: export
#include "platform/winlib/numbers.h"      // IWYU pragma: export
#include "platform/winlib/sheet.h"        // IWYU pragma: export
#include "platform/winlib/ticker.h"       // IWYU pragma: export
#include "platform/winlib/wait.h"         // IWYU pragma: export
