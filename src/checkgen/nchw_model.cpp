// The check editor's lists: creation, freeing, counts, sorts, the tree entry points, the
// colour sets and the application hooks (see nchw_model.h).
//
// Records are allocated singly with nothrow new, so a failed allocation shows the editor's
// own message instead of ending the program.
#include "checkgen/nchw_model.h"

#include "checkgen/checkgen_state.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "base/linked_list.h"
#include "base/tokens.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/message.h"

namespace {

void no_block() {}
void print_nothing(std::FILE*, int, int, const int*, int, int) {}

}  // namespace

const NchwNoBlockHook kNchwNoBlockDefault = no_block;
const PrintNchwObjectHook kNchwPrintObjectDefault = print_nothing;

namespace {

NchwNoBlockHook& no_block_hook = Checkgen_State.nchw_model.no_block_hook;
PrintNchwObjectHook& print_object_hook = Checkgen_State.nchw_model.print_object_hook;

// RGB of the colour sets, -1 in the red component for "no colour".
struct Rgb {
  int r, g, b;
};
constexpr Rgb kNone = {-1, 0, 0};
constexpr Rgb kBlack = {0, 0, 0};
constexpr Rgb kWhite = {255, 255, 255};
constexpr int kColourSets = kNchwColourSets;
constexpr int kMaxSetColours = kNchwMaxSetColours;
struct ColourSet {
  int count;
  Rgb colours[kMaxSetColours];
};
constexpr ColourSet kColourSetTable[kColourSets] = {
    {5, {kBlack, {128, 128, 128}, {128, 224, 128}, kNone, kWhite}},
    {6, {kBlack, {192, 192, 192}, {128, 128, 128}, {0, 0, 192}, kNone, kWhite}},
    {6, {kBlack, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, kNone, kWhite}},
    {7, {kBlack, {128, 128, 0}, {128, 128, 128}, {255, 0, 0}, kNone, {255, 255, 0}, kWhite}},
    {2, {kBlack, {255, 255, 0}}},
    {1, {{192, 192, 192}}},
    {3, {kBlack, {0, 0, 255}, kWhite}},
    {2, {{255, 0, 0}, kWhite}},
};
int (&colour_sets)[kColourSets][kMaxSetColours] = Checkgen_State.nchw_model.colour_sets;
bool (&colour_set_filled)[kColourSets] = Checkgen_State.nchw_model.colour_set_filled;

void creation_failed(const char* what) {
  Init_Message();
  Set_Message_Title("Speicherallokierungsfehler");
  Fill_Message(what);
  Draw_Message();
}

// Repeatedly moves the later record of the first pair out of order in front of the earlier
// one; records with equal numbers never change places.
template <class T>
void sort_by_nr(T*& first, T*& last) {
  for (bool moved = true; moved;) {
    moved = false;
    for (T* r = first; r != nullptr && r->next != nullptr; r = r->next) {
      T* later = r->next;
      if (later->nr >= r->nr) continue;
      List_Unlink(later, first, last);
      later->prev = r->prev;
      later->next = r;
      if (r->prev != nullptr)
        r->prev->next = later;
      else
        first = later;
      r->prev = later;
      moved = true;
      break;
    }
  }
}

// Deletes a whole list of records; the check they belong to goes with them, so nothing is
// unlinked (a collective whose caller never set its `nchw` is freed all the same).
template <class T>
void delete_list(T* first) {
  while (first != nullptr) {
    T* next = first->next;
    delete first;
    first = next;
  }
}

void free_check(Nchw* n) {
  delete_list(n->extr_first);
  delete_list(n->lkom_first);
  delete_list(n->gen_first);
  std::free(n->text);
  delete n;
}

}  // namespace

Nchw* Create_Nchw() {
  Nchw* n = new (std::nothrow) Nchw{};
  if (n == nullptr) {
    creation_failed("Nachweis kann nicht erzeugt werden!");
    return nullptr;
  }
  List_Append(n, Nchw_Head, Nchw_Tail);
  return n;
}

namespace {

Extr* new_extr(Nchw* nchw) {
  Extr* e = nchw != nullptr ? new (std::nothrow) Extr{} : nullptr;
  if (e == nullptr && nchw != nullptr) creation_failed("Extremierung kann nicht erzeugt werden!");
  if (e != nullptr) e->nchw = nchw;
  return e;
}

}  // namespace

Extr* Create_Extr(Nchw* nchw) {
  Extr* e = new_extr(nchw);
  if (e != nullptr) List_Append(e, nchw->extr_first, nchw->extr_last);
  return e;
}

Extr* Create_Extr_First(Nchw* nchw) {
  Extr* e = new_extr(nchw);
  if (e != nullptr) List_Prepend(e, nchw->extr_first, nchw->extr_last);
  return e;
}

Lkom* Create_Lkom(Nchw* nchw) {
  if (nchw == nullptr) return nullptr;
  Lkom* l = new (std::nothrow) Lkom{};
  if (l == nullptr) {
    creation_failed("Lastkollektiv kann nicht erzeugt werden!");
    return nullptr;
  }
  List_Append(l, nchw->lkom_first, nchw->lkom_last);
  return l;
}

LkomGen* Create_LkomGen(Nchw* nchw) {
  if (nchw == nullptr) return nullptr;
  LkomGen* g = new (std::nothrow) LkomGen{};
  if (g == nullptr) {
    creation_failed("Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!");
    return nullptr;
  }
  g->mode_a = g->mode_b = 1;
  List_Append(g, nchw->gen_first, nchw->gen_last);
  return g;
}

