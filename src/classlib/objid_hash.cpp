// The four id tables: their entries, element operations and registry identities. No
// state of its own; reading an object entry from text tells the active object-id read
// context (id_context.h).
#include "classlib/objid_hash.h"

#include <istream>
#include <ostream>

#include "classlib/id_context.h"
#include "classlib/object_forms.h"
#include "classlib/persist.h"

THING_CLASS_DEFINE(ObjIDRefHash, HashBase)
THING_CLASS_DEFINE(ObjIDThingHash, HashBase)
THING_CLASS_DEFINE(RefObjIDHash, HashBase)
THING_CLASS_DEFINE(ThingObjIDHash, HashBase)

namespace {

ObjIDEntry* objEntry(void* item) { return static_cast<ObjIDEntry*>(item); }
RefIDEntry* refEntry(void* item) { return static_cast<RefIDEntry*>(item); }

std::int32_t idOf(const void* key) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(key));
}

std::uintptr_t idHash(const void* key) { return static_cast<std::uint32_t>(idOf(key)); }
int signOf(std::int64_t d) { return (d > 0) - (d < 0); }

// Object entries.
const void* objIdAccess(void* item) { return idTableKey(objEntry(item)->id); }
bool objIdIsEqual(void* item, const void* key) { return objEntry(item)->id == idOf(key); }
int objIdCompare(void* item, const void* key) {
  return signOf(static_cast<std::int64_t>(objEntry(item)->id) - idOf(key));
}
const void* objThingAccess(void* item) { return objEntry(item)->thing; }
std::uintptr_t thingKeyHash(const void* key) { return reinterpret_cast<std::uintptr_t>(key); }
bool objThingIsEqual(void* item, const void* key) { return objEntry(item)->thing == key; }
int objThingCompare(void* item, const void* key) {
  const auto a = reinterpret_cast<std::uintptr_t>(objEntry(item)->thing);
  const auto b = reinterpret_cast<std::uintptr_t>(key);
  return (a > b) - (a < b);
}
void* entryRetain(void* item) { return item; }
void* objRetainCopy(void* item) {
  return newObjIDEntry(objEntry(item)->id, objEntry(item)->thing);
}
void objRelease(void* item) {
  if (objEntry(item)->owned) delete objEntry(item)->thing;
  delete objEntry(item);
}
CltnBase* objAccessCollection(void* item) {
  Thing* t = objEntry(item)->thing;
  return t ? t->accessCollection() : nullptr;
}
void objEndAccessCollection(void* item, CltnBase* c) {
  if (Thing* t = objEntry(item)->thing) t->endAccessCollection(c);
}
void objWriteText(void* item, std::ostream& os) {
  os << objEntry(item)->id << '\n';
  writeObjectText(os, objEntry(item)->thing);
}
void objWriteBinary(void* item, std::streambuf* sb) {
  writeBinLong(sb, &objEntry(item)->id);
  writeObjectBinary(sb, objEntry(item)->thing);
}
// An entry read from a stream holds the object it read; unless a read context was told of
// it, nothing else can, and the entry owns it (a table read on its own from a stream, which
// fails behind an entry or is deleted later, once left its objects behind).
void* objReadText(std::istream& is) {
  auto* entry = new ObjIDEntry{0, nullptr};
  is >> entry->id;
  if (is.good()) entry->thing = readObjectText(is);
  if (!is.good()) {
    delete entry->thing;
    delete entry;
    return nullptr;
  }
  if (activeObjIDReadContext)
    activeObjIDReadContext->defineId(entry->id, entry->thing);
  else
    entry->owned = true;
  return entry;
}
void* objReadBinary(std::streambuf* sb) {
  auto* entry = new ObjIDEntry{0, nullptr, true};  // no context is told
  readBinLong(sb, &entry->id);
  entry->thing = readObjectBinary(sb);
  if (!PersistStreamOk) {
    delete entry->thing;
    delete entry;
    return nullptr;
  }
  return entry;
}

