#pragma once

#include "engine/prefs/DurableFile.h"

#include <cstddef>

namespace TestSupport {

// While it lives, every file written through DurableFile finds only `bytesFree` bytes of room.
class FullDisk {
public:
    explicit FullDisk(std::size_t bytesFree = 0) { Engine::DurableFile::SetFreeSpaceForTests(bytesFree); }
    ~FullDisk() { Lift(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Space is freed: writes go to the real disk again.
    void Lift() { Engine::DurableFile::SetFreeSpaceForTests({}); }
};

} // namespace TestSupport
