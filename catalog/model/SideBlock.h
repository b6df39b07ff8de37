#pragma once
// SideBlock<T>: members a record seldom uses, kept in an allocation of their own made on their
// first write; a record that never writes them holds one pointer. Reading an absent block gives
// T's defaults. Copies copy the block; a moved-from record reads the defaults.

#include <memory>

namespace DuduverudIzeriv {

template <class T>
class SideBlock {
 public:
  SideBlock() = default;
  SideBlock(const SideBlock& other) : block_(other.block_ ? std::make_unique<T>(*other.block_) : nullptr) {}
  SideBlock& operator=(const SideBlock& other) {
    if (this != &other) block_ = other.block_ ? std::make_unique<T>(*other.block_) : nullptr;
    return *this;
  }
  SideBlock(SideBlock&&) noexcept = default;
  SideBlock& operator=(SideBlock&&) noexcept = default;
  ~SideBlock() = default;

  const T& get() const { return block_ ? *block_ : Defaults(); }
  T& edit() {
    if (!block_) block_ = std::make_unique<T>();
    return *block_;
  }
  bool made() const { return block_ != nullptr; }

 private:
  static const T& Defaults() {
    static const T defaults{};
    return defaults;
  }

  std::unique_ptr<T> block_;
};

}  // namespace DuduverudIzeriv