// Reference entries.
const void* refIdAccess(void* item) { return idTableKey(refEntry(item)->id); }
bool refIdIsEqual(void* item, const void* key) { return refEntry(item)->id == idOf(key); }
int refIdCompare(void* item, const void* key) {
  return signOf(static_cast<std::int64_t>(refEntry(item)->id) - idOf(key));
}
const RefDesc* descOfKey(const void* key) { return static_cast<const RefHandle*>(key)->desc; }
const void* refHandleAccess(void* item) { return &refEntry(item)->ref; }
std::uintptr_t refHandleHash(const void* key) {
  return reinterpret_cast<std::uintptr_t>(descOfKey(key));
}
bool refHandleIsEqual(void* item, const void* key) {
  return refEntry(item)->ref.desc == descOfKey(key);
}
int refHandleCompare(void* item, const void* key) {
  const auto a = reinterpret_cast<std::uintptr_t>(refEntry(item)->ref.desc);
  const auto b = reinterpret_cast<std::uintptr_t>(descOfKey(key));
  return (a > b) - (a < b);
}
void* refRetainCopy(void* item) {
  return newRefIDEntry(refEntry(item)->id, refEntry(item)->ref.desc);
}
void refRelease(void* item) { delete refEntry(item); }  // the handle gives up its holder
CltnBase* refAccessCollection(void* item) {
  RefDesc* d = refEntry(item)->ref.desc;
  if (!d) return nullptr;
  Thing* referent = d->_rptr();
  return referent ? referent->accessCollection() : nullptr;
}
void refEndAccessCollection(void* item, CltnBase* c) {
  RefDesc* d = refEntry(item)->ref.desc;
  if (!d) return;
  if (d->locks > 0 && d->referent) d->referent->endAccessCollection(c);
  d->unlock();
}
void refWriteText(void* item, std::ostream& os) {
  refEntry(item)->ref.storeText(os);
  os << refEntry(item)->id << '\n';
}
void refWriteBinary(void* item, std::streambuf* sb) {
  refEntry(item)->ref.storeBinary(sb);
  writeBinLong(sb, &refEntry(item)->id);
}
void* refReadText(std::istream& is) {
  auto* entry = new RefIDEntry{0, RefHandle(is)};
  is >> entry->id;
  if (!is.good()) {
    delete entry;
    return nullptr;
  }
  return entry;
}
void* refReadBinary(std::streambuf* sb) {
  auto* entry = new RefIDEntry{0, RefHandle(sb)};
  readBinLong(sb, &entry->id);
  if (!PersistStreamOk) {
    delete entry;
    return nullptr;
  }
  return entry;
}

}  // namespace

// Ids travel as keys in the pointer-size key word.
const void* idTableKey(std::int32_t id) {
  return reinterpret_cast<const void*>(static_cast<std::intptr_t>(id));
}

ObjIDEntry* newObjIDEntry(std::int32_t id, Thing* thing) { return new ObjIDEntry{id, thing}; }

RefIDEntry* newRefIDEntry(std::int32_t id, RefDesc* desc) {
  return new RefIDEntry{id, RefHandle(desc)};
}

const ElemOps ObjIDThingHash::entryOps = {
    idHash,       objIdAccess,        nullptr,        entryRetain,  objRetainCopy,
    objRelease,   objIdCompare,       objIdIsEqual,   objAccessCollection,
    objEndAccessCollection,           objReadText,    objReadBinary, objWriteText,
    objWriteBinary,
};

const ElemOps ThingObjIDHash::entryOps = {
    thingKeyHash, objThingAccess,     nullptr,          entryRetain,  objRetainCopy,
    objRelease,   objThingCompare,    objThingIsEqual,  objAccessCollection,
    objEndAccessCollection,           objReadText,      objReadBinary, objWriteText,
    objWriteBinary,
};

const ElemOps ObjIDRefHash::entryOps = {
    idHash,       refIdAccess,        nullptr,        entryRetain,  refRetainCopy,
    refRelease,   refIdCompare,       refIdIsEqual,   refAccessCollection,
    refEndAccessCollection,           refReadText,    refReadBinary, refWriteText,
    refWriteBinary,
};

const ElemOps RefObjIDHash::entryOps = {
    refHandleHash, refHandleAccess,   nullptr,           entryRetain,  refRetainCopy,
    refRelease,    refHandleCompare,  refHandleIsEqual,  refAccessCollection,
    refEndAccessCollection,           refReadText,       refReadBinary, refWriteText,
    refWriteBinary,
};

Thing* ObjIDThingHash::findThing(std::int32_t id) {
  void* entry = find(idTableKey(id));
  return entry ? objEntry(entry)->thing : nullptr;
}

ObjIDEntry* ThingObjIDHash::findEntry(const Thing* object) {
  return static_cast<ObjIDEntry*>(find(object));
}

RefIDEntry* ObjIDRefHash::findEntry(std::int32_t id) {
  return static_cast<RefIDEntry*>(find(idTableKey(id)));
}

RefIDEntry* RefObjIDHash::findEntry(RefDesc* desc) {
  RefHandle key;
  key.desc = desc;  // a look-up key only: it holds nothing
  void* entry = find(&key);
  key.desc = nullptr;
  return static_cast<RefIDEntry*>(entry);
}
