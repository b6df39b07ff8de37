// What the program leaves on the person's desktop when it starts: the project file type and the
// program's entry that opens such files.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

namespace fs = std::filesystem;

// Starts a session and polls its XDG data folder until the desktop entry appears, then checks the
// texts of the entry and of the MIME package. The MIME database is checked only where the tool
// that builds it is installed, and the session has to end with exit code 0.
TEST(DesktopPersonTest, StartingTheProgramRegistersTheProjectFileType) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  const fs::path data = session.XdgDataHome();
  const fs::path entryFile = data / "applications" / "interior-designer.desktop";
  ASSERT_TRUE(person::WaitUntil([&] { return fs::exists(entryFile); }, std::chrono::seconds(30))) << session.Log();

  const std::string entry = person::ReadWholeFile(entryFile);
  // Resolves symlinks and relative parts, so the Exec line must name the program by its real
  // absolute path.
  const std::string program = fs::canonical(ID_PROGRAM).string();
  EXPECT_NE(entry.find("Exec=\"" + program + "\" %f\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("MimeType=application/x-interior-designer-project;"), std::string::npos) << entry;
  // Read without a wait of its own, so the package must be written no later than the entry.
  const std::string package = person::ReadWholeFile(data / "mime" / "packages" / "interior-designer.xml");
  EXPECT_NE(package.find("<glob pattern=\"*.qzx\"/>"), std::string::npos) << package;
  // The shell returns 0 only when it finds the tool; elsewhere no globs2 would be built to check.
  if (std::system("command -v update-mime-database >/dev/null 2>&1") == 0) {
    EXPECT_TRUE(person::WaitUntil([&] { return fs::exists(data / "mime" / "globs2"); }, std::chrono::seconds(30)));
    // A globs2 line starts with a weight, as in 50:type:glob, so the search takes only what
    // follows it.
    EXPECT_NE(person::ReadWholeFile(data / "mime" / "globs2").find("application/x-interior-designer-project:*.qzx"),
              std::string::npos);
  }
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
