#pragma once
// File helpers: atomic writes (temp file, fsync, rename), whole-file reads, a lock probe.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Creates the parent folders, writes a temporary file next to `file`, syncs it and renames it over
// `file`. On failure the old file is intact, the temporary file is gone and `error` says why.
// The temporary file is ".<name>.tmp-<pid>-<n>", the name shortened so it fits NAME_MAX; where the
// system allows, the bytes are written with no name (O_TMPFILE) and take that name only once they
// are synced, so a process killed during the write leaves no temporary file behind. A file
// that is a symbolic link is written where the link leads (the temporary file beside the target),
// and the link stays.
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);
// UTF-8 text without a byte order mark (a leading one in `text` is dropped), written atomically.
bool WriteTextFile(const std::filesystem::path& file, std::string_view text, std::string* error = nullptr);

// The whole file; nullopt when it cannot be read (missing, a folder, no permission).
std::optional<std::string> ReadFile(const std::filesystem::path& file);
// Like ReadFile, without a leading UTF-8 byte order mark.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);
// A regular file of at most `maxBytes`; nullopt with the reason in `error` for anything else (a
// folder, a FIFO or device, which are never opened for blocking reads; a larger file, refused
// before it is read).
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string* error = nullptr);

// The path with every symbolic link on it followed, a link to a file not yet there included; the
// parts that do not exist stay as written. Too long a chain of links gives an error.
std::filesystem::path ResolveSymlinks(const std::filesystem::path& path, std::error_code& error);

// The name of a temporary file WriteFileAtomic makes (".<name>.tmp-<pid>-<n>").
bool IsAtomicWriteTempName(std::string_view fileName);
// Removes the temporary files of WriteFileAtomic in `folder` (and its subfolders, unless told
// not to) whose writing process is gone, i.e. left by a crash. Returns how many were removed.
std::size_t RemoveStaleAtomicWriteTemps(const std::filesystem::path& folder, bool subfolders = true);

// True when the file cannot be opened for reading and writing (also when it is missing), or when
// another process holds a lock on it.
bool IsFileLocked(const std::filesystem::path& file);

}  // namespace engine
