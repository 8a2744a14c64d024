/*
 * Tests the memory block functions. FreeBlock leaves null and pointers into registered fixed areas
 * untouched, and MemoryReallocate copies out of such areas instead of resizing them. Empty results
 * become null. A failed allocation either returns null or ends the process with the fatal error
 * text.
 */
#include "values/memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace values {
namespace {

// The application's constant block stands in as a registered fixed area.
const char kConstantBlock[] = "fixed area text";

// The static initializer runs the registration only once, however many tests call this function.
void RegisterOnce() {
  static const bool registered = (RegisterFixedArea(kConstantBlock, sizeof kConstantBlock), true);
  (void)registered;
}

TEST(FreeBlock, IgnoresNullAndFixedAreas) {
  RegisterOnce();
  FreeBlock(nullptr);
  FreeBlock(kConstantBlock);
  FreeBlock(kConstantBlock + 5);
  EXPECT_STREQ(kConstantBlock, "fixed area text");
  EXPECT_TRUE(IsInFixedArea(kConstantBlock + 5));
  // The area is half-open: the address one past its end is outside it.
  EXPECT_FALSE(IsInFixedArea(kConstantBlock + sizeof kConstantBlock));
}

TEST(MemoryReallocate, FromAFixedAreaCopiesUpToTheAreaEnd) {
  RegisterOnce();
  // From offset 6 the area holds "area text" and its zero, 10 bytes, so only those are copied into
  // the 64-byte block. Asking for 5 bytes copies just "fixed".
  auto* grown = static_cast<char*>(MemoryReallocate(const_cast<char*>(kConstantBlock + 6), 64));
  EXPECT_STREQ(grown, "area text");  // the copy stops at the area's end, zero included
  EXPECT_STREQ(kConstantBlock, "fixed area text");
  FreeBlock(grown);
  auto* shrunk = static_cast<char*>(MemoryReallocate(const_cast<char*>(kConstantBlock), 5));
  EXPECT_EQ(std::memcmp(shrunk, "fixed", 5), 0);
  FreeBlock(shrunk);
}

TEST(MemoryReallocate, NullAllocatesAndHeapBlocksKeepTheirBytes) {
  auto* block = static_cast<char*>(MemoryReallocate(nullptr, 4));
  std::memcpy(block, "abc", 4);
  block = static_cast<char*>(MemoryReallocate(block, 4096));
  EXPECT_STREQ(block, "abc");
  FreeBlock(block);
}

// Null, an empty text and a count of zero or below all give null. A positive count copies that
// many bytes and adds a terminating zero.
TEST(CopyTextResult, EmptyIsNull) {
  EXPECT_EQ(CopyTextResult(nullptr), nullptr);
  EXPECT_EQ(CopyTextResult(""), nullptr);
  EXPECT_EQ(CopyCountedResult("abc", 0), nullptr);
  EXPECT_EQ(CopyCountedResult("abc", -3), nullptr);
  char* copy = CopyCountedResult("abcdef", 3);
  EXPECT_STREQ(copy, "abc");
  FreeBlock(copy);
}

void* NoMemory(std::size_t) { return nullptr; }

TEST(MemoryAllocate, MayFailGivesNull) {
  const HeapAllocator previous = SetHeapAllocatorForTesting(NoMemory);
  EXPECT_EQ(MemoryAllocate(16, true), nullptr);
  SetHeapAllocatorForTesting(previous);
}

// A death test runs in a child process, so the swapped allocator is not restored there. The fatal
// message names the requested size.
TEST(MemoryAllocateDeathTest, ExhaustionIsFatal) {
  EXPECT_EXIT(
      {
        SetHeapAllocatorForTesting(NoMemory);
        MemoryAllocate(4096, false);
      },
      ::testing::ExitedWithCode(255), "^运行时出错!\r\n\r\n错误信息：分配 4096 字节内存失败!\r\n$");
}

TEST(MemoryAllocateDeathTest, ExhaustionWhileFormattingIsFatal) {
  EXPECT_EXIT(
      {
        SetHeapAllocatorForTesting(NoMemory);
        MemoryReallocate(std::malloc(8), 100);
      },
      ::testing::ExitedWithCode(255), "分配 100 字节内存失败!");
}

}  // namespace
}  // namespace values
