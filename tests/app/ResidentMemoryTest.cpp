/*
 * Checks the parser on written-out status texts, then takes a live reading of the test's own
 * process.
 */
#include "app/ResidentMemory.h"

#include <gtest/gtest.h>

namespace {

TEST(ResidentMemory, ReadsVmRssFromAStatusText) {
    // The last two texts have the key but no digits, one with the unit left and one ending at the
    // colon; both must give nullopt, not 0.
    const struct {
        const char* status;
        std::optional<long> kilobytes;
    } cases[] = {
        {"Name:\tvelorun\nVmPeak:\t  912340 kB\nVmHWM:\t  301000 kB\nVmRSS:\t  298764 kB\nRssAnon:\t  250000 kB\n", 298764},
        // Other keys that hold "VmRSS" in their name or value are not it.
        {"Name:\tVmRSS: 5 kB\nXVmRSS:\t7 kB\nVmRSS:\t9 kB\n", 9},
        {"Name:\tvelorun\nVmPeak:\t  912340 kB\n", std::nullopt},
        {"Name:\tvelorun\nVmRSS:\t  kB\n", std::nullopt},
        {"Name:\tvelorun\nVmRSS:", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Velorun::ParseResidentKilobytes(c.status), c.kilobytes) << c.status;
}

TEST(ResidentMemory, ThisProcessHasSome) {
    const auto kilobytes = Velorun::ResidentKilobytes();
    ASSERT_TRUE(kilobytes);
    EXPECT_GT(*kilobytes, 0);
}

} // namespace
