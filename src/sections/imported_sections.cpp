// The store of imported special sections (see imported_sections.h).
//
// Module state: first and last section of the store. Invariant: the links form one list
// from first to last; every section in it was made by this module.
#include "sections/imported_sections.h"

#include <cstdlib>
#include <cstring>

#include "base/alloc.h"

namespace {

ImportedSection* first = nullptr;
ImportedSection* last = nullptr;

ImportedSection* append(ImportedSection* s) {
  s->previous = last;
  s->next = nullptr;
  if (last) last->next = s;
  else first = s;
  last = s;
  return s;
}

ImportedSection* make() {
  auto* s = static_cast<ImportedSection*>(
      Mem_Calloc(__FILE__, __LINE__, "null", 1, sizeof(ImportedSection)));
  return s ? append(s) : nullptr;
}

}  // namespace

ImportedSection* New_Imported_Section() { return make(); }

void Delete_Imported_Section(ImportedSection* s) {
  if (!s) return;
  if (s->previous) s->previous->next = s->next;
  else if (first == s) first = s->next;
  if (s->next) s->next->previous = s->previous;
  else if (last == s) last = s->previous;
  Mem_Free(__FILE__, __LINE__, "null", s->text);
  Mem_Free(__FILE__, __LINE__, "null", s);
}

ImportedSection* Duplicate_Imported_Section(const ImportedSection* s) {
  if (!s) return nullptr;
  char* text = nullptr;
  if (s->text && s->text_length > 0) {
    text = static_cast<char*>(Mem_Malloc(__FILE__, __LINE__, "null", size_t(s->text_length)));
    if (!text) return nullptr;
    std::memcpy(text, s->text, size_t(s->text_length));
  }
  ImportedSection* copy = make();
  if (!copy) {
    Mem_Free(__FILE__, __LINE__, "null", text);
    return nullptr;
  }
  copy->kind = s->kind;
  copy->text_length = text ? s->text_length : 0;
  std::memcpy(copy->name, s->name, sizeof copy->name);
  copy->text = text;
  return copy;
}

ImportedSection* Add_Section_Reference(ImportedSection* s, int change) {
  if (s) s->references += change;
  return s;
}

void Purge_Imported_Sections() {
  for (ImportedSection* s = first; s;) {
    ImportedSection* next = s->next;
    if (s->references == 0) Delete_Imported_Section(s);
    s = next;
  }
}

int Compare_Imported_Sections(const ImportedSection* a, const ImportedSection* b) {
  if (!a || !b) return a == b ? 0 : 1;
  if (a->kind != b->kind || a->text_length != b->text_length) return 1;
  if (std::strncmp(a->name, b->name, sizeof a->name) != 0) return 1;
  if (a->text_length > 0 && (!a->text || !b->text)) return a->text == b->text ? 0 : 1;
  return a->text_length > 0 && std::memcmp(a->text, b->text, size_t(a->text_length)) ? 1 : 0;
}

ImportedSection* Merge_Imported_Section(ImportedSection* s) {
  if (!s) return nullptr;
  for (ImportedSection* other = first; other; other = other->next) {
    if (other == s || Compare_Imported_Sections(other, s) != 0) continue;
    other->references += s->references;
    Delete_Imported_Section(s);
    return other;
  }
  return s;
}

int32_t Get_Section_Key(const ImportedSection* s) {
  int32_t key = 1;
  for (const ImportedSection* t = first; t; t = t->next, ++key)
    if (t == s) return key;
  return 0;
}

ImportedSection* Get_Section_By_Key(int32_t key) {
  if (key <= 0) return nullptr;
  ImportedSection* s = first;
  for (int32_t k = 1; s && k < key; ++k) s = s->next;
  return s;
}

int Count_Imported_Sections() {
  int n = 0;
  for (const ImportedSection* s = first; s; s = s->next) ++n;
  return n;
}

int32_t Get_Section_Kind(const ImportedSection* s) { return s ? s->kind : 0; }

const char* Get_Section_Name(const ImportedSection* s) { return s ? s->name : nullptr; }

void Reset_Imported_Sections() {
  while (first) Delete_Imported_Section(first);
}
