#include "engine/prefs/DurableFile.h"

#include "engine/core/Debug.h"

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

void LogFileError(const char* action, const std::filesystem::path& file, int error) {
    Debug::LogError(std::string("Could not ") + action + " " + file.string() + ": " + ErrorText(error));
}

bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    Debug::LogError("Could not rename " + from.string() + " to " + to.string() + ": " + ErrorText(errno));
    std::remove(from.c_str());
    return false;
}

// A hard link makes the backup without ever taking the file away; where links are not supported
// the backup is written as a copy.
bool KeepBackup(const std::filesystem::path& file) {
    const std::filesystem::path staging = DurableFile::TempPath(DurableFile::BackupPath(file));
    std::remove(staging.c_str());
    if (::link(file.c_str(), staging.c_str()) != 0) {
        if (errno == ENOENT) return true; // nothing saved yet
        const DurableFile::Contents previous = DurableFile::Read(file);
        if (previous.status == DurableFile::ReadStatus::Missing) return true;
        if (previous.status == DurableFile::ReadStatus::Unreadable) {
            Debug::LogError("Could not back up " + file.string() + ": " + previous.error);
            return false;
        }
        if (!DurableFile::Write(staging, previous.text)) {
            std::remove(staging.c_str());
            return false;
        }
    }
    return RenameOver(staging, DurableFile::BackupPath(file));
}

// Makes the renames themselves durable.
void SyncDirectory(const std::filesystem::path& directory) {
    const std::filesystem::path path = directory.empty() ? std::filesystem::path(".") : directory;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0 || ::fsync(fd) != 0) Debug::LogWarning("Could not sync folder " + path.string() + ": " + ErrorText(errno));
    if (fd >= 0) ::close(fd);
}

} // namespace

DurableFile::Contents DurableFile::Read(const std::filesystem::path& file) {
    Contents contents;
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (stream == nullptr) {
        if (errno != ENOENT) contents = {ReadStatus::Unreadable, {}, ErrorText(errno)};
        return contents;
    }
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) contents.text.append(buffer, count);
    contents.status = ReadStatus::Ok;
    if (std::ferror(stream)) contents = {ReadStatus::Unreadable, {}, ErrorText(errno)};
    std::fclose(stream);
    return contents;
}

bool DurableFile::Write(const std::filesystem::path& file, std::string_view text) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (stream == nullptr) {
        LogFileError("open", file, errno);
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0 &&
                   ::fsync(::fileno(stream)) == 0;
    int error = errno;
    if (std::fclose(stream) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) LogFileError("write", file, error);
    return written;
}

bool DurableFile::Replace(const std::filesystem::path& file, std::string_view text, bool keepBackup) {
    const std::filesystem::path temp = TempPath(file);
    if (!Write(temp, text)) {
        std::remove(temp.c_str());
        return false;
    }
    if (keepBackup && !KeepBackup(file)) {
        std::remove(temp.c_str());
        return false;
    }
    if (!RenameOver(temp, file)) return false;
    SyncDirectory(file.parent_path());
    return true;
}

std::filesystem::path DurableFile::BackupPath(const std::filesystem::path& file) { return WithSuffix(file, ".bak"); }

std::filesystem::path DurableFile::TempPath(const std::filesystem::path& file) { return WithSuffix(file, ".tmp"); }

} // namespace Engine
