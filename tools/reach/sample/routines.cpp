// The routines of the sample: each name says how (or whether) main reaches it.
#include "tools/reach/sample/routines.h"

namespace {

struct Row {
  const char* name;
  int (*action)(int);
};

// Walked by reached code: its action is reached through the table alone.
constexpr Row kRows[] = {{"eins", &Table_Action}};
// Walked only by unreached code: the sanitizers still register it as a global.
constexpr Row kDeadRows[] = {{"zwei", &Dead_Table_Action}};

// A call inside one section: the assembler leaves no relocation.
int helper(int x) { return Reached_Through_Local_Helper(x) + 1; }

int dead_helper(int x) { return Only_Via_Dead_Helper(x) + kDeadRows[0].action(x); }

// Passed by address from the same section.
int callback(int x) { return Reached_Through_Callback(x); }

}  // namespace

int Called_From_Main(int x) { return helper(x) + Run_Callback(&callback, x) + Run_Table(x); }
int Never_Called(int x) { return Called_Only_By_Unreached(x) + dead_helper(x); }
int Called_Only_By_Unreached(int x) { return x * 3; }
int Only_Via_Dead_Helper(int x) { return x - 1; }
int Reached_Through_Local_Helper(int x) { return x + 2; }
int Reached_Through_Callback(int x) { return x + 4; }
int Table_Action(int x) { return x + 5; }
int Dead_Table_Action(int x) { return x + 6; }
int Called_By_Static_Init(int x) { return x + 7; }
int Run_Table(int x) { return kRows[0].action(x); }
int Run_Callback(int (*callback)(int), int x) { return callback(x); }
int Offered_Routine(int x) { return Called_By_Offered(x) + 8; }
int Called_By_Offered(int x) { return x + 9; }

int Square::area() const { return side * side; }
int Unused_Shape::area() const { return 1; }
Shape* Make_Square() { return new Square; }
