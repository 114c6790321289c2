// A small program whose reachability is known, for the test of tarno_reach.
#pragma once

int Called_From_Main(int x);
int Never_Called(int x);
int Called_Only_By_Unreached(int x);
int Only_Via_Dead_Helper(int x);
int Reached_Through_Local_Helper(int x);
int Reached_Through_Callback(int x);
int Table_Action(int x);
int Dead_Table_Action(int x);
int Called_By_Static_Init(int x);
int Run_Table(int x);
int Run_Callback(int (*callback)(int), int x);
int Offered_Routine(int x);
int Called_By_Offered(int x);

struct Shape {
  virtual ~Shape() = default;
  virtual int area() const = 0;
};

struct Square : Shape {
  int side = 2;
  int area() const override;
};

struct Unused_Shape : Shape {
  int area() const override;
};

Shape* Make_Square();
