#include "src/core/Action.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Tarvo {
namespace {

struct Listener {
    void OnValue(int value) { received.push_back(value); }
    void OnOther(int value) { received.push_back(-value); }
    void OnConst(int value) const { constCalls += value; }
    std::vector<int> received;
    mutable int constCalls = 0;
};

struct DerivedListener : Listener {};

std::vector<int>* g_FreeCalls = nullptr;
void FreeHandler(int value) { g_FreeCalls->push_back(value); }
void OtherFreeHandler(int) {}

TEST(Action, EmptyActionIsFalseAndInvokesNothing) {
    Action<int> empty;
    Action<int> fromNull = nullptr;
    EXPECT_FALSE(empty);
    EXPECT_FALSE(fromNull);
    EXPECT_TRUE(empty == fromNull);
    empty(3);
}

TEST(Action, CallsEveryTargetInOrderWithTheArguments) {
    using Call = std::tuple<char, int, std::string>;
    std::vector<Call> calls;
    Action<int, const std::string&> action = [&](int n, const std::string& s) { calls.emplace_back('a', n, s); };
    action += [&](int n, const std::string& s) { calls.emplace_back('b', n, s); };
    EXPECT_TRUE(action);
    action(7, "x");
    EXPECT_EQ(calls, (std::vector<Call>{{'a', 7, "x"}, {'b', 7, "x"}}));
}

TEST(Action, MemberTargetsOfTheSamePairAreEqual) {
    Listener first;
    Listener second;
    DerivedListener derived;
    EXPECT_TRUE(Action<int>(&first, &Listener::OnValue) == Action<int>(&first, &Listener::OnValue));
    EXPECT_TRUE(MakeAction(&first, &Listener::OnValue) == Action<int>(&first, &Listener::OnValue));
    EXPECT_FALSE(Action<int>(&first, &Listener::OnValue) == Action<int>(&second, &Listener::OnValue));
    EXPECT_FALSE(Action<int>(&first, &Listener::OnValue) == Action<int>(&first, &Listener::OnOther));
    EXPECT_TRUE(Action<int>(&first, &Listener::OnConst) == Action<int>(static_cast<const Listener*>(&first), &Listener::OnConst));
    Listener* asBase = &derived;
    EXPECT_TRUE(Action<int>(&derived, &Listener::OnValue) == Action<int>(asBase, &Listener::OnValue));
}

TEST(Action, MemberAndConstMemberTargetsCallTheirObject) {
    Listener listener;
    MakeAction(&listener, &Listener::OnValue)(4);
    MakeAction(static_cast<const Listener*>(&listener), &Listener::OnConst)(5);
    EXPECT_EQ(listener.received, std::vector<int>{4});
    EXPECT_EQ(listener.constCalls, 5);
}

TEST(Action, CallableTargetsEqualOnlyCopiesOfThemselves) {
    auto lambda = [](int) {};
    Action<int> made(lambda);
    Action<int> copy = made;
    EXPECT_TRUE(made == copy);
    EXPECT_FALSE(made == Action<int>(lambda));
}

TEST(Action, FreeFunctionTargetsOfTheSameFunctionAreEqual) {
    std::vector<int> calls;
    g_FreeCalls = &calls;
    Action<int> action = &FreeHandler;
    EXPECT_TRUE(action == Action<int>(FreeHandler));
    EXPECT_FALSE(action == Action<int>(&OtherFreeHandler));
    action(2);
    EXPECT_EQ(calls, std::vector<int>{2});
    EXPECT_FALSE(Action<int>(static_cast<void (*)(int)>(nullptr)));
}

TEST(Action, SubtractingRemovesTheLastEqualTarget) {
    Listener a;
    Listener b;
    Action<int> action(&a, &Listener::OnValue);
    action += Action<int>(&b, &Listener::OnValue);
    action += Action<int>(&a, &Listener::OnValue);
    action -= Action<int>(&a, &Listener::OnValue);
    action(1);
    EXPECT_EQ(a.received, std::vector<int>{1});
    EXPECT_EQ(b.received, std::vector<int>{1});

    Action<int> expected(&a, &Listener::OnValue);
    expected += Action<int>(&b, &Listener::OnValue);
    EXPECT_TRUE(action == expected);
}

TEST(Action, SubtractingWhatIsNotThereChangesNothing) {
    Listener a;
    Listener b;
    Action<int> action(&a, &Listener::OnValue);
    const Action<int> before = action;
    action -= Action<int>(&b, &Listener::OnValue);
    action -= Action<int>();
    EXPECT_TRUE(action == before);
}

TEST(Action, SubtractingAMulticastRemovesItsLastRun) {
    Listener a;
    Listener b;
    const Action<int> ofA(&a, &Listener::OnValue);
    const Action<int> ofB(&b, &Listener::OnValue);
    Action<int> pair = ofA;
    pair += ofB;
    Action<int> action = pair;
    action += ofA;
    action += pair;
    action -= pair;
    Action<int> expected = pair;
    expected += ofA;
    EXPECT_TRUE(action == expected);
}

TEST(Action, RemovingTheLastTargetLeavesAnEmptyAction) {
    Listener a;
    Action<int> action(&a, &Listener::OnValue);
    action -= Action<int>(&a, &Listener::OnValue);
    EXPECT_FALSE(action);
    action = Action<int>(&a, &Listener::OnValue);
    action.Clear();
    EXPECT_FALSE(action);
}

TEST(Action, AddingToItselfDoublesTheTargets) {
    int calls = 0;
    Action<> action = [&calls] { ++calls; };
    action += action;
    action();
    EXPECT_EQ(calls, 2);
}

TEST(Action, ATargetMayReplaceTheActionWhileItRuns) {
    Action<> action;
    auto state = std::make_shared<std::vector<int>>();
    action = [&action, state] {
        action = nullptr;
        // The captured state must still be alive after the action that held it was replaced.
        state->push_back(1);
    };
    action += [state] { state->push_back(2); };
    const Action<> single = [&action, state] {
        action = nullptr;
        state->push_back(3);
    };
    action();
    EXPECT_EQ(*state, (std::vector<int>{1, 2}));
    action = single;
    action();
    EXPECT_EQ(*state, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(action);
}

} // namespace
} // namespace Tarvo
