// The two sheets of the DIN 1054:2005-01 partial safety factors that the global settings open:
// "TEILSICHERHEITSBEIWERTE FÜR EINWIRKUNGEN UND BEANSPRUCHUNGEN" (triples 1 to 13) and
// "TEILSICHERHEITSBEIWERTE FÜR WIDERSTÄNDE" (triples 14 to 25).
//
// Each sheet edits the caller's 25 triples in place (the global settings hand it their working
// copy): closing it with either button (8 confirm, 9 cancel) keeps what the user typed, so
// only the caller decides whether the values reach the wall. "Standardwerte" (code 71) puts
// back the standard values of every row of the sheet. A value is drawn black while it lies
// strictly within 0.00001 of its standard value, else red. The serviceability rows (GZ 2) show
// and compare their LF 1 value only.
//
// Module state: the centre of each sheet, taken on first use from the screen and kept where
// the user last left the sheet; Reset_Partial_Factor_Sheets forgets both (tests).
#pragma once

#include <array>

#include "component/component.h"

using PartialFactorTable = std::array<std::array<double, 3>, Partial_Factor_Triples>;

// Both return the code that closed the sheet (8 or 9).
int Edit_Teilsicherheitsbeiwerte_Einwirkungen(PartialFactorTable* factors);
int Edit_Teilsicherheitsbeiwerte_Widerstaende(PartialFactorTable* factors);

void Reset_Partial_Factor_Sheets();
