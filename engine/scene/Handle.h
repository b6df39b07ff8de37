#pragma once
// Handle<T>: a stored reference to an engine object. It never dangles: Exists() turns false once
// the object is destroyed, and Get() then gives null. IsNull() tells "never set" from "destroyed".
// The object's slot counts the handles that refer to it (a moved handle still refers), so that
// the unused-asset sweep frees only assets no handle holds.

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

namespace detail {
// The live object of an id, or null; checks the generation.
Object* LookupObject(ObjectId id);
// The count of handles referring to the object of an id (0 once it is gone).
void RetainHandle(ObjectId id) noexcept;
void ReleaseHandle(ObjectId id) noexcept;
std::uint32_t HandleCount(ObjectId id);
}  // namespace detail

// Thrown when code uses a handle whose object does not exist.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Handle(T* object)          // NOLINT(google-explicit-constructor)
      : id_(object ? object->GetId() : ObjectId{}), ptr_(object) {
    Retain();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
  Handle(const Handle<U>& other)  // NOLINT(google-explicit-constructor)
      : id_(other.Id()), ptr_(other.Raw()) {
    Retain();
  }
  Handle(const Handle& other) : id_(other.id_), ptr_(other.ptr_) { Retain(); }
  Handle& operator=(const Handle& other) {
    if (id_ != other.id_) {
      other.Retain();
      Release();
    }
    id_ = other.id_;
    ptr_ = other.ptr_;
    return *this;
  }
  ~Handle() { Release(); }

  // Set, not destroyed.
  bool Exists() const {
    if (id_.IsNull()) return false;
    Object* o = detail::LookupObject(id_);
    return o != nullptr && !o->IsDestroyed();
  }
  explicit operator bool() const { return Exists(); }
  bool IsNull() const { return id_.IsNull(); }

  T* Get() const { return Exists() ? ptr_ : nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  // A handle of a derived or related type, empty when the object is not one.
  template <class U>
  Handle<U> As() const {
    T* p = Get();
    return Handle<U>(p ? dynamic_cast<U*>(p) : nullptr);
  }

  ObjectId Id() const { return id_; }
  // The stored pointer without a check; for handle conversions only.
  T* Raw() const { return ptr_; }
  void Reset() { *this = Handle(); }

  template <class U>
  bool operator==(const Handle<U>& other) const {
    return id_ == other.Id();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T& Checked() const {
    T* p = Get();
    if (!p) throw MissingReferenceError("The object of type " + std::string(typeid(T).name()) + " has been destroyed or was never set");
    return *p;
  }

  void Retain() const noexcept {
    if (!id_.IsNull()) detail::RetainHandle(id_);
  }
  void Release() const noexcept {
    if (!id_.IsNull()) detail::ReleaseHandle(id_);
  }

  ObjectId id_;
  T* ptr_ = nullptr;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
  std::size_t operator()(const engine::Handle<T>& h) const noexcept { return std::hash<engine::ObjectId>()(h.Id()); }
};
