/*
 * Compares the program's heap with the device's memory or a fixed limit, in megabytes.
 */
#include "materials/settings/AllocatedMemory.h"

#include "engine/core/SystemInfo.h"

namespace DuduverudIzeriv {

long AllocatedMemory::GetAllocatedMemory() {
  return static_cast<long>(engine::SystemInfo::AllocatedMemoryBytes() / 1048576);
}

bool AllocatedMemory::IsMemoryEnought(float deltaMb) const {
  return static_cast<float>(engine::SystemInfo::SystemMemorySizeMb()) - deltaMb >
         static_cast<float>(GetAllocatedMemory());
}

// Any negative argument triggers a measurement, and reaching the limit counts: 1250 against the
// default 1250 gives true.
bool AllocatedMemory::IsMemoryLimit(long allocatedMb) const {
  const long allocated = allocatedMb < 0 ? GetAllocatedMemory() : allocatedMb;
  return mobileMemoryLimit <= static_cast<float>(allocated);
}

}  // namespace DuduverudIzeriv
