// Doubly linked lists of records that carry their own `prev` and `next` pointers and are
// headed by a pair of first and last pointers (the editors' lists of actions, checks, rules,
// collectives and check types).
//
// Invariant kept by every operation: first and last are both null or both set, first->prev
// and last->next are null. Owns no state; the records stay the caller's.
#pragma once

// Appends the record at the end.
template <class T>
void List_Append(T* r, T*& first, T*& last) {
  r->prev = last;
  r->next = nullptr;
  if (last != nullptr)
    last->next = r;
  else
    first = r;
  last = r;
}

// Inserts the record in front.
template <class T>
void List_Prepend(T* r, T*& first, T*& last) {
  r->prev = nullptr;
  r->next = first;
  if (first != nullptr)
    first->prev = r;
  else
    last = r;
  first = r;
}

// Takes a record of this list out of it; its own links become null.
template <class T>
void List_Unlink(T* r, T*& first, T*& last) {
  if (r->prev != nullptr)
    r->prev->next = r->next;
  else
    first = r->next;
  if (r->next != nullptr)
    r->next->prev = r->prev;
  else
    last = r->prev;
  r->prev = r->next = nullptr;
}
