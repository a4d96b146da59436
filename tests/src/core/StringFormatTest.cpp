/*
 * Runs one table of formats through FormatIndexed with the same two arguments, "7" and "st", and
 * checks both the returned text and whether an error was logged.
 */
#include "src/core/StringFormat.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Tarvo::FormatIndexed;
using TestSupport::LogCapture;

struct FormatCase {
    const char* format;
    const char* expected;
    bool logsError;
};

class StringFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(StringFormatTest, FillsPlaceholdersOrGivesTheFormatBackWithAnError) {
    const FormatCase& c = GetParam();
    // Created before the call and anew for each case, so an error from one format cannot count for
    // another.
    LogCapture log;
    EXPECT_EQ(FormatIndexed(c.format, {"7", "st"}), c.expected);
    EXPECT_EQ(log.Contains("Bad display format"), c.logsError) << c.format;
}

// Doubled braces stand for literal ones, so "{{0}} is {0}" gives "{0} is 7". With two arguments
// the valid indices are 0 and 1, so "x{2}" comes back unchanged with an error, as do unclosed,
// empty, negative and non-numeric placeholders and a stray closing brace.
INSTANTIATE_TEST_SUITE_P(Formats, StringFormatTest,
                         ::testing::Values(FormatCase{"{0}{1}", "7st", false}, FormatCase{"Level {0}", "Level 7", false},
                                           FormatCase{"{1} then {0} and {0}", "st then 7 and 7", false},
                                           FormatCase{"no placeholders", "no placeholders", false},
                                           FormatCase{"{{0}} is {0}", "{0} is 7", false},
                                           FormatCase{"x{2}", "x{2}", true}, FormatCase{"Reward: {0", "Reward: {0", true},
                                           FormatCase{"{a}", "{a}", true}, FormatCase{"{}", "{}", true},
                                           FormatCase{"50}", "50}", true}, FormatCase{"{-1}", "{-1}", true}));

} // namespace
