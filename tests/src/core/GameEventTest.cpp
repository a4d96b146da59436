/*
 * Checks the delivery rules of GameEvent: handlers run in subscription order, and changes to the
 * list made by a handler take effect from the next raise. Handlers are Actions, made either from
 * an object and a member function or from a lambda, and Unsubscribe finds them by equality. Most
 * tests append to a shared log, so its content shows both which handlers ran and in what order.
 */
#include "src/core/GameEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarvo::Events {
namespace {

// Listeners of one test share a log held by reference, so the vector must outlive them. The name
// tells their entries apart.
struct Listener {
    explicit Listener(std::string listenerName, std::vector<std::string>& sharedLog) : name(std::move(listenerName)), log(sharedLog) {}
    void OnRaised() { log.push_back(name); }
    void OnValue(int value) { log.push_back(name + std::to_string(value)); }
    std::string name;
    std::vector<std::string>& log;
};

TEST(GameEvent, RaisingWithoutListenersDoesNothing) {
    std::vector<std::string> log;
    Listener a("a", log);
    GameEvent<> event;
    event.Invoke();
    event.Subscribe(Action<>(&a, &Listener::OnRaised));
    // This is a second Action, not the subscribed one; it matches because object and member
    // function are the same.
    event.Unsubscribe(Action<>(&a, &Listener::OnRaised));
    event.Invoke();
    EXPECT_TRUE(log.empty());
}

TEST(GameEvent, CallsHandlersInSubscriptionOrderWithTheArguments) {
    std::vector<std::string> log;
    Listener a("a", log);
    Listener b("b", log);
    GameEvent<int> event;
    event.Subscribe(Action<int>(&b, &Listener::OnValue));
    // Subscribed in the order b, a, so that the expected log cannot come from sorting by name.
    event.Subscribe(Action<int>(&a, &Listener::OnValue));
    event.Invoke(5);
    EXPECT_EQ(log, (std::vector<std::string>{"b5", "a5"}));
}

// A handler that clears the event (a button dropping its listeners) does not cut short the raise under way.
TEST(GameEvent, ClearDropsEveryHandlerFromTheNextRaiseOn) {
    std::vector<std::string> log;
    Listener b("b", log);
    GameEvent<> event;
    event.Subscribe([&] {
        log.push_back("a");
        event.Clear();
    });
    event.Subscribe(Action<>(&b, &Listener::OnRaised));
    // The first raise logs a, clears the list and still reaches b; the second finds no handlers
    // and adds nothing.
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    event.Subscribe(Action<>(&b, &Listener::OnRaised));
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));
}

TEST(GameEvent, PassesEveryArgumentOfAFourArgumentEvent) {
    GameEvent<int, const std::string&, float, bool> event;
    std::string seen;
    event.Subscribe([&seen](int n, const std::string& s, float f, bool flag) {
        // Each argument leaves its own mark: 1, x, 2.5 * 10 = 25 and y for true, giving 1x25y.
        seen = std::to_string(n) + s + std::to_string(static_cast<int>(f * 10)) + (flag ? "y" : "n");
    });
    event.Invoke(1, "x", 2.5f, true);
    EXPECT_EQ(seen, "1x25y");
}

TEST(GameEvent, ASameHandlerTwiceRunsTwiceAndOneUnsubscribeRemovesTheLast) {
    std::vector<std::string> log;
    Listener a("a", log);
    Listener b("b", log);
    GameEvent<> event;
    event.Subscribe(Action<>(&a, &Listener::OnRaised));
    event.Subscribe(Action<>(&b, &Listener::OnRaised));
    event.Subscribe(Action<>(&a, &Listener::OnRaised));
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    log.clear();
    // Of the two equal entries in a, b, a the later one goes. Removing the first would leave b, a.
    event.Unsubscribe(Action<>(&a, &Listener::OnRaised));
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(GameEvent, UnknownHandlersAreIgnoredOnUnsubscribe) {
    std::vector<std::string> log;
    Listener a("a", log);
    Listener stranger("s", log);
    GameEvent<> event;
    event.Unsubscribe(Action<>(&a, &Listener::OnRaised));
    event.Subscribe(Action<>(&a, &Listener::OnRaised));
    event.Unsubscribe(Action<>(&stranger, &Listener::OnRaised));
    // A fresh lambda equals no subscribed handler, so nothing is removed and a still runs.
    event.Unsubscribe([] {});
    event.Invoke();
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST(GameEvent, AListenerUnsubscribingItselfIsCalledThisRaiseButNotTheNext) {
    GameEvent<> event;
    int selfCalls = 0;
    int otherCalls = 0;
    // Declared before it is assigned because the lambda captures it by reference and passes it to
    // Unsubscribe. The variable has to live as long as the event may call it.
    Action<> self;
    self = [&] {
        ++selfCalls;
        event.Unsubscribe(self);
    };
    event.Subscribe(self);
    event.Subscribe([&otherCalls] { ++otherCalls; });
    // The handler removes itself in the middle of this raise, and the one after it must not be
    // skipped: two raises give it two calls.
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(otherCalls, 2);
}

TEST(GameEvent, HandlersSubscribedDuringARaiseRunFromTheNextRaise) {
    GameEvent<> event;
    std::vector<std::string> log;
    Listener late("late", log);
    event.Subscribe([&] {
        log.push_back("first");
        event.Subscribe(Action<>(&late, &Listener::OnRaised));
    });
    event.Invoke();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    log.clear();
    // The first handler subscribes late once more during this raise. That second entry waits for
    // the next raise, so late is logged only once here.
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(GameEvent, AThrowingHandlerStopsTheRaiseAndStaysSubscribed) {
    GameEvent<> event;
    int before = 0;
    int after = 0;
    event.Subscribe([&before] { ++before; });
    event.Subscribe([] { throw std::runtime_error("handler failed"); });
    event.Subscribe([&after] { ++after; });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    // Raising again shows that the exception left the list and the event usable: the handler
    // before the throwing one reaches 2, the one after it is never reached.
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 0);
}

TEST(GameEvent, AnEventRaisedInsideAHandlerCompletesFirst) {
    GameEvent<> outer;
    GameEvent<int> inner;
    std::vector<std::string> log;
    inner.Subscribe([&log](int n) { log.push_back("inner" + std::to_string(n)); });
    outer.Subscribe([&] {
        log.push_back("outer1");
        // Invoke is a plain nested call: inner's handlers finish before outer moves on to its
        // second handler.
        inner.Invoke(1);
    });
    outer.Subscribe([&log] { log.push_back("outer2"); });
    outer.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"outer1", "inner1", "outer2"}));
}

} // namespace
} // namespace Tarvo::Events
