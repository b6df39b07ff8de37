/*
 * Turns the libraries and the placed pieces into one plain text, libraries first, then a line for
 * each piece in the order given.
 */
#include "tools/demo_factory/lib/PackCredits.h"

namespace demo_factory {

std::string CreditsOf(const FurnitureCatalogs& catalogs) {
  const std::vector<Library>& libraries = catalogs.libraries;
  const std::vector<Placed>& placed = catalogs.placed;
  std::string credits = "Демо-фабрика: модели мебели из пакета Debian sweethome3d-furniture.\n\n";
  for (const Library& lib : libraries)
    credits += "- " + lib.source.credit + (lib.license.empty() ? "" : "\n  Licence of the library: " + lib.license) + "\n";
  // Each piece: its name in the catalogs, its name and author in its library.
  credits += "\nМодели / Models:\n";
  // `item.library` is used unchecked as an index into `libraries`, so it must belong to the same
  // catalogs. An empty creator drops its comma too.
  for (const Placed& p : placed)
    credits += "- " + p.item.name + " — " + p.item.englishName +
               (p.item.creator.empty() ? "" : ", " + p.item.creator) + " (" +
               libraries[p.item.library].source.archive.filename().string() + ")\n";
  return credits;
}

}  // namespace demo_factory
