// demo-factory: builds the demo factory's content pack (see tools/demo_factory/lib/PackBuilder.h).

#include <iostream>
#include <string>

#include "tools/demo_factory/lib/PackBuilder.h"

// Exits with 0 on success or after the help text, 1 when the build fails and 2 for wrong
// arguments.
int main(int argc, char** argv) {
  demo_factory::BuildOptions options;
  std::string sources = "/usr/share/sweethome3d/furniture";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--all") {
      // Two-word options take their value with ++i, which moves the loop past it. As the last
      // argument, --out has no value and ends up as an unknown argument; given twice, the later
      // value holds.
      options.all = true;
    } else if ((a == "--out" || a == "--sources") && i + 1 < argc) {
      if (a == "--out") options.out = argv[++i];
      else sources = argv[++i];
    } else if (a == "--help" || a == "-h") {
      std::cout << "Usage: demo-factory --out DIR [--all] [--sources DIR]\n"
                   "  --out DIR      the content tree to build (an empty folder or an earlier pack)\n"
                   "  --all          every usable item instead of the 60-item subset\n"
                   "  --sources DIR  the furniture libraries (default /usr/share/sweethome3d/furniture)\n";
      return 0;
    } else {
      std::cerr << "demo-factory: unknown argument " << a << " (see --help)\n";
      return 2;
    }
  }
  if (options.out.empty()) {
    std::cerr << "demo-factory: --out DIR is needed\n";
    return 2;
  }
  // Resolved only after the loop, so that --sources counts wherever it stands on the command line.
  options.libraries = demo_factory::DefaultLibraries(sources);
  demo_factory::BuildReport report;
  std::string error;
  // BuildPack gets the error stream for its output, which leaves standard output to the help text
  // and the closing summary.
  if (!demo_factory::BuildPack(options, report, error, std::cerr)) {
    std::cerr << "demo-factory: " << error << "\n";
    return 1;
  }
  std::cout << "demo-factory: " << report.items << " items in " << options.out.string() << " (" << report.built
            << " converted, " << report.reused << " reused, " << report.skipped << " skipped, " << report.written
            << " files written, " << report.removed << " removed)\n";
  return 0;
}
