/*
 * Checks that purely visual randomness leaves the gameplay generator alone. The test copies both
 * generators, lets a helper wake one component that draws random numbers, and then compares the
 * next draw of each generator with that of its copy. Gameplay must match its copy and the cosmetic
 * generator must not.
 */
#include "src/core/UpdateLayersManager.h"
#include "src/core/UpdatesSystem.h"
#include "src/obstacles/ObstaclePartsDownScaleAnimationStarter.h"
#include "src/vfx/RandomColorPicker.h"
#include "tests/support/GameFixture.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace VFXTests {
namespace {

using Engine::GameObject;
using Engine::Random;

// Objects switched on the way a placed object wakes, after their fields are set.
void PaintWithAPicker() {
    GameObject* object = GameObject::Create("Painted");
    object->SetActive(false);
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Engine::Material>());
    auto* picker = object->AddComponent<Tarvo::VFX::RandomColorPicker>();
    picker->meshRenderer = renderer;
    picker->colors = {Engine::Color::red(), Engine::Color::green(), Engine::Color::blue()};
    object->SetActive(true);
}

void ShrinkBrokenPieces() {
    GameObject* broken = GameObject::Create("Broken");
    broken->SetActive(false);
    auto* starter = broken->AddComponent<Tarvo::Velorun::ObstaclePartsDownScaleAnimationStarter>();
    auto parameters = std::make_shared<Tarvo::Velorun::ObstaclePartsDownScaleAnimationParameters>();
    // Without a delay the animation counts as started right after activation, which the check at
    // the end relies on.
    parameters->animationStartDelay = 0.0f;
    starter->animationParameters = parameters;
    for (int i = 0; i < 3; ++i) {
        GameObject* piece = GameObject::Create("Piece");
        piece->transform()->SetParent(broken->transform());
        starter->obstacleParts.emplace_back(piece->transform());
    }
    broken->SetActive(true);
    // A fatal assertion in a helper leaves only the helper; the calling test still goes on to
    // compare the generators.
    ASSERT_TRUE(starter->IsStarted());
}

class CosmeticRandomness : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Tarvo::UpdateLayersManager::Create(Tarvo::UpdatesSystem::CreateInstanceIfNone(false)->Loop());
    }
};

TEST_F(CosmeticRandomness, ADrawForLooksLeavesTheNextGameplayDrawWhereItWas) {
    const struct {
        const char* name;
        std::function<void()> show;
    } cases[] = {
        {"a random colour picker", PaintWithAPicker},
        {"the pieces of a broken prop shrinking away", ShrinkBrokenPieces},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Random::InitState(41);
        // A copy by value: drawing from it does not advance the shared generator, so it still
        // knows which number should come next.
        Random untouched = Random::Shared();
        const Random cosmeticBefore = Random::Cosmetic();
        c.show();
        EXPECT_EQ(Random::Shared().NextUInt(), untouched.NextUInt());
        // The draw happened, on the cosmetic generator.
        Random cosmeticCopy = cosmeticBefore;
        // Guards against an empty success: a component that drew nothing at all would also pass
        // the gameplay check above.
        EXPECT_NE(Random::Cosmetic().NextUInt(), cosmeticCopy.NextUInt());
    }
}

} // namespace
} // namespace VFXTests
