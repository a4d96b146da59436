/*
 * Runs the built executable through the shell, then reads the WAV file it wrote as raw bytes and
 * checks header fields at their fixed offsets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Copies the bytes in the machine's own order, which agrees with WAV's little-endian numbers on a
// little-endian host.
uint32_t Read32(const std::vector<char>& bytes, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

uint16_t Read16(const std::vector<char>& bytes, size_t at) {
    uint16_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// A headless run of 100 frames of 0.02 s records two seconds of the mix, frame for frame.
TEST(RecordAudio, AHeadlessRunWritesItsWholeMixAsA16BitWav) {
    // The process id keeps test processes that share the temp folder apart.
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("velorun_record_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "mix.wav";
    const std::string command = std::string(VELORUN_EXECUTABLE) + " --headless --frames 100 --data-dir " + (dir / "data").string() +
                                " --record-audio " + file.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 44 bytes cover the furthest read below, four bytes at offset 40; the helpers check no bounds
    // themselves.
    ASSERT_GE(bytes.size(), 44u);
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    EXPECT_EQ(std::string(bytes.data() + 8, 4), "WAVE");
    EXPECT_EQ(Read16(bytes, 22), 2) << "stereo";
    EXPECT_EQ(Read32(bytes, 24), 48000u);
    EXPECT_EQ(Read16(bytes, 34), 16) << "bits per sample";
    // 0.02 s at 48000 Hz is 960 samples per channel, and two 16-bit channels take 4 bytes, so the
    // data size must be exactly 384000.
    EXPECT_EQ(Read32(bytes, 40), 100u * 960u * 4u) << "100 frames of 960 stereo samples";
    std::filesystem::remove_all(dir);
}

} // namespace
