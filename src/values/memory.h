#pragma once
// The process heap as the commands and the runtime use it: every text a
// command or a property read returns is a heap block owned by the caller.

#include <cstddef>

namespace values {

/// A block of `size` bytes from the process heap. When the heap cannot
/// supply it: null with `mayFail`, otherwise the fatal error
/// "分配 %d 字节内存失败!" (code 0), which does not return.
void* MemoryAllocate(std::size_t size, bool mayFail = false);

/// Null: as MemoryAllocate. An address inside a registered fixed area: a new
/// block holding the bytes up to the smaller of `size` and the area's end;
/// the old address stays valid. Otherwise the heap block is resized (fatal
/// error on exhaustion, as MemoryAllocate).
void* MemoryReallocate(void* block, std::size_t size);

/// Releases a heap block. Null and addresses inside a registered fixed area
/// are ignored.
void FreeBlock(const void* block);

/// Registers [begin, begin + size) as a fixed area that FreeBlock ignores
/// (the application's constant block).
void RegisterFixedArea(const void* begin, std::size_t size);
bool IsInFixedArea(const void* p);

/// Text results: null for a null or empty text, else a heap copy with a
/// terminating zero.
char* CopyTextResult(const char* text);
/// Counted variant: `count` bytes (0 or less gives null) and a zero.
char* CopyCountedResult(const char* bytes, long count);

/// Replaces the heap allocator, for tests that make allocation fail.
/// Returns the previous one; null restores the process heap.
using HeapAllocator = void* (*)(std::size_t);
HeapAllocator SetHeapAllocatorForTesting(HeapAllocator allocator);

}  // namespace values
