#pragma once
// SystemInfo: memory figures of the process and the device, in megabytes.

#include <cstdint>

namespace engine {

class SystemInfo {
 public:
  // Bytes the process has allocated from the heap now (in use, not freed).
  static std::int64_t AllocatedMemoryBytes();
  // The device's physical memory in megabytes (0 when unknown).
  static int SystemMemorySizeMb();
};

}  // namespace engine
