/*
 * Tests how colour pickers divide a list of colours among themselves and where the chosen colour
 * is written. MakePicker wakes a picker on a renderer, and the choice is ready when it returns.
 * The set of used indices is static and so common to the pickers, which is why earlier pickers in
 * a test affect later ones until they are disabled.
 */
#include "src/vfx/RandomColorPicker.h"
#include "tests/support/GameFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace VFXTests {
namespace {

using Engine::Color;
using Tarvo::VFX::ColorPropertyChangeMethodType;
using Tarvo::VFX::RandomColorPicker;

// The order matters: tests turn selectedColorIndex back into a colour through this list, with 0
// red, 1 green and 2 blue.
const std::vector<Color> ThreeColors{Color::red(), Color::green(), Color::blue()};

class RandomColorPickerTest : public TestSupport::GameFixture {
protected:
    // Configured while switched off, then enabled the way a placed object wakes.
    RandomColorPicker* MakePicker(const std::function<void(RandomColorPicker&)>& configure = nullptr) {
        auto* object = Engine::GameObject::Create("Painted");
        object->SetActive(false);
        auto* renderer = object->AddComponent<Engine::MeshRenderer>();
        // Pickers of one test get the same material, so a colour written straight into it would
        // show up for the others.
        renderer->SetSharedMaterial(sharedMaterial);
        auto* picker = object->AddComponent<RandomColorPicker>();
        picker->meshRenderer = renderer;
        picker->colors = ThreeColors;
        // Runs after the defaults, so a test can override them, for example by emptying the
        // colours.
        if (configure) configure(*picker);
        object->SetActive(true);
        return picker;
    }

    std::shared_ptr<Engine::Material> sharedMaterial = std::make_shared<Engine::Material>();
};

TEST_F(RandomColorPickerTest, PickersShareOutTheColoursAndTheFourthOfThreeStartsANewCycle) {
    // A set drops duplicates, so it can equal {0, 1, 2} only if the three pickers chose three
    // different colours.
    std::set<int> picked;
    for (int i = 0; i < 3; ++i) picked.insert(MakePicker()->selectedColorIndex);
    EXPECT_EQ(picked, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(RandomColorPicker::UsedColorIndices(), picked);

    RandomColorPicker* fourth = MakePicker();
    // Which colour the fourth gets is left to chance, so only the range is checked.
    ASSERT_GE(fourth->selectedColorIndex, 0);
    ASSERT_LT(fourth->selectedColorIndex, 3);
    // The used set starts over with the fourth picker's index alone, although the first three are
    // still enabled.
    EXPECT_EQ(RandomColorPicker::UsedColorIndices(), (std::set<int>{fourth->selectedColorIndex}));

    fourth->SetEnabled(false);
    EXPECT_TRUE(RandomColorPicker::UsedColorIndices().empty());
}

TEST_F(RandomColorPickerTest, ADisabledPickerGivesItsColourBackForTheNextOne) {
    RandomColorPicker* first = MakePicker();
    RandomColorPicker* second = MakePicker();
    // If the first took 0 and the second 1, this leaves {1}, and the third may take 0 or 2.
    first->SetEnabled(false);
    RandomColorPicker* third = MakePicker();
    // Only the second one's colour is taken, so the third never gets it.
    EXPECT_NE(third->selectedColorIndex, second->selectedColorIndex);
    EXPECT_EQ(RandomColorPicker::UsedColorIndices(), (std::set<int>{second->selectedColorIndex, third->selectedColorIndex}));
}

TEST_F(RandomColorPickerTest, TheColourGoesToACopyOfTheMaterialOrToThePropertyBlock) {
    sharedMaterial->SetColor(Color::white());
    for (const auto method : {ColorPropertyChangeMethodType::CreateMaterialInstance, ColorPropertyChangeMethodType::UseMaterialPropertyBlock}) {
        SCOPED_TRACE(static_cast<int>(method));
        RandomColorPicker* picker = MakePicker([&](RandomColorPicker& p) { p.colorChangeMethodType = method; });
        const Color chosen = ThreeColors[static_cast<size_t>(picker->selectedColorIndex)];
        const Engine::MeshRenderer& renderer = *picker->meshRenderer;
        if (method == ColorPropertyChangeMethodType::CreateMaterialInstance) {
            // Compares pointers: the renderer must hold another material object, not merely one
            // with another colour.
            ASSERT_NE(renderer.sharedMaterial(), sharedMaterial);
            EXPECT_EQ(renderer.sharedMaterial()->color(), chosen);
            EXPECT_TRUE(renderer.propertyBlock().isEmpty());
        } else {
            // Here the renderer keeps the very same material and the colour lives only in its
            // property block.
            EXPECT_EQ(renderer.sharedMaterial(), sharedMaterial);
            EXPECT_EQ(renderer.propertyBlock().GetColor(Color::clear()), chosen);
        }
        // Other users of the material keep its colour.
        EXPECT_EQ(sharedMaterial->color(), Color::white());
    }
}

TEST_F(RandomColorPickerTest, AMisconfiguredPickerLogsWhyAndChangesNothing) {
    struct Case {
        const char* error;  // null: the picker works
        std::function<void(RandomColorPicker&)> configure;
    };
    // The renderer has a single material, so 1 and -1 are the nearest indices outside the valid
    // range. The last case shows that even 5 is accepted when no material is copied.
    const Case cases[] = {
        {"[RandomColorPicker] colors array is empty", [](RandomColorPicker& p) { p.colors.clear(); }},
        {"[RandomColorPicker] meshRenderer is not assigned", [](RandomColorPicker& p) { p.meshRenderer = nullptr; }},
        {"[RandomColorPicker] materialIndex is not correct", [](RandomColorPicker& p) { p.materialIndex = 1; }},
        {"[RandomColorPicker] materialIndex is not correct", [](RandomColorPicker& p) { p.materialIndex = -1; }},
        // The index only picks a material to copy.
        {nullptr,
         [](RandomColorPicker& p) {
             p.colorChangeMethodType = ColorPropertyChangeMethodType::UseMaterialPropertyBlock;
             p.materialIndex = 5;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error ? c.error : "works");
        log->errors.clear();
        RandomColorPicker* picker = MakePicker(c.configure);
        // Fetched from the object because one case sets the picker's own meshRenderer to null.
        auto* renderer = picker->gameObject()->GetComponent<Engine::MeshRenderer>();
        if (!c.error) {
            EXPECT_TRUE(log->errors.empty());
            EXPECT_GE(picker->selectedColorIndex, 0);
            // Gives the colour back, since the failing cases expect the static set to be empty.
            picker->SetEnabled(false);
            continue;
        }
        // Comparing the whole list also proves that the error was logged exactly once.
        EXPECT_EQ(log->errors, std::vector<std::string>{c.error});
        // -1 stands for no colour chosen.
        EXPECT_EQ(picker->selectedColorIndex, -1);
        EXPECT_TRUE(RandomColorPicker::UsedColorIndices().empty());
        EXPECT_EQ(renderer->sharedMaterial(), sharedMaterial);
        EXPECT_TRUE(renderer->propertyBlock().isEmpty());
    }
}

} // namespace
} // namespace VFXTests
