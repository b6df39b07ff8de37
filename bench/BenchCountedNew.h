#pragma once
// Every allocation of the benchmark program counted, so that a timed region can tell how many it
// made (bench::Allocations() before and after). Included by the one source of a benchmark
// program: it replaces the global operator new and delete.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> gAllocations{0};

inline long long Allocations() { return gAllocations.load(std::memory_order_relaxed); }

}  // namespace bench

// The counting replacement pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
