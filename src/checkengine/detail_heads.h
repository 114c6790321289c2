// The heads a check-group run writes before its checks: the page head of each check point
// and check node with a check-detail number (its block of "NWDP.TMP"), and the export
// object of each with an extremisation-detail number (block -3 of "NWEP.TMP").
//
// Labels come from the application's label slots (extr_callbacks.h) in a buffer of
// kExtrLabelSize characters, else from the defaults below; a label slot that leaves the
// buffer empty suppresses the head. A point whose key index is invalid shows key -1.
//
// Owns no module state: an export object is made and freed per call.
#pragma once

inline constexpr int kExtrLabelSize = 100;

// "\n#CONTENTS\n " + label + "\n" into the block (detail, 0, 100), then the comment of the
// point's detail-point record. Default label "Detailnachweispunkt <detail>:  Stab <key> bei
// s = <s> m" with its own line feed. 0 when nothing was written.
int Write_Detail_Punkt_Head(int point);
// As above into (detail, 0, 101): "Detailnachweisknoten <key>" with " bei x = ..." (one
// coordinate), ", y = ..." (two), ", z = ..." (three) after the nodes' coordinate count,
// then the comment of the node's control-point record.
int Write_Detail_Knoten_Head(int node);
// A point object (type 3; ints key, -, record integer 3; double 0 the first value) into the
// block (-3, sub-key, 100); default name "Punkt <detail>: Stab <key> bei s = <s> m".
int Write_ExtrDetail_Punkt_Object(int point);
// A node object (type 4; ints key, coordinate count capped at 3, record integer 3; doubles
// x, y, z, zero beyond the count) into (-3, sub-key, 101); default name "Knoten <key>" with
// the coordinate texts.
int Write_ExtrDetail_Knoten_Object(int node);
// A check point written as such a node object: the point's key, its values as coordinates,
// its running number and its detail-point record; the node label slot and the node hook
// (with the point's index).
int Write_ExtrDetail_Punkt_Knoten_Object(int point);
