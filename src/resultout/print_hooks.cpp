// Print hooks of the result tables: the registered record and the calls through it.
#include "resultout/print_hooks.h"

namespace {

void no_begin(const char*, int) {}
void no_end(double) {}
void no_error() {}
bool no_extremes(const Point*, const Point*, std::int32_t, LinePieceExtremes*) { return false; }

ResultPrintHooks registered{};

}  // namespace

void Register_Result_Print_Hooks(ResultPrintHooks hooks) { registered = hooks; }

ResultPrintHooks Get_Result_Print_Hooks() {
  ResultPrintHooks h = registered;
  if (h.beginPrintProgress == nullptr) h.beginPrintProgress = no_begin;
  if (h.endPrintProgress == nullptr) h.endPrintProgress = no_end;
  if (h.showPrintFileError == nullptr) h.showPrintFileError = no_error;
  if (h.pieceExtremes == nullptr) h.pieceExtremes = no_extremes;
  return h;
}

void Reset_Result_Print_Hooks() { registered = ResultPrintHooks{}; }

void Begin_Print_Progress(const char* text, int steps) {
  Get_Result_Print_Hooks().beginPrintProgress(text != nullptr ? text : "", steps);
}
void End_Print_Progress(double value) { Get_Result_Print_Hooks().endPrintProgress(value); }
void Show_Print_File_Error() { Get_Result_Print_Hooks().showPrintFileError(); }
bool Line_Piece_Extremes(const Point* start, const Point* end, std::int32_t key,
                         LinePieceExtremes* out) {
  return start != nullptr && end != nullptr && out != nullptr &&
         Get_Result_Print_Hooks().pieceExtremes(start, end, key, out);
}
