#pragma once
// List helpers shared by the built-in catalog assets' containers.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

namespace DuduverudIzeriv::Catalogs::detail {

// Adds the asset; the same asset twice is an authoring error.
template <class T>
void AddOnce(std::vector<T*>& list, T* asset) {
  if (std::find(list.begin(), list.end(), asset) != list.end())
    throw std::runtime_error("Container already contains this catalog");
  list.push_back(asset);
}

template <class T>
void EraseAt(std::vector<T*>& list, std::size_t index) {
  if (index >= list.size()) throw std::out_of_range("index");
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

template <class C>
std::vector<C*> Raw(const std::vector<std::unique_ptr<C>>& list) {
  std::vector<C*> out;
  out.reserve(list.size());
  for (const auto& c : list) out.push_back(c.get());
  return out;
}

template <class C>
void EraseContainer(std::vector<std::unique_ptr<C>>& list, const C* container) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == container; });
  if (it != list.end()) list.erase(it);
}

}  // namespace DuduverudIzeriv::Catalogs::detail
