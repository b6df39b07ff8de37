#pragma once
// Object: the base of everything the engine owns and hands out by handle (scene objects,
// components, assets). Each has a name and an id (index + generation) that outlives it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>

namespace engine {

class SceneObject;
class Component;
class Transform;

// Index plus generation; generation 0 means "never set".
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool IsNull() const { return generation == 0; }
  bool operator==(const ObjectId&) const = default;
};

enum class HideFlags : std::uint32_t {
  None = 0,
  HideInHierarchy = 1,
  HideInInspector = 2,
  DontSaveInEditor = 4,
  NotEditable = 8,
  DontSaveInBuild = 16,
  DontUnloadUnusedAsset = 32,
  DontSave = 52,
  HideAndDontSave = 61,
};
constexpr HideFlags operator|(HideFlags a, HideFlags b) {
  return static_cast<HideFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(HideFlags set, HideFlags flag) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) == static_cast<std::uint32_t>(flag);
}

class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  // Every object made with `new` takes its memory from ObjectMemory's lists of its size (see
  // there); the virtual destructor hands the freeing the object's own size. Over-aligned types
  // and objects built in place keep the usual forms.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept {
    ::operator delete(block, size, align);
  }
  static void* operator new(std::size_t, void* where) noexcept { return where; }
  static void operator delete(void*, void*) noexcept {}

  ObjectId GetId() const { return id_; }
  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  HideFlags GetHideFlags() const { return hideFlags_; }
  void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }
  // True from the moment a destroy begins; handles then report "not exists".
  bool IsDestroyed() const { return destroyed_; }

  // Destroys at the end of the current frame (or after `delay` seconds of game time).
  static void Destroy(Object* object, float delay = 0.0f);
  // Destroys now, callbacks included.
  static void DestroyImmediate(Object* object);
  // The live object with this id, or null.
  static Object* Find(ObjectId id);

 protected:
  Object();
  explicit Object(std::string name);
  // A copy gets a new id; the name is copied.
  Object(const Object& other);

  // Called by DestroyImmediate for objects that are neither scene objects nor components.
  virtual void DestroyNow();
  void MarkDestroyed();

 private:
  friend class World;
  ObjectId id_;
  std::string name_;
  HideFlags hideFlags_ = HideFlags::None;
  bool destroyed_ = false;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
  std::size_t operator()(const engine::ObjectId& id) const noexcept {
    return (static_cast<std::size_t>(id.generation) << 32) ^ id.index;
  }
};
