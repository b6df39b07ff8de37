/*
 * Keeps the names of types in two maps, type to name and name to type, which SetName fills
 * together. A type without a registered name gets its demangled C++ name instead.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

TypeRegistry& TypeRegistry::Global() {
  // Never deleted, so it can still be used while static objects are destroyed.
  static TypeRegistry* registry = new TypeRegistry();
  return *registry;
}

void TypeRegistry::SetName(const std::type_info& type, std::string fullName) {
  // Copies the name before the next line moves it away. A type named twice is found under both
  // names, but FullName gives the later one.
  types_[fullName] = &type;
  names_[std::type_index(type)] = std::move(fullName);
}

std::string TypeRegistry::FullName(const std::type_info& type) const {
  auto it = names_.find(std::type_index(type));
  if (it != names_.end()) return it->second;
  return DemangledTypeName(type);
}

const std::type_info* TypeRegistry::TypeOf(std::string_view fullName) const {
  auto it = types_.find(std::string(fullName));
  return it == types_.end() ? nullptr : it->second;
}

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  // The buffer comes from malloc, hence the free below.
  char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && raw) ? raw : type.name();
  std::free(raw);
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace engine
