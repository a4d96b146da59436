#pragma once

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace TestSupport {

// Takes the write permission off a folder while it lives. Root writes through permissions, so a
// test asks StopsWrites() and skips where the folder is read-only in name only.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : path(std::move(folder)) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                               std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
    }
    ~ReadOnlyFolder() { Lift(); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool StopsWrites() const {
        const std::filesystem::path probe = path / ".write_probe";
        std::FILE* file = std::fopen(probe.c_str(), "wb");
        if (file == nullptr) return true;
        std::fclose(file);
        std::remove(probe.c_str());
        return false;
    }

    void Lift() {
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ignored);
    }

private:
    std::filesystem::path path;
};

} // namespace TestSupport
