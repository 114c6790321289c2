// The takeover sheet of a generation and the takeover (see lkom_takeover.h).
#include "checkgen/lkom_takeover.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "checkgen/checkgen_state.h"
#include "checkgen/factor_choice.h"
#include "checkgen/gen_rules.h"
#include "checkgen/lkom_gen.h"
#include "checkgen/lkom_limits.h"
#include "checkgen/lkom_overview.h"
#include "checkgen/lkom_tree.h"
#include "checkgen/nchw_model.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

// Asks what should become of a finished generation run and then carries the answer out.
// Edit_Lkom_Takeover weighs the number of collectives against the limits, lets the user choose and
// only reports the choice; Take_Over_Lkoms, called with that choice, changes the check. Between
// the two the run's collectives wait in Lkom_Collector, which the sheet can display but does not
// alter. Creating now moves them into the check's list and gives up an edited rule, while saving
// stores a rule and leaves the collector's list alone.
constexpr int kWidth = 428, kHeight = 380;
constexpr int kOk = 1, kBack = 2, kShow = 40, kChoice = 41;
constexpr int kFont = 0x1000, kBold = 0x11000;
constexpr int kNoRules = 0x800;
// The picture: the collectives of a run left, the symbol of a rule right, 48 pixels each,
// on the transparent grey.
constexpr const char* kPicture = "nchwgene.bmp";

using Centre = LkomTakeoverCentre;

// A negative x stands for a sheet that was not opened yet.
Centre& centre() { return Checkgen_State.lkom_takeover.centre; }

// What the sheet may offer for a run of n collectives.
struct Offer {
  // save_allowed implies save_offered, so a run is impossible exactly when now_allowed and
  // save_allowed are both false.
  bool save_offered;  // the list has the second entry
  bool now_allowed;
  bool save_allowed;
};

Offer offer_for(int n) {
  const bool offered = Lkom_Limit_Rule > 0 && (Lkom_Gen_Dialog_Options & kNoRules) == 0;
  // The limits are inclusive. With 100 for now and 500 for rules, a run of 300 can only be saved,
  // one of 100 can go either way and one of 501 is impossible.
  return {offered, n <= Lkom_Limit_Now, offered && n <= Lkom_Limit_Rule};
}

// The explanation of the choice (or of the impossible run) with its part of the picture.
void explain(int x1, int y1, int choice, bool impossible) {
  // Each text ends with nullptr, which stops the drawing loop; a new text needs it too.
  static const char* const kNow[] = {
      "Alle sich ergebenden Lastkollektive werden jetzt",
      "erzeugt und erscheinen sofort im Objektfenster", "der Nachweisverwaltung.",
      "Vorteil:  Lastkollektive können einzeln augewählt,"_cp,
      "nachbearbeitet oder gelöscht werden."_cp, nullptr};
  static const char* const kSave[] = {
      "Im Objektfenster der Nachweisverwaltung erscheint",
      "das nebenstehende Symbol. Die Durchführung der"_cp,
      "Generierungsvorschrift erfolgt im Rechenprogramm.",
      "Vorteil:  Die Generierungsvorschrift kann zu einem",
      "späteren Zeitpunkt geändert werden."_cp, nullptr};
  static const char* const kImpossible[] = {
      "Es existiert im aktuell bearbeiteten Modul", "keine Methode, die so viele Lastkollektive",
      "verwalten kann.", "Verringern Sie die Anzahl der Lastkollektive!", nullptr};
  pxFgc(GetZEPColor(-1));
  // Clears the field first, because this runs again after each event and the texts differ in
  // length and number of lines.
  pxRect(x1 + 12, y1 + 268, x1 + kWidth - 12, y1 + 338);
  const char* const* lines = impossible ? kImpossible : choice == kTakeoverNow ? kNow : kSave;
  // The left half of the picture (columns 0 to 47) belongs to creating now, the right half (48 to
  // 95) to the rule. An impossible run gets red text and no picture.
  if (!impossible)
    pxDrawPartialTransparentDIB(kPicture, choice == kTakeoverNow ? 0 : 48, 0,
                                choice == kTakeoverNow ? 47 : 95, 47, x1 + 16, y1 + 276,
                                x1 + 63, y1 + 323, 0, 0, 192, 192, 192);
  Pop_RFont(kFont);
  pxFgc(impossible ? Nearest_Color_Index(200, 0, 0) : BLACK_CI);
  for (int i = 0; lines[i] != nullptr; ++i)
    pxText(x1 + 72, y1 + 282 + 13 * i, lines[i], static_cast<int>(std::strlen(lines[i])));
  Push_RFont();
}

void tell(std::initializer_list<const char*> lines) { Show_Factor_Box(nullptr, lines); }

