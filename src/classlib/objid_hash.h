// The four id tables of the object streams: they map the objects and references of one
// stream scope to their stream ids and back.
//
// Every item is an entry allocated per entry and owned by the table: {id, object} (the
// object is not owned) or {id, reference} (the reference counts as one holder of its
// descriptor for as long as the entry lives). The tables differ only in their element
// operations: which word of the entry is the key. All collection behaviour, and the text
// and binary forms of the table, are those of the hash table; an entry is streamed as its
// id and its object (object entries) or its reference and its id (reference entries).
// Reading an object entry from a text stream also tells the active object-id read
// context.
#pragma once

#include <cstdint>
#include <istream>

#include "classlib/hash_base.h"
#include "classlib/persist.h"
#include "classlib/ref_desc.h"

struct ObjIDEntry {
  std::int32_t id;
  Thing* thing;
  // The entry made the object by reading it from a stream that no read context knew of, so
  // nothing else can hold it: the entry deletes it with itself. Entries of the id contexts
  // never own their objects.
  bool owned = false;
};

struct RefIDEntry {
  std::int32_t id;
  RefHandle ref;
};

// The class part shared by the four tables: a hash table that reads and re-reads with the
// class's own element operations and copies as an object of its class.
template <typename Self>
class IdTable : public HashBase {
 public:
  Thing* newInstance() const override { return new Self(); }
  Thing* clone() const override {
    auto* copy = new Self();
    copy->copyTableFrom(*this);
    return copy;
  }
  TextReader textReader() const override { return newFromText; }
  BinaryReader binaryReader() const override { return newFromBinary; }
  void storeText(std::ostream& os) const override { storeTableText(os); }
  void storeBinary(std::streambuf* sb) const override { storeTableBinary(sb); }
  void readText(std::istream& is) override {
    resetForRead(&Self::entryOps);
    readTableText(is);
  }
  void readBinary(std::streambuf* sb) override {
    resetForRead(&Self::entryOps);
    readTableBinary(sb);
  }

  // Creators that destroy the table and give null when the read failed.
  static Self* readNewText(std::istream& is) {
    auto* table = static_cast<Self*>(newFromText(is));
    if (is.good()) return table;
    delete table;
    return nullptr;
  }
  static Self* readNewBinary(std::streambuf* sb) {
    auto* table = static_cast<Self*>(newFromBinary(sb));
    if (PersistStreamOk) return table;
    delete table;
    return nullptr;
  }

 protected:
  IdTable() : HashBase(&Self::entryOps) {}
  static Thing* newFromText(std::istream& is) {
    auto* table = new Self();
    table->readTableText(is);
    return table;
  }
  static Thing* newFromBinary(std::streambuf* sb) {
    auto* table = new Self();
    table->readTableBinary(sb);
    return table;
  }
};

// id -> object; the key is the id.
class ObjIDThingHash : public IdTable<ObjIDThingHash> {
  THING_CLASS_DECLARE

 public:
  static const ElemOps entryOps;
  ObjIDThingHash() = default;
  Thing* findThing(std::int32_t id);  // the object stored under the id (null: none)
};

// object -> id; the key is the object pointer.
class ThingObjIDHash : public IdTable<ThingObjIDHash> {
  THING_CLASS_DECLARE

 public:
  static const ElemOps entryOps;
  ThingObjIDHash() = default;
  ObjIDEntry* findEntry(const Thing* object);
};

// id -> reference; the key is the id.
class ObjIDRefHash : public IdTable<ObjIDRefHash> {
  THING_CLASS_DECLARE

 public:
  static const ElemOps entryOps;
  ObjIDRefHash() = default;
  RefIDEntry* findEntry(std::int32_t id);
};

// reference -> id; the key is the address of a handle. Every empty handle hashes to 0 and
// equals every other, so the table holds at most one of them.
class RefObjIDHash : public IdTable<RefObjIDHash> {
  THING_CLASS_DECLARE

 public:
  static const ElemOps entryOps;
  RefObjIDHash() = default;
  RefIDEntry* findEntry(RefDesc* desc);
};

// The key word under which the id-keyed tables find an id.
const void* idTableKey(std::int32_t id);

// Entries as the id contexts make them.
ObjIDEntry* newObjIDEntry(std::int32_t id, Thing* thing);
RefIDEntry* newRefIDEntry(std::int32_t id, RefDesc* desc);  // one more holder
