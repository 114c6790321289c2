// The redistribution figure of a stage (see redistribution_figure.h).
#include "wall/redistribution_figure.h"

#include "component/component.h"
#include "wall/erddruck_model.h"

Umlagerungsfigur Get_Umlagerungsfigur(const ComponentData& c, const Aushubzustand& s, int stage) {
  Umlagerungsfigur u;
  u.figure = s.redistribution_figure;
  u.F = s.redistribution_F;
  switch (s.redistribution_figure) {
    case 0:
      u.art = Umlagerungsfigur::kRechteck;
      break;
    case 1:
      u.art = Umlagerungsfigur::kRechtecke;
      u.z1 = s.redistribution_z1;
      u.z2 = s.redistribution_z2;
      u.f = s.redistribution_f;
      break;
    case 2: {
      // Without any anchor or support switched on in the stage there is no lower kink, and
      // the rectangle stands in.
      const double lower = Get_Max_Lager_Tiefe_Aushub(stage);
      if (c.anchor_count + c.support_count > 0 && lower > -9.0e99) {
        u.art = Umlagerungsfigur::kTrapez;
        u.kinks_at_supports = true;
        u.z1 = Get_Min_Lager_Tiefe();
        u.z2 = lower;
        u.f = 0.0;
      } else {
        u.art = Umlagerungsfigur::kRechteck;
      }
      break;
    }
    case 3:
      u.art = Umlagerungsfigur::kTrapez;
      u.z1 = s.redistribution_z1;
      u.z2 = s.redistribution_z2;
      u.f = s.redistribution_f;
      break;
    case 4:
      u.art = Umlagerungsfigur::kFrei;
      break;
    default:
      break;
  }
  return u;
}
