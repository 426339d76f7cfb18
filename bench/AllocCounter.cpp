/*
 * Feeds two sources of allocations into one atomic counter, which AllocationCount() reads: the
 * program's global operator new and SQLite's malloc and realloc hooks. The replaced new operators
 * go through two helpers that count first and then take memory from the C heap, while the deletes
 * are plain free calls and leave the counter alone. The SQLite hook is installed by a static
 * initialiser, so it is in place before main starts.
 */
#include "AllocCounter.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so it is ready even for a new made by another file's static initialiser.
std::atomic<uint64_t> g_allocations{0};

// Relaxed order is enough: no increment is lost between threads, and the count orders no other
// memory.
void Count() { g_allocations.fetch_add(1, std::memory_order_relaxed); }

void* CountedAlloc(std::size_t size) {
  Count();
  // malloc(0) may return null, which would be taken for exhaustion; operator new must give a real
  // pointer for zero bytes.
  if (size == 0) size = 1;
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}

void* CountedAlignedAlloc(std::size_t size, std::align_val_t align) {
  Count();
  const auto a = static_cast<std::size_t>(align);
  // aligned_alloc wants a size that is a multiple of the alignment: 40 bytes at 32 become (40 +
  // 31) / 32 * 32 = 64. Size 0 stays 0, hence the next check.
  std::size_t rounded = (size + a - 1) / a * a;
  if (rounded == 0) rounded = a;
  if (void* p = std::aligned_alloc(a, rounded)) return p;
  throw std::bad_alloc();
}

// SQLite's own allocator, wrapped so its calls are counted too.
sqlite3_mem_methods g_sqliteDefault{};

void* SqliteMalloc(int size) {
  Count();
  return g_sqliteDefault.xMalloc(size);
}

void* SqliteRealloc(void* p, int size) {
  Count();
  return g_sqliteDefault.xRealloc(p, size);
}

// sqlite3_config only works before SQLite initialises, which it does at the first open:
// hook it while the program's statics are built, before any benchmark runs.
const bool g_sqliteCounted = [] {
  if (sqlite3_config(SQLITE_CONFIG_GETMALLOC, &g_sqliteDefault) != SQLITE_OK) return false;
  // Starts from the saved defaults, so the entries that are not replaced, xFree among them, keep
  // matching the blocks the wrappers return.
  sqlite3_mem_methods counted = g_sqliteDefault;
  counted.xMalloc = SqliteMalloc;
  counted.xRealloc = SqliteRealloc;
  if (sqlite3_config(SQLITE_CONFIG_MALLOC, &counted) != SQLITE_OK) {
    std::fprintf(stderr, "bk_bench: SQLite's allocations are not counted\n");
    return false;
  }
  return true;
}();
}  // namespace

namespace bench {
uint64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace bench

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void* operator new(std::size_t size, std::align_val_t a) { return CountedAlignedAlloc(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return CountedAlignedAlloc(size, a); }
// Blocks from malloc and from aligned_alloc both go back through free, so the size and alignment
// passed to the other forms can be ignored.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
