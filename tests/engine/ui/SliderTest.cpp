/*
 * Checks that a slider turns its value into anchors for the fill and handle, and a pointer
 * position back into a value. SetUp builds the track and wires both parts to the slider with a
 * range of 10 to 20. The tests then drive it through its setters or call its pointer handlers
 * directly, without running frames.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiFixture.h"

#include <vector>

namespace {

using Engine::Slider;
using Engine::Vector2;

// A 200 x 20 track at the origin (pivot at its bottom left) with a fill and a handle area as children.
class SliderTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Engine::RectTransform* track = MakeRect(nullptr, {0, 0}, {0, 0}, {0, 0}, {200, 20});
        fill = MakeRect(track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        handle = MakeRect(track, {0, 0}, {0, 1}, {0.5f, 0.5f}, {10, 0});
        slider = track->gameObject()->AddComponent<Slider>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->SetMinValue(10);
        slider->SetMaxValue(20);
    }
    Engine::RectTransform* fill = nullptr;
    Engine::RectTransform* handle = nullptr;
    Slider* slider = nullptr;
};

TEST_F(SliderTest, FillAndHandleFollowTheValueAlongTheDirection) {
    struct Case {
        Slider::Direction direction;
        float value;
        Vector2 fillMin, fillMax, handleMin, handleMax;
    };
    // The value becomes a fraction of the range: 12.5 gives (12.5 - 10) / 10 = 0.25. The reversed
    // directions measure from the far end, so the handle sits at 1 - 0.25 = 0.75.
    const std::vector<Case> cases = {
        {Slider::Direction::LeftToRight, 12.5f, {0, 0}, {0.25f, 1}, {0.25f, 0}, {0.25f, 1}},
        {Slider::Direction::RightToLeft, 12.5f, {0.75f, 0}, {1, 1}, {0.75f, 0}, {0.75f, 1}},
        {Slider::Direction::BottomToTop, 17.5f, {0, 0}, {1, 0.75f}, {0, 0.75f}, {1, 0.75f}},
        {Slider::Direction::TopToBottom, 17.5f, {0, 0.25f}, {1, 1}, {0, 0.25f}, {1, 0.25f}},
        {Slider::Direction::LeftToRight, 99, {0, 0}, {1, 1}, {1, 0}, {1, 1}},  // clamped to max
    };
    // One slider serves all rows, so changing direction must also reset the anchors on the axis no
    // longer in use.
    for (const Case& c : cases) {
        slider->SetDirection(c.direction);
        slider->SetValue(c.value);
        EXPECT_EQ(fill->anchorMin(), c.fillMin);
        EXPECT_EQ(fill->anchorMax(), c.fillMax);
        EXPECT_EQ(handle->anchorMin(), c.handleMin);
        EXPECT_EQ(handle->anchorMax(), c.handleMax);
    }
}

TEST_F(SliderTest, PointerSetsTheValueWhereItIsUnlessNotInteractable) {
    std::vector<float> heard;
    // The listener is added before whole numbers are switched on; as the final list holds three
    // values, that switch must not notify here.
    slider->onValueChanged().AddListener([&heard](float v) { heard.push_back(v); });
    slider->SetWholeNumbers(true);
    Engine::PointerEventData pointer;
    for (float x : {50.0f, 130.0f, 130.0f, -40.0f}) {
        pointer.position = {x, 10};
        slider->OnPointerDown(pointer);
    }
    // A drag to x = 200 would otherwise give 20 and a fourth entry in heard.
    slider->SetInteractable(false);
    pointer.position = {200, 10};
    slider->OnDrag(pointer);
    // 50 of 200 is 12.5, rounded to 13 (whole numbers); a repeat is no change; past the start is the minimum.
    EXPECT_EQ(heard, (std::vector<float>{13, 17, 10}));
    EXPECT_EQ(slider->value(), 10);
}

} // namespace
