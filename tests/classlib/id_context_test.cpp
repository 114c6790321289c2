// Id contexts: shared objects written once and referred to by id, nested tables, external
// references confined to the directory of the stream, and the id tables themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "classlib/class_registry.h"
#include "classlib/id_context.h"
#include "classlib/object_forms.h"
#include "classlib/persist.h"
#include "test_collections.h"
#include "test_refs.h"

namespace {

namespace fs = std::filesystem;

PArrBase arrayOf(std::initializer_list<std::uintptr_t> words) {
  PArrBase a;
  for (std::uintptr_t w : words) a.addLast(word(w));
  return a;
}

class IdContextTest : public testing::Test {
 protected:
  void SetUp() override {
    Persist_Reset();
    Classlib_Register_Classes();
  }
  void TearDown() override { Persist_Reset(); }
};

TEST_F(IdContextTest, SharedObjectIsWrittenOnceThenByItsId) {
  PArrBase x = arrayOf({7});
  PArrBase y;
  std::ostringstream os;
  {
    ObjIDWriteContext context;
    context.activate();
    writeRefText(os, &x);
    writeRefText(os, &x);
    writeRefText(os, &y);
    writeRefText(os, nullptr);  // null is a key like any other
    writeRefText(os, nullptr);
    PArrBase defined;
    PArrBase fresh;
    EXPECT_TRUE(context.defineId(&defined, 10));
    EXPECT_EQ(context.idFor(&defined), 10);
    EXPECT_EQ(context.idFor(&x), 1);
    EXPECT_EQ(context.idFor(&fresh), -11);  // the next new id is 11
    EXPECT_FALSE(context.defineId(&x, 0));
  }
  EXPECT_EQ(activeObjIDWriteContext, nullptr);
  EXPECT_EQ(os.str(),
            "&1\nPArrBase\n1 17\n7\n#1\n&2\nPArrBase\n0 0\n&3\n*NULL*\n#3\n");

  ObjIDReadContext reader;
  reader.activate();
  std::istringstream is(os.str());
  std::unique_ptr<Thing> first(readRefText(is));
  Thing* again = readRefText(is);
  std::unique_ptr<Thing> second(readRefText(is));
  EXPECT_EQ(again, first.get());  // the sharing is rebuilt
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(readRefText(is), nullptr);
  EXPECT_EQ(readRefText(is), nullptr);
  EXPECT_TRUE(is.good());
  EXPECT_EQ(static_cast<PArrBase*>(first.get())->at(0), word(7));
  reader.deactivate();
  EXPECT_EQ(activeObjIDReadContext, nullptr);
}

TEST_F(IdContextTest, ReadingTagsAndIds) {
  struct Case {
    const char* text;
    bool bad;
  };
  const Case cases[] = {
      {"#5\n", false},     // never defined: null, the stream stays good
      {"#0\n", false},
      {"&0\n", false},
      {"&-3\n", true},     // negative id
      {"5\n", true},       // a bare number has no tag
      {"?1\n", true},
      {"&\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ObjIDReadContext context;
    std::istringstream is(c.text);
    EXPECT_EQ(context.readRefText(is), nullptr);
    EXPECT_EQ(is.bad(), c.bad);
  }
  ObjIDReadContext context;
  std::istringstream plain("*4\nHashBase\n0 0\n");  // "*": read, not stored
  std::unique_ptr<Thing> obj(context.readRefText(plain));
  EXPECT_NE(obj, nullptr);
  EXPECT_EQ(context.findById(4), nullptr);
}

TEST_F(IdContextTest, NestedTablesAreSearchedFromTheInnermostOutwards) {
  ObjIDReadContext context;
  PArrBase outer;
  PArrBase inner;
  EXPECT_FALSE(context.popTable());  // the outermost table stays
  EXPECT_TRUE(context.defineId(1, &outer));
  EXPECT_FALSE(context.defineId(1, &inner));  // the same id twice in one table
  ASSERT_TRUE(context.pushTable());
  EXPECT_TRUE(context.defineId(2, &inner));
  EXPECT_EQ(context.findById(1), &outer);
  EXPECT_EQ(context.findById(2), &inner);
  EXPECT_TRUE(context.popTable());
  EXPECT_EQ(context.findById(2), nullptr);
  EXPECT_EQ(context.findById(1), &outer);
  EXPECT_FALSE(context.forgetId(2));
  EXPECT_TRUE(context.forgetId(1));
  EXPECT_EQ(context.findById(1), nullptr);
}

TEST_F(IdContextTest, BinaryReferencesShareAsWell) {
  PArrBase x = arrayOf({3});
  std::stringbuf sb;
  {
    ObjIDWriteContext context;
    context.activate();
    writeRefBinary(&sb, &x);
    writeRefBinary(&sb, &x);
  }
  const std::string bytes = sb.str();
  EXPECT_EQ(bytes.substr(0, 5), std::string("&\x01\0\0\0", 5));
  EXPECT_EQ(bytes.substr(bytes.size() - 5), std::string("#\x01\0\0\0", 5));

  ObjIDReadContext context;
  context.activate();
  std::unique_ptr<Thing> first(readRefBinary(&sb));
  EXPECT_EQ(readRefBinary(&sb), first.get());
  EXPECT_TRUE(PersistStreamOk);
  std::stringbuf negative(std::string("#\xFF\xFF\xFF\xFF", 5));
  EXPECT_EQ(readRefBinary(&negative), nullptr);
  EXPECT_FALSE(PersistStreamOk);
}

TEST_F(IdContextTest, WithoutActiveContextReferencesAreThePlainObjectForms) {
  PArrBase x = arrayOf({9});
  std::ostringstream ref;
  std::ostringstream plain;
  writeRefText(ref, &x);
  writeObjectText(plain, &x);
  EXPECT_EQ(ref.str(), plain.str());
  RefHandle handle;
  std::ostringstream member;
  handle.storeText(member);
  EXPECT_EQ(member.str(), "");
}

class ExternalReferenceTest : public IdContextTest {
 protected:
  void SetUp() override {
    IdContextTest::SetUp();
    dir_ = fs::path(testing::TempDir()) / ("classlib_ext_" + std::to_string(getpid()));
    fs::create_directories(dir_ / "sub");
    write(dir_ / "parts.txt", "Kopf\n#Wall\nPArrBase\n1 2\n5\n#Other\n");
    write(dir_ / "sub" / "top.txt", "HashBase\n0 0\n");
    write(dir_.parent_path() / "outside.txt", "HashBase\n0 0\n");
    fs::create_symlink(dir_.parent_path() / "outside.txt", dir_ / "link.txt");
  }
  void TearDown() override {
    fs::remove_all(dir_);
    fs::remove(dir_.parent_path() / "outside.txt");
    IdContextTest::TearDown();
  }
  static void write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  fs::path dir_;
};

TEST_F(ExternalReferenceTest, ReadsTheObjectAfterTheNamedLineAndStoresItsId) {
  ObjIDReadContext context;
  context.baseDirectory = dir_.string();
  std::istringstream is(":7:parts.txt:Wall:\n:8:sub\\top.txt::\n#7\n");
  std::unique_ptr<Thing> wall(context.readRefText(is));
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(static_cast<PArrBase*>(wall.get())->at(0), word(5));
  std::unique_ptr<Thing> top(context.readRefText(is));  // empty name: the top of the file
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->classDesc(), &HashBase::desc);
  EXPECT_EQ(context.readRefText(is), wall.get());
  EXPECT_TRUE(is.good());
}

TEST_F(ExternalReferenceTest, FilesOutsideTheStreamsDirectoryAreNotOpened) {
  const std::string outside = (dir_.parent_path() / "outside.txt").string();
  struct Case {
    std::string text;
    bool withBase;
  };
  const Case cases[] = {
      {":1:missing.txt::", true},
      {":1:parts.txt:Nowhere:", true},  // the name is never found
      {":1:parts.txt:Wall", true},      // the closing ":" is missing
      {":1:" + outside + "::", true},   // absolute path
      {":1:../outside.txt::", true},
      {":1:sub/../../outside.txt::", true},
      {":1:link.txt::", true},          // a link that leads out of the directory
      {":1:parts.txt:Wall:", false},    // the stream's directory is unknown
      {":1:" + std::string(100, 'p') + "::", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ObjIDReadContext context;
    if (c.withBase) context.baseDirectory = dir_.string();
    std::istringstream is(c.text);
    EXPECT_EQ(context.readRefText(is), nullptr);
    EXPECT_TRUE(is.bad());
  }
}

TEST_F(IdContextTest, HandlesCountHoldersAndTheLastOneReleases) {
  RefLog log;
  HashBase referent;
  auto* desc = new TestRef(&referent, &log);
  {
    RefHandle a(desc);
    RefHandle b(a);
    RefHandle c;
    c = b;
    EXPECT_EQ(desc->holders, 3);
    b.release();
    EXPECT_EQ(desc->holders, 2);
    EXPECT_EQ(log.releases, 0);
    EXPECT_EQ(desc->destroyWhenReleased(), 1);  // held: only marked
    EXPECT_EQ(log.destroys, 0);
  }
  EXPECT_EQ(log.releases, 1);
  EXPECT_EQ(log.destroys, 1);
  EXPECT_EQ(log.deletes, 1);
}

TEST_F(IdContextTest, LocksLoadOnceAndStoreModifiedReferentsAtTheLastUnlock) {
  RefLog log;
  HashBase referent;
  RefHandle handle(new TestRef(&referent, &log));
  RefDesc* desc = handle.desc;
  {
    LockedRefHandle locked(handle);
    EXPECT_EQ(locked.object, &referent);
    EXPECT_EQ(lockedReferent(handle), &referent);  // a second lock
    EXPECT_EQ(currentReferent(handle), &referent);
    EXPECT_EQ(log.loads, 1);
    desc->markModified();
    desc->unlock();
    EXPECT_EQ(log.stores, 0);  // still locked
  }
  EXPECT_EQ(log.stores, 1);
  EXPECT_EQ(log.unloads, 0);
  EXPECT_EQ(desc->holders, 1);
  desc->markModified();  // unlocked: stored at once
  EXPECT_EQ(log.stores, 2);
  EXPECT_EQ(currentReferent(handle), nullptr);

  // The referent as a collection: the lock stays until the access ends.
  EXPECT_EQ(desc->attach(), &referent);
  EXPECT_EQ(desc->locks, 1);
  desc->endAccessCollection(&referent);
  EXPECT_EQ(desc->locks, 0);
  EXPECT_EQ(log.unloads, 1);  // the last unlock of an unmodified referent unloads it
}

TEST_F(IdContextTest, ReferenceIdsThroughTheContexts) {
  RefLog log;
  PArrBase backing = arrayOf({4});
  RefHandle handle(new TestRef(&backing, &log));
  std::ostringstream os;
  {
    RefIDWriteContext context;
    context.activate();
    handle.storeText(os);
    handle.storeText(os);
    EXPECT_EQ(handle.desc->holders, 2);  // the context's table holds it too
    EXPECT_EQ(handle.desc->locks, 0);
  }
  EXPECT_EQ(handle.desc->holders, 1);
  EXPECT_EQ(os.str(), "&1\nPArrBase\n1 17\n4\n#1\n");

  RefHandle root(new TestRef(nullptr, &log));
  RefIDReadContext context(root);
  context.activate();
  std::istringstream is(os.str());
  RefHandle first(is);
  RefHandle second(is);
  ASSERT_NE(first.desc, nullptr);
  EXPECT_EQ(second.desc, first.desc);
  EXPECT_EQ(first.desc->holders, 3);  // two handles and the table
  std::unique_ptr<Thing> read(lockedReferent(first));  // made by the root's makeRef
  first.desc->unlock();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(static_cast<PArrBase*>(read.get())->at(0), word(4));
}

TEST_F(IdContextTest, IdTablesKeepOneEntryPerKey) {
  ObjIDThingHash byId;
  PArrBase a;
  EXPECT_NE(byId.add(newObjIDEntry(1, &a)), nullptr);
  ObjIDEntry* twin = newObjIDEntry(1, nullptr);
  EXPECT_EQ(byId.add(twin), nullptr);
  delete twin;
  EXPECT_EQ(byId.findThing(1), &a);

  RefObjIDHash byRef;
  RefIDEntry* empty1 = newRefIDEntry(1, nullptr);
  RefIDEntry* empty2 = newRefIDEntry(2, nullptr);
  EXPECT_NE(byRef.add(empty1), nullptr);
  EXPECT_EQ(byRef.add(empty2), nullptr);  // every empty handle is the same key
  delete empty2;

  RefLog log;
  auto* desc = new TestRef(nullptr, &log);
  {
    ObjIDRefHash table;
    table.add(newRefIDEntry(5, desc));
    EXPECT_EQ(desc->holders, 1);
    std::unique_ptr<Thing> copy(table.clone());
    EXPECT_EQ(copy->classDesc(), &ObjIDRefHash::desc);
    EXPECT_EQ(desc->holders, 2);  // the clone holds every descriptor once more
  }
  EXPECT_EQ(log.deletes, 1);  // the last entry released the descriptor

  std::istringstream damaged("2 10\n1\n*NULL*\n1\n*NULL*\n");  // the id 1 twice
  EXPECT_EQ(ObjIDThingHash::readNewText(damaged), nullptr);
  EXPECT_TRUE(damaged.bad());
}

TEST_F(IdContextTest, ObjectOfACutEntryIsNotLeft) {
  // The entry's object is read whole, but its own contents are cut off: the entry fails and
  // must take the half-read object with it (the leak check of the test run sees it).
  PArrBase x = arrayOf({6});
  ThingObjIDHash written;
  written.add(newObjIDEntry(3, &x));
  std::stringbuf full;
  writeObjectBinary(&full, &written);
  const std::string bytes = full.str();
  std::stringbuf cut(bytes.substr(0, bytes.size() - 4));  // without the array's item
  std::unique_ptr<Thing> table(readObjectBinary(&cut));
  EXPECT_FALSE(PersistStreamOk);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->accessCollection()->isEmpty());
}

TEST_F(IdContextTest, ObjectTableReadFromTextTellsTheActiveReadContext) {
  PArrBase x = arrayOf({6});
  ThingObjIDHash written;
  written.add(newObjIDEntry(3, &x));
  std::ostringstream os;
  writeObjectText(os, &written);
  EXPECT_EQ(os.str(), "ThingObjIDHash\n1 10\n3\nPArrBase\n1 17\n6\n");

  ObjIDReadContext context;
  context.activate();
  std::string text = os.str();
  text.replace(0, 14, "ObjIDThingHash");
  std::istringstream is(text);
  std::unique_ptr<Thing> table(readObjectText(is));
  ASSERT_NE(table, nullptr);
  std::unique_ptr<Thing> obj(context.findById(3));
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(static_cast<ObjIDThingHash*>(table.get())->findThing(3), obj.get());

  std::stringbuf sb;
  writeObjectBinary(&sb, &written);
  ObjIDReadContext quiet;
  quiet.activate();
  std::unique_ptr<Thing> binary(readObjectBinary(&sb));
  ASSERT_NE(binary, nullptr);
  EXPECT_EQ(binary->classDesc(), &ThingObjIDHash::desc);
  EXPECT_EQ(quiet.findById(3), nullptr);  // a binary read tells no context
  // The entry's object was read with it and nothing else knows it: the entry owns it and
  // deletes it with the table (the leak checker finds it otherwise). The text read above
  // told the context, which hands the object out: that entry does not own it (the test
  // deletes the object itself, which the address checker would find twice deleted).
  bool owned = false;
  binary->accessCollection()->forEach(+[](void* entry, void* flag) {
    *static_cast<bool*>(flag) = static_cast<ObjIDEntry*>(entry)->owned;
    return true;
  }, &owned);
  EXPECT_TRUE(owned);
}

}  // namespace
