// The sample's entry point: reaches its routines by a direct call, a static initialiser
// and a virtual call.
#include "tools/reach/sample/routines.h"

namespace {
int initial = Called_By_Static_Init(1);
}

int main(int argc, char**) {
  Shape* shape = Make_Square();
  int result = Called_From_Main(argc) + shape->area() + initial;
  delete shape;
  return result == 0 ? 1 : 0;
}
