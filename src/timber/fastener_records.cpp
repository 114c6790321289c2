// Fastener design: defaults of the user-defined screws and their hand-over into the input
// (see fastener_records.h). No module state.
#include "timber/fastener_records.h"

#include <cstring>

int Init_VmSchraubeFrei(int typ, VmSchraubeFrei* schraube) {
  if (!schraube || (typ != 43 && typ != 44)) return 0;
  const char* name = typ == 43 ? "Assy                      " : "Spax                      ";
  std::memcpy(schraube->name, name, sizeof schraube->name);
  schraube->kopf = typ == 43 ? 6 : 1;
  // Tip 0 for type 44: its tip list holds the forms 0 to 2 only.
  schraube->spitze = typ == 43 ? 1 : 0;
  schraube->gewinde = 2;
  schraube->zulassungsAbstand = 0;
  schraube->variante = 0;
  schraube->mitScheibe = 0;
  schraube->d = 8.0;
  schraube->dKopf = 10.0;
  schraube->dKern = 5.0;
  schraube->l = 100.0;
  schraube->lSchaft = 20.0;
  schraube->lGewinde = 20.0;
  schraube->dScheibe = 28.0;
  schraube->winkel = 90.0;
  return 1;
}

int Take_Over_VmSchraubeFrei(VmEingabe* eingabe) {
  if (!eingabe || (eingabe->typ != 43 && eingabe->typ != 44)) return 0;
  const VmSchraubeFrei& s = eingabe->typ == 43 ? eingabe->schraubeAssy : eingabe->schraubeSpax;
  eingabe->schraubenVariante = s.variante;
  eingabe->dScheibe = s.mitScheibe ? s.dScheibe : -1.0;
  eingabe->d = s.d;
  eingabe->dKern = s.dKern;
  eingabe->dKopf = s.dKopf;
  eingabe->l = s.l;
  eingabe->einschraubWinkel = s.winkel;
  eingabe->lGewinde = s.lGewinde;
  return 1;
}
