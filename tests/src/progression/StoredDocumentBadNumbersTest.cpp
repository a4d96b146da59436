#include "engine/prefs/PlayerPrefs.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/PlayerSettings.h"
#include "tests/support/GameFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace Tarvo::Velorun {
namespace {

using Engine::PlayerPrefs;

// Numbers beyond double range make the parser throw out_of_range rather than a parse error; wherever one
// sits in saved data, loading reports it and carries on.
class StoredDocumentBadNumbersTest : public TestSupport::GameFixture {
protected:
    void WriteFile(const std::string& name, const std::string& text) const { std::ofstream(dataDir / name, std::ios::binary) << text; }

    // A preference file holding a profile document with this much money.
    static std::string PrefsWithCurrency(int amount) {
        return nlohmann::json{{"PlayerProfile", nlohmann::json{{"m_CurrencyAmount", amount}}.dump()}}.dump();
    }
};

TEST_F(StoredDocumentBadNumbersTest, ADocumentThatDoesNotParseIsKeptAndDefaultsAreUsed) {
    for (const char* text : {R"({"m_CurrencyAmount": 900, "Junk": 1e400})", "-1e400{", R"({"carDatas": {"receivedIDs": [1, 1e400]}})"}) {
        SCOPED_TRACE(text);
        Restart();
        log->errors.clear();
        PlayerPrefs::SetString("PlayerProfile", text);
        PlayerPrefs::SetString("PlayerSettings", text);
        PlayerProfile::Load();
        PlayerSettings::Load();
        ASSERT_NE(PlayerProfile::Current(), nullptr);
        ASSERT_NE(PlayerSettings::Current(), nullptr);
        EXPECT_EQ(PlayerProfile::Current()->CurrencyAmount(), 0);
        EXPECT_EQ(PlayerPrefs::GetString("PlayerProfile.corrupt"), text);
        EXPECT_EQ(PlayerPrefs::GetString("PlayerSettings.corrupt"), text);
        ASSERT_EQ(log->errors.size(), 2u) << testing::PrintToString(log->errors);
        EXPECT_EQ(log->errors[0].rfind("PlayerProfile load error: not valid JSON", 0), 0u) << log->errors[0];
        EXPECT_NE(log->errors[0].find("number overflow"), std::string::npos) << log->errors[0];
        EXPECT_EQ(log->errors[1].rfind("PlayerSettings load error: not valid JSON", 0), 0u) << log->errors[1];
    }
}

// The same number in the preference file itself, in its backup, or in a profile inside the backup.
TEST_F(StoredDocumentBadNumbersTest, APreferenceFileWithSuchANumberFallsBackToItsBackup) {
    const struct {
        const char* name;
        std::string main;
        std::string backup;
        int currency;
    } cases[] = {
        {"main bad, backup good", R"({"Junk": 1e400})", PrefsWithCurrency(40), 40},
        {"main bytes bad, backup good", "-1e400{", PrefsWithCurrency(41), 41},
        {"both bad", R"({"Junk": 1e400})", "-1e400{", 0},
        {"main bad, profile in backup bad", R"({"Junk": 1e400})", R"({"PlayerProfile": "{\"m_CurrencyAmount\": 1e400}"})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        WriteFile("prefs.json", c.main);
        WriteFile("prefs.json.bak", c.backup);
        PlayerProfile::Load();
        ASSERT_NE(PlayerProfile::Current(), nullptr);
        EXPECT_EQ(PlayerProfile::Current()->CurrencyAmount(), c.currency);
        EXPECT_TRUE(std::filesystem::exists(dataDir / "prefs.json.corrupt"));
        // The game goes on saving over what it could not read.
        PlayerProfile::Current()->AddCurrency(5, ECurrencyIncomeSource::LevelCompletion);
        Restart();
        PlayerProfile::Load();
        EXPECT_EQ(PlayerProfile::Current()->CurrencyAmount(), c.currency + 5);
        std::filesystem::remove(dataDir / "prefs.json.corrupt");
    }
}

} // namespace
} // namespace Tarvo::Velorun