// The list shows a restored choice only when it is painted again: shade it and bring it
// back.
void repaint(int list) {
  Change_Activity_PS(list, -3);
  Change_Activity_PS(list, 1);
}

// The collectives of the run in the overview window.
void show_run() {
  // The overview starts from Gen_First_Lkom, so the global is lent the head of the collector's
  // list and restored afterwards. Without collectives no window opens.
  Nchw* collector = Lkom_Collector;
  if (collector == nullptr || collector->lkom_first == nullptr) return;
  Lkom* before = Gen_First_Lkom;
  Gen_First_Lkom = collector->lkom_first;
  Show_Lkom_Overview();
  Gen_First_Lkom = before;
}

// The loop reads the head again each time and so depends on Free_Lkom unlinking the collective it
// frees.
void free_collectives(Nchw* check) {
  while (check->lkom_first != nullptr) Free_Lkom(check->lkom_first);
  check->n_lkom = 0;
}

}  // namespace

int Edit_Lkom_Takeover(const Nchw* check, const LkomGen* rule, int n, int* choice,
                       int* delete_old) {
  Centre& c = centre();
  if (c.x < 0) c = {NPIXEL_X / 2, NPIXEL_Y / 2};
  const Offer offer = offer_for(n);
  int chosen = (offer.save_allowed || rule != nullptr) && offer.save_offered ? kTakeoverSave
                                                                             : kTakeoverNow;
  // A run too large for creating now must not start on that entry. This also holds for an
  // impossible run, whose list and OK button are switched off below.
  if (!offer.now_allowed) chosen = kTakeoverSave;
  const bool impossible = !offer.now_allowed && !offer.save_allowed;
  int tick = 0;

  int x1 = c.x - kWidth / 2, y1 = c.y - kHeight / 2;
  int x2 = x1 + kWidth - 1, y2 = y1 + kHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Übernahmemodus"_cp, 24, 1);
  Set_Windows_Break_Button(kBack);
  int moved_x = 0, moved_y = 0;
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  Draw_Funny_Text_to_PS(x1 + 15, y1 + 45, "Wählen Sie eine der folgenden Möglichkeiten"_cp, kBold, 0);
  Add_Escape_Area_to_PS(x1 + 16, y1 + 56, x1 + 63, y1 + 103, 1, kShow);
  Draw_Funny_Text_to_PS(x1 + 72, y1 + 76, "Klicken Sie auf das nebenstehende Symbol, um die",
                        kFont, 0);
  Draw_Funny_Text_to_PS(x1 + 72, y1 + 90, "sich aktuell ergebenden Lastkollektive einzusehen.",
                        kFont, 0);
  Draw_Funny_Area_to_PS(3, x1 + 12, y1 + 114, x2 - 12, y1 + 172, 0);
  Draw_Funny_Text_to_PS(x1 + 22, y1 + 132, "Unter Berücksichtigung der aktuell definierten"_cp,
                        kFont, 0);
  Draw_Funny_Text_to_PS(x1 + 22, y1 + 146, "Einschränkungen ergeben sich"_cp, kFont, 0);
  char count[64];
  if (n > Lkom_Limit_Gen)
    std::snprintf(count, sizeof count, "über %d Lastkollektive."_cp, Lkom_Limit_Gen);
  else
    std::snprintf(count, sizeof count, "%d Lastkollektive.", n);
  Draw_Funny_Text_to_PS(x1 + 22, y1 + 162, count, kBold, 0);

  const int box = Add_Logical_Button_to_PS(x1 + 16, y1 + 184, 1, 0, &tick, nullptr, nullptr);
  Add_Connected_Text_to_Button_of_PS(box, x1 + 36, y1 + 196,
                                     "bestehende Lastkollektive zum Nachweis vorher löschen"_cp);
  // The list position is the LkomTakeover value, so "jetzt" has to be filled in first and the rule
  // second.
  const int list = Add_Stringlist_to_PS(x1 + 16, y1 + 214, 1, kChoice, 34, 2, 0, &chosen);
  const int red = Nearest_Color_Index(220, 0, 0);
  Fill_Stringlist_of_PS(list, offer.now_allowed ? BLACK_CI : red,
                        "Generierung jetzt durchführen"_cp);
  if (offer.save_offered)
    Fill_Stringlist_of_PS(list, offer.save_allowed ? BLACK_CI : red,
                          "Generierungsvorschrift speichern");
  const int back = Add_Single_Button_to_PS(x1 + 16, y2 - 34, 1, kBack, "zurück"_cp, nullptr, 0);
  Set_Comment_to_Button_PS(back, "zurück zur Generierung"_cp);
  const int ok = Add_Single_Button_to_PS(x2 - 36, y2 - 34, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet();
  // The tick makes sense only if the check has collectives to delete and the run can be taken
  // over. Otherwise it cannot be set, and delete_old comes back as 0.
  Change_Activity_PS(box, check != nullptr && check->lkom_first != nullptr && !impossible ? 1 : -3);
  if (impossible) {
    Change_Activity_PS(list, -3);
    Change_Activity_PS(ok, -3);
  }
  // Painted straight onto the screen and not as a part of the sheet, hence after
  // Activate_Prop_Sheet.
  pxDrawPartialTransparentDIB(kPicture, 0, 0, 47, 47, x1 + 16, y1 + 56, x1 + 63, y1 + 103, 0, 0,
                              192, 192, 192);
  explain(x1, y1, chosen, impossible);

  int result = 0;
  // Remembers the choice of the last round, so that the messages appear on a change to "jetzt" and
  // not on every click on the entry already chosen.
  int previous = chosen;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == kBack) break;
    if (code == kOk && !impossible) {
      result = 1;
      break;
    }
    if (code == kShow) show_run();
    if (code == kChoice && chosen == kTakeoverNow && previous != kTakeoverNow) {
      // The refusal sets the bound value back, and the list must be repainted to show it. In the
      // other case the message only informs: the choice stands, and the rule is given up later in
      // Take_Over_Lkoms.
      if (!offer.now_allowed) {
        tell({"Es ergeben sich zu viele", "Lastkollektive für die"_cp, "ausgewählte Methode!"_cp});
        chosen = kTakeoverSave;
        repaint(list);
      } else if (rule != nullptr) {
        tell({"Die Lastkollektive ergeben sich aus einer bereits",
              "definierten Lastkollektiv-Generierungsvorschrift.",
              "Wenn Sie \"Generierung jetzt durchführen\" wählen,"_cp,
              "werden die Lastkollektive erzeugt und die",
              "Generierungsvorschrift aufgegeben."});
      }
    }
    previous = chosen;
    // Direct drawing uses screen coordinates, so the displacement of a moved sheet has to be added
    // here.
    explain(x1 + moved_x, y1 + moved_y, chosen, impossible);
  }
  Keep_Lkoms_Flag = tick != 0 ? 0 : 1;
  Undefine_Prop_Sheet();
  c = {x1 + kWidth / 2 + moved_x, y1 + kHeight / 2 + moved_y};
  *choice = chosen;
  *delete_old = tick;
  // choice and delete_old are filled after the back button too; the caller has to go by this
  // result before using them.
  return result;
}

