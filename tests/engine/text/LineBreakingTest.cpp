/*
 * Checks between which pairs of characters a line may be broken, from a table of neighbours and
 * expected answers.
 */
#include "engine/text/LineBreaking.h"

#include <gtest/gtest.h>

namespace {

using Engine::LineBreaking;

TEST(LineBreaking, BreaksAroundIdeographsButNotBeforeClosingOrAfterOpeningPunctuation) {
    struct Case {
        char32_t before;
        char32_t after;
        bool breaks;
    };
    // Order matters: an ideograph followed by a full-width comma must stay together, while the
    // comma followed by an ideograph may break. Two Latin letters or two digits give no break
    // here.
    const Case cases[] = {
        {U'中', U'文', true},  {U'a', U'中', true},   {U'中', U'a', true},   {U'あ', U'い', true},
        {U'中', U'，', false}, {U'中', U'。', false}, {U'中', U'！', false}, {U'中', U'？', false},
        {U'中', U'、', false}, {U'中', U'）', false}, {U'（', U'中', false}, {U'《', U'中', false},
        {U'中', U',', false},  {U'a', U'b', false},   {U'1', U'2', false},   {U'，', U'中', true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineBreaking::CanBreakBetween(c.before, c.after), c.breaks)
            << static_cast<unsigned>(c.before) << " " << static_cast<unsigned>(c.after);
}

} // namespace
