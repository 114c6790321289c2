// A small load and check model as the export file of a check run carries it, shared by the
// tests of the export section and of the reader.
//
// Actions: "Ständige Lasten" (id 1, number 1) with load case 11 (id 1), "Verkehr" (id 2,
// number 2) with load case 12 (id 2). Check set: check "GZT" (id 1, number 1) with the
// collectives "LK" (id 2, number 2; variant "V" id 5, number 5) and "LK2" (id 8, number 8;
// variant "W" id 6, number 6), the collective group "KG" (id 3, number 3) and the generic
// extremisation "EX" (id 4, number 4) that stands for the group "GEN" (id 7); check
// "Zweiter" (id 0, number 9) is empty.
#pragma once

#include "loads/check_model.h"
#include "loads/load_model.h"

struct ExportModel {
  ExportModel();
  ~ExportModel();
  ExportModel(const ExportModel&) = delete;
  ExportModel& operator=(const ExportModel&) = delete;

  Einwirkungsgruppe* actions = nullptr;
  Nachweisgruppe* checks = nullptr;
  Extremierung* extremisation = nullptr;
};
