/*
 * Keeps the list of interfaces that linked code asks for and turns it into a sorted report.
 * Provider<I> calls RegisterSeam() before main, which appends the type and its check function;
 * Seams() later names each entry, drops repeated names and sorts the rest. The check functions are
 * only passed on, not called here.
 */
#include "core/base/Provider.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace DuduverudIzeriv {

namespace {

struct Registered {
  const std::type_info* type;
  bool (*handed)();
};

// Filled during static initialisation, read after it: a function-local list has no order problem.
std::vector<Registered>& Registry() {
  static std::vector<Registered> registry;
  return registry;
}

// "DuduverudIzeriv::IWallHatching" → "IWallHatching".
std::string UnqualifiedName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free as the deleter; a failure falls back to
  // the raw type name.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  if (const std::size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace

namespace detail {

bool RegisterSeam(const std::type_info& type, bool (*handed)()) {
  Registry().push_back({&type, handed});
  // The value only lets a static member's initialiser make this call.
  return true;
}

}  // namespace detail

std::vector<Seam> Seams() {
  std::vector<Seam> seams;
  for (const Registered& r : Registry()) {
    std::string name = UnqualifiedName(*r.type);
    const bool known = std::any_of(seams.begin(), seams.end(), [&](const Seam& s) { return s.name == name; });
    if (!known) seams.push_back({std::move(name), r.handed});
  }
  std::sort(seams.begin(), seams.end(), [](const Seam& a, const Seam& b) { return a.name < b.name; });
  return seams;
}

}  // namespace DuduverudIzeriv
