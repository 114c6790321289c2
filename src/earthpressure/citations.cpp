// Citation slots of the earth-pressure formulas.
//
// Owns the seven slots (a section and a work text each) and the store of citation texts
// they point into. Texts are code page 850 and cut to the slot's length before they are
// looked up in the store; an empty slot points to the store's empty text.
#include "earthpressure/citations.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_set>

#include "earthpressure/earth_side.h"

namespace {

constexpr int kSlots = 7;
constexpr std::size_t kAbschnittLen = 100;
constexpr std::size_t kWerkLen = 130;

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

// The nodes of an unordered set never move, so the pointer to a stored text stays valid
// however many texts follow. Never emptied (see citations.h).
std::unordered_set<std::string, TextHash, std::equal_to<>>& store() {
  static std::unordered_set<std::string, TextHash, std::equal_to<>> texts;
  return texts;
}

const char* stored(std::string_view text) {
  auto& texts = store();
  auto found = texts.find(text);
  if (found == texts.end()) found = texts.emplace(text).first;
  return found->c_str();
}

const char* leer() {
  static const char* const text = stored("");
  return text;
}

struct Quelle {
  const char* abschnitt = nullptr;
  const char* werk = nullptr;
};

Quelle slots[kSlots];
static_assert(2 * kSlots == ERDDRUCK_QUELLEN_TEXTE);

Quelle* slot_of(int slot) { return slot >= 1 && slot <= kSlots ? &slots[slot - 1] : nullptr; }

// The stored texts last found for the texts given at an address: the formulas give their
// citations as literals, again and again for every layer. An entry only serves a text equal
// to its own, so an address whose text has changed since is looked up afresh.
struct Gefunden {
  const char* gegeben = nullptr;
  const char* text = nullptr;  // in the store
  std::size_t laenge = 0;
};
Gefunden gefunden[64];

void put(const char** target, std::size_t max, const char* text) {
  // The slot's own text given back (a stored state restored) is already cut and stored.
  if (text != nullptr && text == *target) return;
  const std::string_view cut = text ? std::string_view(text, strnlen(text, max)) : "";
  // Formulas mostly write again what the slot already holds.
  if (*target && cut == *target) return;
  if (text == nullptr) {
    *target = stored(cut);
    return;
  }
  Gefunden& g = gefunden[(reinterpret_cast<std::uintptr_t>(text) >> 3) % std::size(gefunden)];
  if (g.gegeben != text || cut != std::string_view(g.text, g.laenge))
    g = {text, stored(cut), cut.size()};
  *target = g.text;
}

const char* get(const char* text) { return text ? text : leer(); }

void clear(int slot) {
  slots[slot - 1].abschnitt = leer();
  slots[slot - 1].werk = leer();
}

}  // namespace

void Set_Erddruck_Quelle_Abschnitt(int slot, const char* text) {
  if (Quelle* q = slot_of(slot)) put(&q->abschnitt, kAbschnittLen, text);
}

void Set_Erddruck_Quelle_Werk(int slot, const char* text) {
  if (Quelle* q = slot_of(slot)) put(&q->werk, kWerkLen, text);
}

const char* Get_Erddruck_Quelle_Abschnitt(int slot) {
  const Quelle* q = slot_of(slot);
  return q ? get(q->abschnitt) : leer();
}

const char* Get_Erddruck_Quelle_Werk(int slot) {
  const Quelle* q = slot_of(slot);
  return q ? get(q->werk) : leer();
}

void Get_Erddruck_Quellen(const char** texte) {
  for (int s = 0; s < kSlots; ++s) {
    texte[2 * s] = get(slots[s].abschnitt);
    texte[2 * s + 1] = get(slots[s].werk);
  }
}

void Set_Erddruck_Quellen(const char* const* texte) {
  // The texts come from the store and were cut when they were set, so a slot takes them as
  // they are: the same as setting them one by one, without looking them up again.
  for (int s = 0; s < kSlots; ++s) {
    slots[s].abschnitt = texte[2 * s];
    slots[s].werk = texte[2 * s + 1];
  }
}

const char* Erddruck_Quelle_Text(const char* text) { return text ? stored(text) : nullptr; }

void Store_Erddruck_Quelle(ErddruckSchichtErgebnis* result, int pair, int slot) {
  if (pair < 0 || pair >= ERDDRUCK_QUELLEN / 2) return;
  result->quelle[pair] = Get_Erddruck_Quelle_Abschnitt(slot);
  result->quelle[pair + ERDDRUCK_QUELLEN / 2] = Get_Erddruck_Quelle_Werk(slot);
}

void Reset_Erddruck_Quellen_Boden() {
  clear(QUELLE_K0);
  clear(QUELLE_KG);
}

void Reset_Erddruck_Quelle_Kohaesion() { clear(QUELLE_KC); }

void Reset_Erddruck_Quellen_Last() {
  for (int slot = QUELLE_K0Q; slot <= QUELLE_KH; ++slot) clear(slot);
}
