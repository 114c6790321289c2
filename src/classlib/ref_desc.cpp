// Reference descriptors, handles and locked handles, their stream forms and the element
// table of descriptor collections. No state of its own: the text forms go through the
// active reference-id contexts (id_context.h).
#include "classlib/ref_desc.h"

#include <istream>
#include <ostream>
#include <string>

#include "classlib/class_lists.h"
#include "classlib/cltn_base.h"
#include "classlib/id_context.h"
#include "classlib/object_forms.h"
#include "classlib/persist.h"
#include "classlib/tool_error.h"

THING_CLASS_DEFINE(RefDesc, Thing)

namespace {

constexpr const char* kRptr = "RefDesc::_rptr";

// The descriptor a prototype reads from a binary stream, not yet held.
RefDesc* descFromBinary(std::streambuf* sb) {
  std::int32_t number = 0;
  readBinLong(sb, &number);
  if (!PersistStreamOk || number == 0) return nullptr;
  const ClassDesc* cls = findClassDescByNumber(number);
  Thing* proto = cls ? cls->prototype : nullptr;
  // A class number of another kind is a damaged stream, not the class library's error
  // (whose handler would end the program): the stream fails, as the text form does.
  auto* desc = proto ? static_cast<RefDesc*>(proto->castTo(&RefDesc::desc)) : nullptr;
  if (!desc) {
    PersistStreamOk = 0;
    return nullptr;
  }
  return desc->newFromBinary(sb);
}

RefDesc* asDesc(void* item) { return static_cast<RefDesc*>(item); }

std::uintptr_t refHash(const void* value) {
  return static_cast<const Thing*>(value)->hash();
}
const void* refAccess(void* item) { return asDesc(item)->access(); }
void refEndAccess(void* item, const void* value) {
  asDesc(item)->endAccess(const_cast<Thing*>(static_cast<const Thing*>(value)));
}
void* refRetain(void* item) {
  if (item) asDesc(item)->addHolder();
  return item;
}
void refRelease(void* item) {
  if (item) asDesc(item)->releaseHolder();
}
int refCompare(void* item, const void* value) {
  return asDesc(item)->compare(static_cast<const Thing*>(value));
}
bool refIsEqual(void* item, const void* value) {
  return asDesc(item)->isEqual(static_cast<const Thing*>(value));
}
CltnBase* refAccessCollection(void* item) { return asDesc(item)->attach(); }
void refEndAccessCollection(void* item, CltnBase* collection) {
  if (collection) asDesc(item)->unlock();
}
void* refReadText(std::istream& is) { return readRefDescText(is); }
void* refReadBinary(std::streambuf* sb) { return readRefDescBinary(sb); }
void refWriteText(void* item, std::ostream& os) { writeRefDescText(os, asDesc(item)); }
void refWriteBinary(void* item, std::streambuf* sb) { writeRefDescBinary(sb, asDesc(item)); }

}  // namespace

const ElemOps refDescElemOps = {
    refHash,      refAccess,          refEndAccess,  refRetain,     refRetain,
    refRelease,   refCompare,         refIsEqual,    refAccessCollection,
    refEndAccessCollection,           refReadText,   refReadBinary, refWriteText,
    refWriteBinary,
};

RefDesc::RefDesc(Thing* given) : referent(given), flags(kNew | kGiven) {
  if (!given) raiseNullError(kRptr);
}

Thing* RefDesc::retain() {
  addHolder();
  return this;
}

Thing* RefDesc::retainCopy() {
  addHolder();
  return this;
}

void RefDesc::release() { releaseHolder(); }

CltnBase* RefDesc::accessCollection() { return attach(); }

void RefDesc::endAccessCollection(CltnBase* collection) {
  if (collection) unlock();
}

Thing* RefDesc::_rptr() {
  if (!referent) referent = load();
  ++locks;
  if (!referent) raiseNullError(kRptr);
  return referent;
}

void RefDesc::unlock() {
  if (locks > 0 && --locks > 0) return;
  if (flags & kModified) {
    flags &= ~kModified;
    if (referent) referent = store();
    return;
  }
  referent = unload();
  if (!referent && holders == 0) deleteSelf();
}

CltnBase* RefDesc::attach() {
  if (!referent) referent = load();
  ++locks;
  if (!referent) {
    raiseNullError(kRptr);
    raiseNullError("RefDesc::attach()");
    return nullptr;
  }
  CltnBase* collection = referent->accessCollection();
  if (!collection) unlock();
  return collection;
}

void RefDesc::releaseHolder() {
  if (holders > 0 && --holders > 0) return;
  referent = releaseReferent();
  if (referent) return;
  if (flags & kDestroyWhenReleased) {
    destroy();
    referent = nullptr;
  }
  deleteSelf();
}

void RefDesc::markModified() {
  if (locks > 0) {
    flags |= kModified;
    return;
  }
  flags &= ~kModified;
  if (referent) referent = store();
}

int RefDesc::destroyWhenReleased() {
  if (holders > 0) {
    flags |= kDestroyWhenReleased;
    return 1;
  }
  return destroy();
}

