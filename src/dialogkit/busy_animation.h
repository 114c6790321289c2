// The busy animation and the sand clock: two picture strips of 12 frames each that show on
// screen that the program is working.
//
// The busy animation plays the frames of "Anima2.bmp" (84 x 84 pixels each, one-pixel
// borders between them) in a square, ten frames a second. It runs on the program's one
// thread: the window library calls it whenever it looks at the events (sheet edits, waits
// and key polls), so the frames move on while the program waits for the user or while a
// calculation polls for the break key, and it never draws while the program draws.
//
// The sand clock shows a frame of "animsandclock.bmp" (31 pixels per frame) each time the
// caller steps it, at most 20 frames a second however often it is stepped.
//
// Times are seconds of a monotonic wall clock.
//
// Module state (busy_animation.cpp): the animation's corner, running flag, saved
// background, frame and due time; the sand clock's corner, colour, frame and due time; the
// clock. Invariant: while the animation runs, its event-loop function is registered and
// the screen under its square is saved. Reset_Busy_Animation stops everything (tests).
#pragma once

// Starts the animation with its square's top left corner at (x, y); a negative x or y
// centres it on the screen. A running animation is taken away first. Returns 1.
int Start_Busy_Animation(int x, int y);
// Takes the animation away and puts the screen under it back: 0 when none was running.
int Stop_Busy_Animation(void);

// Starts the sand clock with its top left corner at (x, y) on the background colour; the
// first step shows frame 0 at once.
void Start_Sand_Clock(int x, int y, int colour);
// Shows the next frame when it is due, else returns at once; nothing before a start.
void Step_Sand_Clock(void);
// The next frame is due the given seconds from now.
void Set_Sand_Clock_Pause(double seconds);
// 1 when the next frame is due, else 0.
int Sand_Clock_Due(void);

// The clock in seconds; tests put in their own (null: the monotonic wall clock again).
double Busy_Clock_Seconds(void);
void Set_Busy_Clock(double (*clock)(void));

void Reset_Busy_Animation(void);
