#pragma once
// The count of object destroys so far: each destroy begun and each object deleted adds one. A
// holder of many handles that found them all existing may take them as existing, without asking
// each again, while this count stays the same.

#include <atomic>
#include <cstdint>

namespace engine {

namespace detail {
extern std::atomic<std::uint64_t> destroyCount;
}  // namespace detail

inline std::uint64_t DestroyCount() { return detail::destroyCount.load(std::memory_order_acquire); }

}  // namespace engine
