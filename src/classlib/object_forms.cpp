// The text and binary object forms, the reference operations and the element table of
// `Thing` items. No state of its own: class headers are resolved through the registry's
// look-up lists; the reference operations consult the active id contexts.
#include "classlib/object_forms.h"

#include <cstring>
#include <iomanip>
#include <new>
#include <istream>
#include <ostream>

#include "classlib/class_lists.h"
#include "classlib/id_context.h"
#include "classlib/persist.h"
#include "classlib/tool_error.h"

namespace {

constexpr char kNullWord[] = "*NULL*";
// The header word is read into a field of this size: at most 79 characters.
constexpr int kHeaderField = 80;

Thing* thing(void* item) { return static_cast<Thing*>(item); }
Thing* valueThing(const void* value) {
  return const_cast<Thing*>(static_cast<const Thing*>(value));
}

std::uintptr_t thingHash(const void* value) { return valueThing(value)->hash(); }
const void* thingAccess(void* item) { return thing(item)->access(); }
void thingEndAccess(void* item, const void* value) { thing(item)->endAccess(valueThing(value)); }
void* thingRetain(void* item) { return thing(item)->retain(); }
void* thingRetainCopy(void* item) { return thing(item)->retainCopy(); }
void thingRelease(void* item) { thing(item)->release(); }
int thingCompare(void* item, const void* value) { return thing(item)->compare(valueThing(value)); }
bool thingIsEqual(void* item, const void* value) { return thing(item)->isEqual(valueThing(value)); }
CltnBase* thingAccessCollection(void* item) { return thing(item)->accessCollection(); }
void thingEndAccessCollection(void* item, CltnBase* c) { thing(item)->endAccessCollection(c); }
void* thingReadText(std::istream& is) { return readObjectText(is); }
void* thingReadBinary(std::streambuf* sb) { return readObjectBinary(sb); }
void thingWriteText(void* item, std::ostream& os) { writeObjectText(os, thing(item)); }
void thingWriteBinary(void* item, std::streambuf* sb) { writeObjectBinary(sb, thing(item)); }

}  // namespace

const ElemOps thingElemOps = {
    thingHash,       thingAccess,     thingEndAccess,           thingRetain,
    thingRetainCopy, thingRelease,    thingCompare,             thingIsEqual,
    thingAccessCollection,            thingEndAccessCollection, thingReadText,
    thingReadBinary, thingWriteText,  thingWriteBinary,
};

void writeObjectText(std::ostream& os, const Thing* obj) {
  if (!obj) {
    os << kNullWord << '\n';
    return;
  }
  const char* name = obj->classDesc()->className;
  if (!name) {
    os.setstate(std::ios::badbit);
    return;
  }
  os << name << '\n';
  obj->storeText(os);
}

Thing* readObjectText(std::istream& is) {
  char word[kHeaderField] = {};
  is >> std::setw(kHeaderField) >> word;
  if (!is.good()) {
    is.setstate(std::ios::badbit);
    return nullptr;
  }
  if (word[0] == '*') {
    if (std::strcmp(word, kNullWord) != 0) is.setstate(std::ios::badbit);
    return nullptr;
  }
  const ClassDesc* desc = findClassDescByName(word);
  if (!desc || !desc->prototype) return nullptr;
  Thing* obj = nullptr;
  try {
    obj = desc->prototype->textReader()(is);
  } catch (const std::bad_alloc&) {
    // The library's own error, never an exception that ends the program past its handler.
    raiseNoMemory();
    is.setstate(std::ios::badbit);
    return nullptr;
  }
  if (is.good()) return obj;
  delete obj;
  is.setstate(std::ios::badbit);
  return nullptr;
}

void writeObjectBinary(std::streambuf* sb, const Thing* obj) {
  const std::int32_t number = obj ? obj->classDesc()->classNumber : 0;
  writeBinLong(sb, &number);
  if (obj) obj->storeBinary(sb);
}

Thing* readObjectBinary(std::streambuf* sb) {
  if (!PersistStreamOk) return nullptr;
  std::int32_t number = 0;
  readBinLong(sb, &number);
  if (!PersistStreamOk || number == 0) return nullptr;
  const ClassDesc* desc = findClassDescByNumber(number);
  if (!desc || !desc->prototype) return nullptr;
  try {
    return desc->prototype->binaryReader()(sb);
  } catch (const std::bad_alloc&) {
    raiseNoMemory();
    PersistStreamOk = 0;
    return nullptr;
  }
}

void writeRefText(std::ostream& os, const Thing* obj) {
  if (activeObjIDWriteContext) {
    activeObjIDWriteContext->writeRefText(os, obj);
  } else {
    writeObjectText(os, obj);
  }
}

Thing* readRefText(std::istream& is) {
  return activeObjIDReadContext ? activeObjIDReadContext->readRefText(is) : readObjectText(is);
}

void writeRefBinary(std::streambuf* sb, const Thing* obj) {
  if (activeObjIDWriteContext) {
    activeObjIDWriteContext->writeRefBinary(sb, obj);
  } else {
    writeObjectBinary(sb, obj);
  }
}

Thing* readRefBinary(std::streambuf* sb) {
  return activeObjIDReadContext ? activeObjIDReadContext->readRefBinary(sb)
                                : readObjectBinary(sb);
}
