// The screen display of the main sheet's two panes: the system of the current stage in the
// left pane, and in the right one the result diagrams and tables of the entry chosen in the
// result list.
//
// The left pane (screen_system.cpp) is drawn from the stage geometry in centimetres, depths
// measured from the wall head: a point (x, y) goes to the pixel
// (x1 + 115 - offset + s x, y1 + 36 + s y), s = ((y2 - 34) - (y1 + 36)) / L pixels per cm,
// rounded and clamped 5 pixels inside the pane. L is the stage's beam length (the foot
// depth); before the first calculation it may be 0, and the deepest excavation of the
// wall's stages with half its depth as embedment stands in for it, or the deepest foot
// stored in a stage, or 1 m, whichever is deepest. No state.
//
// The right pane (screen_results.cpp, its state wall_state.screen_results) keeps the entries of the
// result list (their wall and support blocks, point group and diagram set), the entry being drawn,
// and the scales of the diagram sets; Reset_Screen_Results empties them (tests).
#pragma once

struct ComponentData;
struct ResultBlock;

void Draw_System(int offset, int unused, int x1, int y1, int x2, int y2, int outdated,
                 ComponentData* component);
// The length in cm that the left pane maps onto its height.
double System_Pane_Length(const ComponentData& component, int stage);

// The result list of stage `stage`; answers the number of entries.
int Fill_Result_List(int stage, int list, int* chosen);
// The one entry "Zusammenfassung"; answers 1.
int Fill_Zusammenfassung_List(int list, int* chosen);
// Draws the chosen entry's set at the scroll position; answers the length of its content
// along the turned pane (the slider's range), 0 for the placeholder and an empty pane.
int Draw_Result_Plot(int x, int y, int x1, int y1, int x2, int y2, int outdated);

// What an entry of the list holds (tests): its blocks, point group and diagram set
// (0 steel, 1 deformation, 2 other checks, 3 summary); false beyond the list.
struct ResultEntryView {
  const ResultBlock* wall;
  const ResultBlock* support;
  int group;
  int set;
};
bool Get_Result_Entry(int index, ResultEntryView* view);
int Result_Entry_Count();

void Reset_Screen_Results();

// For the drawing of a pane: takes the drawing buffer and turns the rotation to the unit
// rotation with the flags 0x1400 added; at its end the unit rotation, then the unit rotation
// with the flags found, and the buffer come back and the drawing is flushed, whichever way
// the drawing ends.
class Pane_Drawing_Scope {
 public:
  Pane_Drawing_Scope();
  ~Pane_Drawing_Scope();
  Pane_Drawing_Scope(const Pane_Drawing_Scope&) = delete;
  Pane_Drawing_Scope& operator=(const Pane_Drawing_Scope&) = delete;

 private:
  int buffered_;
  int kept_flags_;
};
