#pragma once
// ItemRecordPool: the memory of catalog item records (Furniture and the records derived from it),
// carved from blocks of 2 MB that the system is asked to back with huge pages, so a catalog of
// tens of thousands of items is faulted in a few pages instead of one page every few items (at
// start-up most of the cost of making the records). Records of one size share a list of blocks;
// a slot freed is reused, and a block whose records are all gone is kept for the next records of
// its size (up to 128 MB of them, so catalogs read again after a drop fault in no new pages),
// beyond that it goes back to the system. Safe from any thread. Sizes past a few kilobytes, and
// builds with the address sanitizer, use the global allocator.

#include <cstddef>

namespace DuduverudIzeriv::ItemRecordPool {

// Memory for one record of `size` bytes (aligned for any record); throws std::bad_alloc.
void* Allocate(std::size_t size);
// Gives back memory from Allocate with the same `size`.
void Free(void* record, std::size_t size) noexcept;

// False in builds with the address sanitizer, where every record is an allocation of its own.
bool Pooled();

// How many blocks are held now (the kept empty ones included), for tests.
std::size_t BlocksHeld();

}  // namespace DuduverudIzeriv::ItemRecordPool
