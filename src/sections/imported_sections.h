// The store of imported special sections: sections that no profile library holds, kept as
// the exchange text of the cross-section program with a reference count fed by the
// cross-section descriptions, which name a section by its key, its 1-based position in the
// store.
//
// Module state (imported_sections.cpp): the store, a doubly linked list in insertion order
// that owns its sections and their texts. Reset_Imported_Sections empties it (tests).
#pragma once

#include <cstdint>

struct ImportedSection {
  int32_t kind;         // 1 thin-walled, 2 thick-walled, 0 none
  int32_t text_length;  // characters of the text plus one, 0 without text
  int32_t references;
  int32_t print;
  char name[25];        // blank-padded to 24 characters
  char* text;           // owned, NUL-terminated
  ImportedSection* previous;
  ImportedSection* next;
};

// Appends an empty section (kind 0, no text, count 0).
ImportedSection* New_Imported_Section();
// Unlinks and frees it with its text.
void Delete_Imported_Section(ImportedSection* section);
// Appends a copy (kind, length, name, text) with count 0; null for null or when no memory.
ImportedSection* Duplicate_Imported_Section(const ImportedSection* section);
// Adds the change to the count; returns the section.
ImportedSection* Add_Section_Reference(ImportedSection* section, int change);
// Deletes every section whose count is 0.
void Purge_Imported_Sections();
// 0 when kind, length, name and text are equal, else 1.
int Compare_Imported_Sections(const ImportedSection* a, const ImportedSection* b);
// When another stored section equals it: that one takes its count, it is deleted and the
// other returned; else the section itself.
ImportedSection* Merge_Imported_Section(ImportedSection* section);
int32_t Get_Section_Key(const ImportedSection* section);       // 0 when not stored
ImportedSection* Get_Section_By_Key(int32_t key);              // null for 0 or beyond
int Count_Imported_Sections();
int32_t Get_Section_Kind(const ImportedSection* section);      // 0 for null
const char* Get_Section_Name(const ImportedSection* section);  // null for null

void Reset_Imported_Sections();
