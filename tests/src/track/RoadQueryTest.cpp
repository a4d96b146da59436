/*
 * Checks the text interface to a road map: words go in, and a JSON answer or a refusal with an
 * error message comes out. The road is straight, flat and 20 long, so x is the lateral offset, y
 * the height and z the distance.
 */
#include "src/track/RoadQuery.h"

#include "tests/src/track/RoadFixtures.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Tarvo::Velorun;

class RoadQueryTest : public TestSupport::GameFixture {
protected:
    RoadSlicesMap map{TestSupport::StraightSlices(11, 2.0f, RoadProfile::Flat(8.0f)), {}};

    Engine::Json Ask(std::vector<std::string> words) {
        Engine::Json answer;
        std::string error;
        // EXPECT is used because ASSERT macros need a function returning void.
        EXPECT_TRUE(RoadQuery::Run(map, words, answer, error)) << error;
        return answer;
    }
};

TEST_F(RoadQueryTest, AnswersEachQuery) {
    const Engine::Json projected = Ask({"project", "1.5", "2", "7.25"});
    EXPECT_NEAR(projected["distanceFromStart"].get<float>(), 7.25f, 1e-4f);
    EXPECT_NEAR(projected["lateralOffset"].get<float>(), 1.5f, 1e-4f);
    EXPECT_NEAR(projected["heightAboveRoad"].get<float>(), 2.0f, 1e-4f);
    EXPECT_EQ(Ask({"eval", "3"})["points"].size(), 7u);
    EXPECT_FLOAT_EQ(Ask({"eval", "3"})["position"][2].get<float>(), 3.0f);
    EXPECT_FLOAT_EQ(Ask({"point", "4", "-2"})["position"][0].get<float>(), -2.0f);
    EXPECT_FLOAT_EQ(Ask({"heightdiff", "2", "18"})["heightDiff"].get<float>(), 0.0f);
}

TEST_F(RoadQueryTest, RefusesBadQueries) {
    // Besides missing or unknown words, this covers a number with a trailing letter and nan, which
    // standard float parsing such as strtof would accept.
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {}, {"fly"}, {"eval"}, {"eval", "x"}, {"point", "1"}, {"project", "1", "2", "3z"}, {"eval", "nan"}}) {
        Engine::Json answer;
        std::string error;
        EXPECT_FALSE(RoadQuery::Run(map, words, answer, error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