int RefDesc::settleNew() {
  if (!(flags & kNew)) return 1;
  flags &= ~kNew;
  return settle();
}

void RefDesc::discard() {
  if (flags & kDestroyWhenReleased) {
    destroy();
    referent = nullptr;
  } else if (referent) {
    referent = store();
  }
  deleteSelf();
}

void RefHandle::attach(RefDesc* d) {
  desc = d;
  if (d) d->addHolder();
}

void RefHandle::set(const RefHandle& other) {
  if (other.desc == desc) return;
  RefDesc* fresh = other.desc;
  release();
  attach(fresh);
}

void RefHandle::release() {
  RefDesc* held = desc;
  desc = nullptr;
  if (held) held->releaseHolder();
}

RefDesc* RefHandle::retainedDesc() const {
  if (desc) desc->addHolder();
  return desc;
}

void RefHandle::rebindTo(RefDesc* fresh) {
  if (fresh == desc) return;
  RefDesc* old = desc;
  if (old->holders > 0) {
    old->flags |= RefDesc::kDestroyWhenReleased;
  } else {
    old->destroy();
  }
  release();
  attach(fresh);
}

void RefHandle::rebind(Thing* object) {
  if (desc) rebindTo(desc->makeRef(object));
}

void RefHandle::rebindAlt(Thing* object) {
  if (desc) rebindTo(desc->makeRefAlt(object));
}

RefHandle::RefHandle(std::streambuf* sb) { attach(descFromBinary(sb)); }

RefHandle::RefHandle(std::istream& is) {
  if (activeRefIDReadContext) *this = activeRefIDReadContext->readRefText(is);
}

void RefHandle::readBinary(std::streambuf* sb) {
  release();
  attach(descFromBinary(sb));
}

void RefHandle::readText(std::istream& is) {
  release();
  if (activeRefIDReadContext) *this = activeRefIDReadContext->readRefText(is);
}

void RefHandle::storeBinary(std::streambuf* sb) const { writeObjectBinary(sb, desc); }

void RefHandle::storeText(std::ostream& os) const {
  if (activeRefIDWriteContext) activeRefIDWriteContext->writeRefText(os, *this);
}

LockedRefHandle::LockedRefHandle(RefDesc* d) : desc(d) {
  if (!d) return;
  d->addHolder();
  Thing* referent = d->_rptr();
  if (referent) object = checkedCast(referent, &Thing::desc);
}

LockedRefHandle::~LockedRefHandle() {
  if (!desc) return;
  desc->unlock();
  desc->releaseHolder();
}

Thing* lockedReferent(const RefHandle& handle) {
  if (!handle.desc) return nullptr;
  Thing* referent = handle.desc->_rptr();
  return referent ? checkedCast(referent, &Thing::desc) : nullptr;
}

Thing* currentReferent(const RefHandle& handle) {
  const RefDesc* d = handle.desc;
  if (!d || d->locks == 0 || !d->referent) return nullptr;
  return checkedCast(d->referent, &Thing::desc);
}

RefDesc* readRefDescBinaryUnheld(std::streambuf* sb) { return descFromBinary(sb); }

RefDesc* readRefDescBinary(std::streambuf* sb) {
  RefDesc* d = descFromBinary(sb);
  if (d) d->addHolder();
  return d;
}

RefDesc* readRefDescText(std::istream& is) {
  if (!activeRefIDReadContext) return nullptr;
  RefHandle handle = activeRefIDReadContext->readRefText(is);
  return handle.retainedDesc();
}

void writeRefDescText(std::ostream& os, RefDesc* desc) {
  if (!activeRefIDWriteContext) return;
  RefHandle handle(desc);
  activeRefIDWriteContext->writeRefText(os, handle);
}

void writeRefDescBinary(std::streambuf* sb, RefDesc* desc) { writeObjectBinary(sb, desc); }

RefDesc* readRefDescObjectText(std::istream& is) {
  Thing* obj = readObjectText(is);
  if (!obj) return nullptr;
  if (obj->isKindOf(&RefDesc::desc)) return static_cast<RefDesc*>(obj->castTo(&RefDesc::desc));
  delete obj;
  is.setstate(std::ios::badbit);
  return nullptr;
}

RefDesc* readRefDescObjectBinary(std::streambuf* sb) {
  Thing* obj = readObjectBinary(sb);
  if (!obj) return nullptr;
  if (obj->isKindOf(&RefDesc::desc)) return static_cast<RefDesc*>(obj->castTo(&RefDesc::desc));
  delete obj;
  PersistStreamOk = 0;
  return nullptr;
}

RefDesc* readRefDescByName(std::istream& is) {
  std::string name;
  if (!std::getline(is >> std::ws, name)) {
    is.setstate(std::ios::badbit);
    return nullptr;
  }
  const ClassDesc* cls = findClassDescByName(name.c_str());
  Thing* proto = cls ? cls->prototype : nullptr;
  auto* desc = proto ? static_cast<RefDesc*>(proto->castTo(&RefDesc::desc)) : nullptr;
  if (!desc) {
    is.setstate(std::ios::badbit);
    return nullptr;
  }
  return desc->newFromText(is);
}
