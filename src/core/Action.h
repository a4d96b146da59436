/*
 * Stores what to call in type-erased targets and calls them in the order they were added. Each
 * Target pairs its data with an Ops table made for its kind (member function, free function or
 * other callable), which knows how to call it and compare its pointer. One target sits in
 * m_Single, two or more in a shared constant list in m_Many. Adding and removing build a new list
 * and hand it to Assign, which picks the form; calls and comparisons read whichever form is in
 * use.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tarvo {

// A multicast delegate returning nothing. Targets made from the same object and member function
// (or the same free function) compare equal, so a listener can unsubscribe with a freshly made
// handler; a target made from any other callable is equal only to copies of the action it came from.
// A single target is kept inline; copies share their target list, which is never changed in place,
// so an action stays valid while it runs even if it is reassigned by one of its own targets.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    // Action itself is excluded so that copying one copies its targets instead of wrapping it as a
    // callable.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Action> &&
                 !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
                 std::is_invocable_v<std::remove_cvref_t<F>&, Args...>)
    Action(F&& callable) {
        using Callable = std::decay_t<F>;
        if constexpr (std::is_function_v<std::remove_reference_t<F>>) {
            m_Single = Target::FromFunction(&callable);
        } else if constexpr (std::is_pointer_v<Callable> && std::is_function_v<std::remove_pointer_t<Callable>>) {
            // A null function pointer leaves the action empty, so it tests false and calling it
            // does nothing.
            if (callable != nullptr) m_Single = Target::FromFunction(callable);
        } else {
            m_Single = Target::FromCallable(std::forward<F>(callable));
        }
    }

    // The object is held as a plain pointer, not owned: it must outlive the action or be
    // unsubscribed first.
    template <class T, class Method>
        requires(std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, T*, Args...>)
    Action(T* object, Method method) {
        if (method != nullptr) m_Single = Target::FromMember(object, method);
    }

    explicit operator bool() const { return m_Many != nullptr || m_Single.ops != nullptr; }

    void operator()(Args... args) const {
        if (m_Many) {
            // Holds the list even if a target clears or destroys this action. Targets added or
            // removed during the call take effect from the next one.
            const auto keepAlive = m_Many;
            // The arguments go on as lvalues, so each target gets its own copy of a by-value
            // argument and may move from it.
            for (const Target& target : *keepAlive) target.ops->invoke(target, args...);
        } else if (m_Single.ops != nullptr) {
            // The copy shares ownership of the callable, which would otherwise be destroyed while
            // running if it reassigned the action.
            const Target keepAlive = m_Single;
            keepAlive.ops->invoke(keepAlive, args...);
        }
    }

    Action& operator+=(const Action& other) {
        if (!other) return *this;
        // Taking over other's state shares its list instead of building a new one.
        if (!*this) return *this = other;
        // Copied out because other actions may share the current list. Duplicates are kept: adding
        // A to [A, B] gives [A, B, A], and A runs twice.
        std::vector<Target> targets(Targets().begin(), Targets().end());
        targets.insert(targets.end(), other.Targets().begin(), other.Targets().end());
        Assign(std::move(targets));
        return *this;
    }

    // Removes the last run of targets equal to other's; nothing happens when there is none.
    Action& operator-=(const Action& other) {
        const std::span<const Target> mine = Targets();
        const std::span<const Target> theirs = other.Targets();
        if (theirs.empty() || theirs.size() > mine.size()) return *this;
        // Searches from the back. With [A, B, A, B] minus [A, B], start is set to 3 and lowered to
        // 2 before the first comparison, which matches and leaves [A, B]. The decrement inside the
        // condition lets the unsigned index reach 0 without wrapping inside the body.
        for (std::size_t start = mine.size() - theirs.size() + 1; start-- > 0;) {
            if (!std::equal(theirs.begin(), theirs.end(), mine.begin() + static_cast<std::ptrdiff_t>(start))) continue;
            std::vector<Target> targets(mine.begin(), mine.begin() + static_cast<std::ptrdiff_t>(start));
            targets.insert(targets.end(), mine.begin() + static_cast<std::ptrdiff_t>(start + theirs.size()), mine.end());
            // Both spans may point into storage that Assign releases, so they must not be used
            // after it.
            Assign(std::move(targets));
            break;
        }
        return *this;
    }

    // Order counts, so [A, B] differs from [B, A]; two empty actions are equal.
    friend bool operator==(const Action& a, const Action& b) {
        const std::span<const Target> left = a.Targets();
        const std::span<const Target> right = b.Targets();
        return std::equal(left.begin(), left.end(), right.begin(), right.end());
    }

    // Drops only this action's hold on the list; copies that share it keep their targets.
    void Clear() {
        m_Single = Target{};
        m_Many.reset();
    }

private:
    // Raw room for a function or member function pointer. The latter can be larger than one data
    // pointer, hence the two; Store checks the fit at compile time.
    struct MethodBytes {
        alignas(void*) unsigned char bytes[2 * sizeof(void*)];
    };

    struct Target;

    // Each target type has one static table, so its address also identifies the type: equal ops
    // pointers mean that both method buffers hold the same pointer type.
    struct Ops {
        void (*invoke)(const Target& target, Args... args);
        bool (*sameMethod)(const MethodBytes& a, const MethodBytes& b);
    };

    template <class Pointer>
    static Pointer Load(const MethodBytes& storage) {
        Pointer pointer;
        std::memcpy(&pointer, storage.bytes, sizeof(Pointer));
        return pointer;
    }

    // Compares the pointers as values rather than their bytes, since equal member pointers need
    // not have equal bytes.
    template <class Pointer>
    static bool SamePointer(const MethodBytes& a, const MethodBytes& b) {
        return Load<Pointer>(a) == Load<Pointer>(b);
    }

    // Other callables keep nothing in the method bytes; their identity is settled by the shared
    // callable pointer.
    static bool AlwaysSame(const MethodBytes&, const MethodBytes&) { return true; }

    template <class M>
    struct MemberClass;
    template <class Signature, class C>
    struct MemberClass<Signature C::*> {
        using type = C;
    };

    template <class C, class Method>
    struct MemberOps {
        static void Invoke(const Target& target, Args... args) {
            // The cast back from void* is valid only because FromMember converted the object to C*
            // before storing it.
            std::invoke(Load<Method>(target.method), static_cast<C*>(target.object), std::forward<Args>(args)...);
        }
        static constexpr Ops value{&Invoke, &SamePointer<Method>};
    };

    template <class Function>
    struct FunctionOps {
        static void Invoke(const Target& target, Args... args) {
            Load<Function>(target.method)(std::forward<Args>(args)...);
        }
        static constexpr Ops value{&Invoke, &SamePointer<Function>};
    };

    template <class Callable>
    struct CallableOps {
        static void Invoke(const Target& target, Args... args) {
            (*static_cast<Callable*>(target.callable.get()))(std::forward<Args>(args)...);
        }
        static constexpr Ops value{&Invoke, &AlwaysSame};
    };

    struct Target {
        const Ops* ops = nullptr;
        void* object = nullptr;
        MethodBytes method{};
        std::shared_ptr<void> callable;

        template <class T, class Method>
        static Target FromMember(T* object, Method method) {
            // Keyed by the method's own class so a derived pointer and a base pointer to the same
            // object make equal targets.
            using C = typename MemberClass<Method>::type;
            // With multiple inheritance this conversion can change the address, so it has to
            // happen before the type is erased. It goes through const C* to take const objects
            // too.
            const C* self = object;
            Target target;
            target.ops = &MemberOps<C, Method>::value;
            target.object = const_cast<C*>(self);
            Store(target.method, method);
            return target;
        }

        template <class Function>
        static Target FromFunction(Function function) {
            Target target;
            target.ops = &FunctionOps<Function>::value;
            Store(target.method, function);
            return target;
        }

        template <class F>
        static Target FromCallable(F&& callable) {
            using Callable = std::decay_t<F>;
            Target target;
            target.ops = &CallableOps<Callable>::value;
            // Copies of the action share this one callable, so state changed by a mutable lambda
            // is seen through all of them.
            target.callable = std::make_shared<Callable>(std::forward<F>(callable));
            return target;
        }

        template <class Pointer>
        static void Store(MethodBytes& storage, Pointer pointer) {
            static_assert(sizeof(Pointer) <= sizeof(storage.bytes) && std::is_trivially_copyable_v<Pointer>);
            std::memcpy(storage.bytes, &pointer, sizeof(Pointer));
        }

        friend bool operator==(const Target& a, const Target& b) {
            // The ops test must come first: sameMethod reads both buffers as the type that a's
            // table was made for. Both targets must be set, which holds for those that Targets()
            // returns.
            return a.ops == b.ops && a.object == b.object && a.callable == b.callable &&
                   a.ops->sameMethod(a.method, b.method);
        }
    };

    // The span points into this action's own storage and holds only until the action changes.
    std::span<const Target> Targets() const {
        if (m_Many) return *m_Many;
        if (m_Single.ops != nullptr) return {&m_Single, 1};
        return {};
    }

    // Clearing first keeps the two forms exclusive: no targets leave the action empty, one goes
    // inline, more go into a new shared list.
    void Assign(std::vector<Target> targets) {
        Clear();
        if (targets.size() == 1) {
            m_Single = std::move(targets.front());
        } else if (targets.size() > 1) {
            m_Many = std::make_shared<const std::vector<Target>>(std::move(targets));
        }
    }

    // Holds the only target while there is one; empty when m_Many holds two or more.
    Target m_Single;
    std::shared_ptr<const std::vector<Target>> m_Many;
};

// Left undefined, so a method type that matches neither specialization fails to compile. The
// method's return type is dropped, as an action returns nothing.
template <class M>
struct ActionForMethod;
template <class R, class C, class... A>
struct ActionForMethod<R (C::*)(A...)> {
    using type = Action<A...>;
};
template <class R, class C, class... A>
struct ActionForMethod<R (C::*)(A...) const> {
    using type = Action<A...>;
};

// Deduces the action type from the member function: MakeAction(this, &Foo::OnValue).
template <class T, class Method>
typename ActionForMethod<Method>::type MakeAction(T* object, Method method) {
    return typename ActionForMethod<Method>::type(object, method);
}

} // namespace Tarvo
