// Fastener design: how far a nail, staple or screw reaches into the member on its point
// side, whether that penetration counts, and how many shear planes really carry; and the
// test of two fasteners driven from both outer members of a three-member joint.
//
// Member 1 is the head-side member (t1), member 2 the next (t2); a double-shear fastener may
// reach a third member, taken to be as thick as member 1. Lengths in mm, angles between the
// fastener axis and the member surface in degrees (90 = perpendicular).
//
// The minimum penetration is 4·d, or 1·d with an EC5 annex block of variant 0 (the
// recommended values). Notes go to Vm_Hinweisliste, faults to Vm_Fehlerliste
// (message_lists.h).
//
// No module state of its own.
#pragma once

// Case codes of Calc_Eindringtiefe:
//   0 the fastener ends in member 1 (fault 84), or n is neither 1 nor 2
//   1 the point ends in member 2 in single shear
//   2 the point ends in member 2 in double shear, or so early that member 2 beyond it is at
//     least as long as the fastener's depth
//   3 double shear, the point ends in the third member
//   4 the fastener passes through the last member it reaches (fault 88 in double shear)
// The penetration length and the effective number of shear planes are written where the
// places are given.
int Calc_Eindringtiefe(int n, double d, double l, double alpha, double t1, double t2,
                       double* laenge, int* schnitte);

// 1 when two fasteners of length l and diameter d, driven from member 1 (t1) and member 3
// (t3) of a three-member joint with the middle member t2, both count; else 0. With ueberlappen
// set, points that reach into member 2 may overlap there.
int Check_Eindringung_Beidseitig(double t1, double t2, double t3, int ueberlappen, double l,
                                 double d);

// One of two fasteners of Check_Eindringung_Beidseitig_Winkel: its length, diameter and
// angle, and what the test finds for its side: the number of members beyond the first that
// it reaches by at least the minimum penetration, the length of its point in the last member
// it reaches, and a case code (0 none, 2 the points meet in member 2, 4 the point comes
// within 1 mm of the far face of the joint).
struct VmEindringSeite {
  double l = 0.0;
  double d = 0.0;
  double winkel = 90.0;
  int anzahl = 0;
  double rest = 0.0;
  int fall = 0;
};

// The same test for two different fasteners; writes anzahl, rest and fall of both sides.
int Check_Eindringung_Beidseitig_Winkel(double t1, double t2, double t3, int ueberlappen,
                                        VmEindringSeite* seite1, VmEindringSeite* seite3);
