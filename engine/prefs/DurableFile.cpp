/*
 * Replaces a file by writing and syncing a temporary one beside it, keeping the old contents as a
 * backup if asked, and renaming the new file over the original. That rename comes after every step
 * that can fail, so the original stays in place until its successor is complete. Failures come
 * back as text, except a failed folder sync, which is only logged.
 */
#include "engine/prefs/DurableFile.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

std::filesystem::path WithSuffix(std::filesystem::path file, const char* suffix) {
    file += suffix;
    return file;
}

std::string ErrorText(int error) { return std::strerror(error); }

std::string FileError(const char* action, const std::filesystem::path& file, int error) {
    return std::string("Could not ") + action + " " + file.string() + ": " + ErrorText(error);
}

std::optional<std::size_t>& FreeSpaceForTests() {
    static std::optional<std::size_t> bytes;
    return bytes;
}

// Removes the source when the rename fails, and builds the message first because that removal may
// change errno.
bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    error = "Could not rename " + from.string() + " to " + to.string() + ": " + ErrorText(errno);
    std::remove(from.c_str());
    return false;
}

// A hard link makes the backup without ever taking the file away; where links are not supported
// the backup is written as a copy.
bool KeepBackup(const std::filesystem::path& file, std::string& error) {
    const std::filesystem::path staging = DurableFile::TempPath(DurableFile::BackupPath(file));
    // link does not overwrite, so a staging file left by an interrupted run has to go first.
    std::remove(staging.c_str());
    if (::link(file.c_str(), staging.c_str()) != 0) {
        if (errno == ENOENT) return true; // nothing saved yet
        const DurableFile::Contents previous = DurableFile::Read(file);
        if (previous.status == DurableFile::ReadStatus::Missing) return true;
        if (previous.status == DurableFile::ReadStatus::Unreadable) {
            error = "Could not back up " + file.string() + ": " + previous.error;
            return false;
        }
        if (!DurableFile::Write(staging, previous.text, error)) {
            std::remove(staging.c_str());
            return false;
        }
    }
    return RenameOver(staging, DurableFile::BackupPath(file), error);
}

// Makes the renames themselves durable.
void SyncDirectory(const std::filesystem::path& directory) {
    // A bare file name has an empty parent path, which open would reject.
    const std::filesystem::path path = directory.empty() ? std::filesystem::path(".") : directory;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
    // Only a warning, since the rename has already happened and Replace still reports success.
    if (fd < 0 || ::fsync(fd) != 0) Debug::LogWarning("Could not sync folder " + path.string() + ": " + ErrorText(errno));
    if (fd >= 0) ::close(fd);
}

} // namespace

DurableFile::Contents DurableFile::Read(const std::filesystem::path& file) {
    Contents contents;
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (stream == nullptr) {
        // ENOENT keeps the default status Missing; any other open failure means a file may exist
        // but cannot be read.
        if (errno != ENOENT) contents = {ReadStatus::Unreadable, {}, ErrorText(errno)};
        return contents;
    }
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) contents.text.append(buffer, count);
    contents.status = ReadStatus::Ok;
    // A read error throws away the text gathered so far, so a partial file is not passed on as a
    // whole one.
    if (std::ferror(stream)) contents = {ReadStatus::Unreadable, {}, ErrorText(errno)};
    std::fclose(stream);
    return contents;
}

bool DurableFile::Write(const std::filesystem::path& file, std::string_view text, std::string& error) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (stream == nullptr) {
        error = FileError("open", file, errno);
        return false;
    }
    // With a limit of 100 and a text of 250 bytes, fits is 100: those bytes are written and the
    // call then fails with ENOSPC.
    const std::size_t fits = std::min(text.size(), FreeSpaceForTests().value_or(text.size()));
    // fflush hands the stdio buffer to the system before fsync forces it to disk; the other way
    // round, buffered bytes would miss the sync.
    bool written = std::fwrite(text.data(), 1, fits, stream) == fits && std::fflush(stream) == 0 &&
                   ::fsync(::fileno(stream)) == 0;
    // Saved at once, because fclose below may overwrite errno.
    int reason = errno;
    if (written && fits < text.size()) {
        written = false;
        reason = ENOSPC;
    }
    // The stream is closed in either case, but a close error counts only if nothing failed
    // earlier, so the first reason is the one reported.
    if (std::fclose(stream) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (!written) error = FileError("write", file, reason);
    return written;
}

bool DurableFile::Replace(const std::filesystem::path& file, std::string_view text, bool keepBackup, std::string& error) {
    const std::filesystem::path temp = TempPath(file);
    // The backup is touched only once the new contents are on disk, so a failed write leaves the
    // old backup alone too.
    if (!Write(temp, text, error) || (keepBackup && !KeepBackup(file, error))) {
        std::remove(temp.c_str());
        return false;
    }
    if (!RenameOver(temp, file, error)) return false;
    SyncDirectory(file.parent_path());
    return true;
}

std::filesystem::path DurableFile::BackupPath(const std::filesystem::path& file) { return WithSuffix(file, ".bak"); }

std::filesystem::path DurableFile::TempPath(const std::filesystem::path& file) { return WithSuffix(file, ".tmp"); }

void DurableFile::SetFreeSpaceForTests(std::optional<std::size_t> bytes) { FreeSpaceForTests() = bytes; }

} // namespace Engine
