// Tests of the program's folders and of safe file names.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Paths.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Sets or clears an environment variable and restores it on destruction.
class EnvGuard {
 public:
  // The old value is copied into a string because a later setenv may invalidate the pointer getenv
  // returned. An empty optional removes the variable, which is not the same as setting it to an
  // empty string.
  EnvGuard(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  // A variable that did not exist before is removed again, not left behind as an empty one.
  ~EnvGuard() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PathsTest, SafeFileName) {
  struct Case {
    std::string input;
    std::string expected;
  };
  // One single-byte letter and 150 two-byte letters make 301 bytes, with each Cyrillic letter
  // starting at an odd offset. A cut at an even offset would split a letter, so the expected
  // result has 199 bytes: the first letter and 99 whole ones.
  const std::string cyrillic300 = "a" + [] {
    std::string s;
    for (int i = 0; i < 150; ++i) s += "Я";
    return s;
  }();
  // The first row is what remains when slashes become underscores, runs of dots shrink to one and
  // a leading dot is dropped: ../../etc/passwd, then ._._etc_passwd, then _._etc_passwd. Reserved
  // Windows device names get an underscore in front in any letter case and also with an extension;
  // COM10 is not reserved and stays.
  const Case cases[] = {
      {"../../etc/passwd", "_._etc_passwd"},
      {"a/b\\c", "a_b_c"},
      {"", "_"},
      {"  ", "_"},
      {".", "_"},
      {"..", "_"},
      {"Помещение 1", "Помещение 1"},
      {"con:tr*l?", "con_tr_l_"},
      {"<>|\"", "____"},
      {"name. . .", "name"},
      {"plan..json", "plan.json"},
      {"tab\there\x01\x7f", "tab_here__"},
      {"bad\xFF\xC3utf8", "bad__utf8"},
      {"CON", "_CON"},
      {"nul.txt", "_nul.txt"},
      {"Com1", "_Com1"},
      {"COM10", "COM10"},
      {cyrillic300, cyrillic300.substr(0, 199)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const std::string safe = Paths::SafeFileName(c.input);
    EXPECT_EQ(safe, c.expected);
    // The limit counts bytes, not letters, so Cyrillic names reach it with half as many
    // characters.
    EXPECT_LE(safe.size(), Paths::kMaxFileNameBytes);
  }
}

TEST(PathsTest, SafeChildPathStaysInsideTheFolder) {
  const fs::path folder = "/data/plans";
  for (const char* name : {"../x", "/etc/passwd", "..", "a/../../b", "", "C:\\Windows"}) {
    SCOPED_TRACE(name);
    const fs::path child = Paths::SafeChildPath(folder, name);
    EXPECT_EQ(child.parent_path(), folder);
    // The parent check alone would not catch this: the parent_path of /data/plans/.. is also
    // /data/plans.
    EXPECT_NE(child.filename(), "..");
  }
}

TEST(PathsTest, SafeRelativePathKeepsServerNamesBelowTheirStore) {
  const std::filesystem::path store = "/data/app/Textures";
  struct Case {
    const char* relative;
    const char* expected;  // null: refused
  };
  // Unlike SafeFileName, this method refuses a bad name and does not repair it. Even a/.., which
  // leads back to the store itself, is refused, while a leading ./ and a doubled slash are
  // accepted.
  const Case cases[] = {
      {"Furniture/Oak/wood.png", "/data/app/Textures/Furniture/Oak/wood.png"},
      {"./a//b.png", "/data/app/Textures/a/b.png"},
      {"дуб.jpg", "/data/app/Textures/дуб.jpg"},
      {"../x.png", nullptr},
      {"a/../../x.png", nullptr},
      {"a/..", nullptr},
      {"/etc/passwd", nullptr},
      {"a\\..\\x", nullptr},
      {"C:x", nullptr},
      {"a\nb", nullptr},
      {"", nullptr},
      {".", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::filesystem::path> got = Paths::SafeRelativePath(store, c.relative);
    if (c.expected) {
      ASSERT_TRUE(got.has_value()) << c.relative;
      // Paths compare element by element, so a doubled slash left in the result would still count
      // as equal, but a leftover dot element would not.
      EXPECT_EQ(*got, std::filesystem::path(c.expected)) << c.relative;
    } else {
      // The streamed message is evaluated only when the check fails, that is when got holds a
      // path, so the dereference is valid.
      EXPECT_FALSE(got.has_value()) << c.relative << " gave " << got->string();
    }
  }
  // One byte over the limit is refused, not shortened as SafeFileName does.
  EXPECT_FALSE(Paths::SafeRelativePath(store, std::string(Paths::kMaxFileNameBytes + 1, 'a')).has_value());
}

TEST(PathsTest, DataFolderFollowsOverrideThenEnvironment) {
  TempDir dir;
  struct Case {
    const char* name;
    std::optional<fs::path> set;
    std::optional<std::string> dataDir, xdg, home;
    fs::path expected;
  };
  // Rows go from the strongest source to the weakest, each leaving out the one that won before:
  // the override, the data dir variable, XDG_DATA_HOME, then HOME. The last row sets the data dir
  // variable to an empty string, which must count as not set.
  const Case cases[] = {
      {"--data-dir wins", dir / "cli", (dir / "env").string(), (dir / "xdg").string(), dir.Path().string(),
       dir / "cli"},
      {"data dir variable", {}, (dir / "env").string(), (dir / "xdg").string(), dir.Path().string(), dir / "env"},
      {"XDG_DATA_HOME", {}, std::nullopt, (dir / "xdg").string(), dir.Path().string(),
       dir / "xdg" / "interior-designer"},
      {"relative XDG_DATA_HOME ignored", {}, std::nullopt, "relative", dir.Path().string(),
       dir / ".local" / "share" / "interior-designer"},
      {"home", {}, std::string(), std::nullopt, dir.Path().string(), dir / ".local" / "share" / "interior-designer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The guards live inside the loop, so each case starts from the environment the test was run
    // with.
    EnvGuard data("INTERIOR_DESIGNER_DATA_DIR", c.dataDir);
    EnvGuard xdg("XDG_DATA_HOME", c.xdg);
    EnvGuard home("HOME", c.home);
    // An empty path means no override, so this also clears the folder set by the first case.
    Paths::SetPersistentDataPath(c.set.value_or(fs::path()));
    EXPECT_EQ(Paths::PersistentDataPath(), c.expected);
    // Asking for the path must also create the folder, with any parents that are missing.
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
  Paths::SetPersistentDataPath({});
}

// Mode bits and owner of a folder itself (not of what a link points at).
struct FolderStat {
  bool isFolder;
  unsigned mode;
  uid_t owner;
};
// Uses lstat so that a link reports itself and not its target. A path that can't be read comes
// back as no folder with mode 0, which fails the caller's checks. The mask keeps the setuid,
// setgid and sticky bits too, so a comparison with 0700 also demands that those are clear.
FolderStat StatOf(const fs::path& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return {false, 0, 0};
  return {S_ISDIR(st.st_mode), static_cast<unsigned>(st.st_mode & 07777), st.st_uid};
}

TEST(PathsTest, CacheFolderIsPrivateToTheUser) {
  // What already stands under the cache folder's name before it is asked for.
  enum class Planted { Nothing, OpenFolder, Link, File, OtherUsersFolder };
  struct Case {
    const char* name;
    Planted planted;
    bool usesTheName;
  };
  const Case cases[] = {
      {"missing", Planted::Nothing, true},
      {"own folder open to all", Planted::OpenFolder, true},
      {"link to another folder", Planted::Link, false},
      {"file", Planted::File, false},
      {"folder of another user", Planted::OtherUsersFolder, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.planted == Planted::OtherUsersFolder && geteuid() != 0) continue;  // needs chown
    TempDir temp;
    EnvGuard tmpdir("TMPDIR", temp.Path().string());
    // This must be spelled just as Paths spells it, or the planted entry would not be in the way;
    // the usesTheName cases would then fail.
    const fs::path name = temp / ("interior-designer-cache-" + std::to_string(geteuid()));
    const fs::path elsewhere = temp / "elsewhere";
    fs::create_directory(elsewhere);
    switch (c.planted) {
      case Planted::Nothing: break;
      case Planted::OpenFolder:
        fs::create_directory(name);
        // The mode given at creation is cut by the umask, so full access has to be set in a second
        // step.
        fs::permissions(name, fs::perms::all);
        break;
      case Planted::Link: fs::create_directory_symlink(elsewhere, name); break;
      case Planted::File: std::ofstream(name) << "x"; break;
      case Planted::OtherUsersFolder:
        fs::create_directory(name);
        ASSERT_EQ(chown(name.c_str(), 65534, 65534), 0);
        break;
    }
    // Capturing starts after the planting, so the counts below cover the calls to Paths alone.
    testing_support::LogCapture log;
    const fs::path cache = Paths::TemporaryCachePath();
    const FolderStat st = StatOf(cache);
    EXPECT_TRUE(st.isFolder);
    EXPECT_EQ(st.mode, 0700u);
    EXPECT_EQ(st.owner, geteuid());
    // An own folder that is too open is tightened and used; a link, a file or another user's
    // folder is passed over for a different name, with an error that names the refused path.
    EXPECT_EQ(cache == name, c.usesTheName) << cache;
    EXPECT_EQ(log.Has(LogType::Error, name.string()), !c.usesTheName);
    if (!c.usesTheName) {
      EXPECT_NE(cache, elsewhere);
      EXPECT_EQ(cache.parent_path(), temp.Path());
      EXPECT_EQ(Paths::TemporaryCachePath(), cache);  // one folder for the session
      EXPECT_EQ(log.Count(LogType::Error), 1);
    }
    // Nothing may have been created through the planted link.
    EXPECT_TRUE(fs::is_empty(elsewhere));
  }
}

TEST(PathsTest, AssetFolders) {
  const fs::path assets = Paths::StreamingAssetsPath();
  EXPECT_EQ(assets.filename(), "data");
  // By default the folder lies beside the running executable, which Linux exposes as the link
  // /proc/self/exe.
  EXPECT_EQ(assets.parent_path(), fs::read_symlink("/proc/self/exe").parent_path());
  Paths::SetStreamingAssetsPath("/opt/interior/data");
  EXPECT_EQ(Paths::StreamingAssetsPath(), "/opt/interior/data");
  // An empty path brings the default back, so the override does not reach later tests.
  Paths::SetStreamingAssetsPath({});
  EXPECT_EQ(Paths::StreamingAssetsPath(), assets);
}

}  // namespace
}  // namespace engine
