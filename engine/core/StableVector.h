#pragma once
// StableVector<T>: a list whose elements never move. Each element has an allocation of its own,
// so a pointer or reference to one stays valid while others are added, removed or the list itself
// is moved; only removing that element (or clearing the list) ends it. Iterates, indexes and is
// read and written by JsonFields like std::vector. Copying copies every element.
//
//   StableVector<Item> items;
//   Item* first = &items.emplace_back();
//   for (int i = 0; i < 1000; ++i) items.emplace_back();  // `first` still points at its item

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class StableVector {
  using Slots = std::vector<std::unique_ptr<T>>;

  template <bool Const>
  class Iter {
    using Base = std::conditional_t<Const, typename Slots::const_iterator, typename Slots::iterator>;

   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<Const, const T*, T*>;
    using reference = std::conditional_t<Const, const T&, T&>;

    Iter() = default;
    explicit Iter(Base it) : it_(it) {}
    operator Iter<true>() const { return Iter<true>(it_); }  // NOLINT(google-explicit-constructor)

    reference operator*() const { return **it_; }
    pointer operator->() const { return it_->get(); }
    reference operator[](difference_type n) const { return *it_[n]; }
    Iter& operator++() { return ++it_, *this; }
    Iter operator++(int) { return Iter(it_++); }
    Iter& operator--() { return --it_, *this; }
    Iter operator--(int) { return Iter(it_--); }
    Iter& operator+=(difference_type n) { return it_ += n, *this; }
    Iter& operator-=(difference_type n) { return it_ -= n, *this; }
    friend Iter operator+(Iter a, difference_type n) { return a += n; }
    friend Iter operator+(difference_type n, Iter a) { return a += n; }
    friend Iter operator-(Iter a, difference_type n) { return a -= n; }
    friend difference_type operator-(const Iter& a, const Iter& b) { return a.it_ - b.it_; }
    friend bool operator==(const Iter& a, const Iter& b) { return a.it_ == b.it_; }
    friend auto operator<=>(const Iter& a, const Iter& b) { return a.it_ <=> b.it_; }

    Base base() const { return it_; }

   private:
    Base it_{};
  };

 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  StableVector() = default;
  StableVector(std::initializer_list<T> values) {
    for (const T& v : values) push_back(v);
  }
  // Takes the values of a plain vector, each into a slot of its own.
  StableVector(std::vector<T> values) {  // NOLINT(google-explicit-constructor)
    slots_.reserve(values.size());
    for (T& v : values) push_back(std::move(v));
  }
  StableVector(const StableVector& other) {
    slots_.reserve(other.size());
    for (const T& v : other) push_back(v);
  }
  StableVector(StableVector&&) noexcept = default;
  StableVector& operator=(const StableVector& other) {
    if (this != &other) {
      StableVector copy(other);
      swap(copy);
    }
    return *this;
  }
  StableVector& operator=(StableVector&&) noexcept = default;
  ~StableVector() = default;

  size_type size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }
  void reserve(size_type n) { slots_.reserve(n); }

  T& operator[](size_type i) { return *slots_[i]; }
  const T& operator[](size_type i) const { return *slots_[i]; }
  T& front() { return *slots_.front(); }
  const T& front() const { return *slots_.front(); }
  T& back() { return *slots_.back(); }
  const T& back() const { return *slots_.back(); }

  iterator begin() { return iterator(slots_.begin()); }
  iterator end() { return iterator(slots_.end()); }
  const_iterator begin() const { return const_iterator(slots_.begin()); }
  const_iterator end() const { return const_iterator(slots_.end()); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  void push_back(const T& value) { emplace_back(value); }
  void push_back(T&& value) { emplace_back(std::move(value)); }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    slots_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    return *slots_.back();
  }
  // Adds default elements at the end or removes elements from the end.
  void resize(size_type n) {
    if (n < slots_.size()) {
      slots_.resize(n);
      return;
    }
    slots_.reserve(n);
    while (slots_.size() < n) slots_.push_back(std::make_unique<T>());
  }
  void clear() { slots_.clear(); }
  iterator erase(const_iterator at) { return iterator(slots_.erase(at.base())); }
  // Removes the element from the list and hands it over, still at its address.
  std::unique_ptr<T> extract(const_iterator at) {
    auto slot = slots_.begin() + (at.base() - slots_.cbegin());
    std::unique_ptr<T> taken = std::move(*slot);
    slots_.erase(slot);
    return taken;
  }
  // Adds an element made elsewhere at the end, at the address it has.
  T& adopt(std::unique_ptr<T> element) {
    slots_.push_back(std::move(element));
    return *slots_.back();
  }
  // Hands over every element, each still at its address, and leaves the list empty.
  std::vector<std::unique_ptr<T>> release() { return std::exchange(slots_, {}); }
  void swap(StableVector& other) noexcept { slots_.swap(other.slots_); }

  friend bool operator==(const StableVector& a, const StableVector& b)
    requires requires(const T& x) { x == x; }
  {
    if (a.size() != b.size()) return false;
    for (size_type i = 0; i < a.size(); ++i) {
      if (!(a[i] == b[i])) return false;
    }
    return true;
  }

 private:
  Slots slots_;
};

}  // namespace engine
