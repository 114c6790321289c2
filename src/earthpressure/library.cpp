// Registration and reset of the earthpressure library (see library.h).
#include "earthpressure/library.h"

#include "earthpressure/citations.h"
#include "earthpressure/components.h"
#include "earthpressure/curve.h"
#include "earthpressure/diagram.h"
#include "earthpressure/layer_editor.h"
#include "earthpressure/soil_profile.h"
#include "earthpressure/terrain.h"
#include "earthpressure/work_state.h"

void Reset_Earthpressure_State() {
  Reset_Erddruck_Arbeitsstand();
  Reset_Erddruck_Neigungen();
  Reset_Bodenprofil_Modul();
  Reset_Erddruck_Quellen_Boden();
  Reset_Erddruck_Quelle_Kohaesion();
  Reset_Erddruck_Quellen_Last();
  Reset_Erddruck_Diagramm_State();
  Reset_Erddruck_Kurve_State();
  Reset_Erddruck_Anteile_State();
  Reset_Schichttabelle();
}
