#pragma once
// AllocatedMemory: the memory limits the loaders consult, in megabytes. Uses the MonoSingleton
// creation step.

#include "core/base/MonoSingleton.h"

namespace DuduverudIzeriv {

class AllocatedMemory : public MonoSingleton<AllocatedMemory> {
 public:
  float webglMemeoryLimit = 500, webgl1MemoryLimit = 250, standaloneMemoryLimit = 2500, mobileMemoryLimit = 1250;

  // The heap the program holds, in whole megabytes (truncated).
  static long GetAllocatedMemory();
  // The device's memory minus `deltaMb` is above the allocated megabytes.
  bool IsMemoryEnought(float deltaMb) const;
  // The mobile limit is at most the allocated megabytes (`allocatedMb` -1: measured now).
  bool IsMemoryLimit(long allocatedMb = -1) const;
};

}  // namespace DuduverudIzeriv
