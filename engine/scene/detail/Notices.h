#pragma once
// The hierarchy notifications a component type has a step of its own for, kept by the world in
// its type bucket's `phases` beside the per-frame steps (bits above them). A transform calls only
// the components that hear a notification; the base step does nothing.

namespace engine {

namespace detail {

inline constexpr unsigned kHearsParentChanged = 1u << 8;
inline constexpr unsigned kHearsChildrenChanged = 1u << 9;

}  // namespace detail
}  // namespace engine
