// Whole objects in streams: the class header followed by the object's fields.
//
// Text form: the class name, a line feed, then the fields as the class writes them; the
// null object is "*NULL*" and a line feed. Binary form: the 4-byte class number, then the
// fields; the null object is the number 0. A header is resolved through the registry's
// look-ups; a class that is unknown or abstract reads as null without marking the stream.
// Memory that runs out while an object is read raises the library's error kErrNoMem
// (through the installed handler) and gives null with the stream marked failed.
//
// The reference operations are what a class uses for an object it only points to (which
// may be shared); while no id context is active they write and read exactly the object
// forms. `thingElemOps` is the element table of collections of `Thing` items: each item
// decides through its own virtual operations what is stored, compared and released, and
// is streamed in the object forms.
#pragma once

#include <iosfwd>

#include "classlib/elem_ops.h"
#include "classlib/thing.h"

void writeObjectText(std::ostream& os, const Thing* obj);
// Null for the null object (stream left good) and for an unknown or abstract class (stream
// state left as it is); a damaged header or object sets the bad bit and gives null.
Thing* readObjectText(std::istream& is);
void writeObjectBinary(std::streambuf* sb, const Thing* obj);
Thing* readObjectBinary(std::streambuf* sb);

void writeRefText(std::ostream& os, const Thing* obj);
Thing* readRefText(std::istream& is);
void writeRefBinary(std::streambuf* sb, const Thing* obj);
Thing* readRefBinary(std::streambuf* sb);

extern const ElemOps thingElemOps;
