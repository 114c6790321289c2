#include "export_model.h"

#include "loads/group_list.h"
#include "platform/text/cp850.h"

ExportModel::ExportModel() {
  actions = Create_Einwirkungsgruppe();
  Einwirkung* permanent =
      Create_Einwirkung_In(actions, 0, 1, 0, 1, 1, "Ständige Lasten"_cp, 0, nullptr);
  Einwirkung* traffic = Create_Einwirkung_In(actions, 1, 2, 0, 2, 2, "Verkehr", 0, nullptr);
  Lastfall* own_weight =
      Create_Lastfall_In(permanent, 0, 1, 11, "Eigengewicht", 0, nullptr, nullptr);
  Lastfall* surcharge = Create_Lastfall_In(traffic, 1, 2, 12, "Auflast", 0, nullptr, nullptr);

  checks = Create_Nachweisgruppe();
  Nachweis* check = Create_Nachweis_In(checks, kNwHasLastkollektive, 1, 1, "GZT", 0, nullptr);
  Create_Nachweis_In(checks, 0, 0, 9, "Zweiter", 0, nullptr);
  Lastkollektiv* collective = Create_Lastkollektiv_In(check, kEntryEinwirkung, 2, 2, "LK");
  Add_Lastkollektiv_Eintrag(collective, kEntryEinwirkung, permanent, 1.35, 1.0, 1.0, 1.0);
  Lastkollektiv* variant = Create_Lastkollektiv(kEntryEinwirkung, 5, 5, "V");
  Add_Lastkollektiv_Eintrag(variant, kEntryEinwirkung, traffic, 1.5, 0.0, 0.7, 1.0);
  Add_Lastkollektiv_Variante(collective, variant);
  Lastkollektiv* second = Create_Lastkollektiv_In(check, kEntryEinwirkung, 8, 8, "LK2");
  Add_Lastkollektiv_Eintrag(second, kEntryEinwirkung, traffic, 1.5, 0.0, 1.0, 1.0);
  Lastkollektiv* second_variant = Create_Lastkollektiv(kEntryEinwirkung, 6, 6, "W");
  Add_Lastkollektiv_Eintrag(second_variant, kEntryEinwirkung, traffic, 1.0, 0.0, 1.0, 1.0);
  Add_Lastkollektiv_Variante(second, second_variant);
  LastkollektivGruppe* group = Create_LastkollektivGruppe_In(check, kEntryLastfall, 3, 3, "KG");
  Add_GruppenEintrag(group, kEntryLastfall, surcharge, 1.5, 0.0);

  extremisation = Create_Extremierung_In(check, 0, 4, 4, "EX", NwTyp_Generic.id, nullptr);
  LastkollektivGruppe* generated = Create_LastkollektivGruppe(kEntryLastfall, 7, 7, "GEN");
  Add_GruppenEintrag(generated, kEntryLastfall, own_weight, 1.35, 1.0);
  Add_Generic_Gruppe(extremisation, generated);
  generated->extremisation = extremisation;
}

ExportModel::~ExportModel() {
  Free_Nachweisgruppe(checks);
  Free_Einwirkungsgruppe(actions);
}
