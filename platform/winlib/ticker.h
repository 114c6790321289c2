// Window library: functions that run from the event loop, so that something on the screen
// can move on the program's one thread.
//
// A registered function is called whenever the library looks at the user's events: on
// every turn of a sheet edit (Edit_Prop_Sheet, Quick_Check_Prop_Sheet), of a masked
// wait (GetZEPMessage) and of a pop-up menu (Menue_Manager), and at every key poll (hitkey, and so getkey), which is how a long
// calculation lets the user break off. While one is registered, a wait for the user lasts
// at most its period before the functions run again. The function decides for itself
// whether there is something to do; it may remove itself.
//
// Module state (ticker.cpp): the registered functions and the sheets' call-sometimes
// function. Winlib_Reset drops them.
#pragma once

// Registers the function (once; a second registration only changes its period).
void Add_Event_Loop_Ticker(void (*fct)(void), int period_milliseconds);
void Remove_Event_Loop_Ticker(void (*fct)(void));

// The sheets' "call sometimes" function: one function at a time that runs from the event
// loop like a ticker (every 100 ms while a sheet waits); a new one replaces the old, null
// removes it.
void Set_CallSometimesFunc_to_PS(void (*fct)(void));
