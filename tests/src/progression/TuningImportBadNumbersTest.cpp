/*
 * Feeds JSON text with numbers too large for a double to four tuning imports, and checks that each
 * logs one error and leaves its data alone. Each target is reduced to a name, an export function
 * and an import function, so a single loop can run every text against every target. Equal exports
 * before and after stand as proof that nothing changed.
 */
#include "src/camera/data/CameraParameters.h"
#include "src/cars/CarMovementExportImport.h"
#include "src/progression/CarBank.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"
#include "tests/src/progression/ProgressionFixture.h"

#include <functional>
#include <string>

namespace Tarvo::Velorun::Testing {
namespace {

// Every tuning import takes text from outside (a debug console, a tool). A number beyond double range
// anywhere in it is an import error: one line that says so, and the tuning as it was.
class TuningImportBadNumbersTest : public ProgressionFixture {};

TEST_F(TuningImportBadNumbersTest, EachImportRefusesTheTextAndKeepsItsData) {
    CarMovementExportImport carMovement;
    // Gives the exporter a movement record to work on, as Player is a shared pointer set from
    // outside.
    carMovement.Player = std::make_shared<CarMovementParameters>();
    CameraParameters camera;
    const struct {
        const char* name;
        std::function<std::string()> exportText;
        std::function<void(const std::string&)> import;
    } imports[] = {
        {"CarBank", [] { return CarBank::Instance().ExportToJson(); }, [](const std::string& t) { CarBank::Instance().ImportFromJson(t); }},
        {"RewardsAndProgression", [] { return RewardsAndProgressionGameParameters::Instance().ExportToJson(); },
         [](const std::string& t) { RewardsAndProgressionGameParameters::Instance().ImportFromJson(t); }},
        {"Camera", [&] { return camera.ExportToJson(); }, [&](const std::string& t) { camera.ImportFromJson(t); }},
        {"CarMovement", [&] { return carMovement.ExportToJson(); }, [&](const std::string& t) { carMovement.ImportFromJson(t); }},
    };
    // The largest double is about 1.8e308, so 1e400 overflows. It appears under an unrelated key,
    // as the very first token ahead of a stray brace, and nested inside tiers and player values.
    const char* texts[] = {R"({"Junk": 1e400})", "-1e400{", R"({"Cars": [{"Id": 1, "Tiers": [1e400]}], "Player": {"MaxSpeed": -1e400}})"};
    for (const auto& target : imports) {
        // Taken once per target and not per text, so damage left by one text would also fail the
        // next.
        const std::string before = target.exportText();
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(target.name) + " <- " + text);
            log->errors.clear();
            target.import(text);
            // Ends the test on any other count, since the first entry is read next.
            ASSERT_EQ(log->errors.size(), 1u) << testing::PrintToString(log->errors);
            EXPECT_NE(log->errors[0].find("number overflow"), std::string::npos) << log->errors[0];
            EXPECT_EQ(target.exportText(), before);
        }
    }
}

} // namespace
} // namespace Tarvo::Velorun::Testing
