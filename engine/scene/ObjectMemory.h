#pragma once
// ObjectMemory: where engine objects (scene objects, their transforms and components, assets)
// live. A plan of thousands of rooms makes and drops tens of thousands of them in one step, of a
// few dozen distinct sizes between a hundred bytes and a few kilobytes; from the general heap each
// such block takes the allocator's slow path (its free lists sorted and split anew) once the heap
// is strewn with what earlier objects left. Here every size, rounded up to 16 bytes, has a list of
// its own: a block freed goes to the front of its size's list and the next object of that size
// takes it, and new blocks are carved from chunks of 64 KB taken from the global allocator. Chunks
// stay with their size for the program's life. Sizes past kMaxPooled go to the global allocator.
// Safe from any thread: each size has its own lock.

#include <cstddef>

namespace engine::ObjectMemory {

// The largest block size served from the lists; larger ones are global allocations.
inline constexpr std::size_t kMaxPooled = 2048;

// Memory for one object of `size` bytes, aligned to 16; throws std::bad_alloc.
void* Allocate(std::size_t size);
// Gives back memory from Allocate with the same `size`; null is ignored.
void Free(void* block, std::size_t size) noexcept;

// True when engine objects take their memory from here (not in builds with the address
// sanitizer, where every object stays an allocation of its own that the sanitizer can watch;
// there the blocks this hands out directly are poisoned while free and past the size asked for).
bool UsedByObjects();

// Chunks taken so far for blocks of `size` (rounded as Allocate rounds), for tests.
std::size_t ChunksFor(std::size_t size);

}  // namespace engine::ObjectMemory
