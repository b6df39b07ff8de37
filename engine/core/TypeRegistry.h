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
    auto factory = std::make_shared<Factory<Base>>(Factory<Base>{[] { return std::unique_ptr<Base>(std::make_unique<T>()); },
                                                                 [] { return std::shared_ptr<Base>(std::make_shared<T>()); }});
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
    const Factory<Base>* factory = FactoryOf<Base>(fullName);
    return factory ? factory->unique() : nullptr;
  }
  // The same, made with its count in one allocation.
  template <class Base>
  std::shared_ptr<Base> CreateShared(std::string_view fullName) const {
    const Factory<Base>* factory = FactoryOf<Base>(fullName);
    return factory ? factory->shared() : nullptr;
  }

  template <class Base>
  bool IsRegistered(std::string_view fullName) const {
    return factories_.find(KeyView{std::type_index(typeid(Base)), fullName}) != factories_.end();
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
  };
  // Looks a name up without copying it.
  struct KeyView {
    std::type_index base;
    std::string_view name;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.base, k.name}); }
    // The name alone: a name is rarely registered for two bases, and the base's own hash would
    // hash its mangled name as well.
    std::size_t operator()(const KeyView& k) const { return std::hash<std::string_view>()(k.name); }
  };
  struct KeyEqual {
    using is_transparent = void;
    static KeyView View(const Key& k) { return {k.base, k.name}; }
    static KeyView View(const KeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return View(a).base == View(b).base && View(a).name == View(b).name;
    }
  };

  template <class Base>
  struct Factory {
    std::unique_ptr<Base> (*unique)();
    std::shared_ptr<Base> (*shared)();
  };
  template <class Base>
  const Factory<Base>* FactoryOf(std::string_view fullName) const {
    auto it = factories_.find(KeyView{std::type_index(typeid(Base)), fullName});
    return it == factories_.end() ? nullptr : static_cast<const Factory<Base>*>(it->second.get());
  }

  void SetName(const std::type_info& type, std::string fullName);

  std::unordered_map<std::type_index, std::string> names_;
  std::unordered_map<std::string, const std::type_info*> types_;
  std::unordered_map<Key, std::shared_ptr<void>, KeyHash, KeyEqual> factories_;
};

// The C++ name of a type as "Namespace.Class" (demangled, "::" replaced by ".").
std::string DemangledTypeName(const std::type_info& type);

}  // namespace engine
