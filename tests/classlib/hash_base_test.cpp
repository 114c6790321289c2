// The hash table: slot counts and growth, probing with deleted slots, cursors, the two
// stream forms with damaged input, and the registry's look-up lists built on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "classlib/class_lists.h"
#include "classlib/class_registry.h"
#include "classlib/hash_base.h"
#include "classlib/persist.h"
#include "test_collections.h"

namespace {

// Words whose hash lands on a chosen slot of a 17-slot table: w mod 17 is the first slot,
// (w mod 8) + 1 the step.
constexpr std::uintptr_t kSlot3Step1 = 3 + 17 * 8;  // 139: slot 3, step 4
constexpr std::uintptr_t kSlot3Step2 = 3 + 17 * 1;  // 20: slot 3, step 5, so next slot 8

std::string slotLayout(const HashBase& t) { return std::string(t.states.get(), t.size); }

std::set<std::uintptr_t> itemsOf(const HashBase& t) {
  std::set<std::uintptr_t> items;
  t.forEach(+[](void* item, void* data) {
    static_cast<std::set<std::uintptr_t>*>(data)->insert(wordOf(item));
    return true;
  }, &items);
  return items;
}

class HashBaseTest : public testing::Test {
 protected:
  void SetUp() override {
    Persist_Reset();
    Classlib_Register_Classes();
  }
  void TearDown() override { Persist_Reset(); }
};

TEST_F(HashBaseTest, SlotCountIsOddAndFreeOfSmallFactors) {
  struct Case {
    int limit, slots;
  };
  // 1.5 * limit, made odd, then stepped by 2 past multiples of 3, 5 and 7.
  const Case cases[] = {{10, 17}, {12, 19}, {20, 31}, {40, 61}, {100, 151}, {240, 361}};
  for (const Case& c : cases) {
    HashBase t;
    EXPECT_TRUE(t.reserve(c.limit));
    EXPECT_EQ(t.limit, c.limit);
    EXPECT_EQ(t.size, c.slots) << c.limit;
  }
  HashBase t;
  t.reserve(0);
  EXPECT_EQ(t.limit, 10);
  EXPECT_EQ(t.size, 17);
}

TEST_F(HashBaseTest, GrowsBeforeTheInsertionThatFindsItFull) {
  HashBase t;
  EXPECT_EQ(t.size, 0);
  EXPECT_EQ(t.add(nullptr), nullptr);
  for (std::uintptr_t w = 1; w <= 10; ++w) ASSERT_EQ(t.add(word(w)), word(w));
  EXPECT_EQ(t.limit, 10);
  EXPECT_EQ(t.size, 17);
  EXPECT_EQ(t.add(word(3)), nullptr);  // present, but the table grew first
  EXPECT_EQ(t.limit, 20);
  EXPECT_EQ(t.size, 31);
  for (std::uintptr_t w = 11; w <= 21; ++w) t.add(word(w));
  EXPECT_EQ(t.limit, 40);
  EXPECT_EQ(t.size, 61);
  EXPECT_EQ(t.count(), 21);
  EXPECT_EQ(t.capacity(), 40);
  for (std::uintptr_t w = 1; w <= 21; ++w) EXPECT_EQ(t.find(word(w)), word(w));
  EXPECT_EQ(t.countEqual(word(5)), 1);
  EXPECT_EQ(t.countEqual(word(50)), 0);

  t.reserve(5);  // below the count: the limit becomes the count
  EXPECT_EQ(t.limit, 21);
  t.add(word(99));
  EXPECT_EQ(t.limit, 42);
}

TEST_F(HashBaseTest, RemovalLeavesDeletedSlotsThatInsertionsReuse) {
  HashBase t;
  t.add(word(kSlot3Step1));
  t.add(word(kSlot3Step2));  // collides at slot 3, steps on to slot 8
  EXPECT_EQ(t.states[3], 'O');
  EXPECT_EQ(t.states[8], 'O');
  EXPECT_EQ(t.remove(word(kSlot3Step1)), word(kSlot3Step1));
  EXPECT_EQ(t.states[3], 'D');
  EXPECT_EQ(t.find(word(kSlot3Step2)), word(kSlot3Step2));  // probing passes the "D"
  EXPECT_EQ(t.add(word(3)), word(3));                     // slot 3 again: reused
  EXPECT_EQ(t.states[3], 'O');
  EXPECT_EQ(t.remove(word(777)), nullptr);
  t.remove(word(3));
  t.remove(word(kSlot3Step2));
  EXPECT_EQ(slotLayout(t), std::string(17, 'E'));  // the last removal clears every mark
}

TEST_F(HashBaseTest, ChurnOfDistinctKeysNeverRunsOutOfEmptySlots) {
  // Insert and remove ever new keys at a constant count: without care every slot would
  // end up "D" and a probe for an absent key would never end.
  HashBase t;
  for (std::uintptr_t w = 1; w <= 5; ++w) t.add(word(w));
  for (std::uintptr_t w = 100; w < 2100; ++w) {
    ASSERT_EQ(t.add(word(w)), word(w));
    ASSERT_EQ(t.remove(word(w)), word(w));
    ASSERT_EQ(t.find(word(w + 50000)), nullptr);
  }
  EXPECT_EQ(t.count(), 5);
  EXPECT_EQ(t.size, 17);
  EXPECT_NE(std::count(t.states.get(), t.states.get() + t.size, 'E'), 0);
}

TEST_F(HashBaseTest, CollidingKeysAgreeWithASetUnderRandomEdits) {
  // Every key hashes to one of four values, so probe chains run long, cross deleted slots
  // and are rebuilt by growth; the table must still hold exactly the model's keys.
  ElemOps colliding = wordElemOps;
  colliding.hash = +[](const void* key) -> std::uintptr_t { return wordOf(key) % 4; };
  std::mt19937 random(5);
  HashBase t(&colliding);
  std::set<std::uintptr_t> model;
  for (int step = 0; step < 6000; ++step) {
    const std::uintptr_t w = std::uniform_int_distribution<std::uintptr_t>(1, 400)(random);
    if (std::uniform_int_distribution<int>(0, 2)(random) > 0) {
      ASSERT_EQ(t.add(word(w)) != nullptr, model.insert(w).second);
    } else {
      ASSERT_EQ(wordOf(t.remove(word(w))), model.erase(w) ? w : 0);
    }
    ASSERT_EQ(wordOf(t.find(word(w))), model.count(w) ? w : 0);
    ASSERT_EQ(t.count(), static_cast<int>(model.size()));
    ASSERT_LE(t.count(), t.limit);
    if (step % 200 == 0) {
      ASSERT_EQ(itemsOf(t), model);
    }
  }
}

TEST_F(HashBaseTest, CursorsWalkInSlotOrderAndSurviveARehash) {
  HashBase t;
  for (std::uintptr_t w : {5, 1, 16}) t.add(word(w));  // slots 5, 1, 16
  CltnIteration it(&t);
  EXPECT_TRUE(t.atFirst(it.iterator));
  EXPECT_EQ(t.next(it.iterator), word(1));
  EXPECT_EQ(t.current(it.iterator), word(5));
  EXPECT_EQ(t.peekPrevious(it.iterator), word(1));
  for (std::uintptr_t w = 20; w < 40; ++w) t.add(word(w));
  // A rehash keeps every cursor before the same item (an insertion may land between).
  void* before = t.current(it.iterator);
  const int oldSize = t.size;
  t.reserve(100);
  EXPECT_NE(t.size, oldSize);
  EXPECT_EQ(t.current(it.iterator), before);

  CltnIteration back(&t);
  t.toEnd(back.iterator);
  EXPECT_TRUE(t.atEnd(back.iterator));
  int seen = 0;
  while (t.previous(back.iterator)) ++seen;
  EXPECT_EQ(seen, 23);
  EXPECT_TRUE(t.atFirst(back.iterator));

  CltnIteration find(&t);
  EXPECT_EQ(t.findNext(find.iterator, word(5)), word(5));
  EXPECT_EQ(t.findNext(find.iterator, word(5)), nullptr);  // lies before the cursor now
  EXPECT_EQ(static_cast<HashIterator*>(find.iterator)->position, t.size);
  EXPECT_EQ(t.findPrevious(find.iterator, word(5)), word(5));
  EXPECT_EQ(t.removeNext(find.iterator), word(5));
  EXPECT_EQ(t.find(word(5)), nullptr);
  EXPECT_EQ(t.count(), 22);

  t.removeAll();
  EXPECT_EQ(t.size, 0);
  EXPECT_EQ(t.limit, 0);
  EXPECT_EQ(static_cast<HashIterator*>(it.iterator)->position, 0);
  EXPECT_EQ(t.next(it.iterator), nullptr);
}

TEST_F(HashBaseTest, TextFormKeepsItemsBinaryFormKeepsTheSlotLayout) {
  std::ostringstream unused;
  HashBase().storeText(unused);
  EXPECT_EQ(unused.str(), "0 0\n");
  std::istringstream back(unused.str());
  HashBase fromUnused(back, nullptr);
  EXPECT_TRUE(back.good());
  EXPECT_EQ(fromUnused.limit, 10);
  EXPECT_EQ(fromUnused.size, 17);

  HashBase t;
  for (std::uintptr_t w : {kSlot3Step1, kSlot3Step2, std::uintptr_t{40}, std::uintptr_t{7}}) t.add(word(w));
  t.remove(word(kSlot3Step1));

  std::ostringstream text;
  t.storeText(text);
  EXPECT_EQ(text.str().substr(0, 5), "3 10\n");
  std::istringstream textIn(text.str());
  HashBase fromText(textIn, nullptr);
  EXPECT_EQ(itemsOf(fromText), itemsOf(t));
  EXPECT_EQ(fromText.limit, 10);

  std::stringbuf binary;
  t.storeBinary(&binary);
  EXPECT_EQ(binary.str().size(), 12u + 17u + 3u * 4u);
  HashBase fromBinary(&binary, nullptr);
  EXPECT_TRUE(PersistStreamOk);
  EXPECT_EQ(slotLayout(fromBinary), slotLayout(t));
  EXPECT_EQ(fromBinary.count(), 3);
  for (int i = 0; i < t.size; ++i) {
    if (t.states[i] == 'O') {
      EXPECT_EQ(fromBinary.items[i], t.items[i]) << i;
    }
  }
  // A clone keeps the slot layout as well.
  std::unique_ptr<Thing> copy(t.clone());
  EXPECT_EQ(slotLayout(*static_cast<HashBase*>(copy.get())), slotLayout(t));
}

TEST_F(HashBaseTest, DamagedStreamsLeaveTheTableEmpty) {
  struct TextCase {
    const char* text;
  };
  const TextCase texts[] = {
      {"2 10\n5\n5\n"},          // the same key twice
      {"2 10\n5\n0\n"},          // an item that reads as failure
      {"-1 10\n"},               // negative count
      {"1 999999999\n5\n"},      // a limit no table can have
      {"x\n"},
  };
  for (const TextCase& c : texts) {
    SCOPED_TRACE(c.text);
    std::istringstream is(c.text);
    HashBase t(is, nullptr);
    EXPECT_TRUE(is.bad());
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(t.size, 0);
  }

  auto binaryTable = [](std::int32_t count, std::int32_t size, std::int32_t limit,
                        const std::string& states, std::initializer_list<std::uint32_t> words) {
    std::string s;
    for (std::int32_t v : {count, size, limit}) s.append(reinterpret_cast<const char*>(&v), 4);
    s += states;
    for (std::uint32_t w : words) s.append(reinterpret_cast<const char*>(&w), 4);
    return s;
  };
  struct BinaryCase {
    const char* what;
    std::string bytes;
  };
  const std::string noEmpty = "O" + std::string(16, 'D');
  const BinaryCase binaries[] = {
      {"no empty slot", binaryTable(1, 17, 10, noEmpty, {5})},
      {"count differs from the occupied slots", binaryTable(2, 17, 10, "O" + std::string(16, 'E'), {5, 6})},
      {"unknown state byte", binaryTable(1, 17, 10, "OX" + std::string(15, 'E'), {5})},
      {"slot count with factor 3", binaryTable(1, 15, 10, "O" + std::string(14, 'E'), {5})},
      {"item missing", binaryTable(2, 17, 10, "OO" + std::string(15, 'E'), {5})},
      {"states cut short", binaryTable(1, 17, 10, "OEE", {})},
  };
  for (const BinaryCase& c : binaries) {
    SCOPED_TRACE(c.what);
    Persist_Reset();
    std::stringbuf sb(c.bytes);
    HashBase t(&sb, nullptr);
    EXPECT_FALSE(PersistStreamOk);
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(t.size, 0);
    EXPECT_EQ(HashBase::readNewHashBinary(&sb), nullptr);
  }
}

TEST_F(HashBaseTest, ClassListsFindDescriptorsByNameAndNumber) {
  const ClassDesc* parr = findClassDescByName("PArrBase");
  ASSERT_NE(parr, nullptr);
  EXPECT_EQ(parr->classNumber, 15);
  EXPECT_EQ(findClassDescByNumber(18), &HashBase::desc);
  EXPECT_EQ(findClassDescByName("Thing"), &Thing::desc);
  EXPECT_EQ(findClassDescByName("Geometric"), nullptr);  // not registered here
  EXPECT_EQ(findClassDescByNumber(0), nullptr);

  std::istringstream is("0 0\n");
  EXPECT_EQ(readTextByClassName("Thing", is), nullptr);  // abstract: no reader
  std::unique_ptr<Thing> table(readTextByClassName("HashBase", is));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->classDesc(), &HashBase::desc);

  std::ostringstream dump;
  dumpClassDescList(dump);
  EXPECT_EQ(dump.str().substr(0, dump.str().find('\n')), "dumpClassDescList: size=14");
  EXPECT_NE(dump.str().find("\nHashBase\t18\t0x"), std::string::npos);
}

TEST_F(HashBaseTest, ClassListsKeepTheFirstOfTwoEqualNamesAndAreBuiltOnce) {
  Class_Registry_Reset();
  ClassDesc older{nullptr, nullptr, "Twin", 700};
  ClassDesc newer{&older, nullptr, "Twin", 701};
  ClassDescList = &newer;
  EXPECT_EQ(findClassDescByName("Twin"), &newer);
  EXPECT_EQ(findClassDescByNumber(700), &older);
  ClassDesc late{&newer, nullptr, "Late", 702};
  ClassDescList = &late;
  EXPECT_EQ(findClassDescByName("Late"), nullptr);  // registered after the first look-up
  Class_Registry_Reset();
  Classlib_Register_Classes();
}

}  // namespace
