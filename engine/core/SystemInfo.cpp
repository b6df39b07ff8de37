/*
 * Reads heap use from glibc and physical memory from sysconf.
 */
#include "engine/core/SystemInfo.h"

#include <malloc.h>
#include <unistd.h>

namespace engine {

std::int64_t SystemInfo::AllocatedMemoryBytes() {
  const struct mallinfo2 info = mallinfo2();
  // Blocks obtained through mmap are counted apart in hblkhd.
  return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

int SystemInfo::SystemMemorySizeMb() {
  const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  // Widened first so the product can't overflow a 32-bit long.
  return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

}  // namespace engine
