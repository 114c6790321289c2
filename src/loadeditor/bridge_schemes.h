// The assistant's six bridge schemes: road bridges, footbridges and railway bridges, each
// after EC1 with its German report and after DIN 1072. A page asks for the basic values of
// the bridge (girders, bearing axes, fields, lanes or tracks with their load positions)
// and which load types to consider; the builder makes one action per load family with
// bridge-specific folders (kind 2) whose bridge_kind names the load type of their cases.
//
// The builders follow the common rules of the schemes (load_schemes.h: identities after
// the highest in the lists, running numbers from 1, padded names, counts rounded up), make
// no imperfections and use no named alternative groups, and end with Einw_Mode 5. The
// alternatives of a bridge lie in its folders, whose table types the published tables turn
// into group numbers.
//
// Module state (Loadeditor_State.bridges, loadeditor_state.h): each scheme's typed values and what its page showed
// last (lanes or tracks, whether a bonded prestressing box was on), for the process; only
// Reset_Loadeditor_State gives the start values back.
#pragma once

#include "loadeditor/load_schemes.h"

enum BridgeScheme { kRoadBridgeEC, kRailBridgeEC, kRoadBridgeDIN, kFootBridgeDIN,
                    kFootBridgeEC, kRailBridgeDIN, kBridgeSchemes };

// The load types a page may offer, in page order.
enum BridgeBox {
  kBoxG1, kBoxG2, kBoxG3, kBoxErddruck,
  kBoxSofortVerbund, kBoxNachtrVerbund, kBoxOhneVerbund, kBoxExtern,
  kBoxWahrschSenkung, kBoxMoeglSenkung, kBoxLagerwechsel,
  kBoxTemperatur, kBoxWind, kBoxGehweg, kBridgeBoxes
};

struct BridgeInput {
  double girders = 1;  // "Anzahl Hauptträger"
  double axes = 3;     // "Anzahl Lagerachsen"
  double fields = 2;   // "Anzahl Felder"
  double lanes = 2;    // lanes of a road bridge, tracks of a railway bridge
  // Positions per lane (road) or track (rail).
  double tandem[kMaxLanes] = {20, 20, 20, 20, 20, 20, 20, 20, 20};
  double lm3[kMaxLanes] = {20, 20, 20, 20, 20, 20, 20, 20, 20};
  double slw[kMaxLanes] = {20, 20, 20, 20, 20, 20, 20, 20, 20};
  double uic71[kMaxLanes] = {20, 20, 20, 20, 20, 20, 20, 20, 20};
  double sw0[kMaxLanes] = {20, 20, 20, 20, 20, 20, 20, 20, 20};
  double sw2[kMaxLanes] = {20, 20, 20, 20, 20, 20, 20, 20, 20};
  double vorspannung = 1;  // load cases per prestressing box
  double erdbeben = 0;     // EC schemes only
  double sonder = 0;
  int boxes[kBridgeBoxes] = {1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1};
};

BridgeInput& Bridge_Input(BridgeScheme scheme);
// 1 when the scheme's page offers the box (a box not offered never builds its part).
int Bridge_Box_Offered(BridgeScheme scheme, BridgeBox box);

void Draw_Road_Bridge_EC_Page(int area, int mode);
void Build_Road_Bridge_EC_Scheme();
void Draw_Rail_Bridge_EC_Page(int area, int mode);
void Build_Rail_Bridge_EC_Scheme();
void Draw_Road_Bridge_DIN_Page(int area, int mode);
void Build_Road_Bridge_DIN_Scheme();
void Draw_Foot_Bridge_DIN_Page(int area, int mode);
void Build_Foot_Bridge_DIN_Scheme();
void Draw_Foot_Bridge_EC_Page(int area, int mode);
void Build_Foot_Bridge_EC_Scheme();
void Draw_Rail_Bridge_DIN_Page(int area, int mode);
void Build_Rail_Bridge_DIN_Scheme();