namespace {

// Unlinks a record from the list of its check (the check's count follows), forgets it as
// the shown page and frees it; false when it belonged to no check.
template <class T>
bool free_record(T* r, T* Nchw::*first, T* Nchw::*last, int Nchw::*count, T*& page) {
  Nchw* owner = r->nchw;
  if (owner != nullptr) {
    List_Unlink(r, owner->*first, owner->*last);
    --(owner->*count);
  }
  if (page == r) page = nullptr;
  delete r;
  return owner != nullptr;
}

}  // namespace

void Free_Extr(Extr* e) {
  if (e != nullptr &&
      !free_record(e, &Nchw::extr_first, &Nchw::extr_last, &Nchw::n_extr, Extr_Page))
    std::fputs("Free_Extr: keine Nachweiszuordnung\n", stdout);
}

void Free_Lkom(Lkom* l) {
  if (l != nullptr) free_record(l, &Nchw::lkom_first, &Nchw::lkom_last, &Nchw::n_lkom, Lkom_Page);
}

void Free_LkomGen(LkomGen* g) {
  if (g != nullptr)
    free_record(g, &Nchw::gen_first, &Nchw::gen_last, &Nchw::n_lkomgen, LkomGen_Page);
}

void Free_Nchw(Nchw* n) {
  if (n == nullptr) return;
  while (n->extr_first != nullptr) Free_Extr(n->extr_first);
  while (n->lkom_first != nullptr) Free_Lkom(n->lkom_first);
  while (n->gen_first != nullptr) Free_LkomGen(n->gen_first);
  List_Unlink(n, Nchw_Head, Nchw_Tail);
  if (Nchw_Page == n) Nchw_Page = nullptr;
  std::free(n->text);
  delete n;
}

void Free_Nchw_List() {
  while (Nchw_Head != nullptr) {
    Nchw* next = Nchw_Head->next;
    free_check(Nchw_Head);
    Nchw_Head = next;
  }
  Nchw_Tail = nullptr;
  Nchw_Page = nullptr;
  Extr_Page = nullptr;
  Lkom_Page = nullptr;
  LkomGen_Page = nullptr;
}

int Count_Nchw() {
  int n = 0;
  for (const Nchw* c = Nchw_Head; c != nullptr; c = c->next) ++n;
  return n;
}

int Count_Active_Nchw() {
  int n = 0;
  for (const Nchw* c = Nchw_Head; c != nullptr; c = c->next)
    if (c->flags & 1u) ++n;
  return n;
}

int Get_Nchw_Index(const Nchw* nchw) {
  int i = 0;
  for (const Nchw* c = Nchw_Head; c != nullptr; c = c->next, ++i)
    if (c == nchw) return i;
  return 0;
}

int Max_LkomGen_Nr(const Nchw* nchw) {
  if (nchw == nullptr || nchw->gen_first == nullptr) return 0;
  int max = nchw->gen_first->nr;
  for (const LkomGen* g = nchw->gen_first; g != nullptr; g = g->next)
    if (g->nr > max) max = g->nr;
  return max;
}

void Sort_Nchw_By_Nr() { sort_by_nr(Nchw_Head, Nchw_Tail); }
void Sort_Extr_By_Nr(Nchw* nchw) {
  if (nchw != nullptr) sort_by_nr(nchw->extr_first, nchw->extr_last);
}
void Sort_Lkom_By_Nr(Nchw* nchw) {
  if (nchw != nullptr) sort_by_nr(nchw->lkom_first, nchw->lkom_last);
}
void Sort_LkomGen_By_Nr(Nchw* nchw) {
  if (nchw != nullptr) sort_by_nr(nchw->gen_first, nchw->gen_last);
}

const int* Nchw_Color_Set(int set, int* count) {
  if (set < 1 || set > kColourSets) return nullptr;
  const ColourSet& s = kColourSetTable[set - 1];
  if (!colour_set_filled[set - 1]) {
    for (int i = 0; i < s.count; ++i) {
      const Rgb& c = s.colours[i];
      colour_sets[set - 1][i] = c.r < 0 ? -1 : Nearest_Color_Index(c.r, c.g, c.b);
    }
    colour_set_filled[set - 1] = true;
  }
  if (count != nullptr) *count = s.count;
  return colour_sets[set - 1];
}

void Set_Nchw_Help_Key(const char* key) {
  if (key != nullptr) Copy_String(key, Nchw_Help_Key, sizeof Nchw_Help_Key, 0);
}

void Enable_Nchw_Annotations(int value) { Nchw_Annotation_Hook = value; }

void Set_Nchw_No_Block_Hook(NchwNoBlockHook hook) {
  no_block_hook = hook != nullptr ? hook : no_block;
}
void Set_Print_Nchw_Object_Hook(PrintNchwObjectHook hook) {
  print_object_hook = hook != nullptr ? hook : print_nothing;
}
void Nchw_No_Block_Hook() { no_block_hook(); }
void Print_Nchw_Object_Hook(std::FILE* file, int typ_id, int nchw_nr, const int* options,
                            int object_kind, int object_nr) {
  print_object_hook(file, typ_id, nchw_nr, options, object_kind, object_nr);
}
