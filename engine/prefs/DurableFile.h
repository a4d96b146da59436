#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Whole-file reads and crash-safe replacement. A replaced file is never torn, empty or missing, even
// if the process dies mid-write: the new contents go to "<file>.tmp" and are synced before they are
// renamed over the file. The previous contents can be kept as "<file>.bak". POSIX only.
class DurableFile {
public:
    enum class ReadStatus { Ok, Missing, Unreadable };

    struct Contents {
        ReadStatus status = ReadStatus::Missing;
        std::string text;
        std::string error; // why it was unreadable
    };

    static Contents Read(const std::filesystem::path& file);

    // Writes, flushes and syncs `file` in place; not safe on its own, Replace builds on it.
    static bool Write(const std::filesystem::path& file, std::string_view text, std::string& error);

    // With keepBackup the current file (if any) becomes BackupPath(file) first; the file itself
    // stays in place until the new one is renamed over it. On failure the file is left as it was
    // and no temporary file stays behind. Errors are not logged but given in `error` (the step, the
    // path and the system's reason), so a caller that retries can report a lasting fault once.
    static bool Replace(const std::filesystem::path& file, std::string_view text, bool keepBackup, std::string& error);

    static std::filesystem::path BackupPath(const std::filesystem::path& file);
    static std::filesystem::path TempPath(const std::filesystem::path& file);

    // A full disk on demand: with a value, a write of more bytes than that puts down what fits and
    // then fails with ENOSPC. Empty (the default) writes to the real disk.
    static void SetFreeSpaceForTests(std::optional<std::size_t> bytes);
};

} // namespace Engine
