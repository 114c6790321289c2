// Sizes a stream claims: a few damaged bytes must not make the class library reserve what
// the stream cannot hold. Every read here runs under a cap on the memory the process may
// take (the global allocation of this test executable fails beyond it, as an address-space
// limit would; the sanitizers of the test build keep setrlimit from being used for that) and
// must end well under a second.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>

#include "classlib/class_registry.h"
#include "classlib/hash_base.h"
#include "classlib/object_forms.h"
#include "classlib/parr_base.h"
#include "classlib/persist.h"
#include "classlib/tool_error.h"

namespace {

// The cap: bytes the test lets the process hold beyond what it held when the cap was set.
std::size_t held_bytes = 0;
std::size_t cap_bytes = 0;  // 0: no cap
std::size_t peak_bytes = 0;

}  // namespace

// Each block carries its size in front, so the cap can count what is freed.
void* operator new(std::size_t size) {
  if (cap_bytes != 0 && held_bytes + size > cap_bytes) throw std::bad_alloc();
  auto* block = static_cast<std::size_t*>(std::malloc(size + 16));
  if (!block) throw std::bad_alloc();
  block[0] = size;
  held_bytes += size;
  peak_bytes = std::max(peak_bytes, held_bytes);
  return reinterpret_cast<char*>(block) + 16;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete(void* p) noexcept {
  if (!p) return;
  auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(p) - 16);
  held_bytes -= block[0];
  std::free(block);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

namespace {

constexpr std::size_t kCap = 64u << 20;  // 64 MB

class StreamSizes : public testing::Test {
 protected:
  void SetUp() override {
    Persist_Reset();
    Classlib_Register_Classes();
  }
  void TearDown() override { Persist_Reset(); }
};

// Runs the read under the cap; true when it ended within the time and the cap. The peak is
// what the read took beyond what the process held before.
template <class Read>
testing::AssertionResult Bounded(Read read) {
  const std::size_t before = held_bytes;
  peak_bytes = held_bytes;
  cap_bytes = before + kCap;
  const auto start = std::chrono::steady_clock::now();
  bool threw = false;
  try {
    read();
  } catch (const std::bad_alloc&) {
    threw = true;
  }
  cap_bytes = 0;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (threw) return testing::AssertionFailure() << "an allocation beyond the cap escaped";
  if (seconds > 0.5) return testing::AssertionFailure() << seconds << " s";
  if (peak_bytes - before > (1u << 20))
    return testing::AssertionFailure() << (peak_bytes - before) << " bytes at the peak";
  return testing::AssertionSuccess() << (peak_bytes - before) << " bytes at the peak";
}

std::string binary_int(std::int32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// The binary header of a class, as the library writes it for an empty object of it.
std::string binary_header(const Thing& empty) {
  std::stringbuf sb;
  PersistStreamOk = 1;
  writeObjectBinary(&sb, &empty);
  return sb.str().substr(0, 4);
}

TEST_F(StreamSizes, ClaimedCountsAndCapacitiesAreRefusedQuickly) {
  const char* texts[] = {
      "PArrBase\n0 268435455\n",           // an array of no items in 2 GiB of slots
      "PArrBase\n268435455 268435455\n1\n",  // more items than the stream holds
      "HashBase\n0 357913940\n",           // a table of no items with the largest limit
      "HashBase\n357913940 357913940\n",
      "ObjIDRefHash\n0 357913940\n",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::istringstream is(text);
    Thing* got = nullptr;
    EXPECT_TRUE(Bounded([&] { got = readObjectText(is); }));
    delete got;
  }
}

TEST_F(StreamSizes, BinaryClaimsAreRefusedQuickly) {
  const std::string parr = binary_header(PArrBase()), hash = binary_header(HashBase());
  const std::string streams[] = {
      parr + binary_int(0) + binary_int(268435455),
      parr + binary_int(268435455) + binary_int(268435455),
      hash + binary_int(1) + binary_int(536870909) + binary_int(357913940) + "O",
  };
  for (const std::string& bytes : streams) {
    std::stringbuf sb(bytes);
    PersistStreamOk = 1;
    Thing* got = nullptr;
    EXPECT_TRUE(Bounded([&] { got = readObjectBinary(&sb); }));
    delete got;
  }
}


int raised = 0;
void count_raise(ErrorRaise* raise) { raised = raise->code; }

// Memory that really runs out while a sound stream is read is the library's error code,
// reported through its handler, and the read gives null: no exception leaves the library.
TEST_F(StreamSizes, RunningOutOfMemoryIsTheLibrarysErrorCode) {
  std::string text = "PArrBase\n20000 20000\n";
  for (int i = 0; i < 20000; ++i) text += "7\n";
  std::istringstream is(text);
  const ToolErrorHandler before = setToolErrorHandler(count_raise);
  raised = 0;
  cap_bytes = held_bytes + 4096;  // less than the array's slots
  Thing* got = nullptr;
  EXPECT_NO_THROW(got = readObjectText(is));
  cap_bytes = 0;
  setToolErrorHandler(before);
  EXPECT_EQ(got, nullptr);
  EXPECT_TRUE(is.bad());
  EXPECT_EQ(raised, kErrNoMem);
}

}  // namespace
