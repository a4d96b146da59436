/*
 * Measures what Animator::Evaluate costs for 1 and for 100 elements that share one two-state
 * controller. PulseController builds the clips and the transitions between them; the benchmark
 * attaches an animator and an event handler to each element and then steps the animators by hand,
 * without running frames of the loop. All handlers raise one common count, which is kept
 * observable so the work is not optimised away.
 */
#include "engine/animator/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/GameLoop.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A screen's worth of animated elements: each pulses its scale, slides a child and fires one event per
// loop, and hands over to a second state every two loops, as attention pulses and window shows do.
std::shared_ptr<Engine::AnimatorController> PulseController() {
    auto pulse = std::make_shared<Engine::AnimationClip>("Pulse");
    pulse->AddKeys("", "localScale", {{0.0f, Engine::Vector3::one()}, {0.4f, Engine::Vector3(1.06f, 1.06f, 1)}, {0.8f, Engine::Vector3::one()}});
    // One curve per axis: over 0.8 s x eases from 0 to 10, y runs straight to 5 and z stays 0.
    pulse->AddCurves("Icon", "localPosition", Engine::AnimatorValueType::Vector3,
                     {Engine::AnimationCurve::EaseInOut(0, 0, 0.8f, 10), Engine::AnimationCurve::Linear(0, 0, 0.8f, 5),
                      Engine::AnimationCurve::Constant(0, 0.8f, 0)});
    pulse->AddEvent(0.4f, "Beat");
    pulse->SetLooping(true);
    auto settle = std::make_shared<Engine::AnimationClip>("Settle");
    settle->AddKeys("", "localScale", {{0.0f, Engine::Vector3::one()}, {0.3f, Engine::Vector3(0.95f, 0.95f, 1)}});
    auto controller = std::make_shared<Engine::AnimatorController>();
    // Twice the 0.8 s clip is 1.6 s, about 96 evaluations at a 60th of a second.
    controller->AddState("Pulse", pulse).AddTransition("Settle").SetExitTime(2.0f);
    controller->AddState("Settle", settle).AddTransition("Pulse").SetExitTime();
    return controller;
}

void BM_AnimatorEvaluate(benchmark::State& state) {
    Engine::GameLoop loop;
    const auto controller = PulseController();
    std::vector<Engine::Animator*> animators;
    long long beats = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto* element = Engine::GameObject::Create("Element");
        // The child has to be called Icon, the path under which the clip's position curves look it
        // up.
        Engine::GameObject::Create("Icon")->transform()->SetParent(element->transform(), false);
        auto* animator = element->AddComponent<Engine::Animator>();
        animator->AddEventHandler("Beat", element, [&beats] { ++beats; });
        animator->SetRuntimeAnimatorController(controller);
        animators.push_back(animator);
    }
    for (auto _ : state) {
        for (Engine::Animator* animator : animators) animator->Evaluate(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(beats);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorEvaluate)->Arg(1)->Arg(100);

} // namespace
