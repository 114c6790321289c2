// What the X server itself says of a window of the window system, for the window cases:
// the window cases must wait for the state they need, and the window system's own record
// of a window may lag behind the server's on a loaded machine.
#pragma once

struct SDL_Window;

// Waits until the X server has done everything the window system asked of it and the
// window stands mapped (10 s at most), then lets the window system take every event that
// came of it. True when the window is mapped; true at once when the window system runs on
// no X server.
bool X_Window_Settled(SDL_Window* window);
// Where the pointer stands relative to the window's own top left corner, as the X server
// has it once it has done everything asked of it; false when it could not say.
bool X_Pointer_In_Window(SDL_Window* window, int* x, int* y);
