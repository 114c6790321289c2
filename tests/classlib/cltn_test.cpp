// Element tables, the string hash, the collection root's defaults, registered iterations
// and the defaults of the ordered and sequenced bases (on a plain vector collection).
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "classlib/cltn_base.h"
#include "classlib/elem_ops.h"
#include "classlib/persist.h"
#include "test_collections.h"

namespace {

// Element operations that count what is retained and released.
struct Tally {
  int retained = 0;
  int released = 0;
};
Tally tally;
void* countRetain(void* item) {
  ++tally.retained;
  return item;
}
void countRelease(void*) { ++tally.released; }

class CltnTest : public testing::Test {
 protected:
  void SetUp() override {
    tally = {};
    makeElemOps(&counting, nullptr,
                {{3, elemOpFn(countRetain)}, {4, elemOpFn(countRetain)}, {5, elemOpFn(countRelease)}});
  }
  void TearDown() override { Persist_Reset(); }
  ElemOps counting{};
};

TEST_F(CltnTest, HashStringFollowsItsBase27Recurrence) {
  struct Case {
    const char* text;
    std::int32_t hash;
  };
  // "abc": h = 3; (3*27+97)*27+99 = 4905; (4905*27+98)*27+98 = 3578489 (worked by hand).
  const Case cases[] = {{"abc", 3578489}, {"a", 3445}, {"", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(hashString(c.text, static_cast<int>(std::strlen(c.text))), c.hash) << c.text;
  }
  // Bytes count as unsigned: 0xFF adds 255, not -1. h = 1; (27+255)*27+255 = 7869.
  EXPECT_EQ(hashString("\xFF", 1), 7869);
  EXPECT_EQ(hashString("abc", -4), -4);
}

TEST_F(CltnTest, MakeElemOpsCopiesTheBaseAndStopsAtTheHashIndex) {
  const auto f = elemOpFn(+[](std::istream&) -> void* { return nullptr; });
  const auto g = elemOpFn(+[](const void*) -> std::uintptr_t { return 7; });
  const auto h = elemOpFn(+[](std::streambuf*) -> void* { return nullptr; });
  ElemOps ops{};
  EXPECT_EQ(makeElemOps(&ops, nullptr, {{10, f}, {0, g}, {11, h}, {-1, nullptr}}), &ops);
  EXPECT_EQ(reinterpret_cast<ElemOpFn>(ops.readText), f);
  EXPECT_EQ(ops.hash, wordElemOps.hash);
  EXPECT_EQ(ops.readBinary, wordElemOps.readBinary);
  EXPECT_EQ(ops.compare, wordElemOps.compare);
  EXPECT_EQ(makeElemOps(nullptr, nullptr, {{10, f}}), nullptr);
  // An index beyond the table ends the list as well.
  EXPECT_EQ(makeElemOps(&ops, &wordElemOps, {{14, f}, {11, h}})->readBinary, wordElemOps.readBinary);
}

TEST_F(CltnTest, WordTableFormsAndFailedReads) {
  std::ostringstream os;
  wordElemOps.writeText(word(42), os);
  EXPECT_EQ(os.str(), "42\n");
  std::stringbuf sb;
  wordElemOps.writeBinary(word(0x01020304), &sb);
  EXPECT_EQ(sb.str(), std::string("\x04\x03\x02\x01", 4));
  EXPECT_EQ(wordElemOps.readBinary(&sb), word(0x01020304));
  EXPECT_EQ(wordElemOps.readBinary(&sb), nullptr);  // stream exhausted
  EXPECT_FALSE(PersistStreamOk);

  std::istringstream zero("0\n");
  EXPECT_EQ(wordElemOps.readText(zero), nullptr);  // the word 0 reads as a failure
  std::istringstream junk("x\n");
  EXPECT_EQ(wordElemOps.readText(junk), nullptr);
  EXPECT_EQ(wordElemOps.compare(word(1), word(~std::uintptr_t{0})), -1);  // unsigned order
}

TEST_F(CltnTest, HashIsCountXorItemHashes) {
  VecSeq<> c;
  EXPECT_EQ(c.hash(), 0u);
  c.items = {word(5), word(5)};
  EXPECT_EQ(c.hash(), 2u);  // count 2, the two hashes cancel
  c.items = {word(1), word(2), word(4)};
  EXPECT_EQ(c.hash(), 3u ^ 1u ^ 2u ^ 4u);
}

TEST_F(CltnTest, RootDefaultsWorkThroughCursors) {
  VecSeq<> c;
  EXPECT_EQ(c.countEqual(word(7)), 0);
  c.items = {word(7), word(3), word(7), word(7)};
  EXPECT_EQ(c.countEqual(word(7)), 3);
  EXPECT_TRUE(c.contains(word(3)));
  EXPECT_FALSE(c.contains(word(9)));
  EXPECT_EQ(c.findIf(+[](void* item, void*) { return wordOf(item) < 5; }, nullptr), word(3));
  EXPECT_EQ(c.capacity(), 4);
  EXPECT_FALSE(c.reserve(10));
  EXPECT_TRUE(c.reserve(4));
  EXPECT_EQ(c.count(), 4);
  EXPECT_EQ(c.accessCollection(), &c);
  EXPECT_EQ(c.iterations, nullptr);  // every default detached its cursor
}

TEST_F(CltnTest, SequencedDefaultsByIndexAndAtTheEnds) {
  VecSeq<> c;
  c.items = {word(1), word(2), word(3)};
  EXPECT_EQ(c.at(0), word(1));
  c.currentCalls = 0;
  EXPECT_EQ(c.at(3), nullptr);  // the cursor stands after the last item
  EXPECT_EQ(c.currentCalls, 1);
  EXPECT_EQ(c.at(4), nullptr);  // seek clamps: no look at the item
  EXPECT_EQ(c.currentCalls, 1);
  EXPECT_EQ(c.insertAt(0, word(9)), word(9));
  EXPECT_EQ(c.insertAt(4, word(8)), word(8));
  EXPECT_EQ(c.insertAt(6, word(7)), nullptr);
  EXPECT_EQ(c.items, (std::vector<void*>{word(9), word(1), word(2), word(3), word(8)}));
  EXPECT_EQ(c.first(), word(9));
  EXPECT_EQ(c.last(), word(8));
  EXPECT_EQ(c.indexOf(word(9)), 0);
  EXPECT_EQ(c.indexOf(word(2)), 2);
  EXPECT_EQ(c.indexOf(word(5)), 5);
  EXPECT_EQ(c.add(word(4)), word(4));  // add appends
  EXPECT_EQ(c.addFirst(word(6)), word(6));
  EXPECT_EQ(c.removeFirst(), word(6));
  EXPECT_EQ(c.removeLast(), word(4));
  EXPECT_EQ(c.removeAt(1), word(1));
  EXPECT_EQ(c.replaceAt(0, word(5)), word(9));
  EXPECT_EQ(c.replaceLast(word(6)), word(8));
  EXPECT_EQ(c.replace(word(2), word(4)), word(2));
  EXPECT_EQ(c.items, (std::vector<void*>{word(5), word(4), word(3), word(6)}));
  EXPECT_EQ(c.iterations, nullptr);
}

TEST_F(CltnTest, RetainedOperationsReleaseWhatWasRefused) {
  VecSeq<> c(&counting);
  c.items = {word(1)};
  EXPECT_EQ(c.replaceRetained(word(5), word(2)), nullptr);  // no equal item
  EXPECT_EQ(tally.retained, 1);
  EXPECT_EQ(tally.released, 1);
  EXPECT_EQ(c.insertRetainedAt(3, word(2)), nullptr);  // index beyond the end
  EXPECT_EQ(tally.released, 2);
  EXPECT_EQ(c.addRetained(word(2)), word(2));
  EXPECT_EQ(c.replaceFirstRetained(word(3)), word(1));  // the old item, released
  EXPECT_EQ(tally.retained, 4);
  EXPECT_EQ(tally.released, 3);
  EXPECT_EQ(c.items, (std::vector<void*>{word(3), word(2)}));
}

TEST_F(CltnTest, BulkOperationsCopyRemoveAndSelect) {
  VecSeq<> from;
  from.items = {word(1), word(2), word(3), word(4)};
  VecSeq<> into(&counting);
  into.addAll(&from);
  EXPECT_EQ(into.items, from.items);
  EXPECT_EQ(tally.retained, 4);  // retainCopy of this collection's table

  into.removeAllIf(&from, +[](void* item, void*) { return wordOf(item) % 2 == 0; }, nullptr);
  EXPECT_EQ(into.items, (std::vector<void*>{word(1), word(3)}));
  EXPECT_EQ(tally.released, 2);

  Thing* selected = from.select(+[](void* item, void*) { return wordOf(item) > 2; }, nullptr);
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(static_cast<VecSeq<>*>(selected)->items, (std::vector<void*>{word(3), word(4)}));
  delete selected;
}

TEST_F(CltnTest, IterationsRegisterAndAreCutLooseByTheCollection) {
  auto* c = new VecSeq<>();
  c->items = {word(1), word(2)};
  CltnIteration a(c);
  EXPECT_EQ(c->next(a.iterator), word(1));
  {
    CltnIteration b(a);  // copies the position
    EXPECT_EQ(c->iterations, &b);
    EXPECT_EQ(c->next(b.iterator), word(2));
    a = b;
    EXPECT_TRUE(c->atEnd(a.iterator));
  }
  EXPECT_EQ(c->iterations, &a);
  CltnIteration none(nullptr);
  none = a;
  EXPECT_EQ(none.collection, c);
  delete c;  // cuts both records loose
  EXPECT_EQ(a.collection, nullptr);
  EXPECT_EQ(a.iterator, nullptr);
  EXPECT_EQ(none.collection, nullptr);
}

}  // namespace
