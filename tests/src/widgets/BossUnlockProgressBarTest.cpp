#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "src/progression/BossParameters.h"
#include "src/widgets/BossUnlockProgressBar.h"
#include "tests/src/widgets/StickBarCells.h"
#include "tests/support/GameFixture.h"

#include <algorithm>
#include <string>

namespace WidgetsTest {
namespace {

using Tarvo::Velorun::BossParameters;
using Tarvo::Velorun::UI::BossUnlockProgressBar;

class BossUnlockProgressBarTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto* root = Engine::GameObject::Create("BossBar")->AddComponent<Engine::RectTransform>();
        bar = root->gameObject()->AddComponent<BossUnlockProgressBar>();
        bar->stickBar = MakeStickBar(root);
        bar->bossAvatarImg = Child(root, "Avatar");
        bar->bossCarImg = Child(root, "Car");
        bar->avatarStandInTint = Violet;
        bar->carStandInTint = Navy;
    }
    static Engine::Image* Child(Engine::RectTransform* parent, const std::string& name) {
        auto* rt = Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>();
        rt->SetParent(parent, false);
        return rt->gameObject()->AddComponent<Engine::Image>();
    }
    static BossParameters Boss(std::string avatar, std::string car) {
        BossParameters boss;
        boss.Name = "Test Boss";
        boss.Avatar = std::move(avatar);
        boss.CarPreview = std::move(car);
        return boss;
    }
    // Matches the path anywhere in a line, so the wording around it is free to change.
    long Mentions(const std::string& path) const {
        return std::count_if(log->lines.begin(), log->lines.end(),
                             [&](const std::string& line) { return line.find(path) != std::string::npos; });
    }

    static constexpr Engine::Color Violet{0.5f, 0.4f, 1.0f, 1.0f};
    static constexpr Engine::Color Navy{0.1f, 0.1f, 0.3f, 1.0f};
    BossUnlockProgressBar* bar = nullptr;
};

// The boss's own pictures are in colour: a stand-in's tint left on them would stain them.
TEST_F(BossUnlockProgressBarTest, ShowsTheCupsAndTheBossImagesUntinted) {
    const BossParameters missing = Boss("Sprites/Bosses/Nobody_Avatar", "Sprites/Bosses/Nobody_Car");
    bar->Set(0, 5, &missing);
    // Drops whatever the missing pictures reported, so the last check speaks for the second Set
    // alone.
    log->errors.clear();
    const BossParameters boss = Boss("UI/Sprites/Bosses/Chen_Avatar", "UI/Sprites/Bosses/Chen_Car");
    bar->Set(2, 5, &boss);
    int shown = 0, filled = 0;
    for (const auto& cell : bar->stickBar->SpawnedItems()) {
        // Each bool adds 0 or 1. Cells that were spawned but are switched off do not count as
        // shown.
        shown += cell->gameObject()->activeSelf();
        filled += cell->CurrentState() == Tarvo::Velorun::UI::ProgressStickItem::State::Fill;
    }
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(filled, 2);
    // Sprites are compared as objects, which relies on Load returning the same one for the same
    // path.
    EXPECT_EQ(bar->bossAvatarImg->sprite(), Engine::Sprite::Load(boss.Avatar));
    EXPECT_EQ(bar->bossCarImg->sprite(), Engine::Sprite::Load(boss.CarPreview));
    EXPECT_EQ(bar->bossAvatarImg->color(), Engine::Color::white());
    EXPECT_EQ(bar->bossCarImg->color(), Engine::Color::white());
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(BossUnlockProgressBarTest, MissingBossImagesShowStandInsAndAreReportedOncePerPath) {
    const BossParameters boss = Boss("Sprites/Bosses/Nobody_Avatar", "Sprites/Bosses/Nobody_Car");
    for (int i = 0; i < 3; ++i) bar->Set(i, 3, &boss);
    const auto crown = Engine::Sprite::Load(BossUnlockProgressBar::FallbackAvatar);
    const auto car = Engine::Sprite::Load(BossUnlockProgressBar::FallbackCarPreview);
    ASSERT_TRUE(crown && car);
    EXPECT_EQ(bar->bossAvatarImg->sprite(), crown);
    EXPECT_EQ(bar->bossCarImg->sprite(), car);
    EXPECT_EQ(bar->bossAvatarImg->color(), Violet);
    EXPECT_EQ(bar->bossCarImg->color(), Navy);
    // One line each, however often the bar is set: the loader is not asked for a missing picture.
    EXPECT_EQ(Mentions("Sprites/Bosses/Nobody_Avatar"), 1);
    EXPECT_EQ(Mentions("Sprites/Bosses/Nobody_Car"), 1);

    // No boss at all (every boss beaten): stand-ins, nothing to report.
    log->lines.clear();
    bar->Set(0, 3, nullptr);
    EXPECT_EQ(bar->bossAvatarImg->sprite(), crown);
    // Looks at all the captured lines and not just the errors, so a mere warning would fail here
    // too.
    EXPECT_TRUE(log->lines.empty());
}

} // namespace
} // namespace WidgetsTest
