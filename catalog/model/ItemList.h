#pragma once
// ItemList<T>: a list member of a catalog item that most items leave empty: one word in the record
// instead of a std::vector's three. Empty holds nothing; the first element makes a vector kept
// beside the record, and emptying the list (clear, resize(0), reading an empty JSON list) frees it.
// Iterates, indexes and changes as a std::vector does (iterators are pointers), compares with a
// std::vector, and is read and written in JSON as a std::vector member is. Copies copy the
// elements; a moved-from list is empty.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

template <class T>
class ItemList {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using iterator = T*;
  using const_iterator = const T*;

  ItemList() = default;
  ItemList(std::initializer_list<T> values) { Assign(std::vector<T>(values)); }
  ItemList(std::vector<T> values) { Assign(std::move(values)); }  // NOLINT(google-explicit-constructor)
  ItemList(const ItemList& other) { Assign(other.vec()); }
  ItemList(ItemList&&) noexcept = default;
  ItemList& operator=(const ItemList& other) {
    if (this != &other) Assign(other.vec());
    return *this;
  }
  ItemList& operator=(ItemList&&) noexcept = default;
  ItemList& operator=(std::vector<T> values) {
    Assign(std::move(values));
    return *this;
  }
  ItemList& operator=(std::initializer_list<T> values) {
    Assign(std::vector<T>(values));
    return *this;
  }
  ~ItemList() = default;

  // The elements as a vector (an empty one when the list holds none).
  const std::vector<T>& vec() const { return items_ ? *items_ : Empty(); }
  operator const std::vector<T>&() const { return vec(); }  // NOLINT(google-explicit-constructor)

  size_type size() const { return items_ ? items_->size() : 0; }
  bool empty() const { return !items_ || items_->empty(); }
  T* data() { return items_ ? items_->data() : nullptr; }
  const T* data() const { return items_ ? items_->data() : nullptr; }

  iterator begin() { return data(); }
  iterator end() { return data() + size(); }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size(); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  T& operator[](size_type i) { return (*items_)[i]; }
  const T& operator[](size_type i) const { return (*items_)[i]; }
  T& at(size_type i) { return Made().at(i); }
  const T& at(size_type i) const { return vec().at(i); }
  T& front() { return items_->front(); }
  const T& front() const { return items_->front(); }
  T& back() { return items_->back(); }
  const T& back() const { return items_->back(); }

  void push_back(const T& value) { Made().push_back(value); }
  void push_back(T&& value) { Made().push_back(std::move(value)); }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    return Made().emplace_back(std::forward<Args>(args)...);
  }
  void pop_back() {
    items_->pop_back();
    if (items_->empty()) items_.reset();
  }
  void reserve(size_type n) {
    if (n > 0) Made().reserve(n);
  }
  void resize(size_type n) {
    if (n == 0) {
      items_.reset();
    } else {
      Made().resize(n);
    }
  }
  void clear() { items_.reset(); }
  iterator erase(const_iterator at) { return erase(at, at + 1); }
  iterator erase(const_iterator first, const_iterator last) {
    const difference_type from = first - begin();
    items_->erase(items_->begin() + from, items_->begin() + (last - begin()));
    if (items_->empty()) {
      items_.reset();
      return nullptr;
    }
    return begin() + from;
  }
  iterator insert(const_iterator at, const T& value) {
    const difference_type from = at - begin();
    std::vector<T>& items = Made();
    items.insert(items.begin() + from, value);
    return begin() + from;
  }
  void swap(ItemList& other) noexcept { items_.swap(other.items_); }

  friend bool operator==(const ItemList& a, const ItemList& b) { return a.vec() == b.vec(); }
  friend bool operator==(const ItemList& a, const std::vector<T>& b) { return a.vec() == b; }

 private:
  static const std::vector<T>& Empty() {
    static const std::vector<T> empty;
    return empty;
  }
  std::vector<T>& Made() {
    if (!items_) items_ = std::make_unique<std::vector<T>>();
    return *items_;
  }
  void Assign(std::vector<T> values) {
    if (values.empty()) {
      items_.reset();
    } else if (items_) {
      *items_ = std::move(values);
    } else {
      items_ = std::make_unique<std::vector<T>>(std::move(values));
    }
  }

  std::unique_ptr<std::vector<T>> items_;
};

}  // namespace DuduverudIzeriv

// Read and written by JsonFields as a std::vector member is.
template <class T>
struct engine::detail::IsVector<DuduverudIzeriv::ItemList<T>> : std::true_type {};
