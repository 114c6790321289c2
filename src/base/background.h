// The stack of background functions: the function on top runs from the window library's
// event loop while a sheet waits (Set_CallSometimesFunc_to_PS); pushing a function hands
// the loop to it, popping gives it back to the one below.
//
// Module state (background.cpp): the stack and whether it is active. Reset_Background_
// Functions empties it and unregisters the function (tests).
#pragma once

void Push_Background_Function(void (*fct)(void));
// Removes the top (never below empty) and registers the new top; none when fewer than two
// entries were on the stack.
void Pop_Background_Function();
void Suspend_Background_Function();
void Resume_Background_Function();
void Clear_Background_Functions();

void Reset_Background_Functions();
