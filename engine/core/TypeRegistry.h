#pragma once
// Type registry: full, namespace-qualified type names ("DuduverudIzeriv.EntitiesManager") and
// factories. Saved projects name their records by full name; records are created only from here.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace engine {

class TypeRegistry {
 public:
  static TypeRegistry& Global();

  // Registers T under `fullName`, creatable as a `Base` (T must derive from Base).
  template <class Base, class T>
  void Register(std::string fullName) {
    static_assert(std::is_base_of_v<Base, T>, "a registered type must derive from the base it is created as");
    SetName(typeid(T), fullName);
    auto factory = std::make_shared<std::function<std::unique_ptr<Base>()>>([] { return std::make_unique<T>(); });
    factories_[Key{std::type_index(typeid(Base)), std::move(fullName)}] = std::move(factory);
  }

  // Gives T a full name without a factory (singletons, components).
  template <class T>
  void RegisterName(std::string fullName) {
    SetName(typeid(T), std::move(fullName));
  }

  // A new object of the type registered under `fullName` for `Base`, or null when unknown.
  template <class Base>
  std::unique_ptr<Base> Create(std::string_view fullName) const {
    auto it = factories_.find(Key{std::type_index(typeid(Base)), std::string(fullName)});
    if (it == factories_.end()) return nullptr;
    return (*std::static_pointer_cast<std::function<std::unique_ptr<Base>()>>(it->second))();
  }

  template <class Base>
  bool IsRegistered(std::string_view fullName) const {
    return factories_.count(Key{std::type_index(typeid(Base)), std::string(fullName)}) != 0;
  }

  // The registered name, else the C++ name with "::" turned into "." (namespace included).
  std::string FullName(const std::type_info& type) const;
  template <class T>
  std::string FullName() const {
    return FullName(typeid(T));
  }

  // The registered type of a full name, if any.
  const std::type_info* TypeOf(std::string_view fullName) const;

 private:
  struct Key {
    std::type_index base;
    std::string name;
    bool operator==(const Key& o) const { return base == o.base && name == o.name; }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const { return k.base.hash_code() ^ (std::hash<std::string>()(k.name) << 1); }
  };

  void SetName(const std::type_info& type, std::string fullName);

  std::unordered_map<std::type_index, std::string> names_;
  std::unordered_map<std::string, const std::type_info*> types_;
  std::unordered_map<Key, std::shared_ptr<void>, KeyHash> factories_;
};

// The C++ name of a type as "Namespace.Class" (demangled, "::" replaced by ".").
std::string DemangledTypeName(const std::type_info& type);

}  // namespace engine
