#pragma once
// LazyValue<T>: a value held behind a pointer made when it is first set, for fields of objects
// made by the thousand that most of them never set (a SideBlock read as the value itself). Reads
// go through `->` and `*` and never allocate: while nothing was set they see a default-made T.
// Assigning a T sets it; `Edit` makes it for a change in place; `IsSet` tells whether it was ever
// made. A copy copies the value.

#include "catalog/model/SideBlock.h"

namespace DuduverudIzeriv {

template <class T>
class LazyValue : public SideBlock<T> {
 public:
  LazyValue() = default;
  LazyValue& operator=(const T& value) {
    this->edit() = value;
    return *this;
  }

  const T* operator->() const { return &this->get(); }
  const T& operator*() const { return this->get(); }
  operator const T&() const { return this->get(); }
  T& Edit() { return this->edit(); }
  bool IsSet() const { return this->made(); }
};

}  // namespace DuduverudIzeriv
