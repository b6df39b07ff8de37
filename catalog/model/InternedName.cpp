/*
 * Keeps one shared copy of each distinct non-empty name in a process-wide pool and points the
 * object at it. One mutex covers both lookup and insertion, so two threads cannot add the same
 * name twice.
 */
#include "catalog/model/InternedName.h"

#include <mutex>
#include <unordered_set>

namespace DuduverudIzeriv {

namespace {

// Together with std::equal_to<>, is_transparent lets find take a string_view without building a
// std::string.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct NamePool {
  std::mutex mutex;
  std::unordered_set<std::string, NameHash, std::equal_to<>> names;  // nodes never move
};

NamePool& Pool() {
  static NamePool* pool = new NamePool;  // kept to the end of the run, past static destruction
  return *pool;
}

}  // namespace

InternedName::InternedName(std::string_view text) {
  if (text.empty()) return;
  NamePool& pool = Pool();
  std::lock_guard lock(pool.mutex);
  auto found = pool.names.find(text);
  if (found == pool.names.end()) found = pool.names.emplace(text).first;
  text_ = &*found;
}

const std::string& InternedName::Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace DuduverudIzeriv
