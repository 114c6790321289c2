// Building load structures for the tests: records appended to the editor's lists with the
// fields a test names, identities given out as the editor does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loadeditor/einw_block.h"
#include "loadeditor/einw_model.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/reset_all.h"

inline Einw* Make_Einw(int nr, int kind, int category, const char* name) {
  Einw* e = Create_Einw();
  e->id = ++Einw_Last_Id;
  e->nr = nr;
  e->kind = kind;
  e->category = category;
  e->tree_flags = 2;
  Set_Padded_Name(e->name, kEinwNameLength, name);
  return e;
}

inline Ordner* Make_Ordner(Einw* einw, Ordner* parent, int kind, const char* name,
                           int bridge_kind = 0) {
  Ordner* o = Create_Ordner();
  o->einw = einw;
  o->parent = parent;
  o->kind = kind;
  o->bridge_kind = bridge_kind;
  o->tree_flags = 2;
  Set_Padded_Name(o->name, kOrdnerNameLength, name);
  return o;
}

inline Lastf* Make_Lastf(int nr, Einw* einw, Ordner* ordner, const char* name, int type = 1,
                         int group = 0) {
  Lastf* l = Create_Lastf();
  l->id = ++Lastf_Last_Id;
  l->nr = nr;
  l->einw = einw;
  l->ordner = ordner;
  l->type = type;
  l->group = group;
  Set_Padded_Name(l->name, kEinwNameLength, name);
  return l;
}

inline Imperf* Make_Imperf(int nr, int type, const char* name, std::vector<ImperfPair> pairs = {}) {
  Imperf* m = Create_Imperf();
  m->id = ++Imperf_Last_Id;
  m->nr = nr;
  m->type = type;
  m->param = 1;
  m->eigenform = 1;
  m->kriechzahl = 2.5;
  m->pairs = std::move(pairs);
  Set_Padded_Name(m->name, kEinwNameLength, name);
  return m;
}

// The load cases' numbers (or names, trimmed) in list order.
inline std::vector<int> Lastf_Numbers() {
  std::vector<int> nrs;
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next) nrs.push_back(l->nr);
  return nrs;
}

// Reads the block fixture einwirk_v7.txt into the editor's lists: two actions, three
// folders (one nested), seven load cases (one without action), two imperfections.
inline int Read_Fixture_Structure() {
  TestFile in = File_With(Read_File_Bytes(Fixture_Path("loadeditor", "einwirk_v7.txt")));
  return Read_Einw_2003(in.get());
}

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};
