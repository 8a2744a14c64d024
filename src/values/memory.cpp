/*
 * Wraps the process heap so that an allocation failure not marked as allowed ends in the fatal
 * allocation error. It keeps a list of registered fixed areas: FreeBlock skips addresses inside
 * them, and MemoryReallocate copies out of them instead of resizing. A test hook can replace the
 * allocator. While it is set, allocation goes through the hook, and reallocation first asks the
 * hook whether the new size can be had before resizing with realloc. The area list and the hook
 * are process-wide statics.
 */
#include "values/memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "values/fatal_error.h"
#include "values/messages.h"

namespace values {
namespace {

struct FixedArea {
  std::uintptr_t begin;
  std::uintptr_t end;
};

std::vector<FixedArea>& FixedAreas() {
  static std::vector<FixedArea> areas;
  return areas;
}

HeapAllocator g_allocator = nullptr;

// Scans every registered area in turn. An address counts when begin <= p < end, so an area's end
// address itself lies outside it.
const FixedArea* FindFixedArea(const void* p) {
  const auto address = reinterpret_cast<std::uintptr_t>(p);
  for (const FixedArea& area : FixedAreas())
    if (address >= area.begin && address < area.end) return &area;
  return nullptr;
}

[[noreturn]] void AllocationFailed(std::size_t size) {
  char message[96];
  std::snprintf(message, sizeof message, messages::kAllocationFailed, size);
  FatalRuntimeError(message, 0);
}

void* HeapAllocate(std::size_t size) {
  // A zero-byte request still yields a distinct block, so null always means failure.
  const std::size_t bytes = std::max<std::size_t>(size, 1);
  return g_allocator ? g_allocator(bytes) : std::malloc(bytes);
}

}  // namespace

void* MemoryAllocate(std::size_t size, bool mayFail) {
  void* block = HeapAllocate(size);
  if (!block && !mayFail) AllocationFailed(size);
  return block;
}

void* MemoryReallocate(void* block, std::size_t size) {
  if (!block) return MemoryAllocate(size, false);
  if (const FixedArea* area = FindFixedArea(block)) {
    void* copy = MemoryAllocate(size, false);
    // Counts the bytes from the block to its area's end. Copying at most that many keeps the read
    // inside the area: a block 10 bytes before the end, resized to 64, copies 10 bytes.
    const std::size_t available = area->end - reinterpret_cast<std::uintptr_t>(block);
    std::memcpy(copy, block, std::min(size, available));
    return copy;
  }
  if (g_allocator) {
    // A test allocator cannot resize: it only decides whether memory is there.
    void* fresh = g_allocator(std::max<std::size_t>(size, 1));
    if (!fresh) AllocationFailed(size);
    std::free(fresh);
  }
  void* moved = std::realloc(block, std::max<std::size_t>(size, 1));
  if (!moved) AllocationFailed(size);
  return moved;
}

void FreeBlock(const void* block) {
  if (!block || FindFixedArea(block)) return;
  std::free(const_cast<void*>(block));
}

void RegisterFixedArea(const void* begin, std::size_t size) {
  const auto address = reinterpret_cast<std::uintptr_t>(begin);
  // Areas are appended without merging or overlap checks. A size of 0 registers an area that no
  // address falls into.
  FixedAreas().push_back({address, address + size});
}

bool IsInFixedArea(const void* p) { return FindFixedArea(p) != nullptr; }

char* CopyTextResult(const char* text) {
  if (!text || !*text) return nullptr;
  return CopyCountedResult(text, static_cast<long>(std::strlen(text)));
}

char* CopyCountedResult(const char* bytes, long count) {
  if (!bytes || count <= 0) return nullptr;
  const auto length = static_cast<std::size_t>(count);
  auto* copy = static_cast<char*>(MemoryAllocate(length + 1, false));
  std::memcpy(copy, bytes, length);
  copy[length] = '\0';
  return copy;
}

HeapAllocator SetHeapAllocatorForTesting(HeapAllocator allocator) {
  HeapAllocator previous = g_allocator;
  g_allocator = allocator;
  return previous;
}

}  // namespace values