// The caller must continue with the returned pointer, since the rule passed in may have been
// freed. Without a check nothing happens, and the rule comes back unchanged.
LkomGen* Take_Over_Lkoms(Nchw* check, LkomGen* rule, int choice, int delete_old) {
  if (check == nullptr) return rule;
  Nchw* collector = Lkom_Collector;
  if (choice == kTakeoverSave) {
    if (delete_old) free_collectives(check);
    Select_Gen_Nchw();
    return Store_LkomGen(check, rule);
  }
  // An empty run still deletes the old collectives when asked to, but the edited rule survives
  // because nothing takes its place.
  if (collector == nullptr || collector->lkom_first == nullptr) {
    if (delete_old) free_collectives(check);
    Select_Gen_Nchw();
    return rule;
  }
  // Has to come before the lists are joined; afterwards it would free the new collectives along
  // with the old ones.
  if (delete_old) free_collectives(check);
  if (rule != nullptr) {
    Free_LkomGen(rule);
    rule = nullptr;
  }
  int moved = 0;
  // Takes the collectives off the head one by one and appends them, which keeps their order. A
  // check with A and B and a collector with C and D end as A, B, C, D with n_lkom = 2 + 2 = 4. The
  // collector's head is moved on before l->next is overwritten.
  while (Lkom* l = collector->lkom_first) {
    collector->lkom_first = l->next;
    if (collector->lkom_first != nullptr) collector->lkom_first->prev = nullptr;
    l->prev = check->lkom_last;
    l->next = nullptr;
    if (check->lkom_last != nullptr)
      check->lkom_last->next = l;
    else
      check->lkom_first = l;
    check->lkom_last = l;
    ++moved;
  }
  // The loop advances only the head, so the tail still points to a collective that now belongs to
  // the check. RBTreeInsert would take it for a newly generated one.
  collector->lkom_last = nullptr;
  collector->n_lkom = 0;
  check->n_lkom += moved;
  int nr = 1;
  // Runs over the whole list, because the moved collectives bring numbers and an owner from the
  // collector. The owner matters later, as Free_Lkom lowers the count of the check it finds there.
  for (Lkom* l = check->lkom_first; l != nullptr; l = l->next) {
    l->nr = nr++;
    l->nchw = check;
  }
  return rule;
}
