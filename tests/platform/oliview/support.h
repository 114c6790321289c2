// Test support of the print-list renderer: its fixtures, files and temporary directories
// come from the shared test support.
#pragma once

#include "support/files.h"
