#pragma once

#include "engine/core/Object.h"
#include "src/core/SingletonRegistry.h"

#include <memory>
#include <utility>

namespace Tarvo {

namespace SingletonSlotDetail {
template <class T>
T* Address(const std::unique_ptr<T>& held) { return held.get(); }
template <class T>
T* Address(const std::shared_ptr<T>& held) { return held.get(); }
template <class T>
T* Address(const Engine::Ref<T>& held) { return held.Get(); }
template <class T>
T* Address(T* held) { return held; }
} // namespace SingletonSlotDetail

// The one way a static singleton holds its instance: an owning pointer (std::unique_ptr, or the
// std::shared_ptr a data asset comes in), an Engine::Ref to a scene object, or a plain pointer to an
// instance owned elsewhere.
//
// The first fill since start-up, or since the last reset, registers one reset with SingletonRegistry;
// refilling a filled slot does not register another, so the registry never grows with reuse.
//
// A slot is never torn down at exit: services live until the process ends, since other statics may
// still reach them while those are destroyed. Only the registry reset drops an instance.
template <class Holder>
class SingletonSlot {
public:
    constexpr SingletonSlot() : m_Held() {}
    ~SingletonSlot() {}
    SingletonSlot(const SingletonSlot&) = delete;
    SingletonSlot& operator=(const SingletonSlot&) = delete;

    auto* Get() const { return SingletonSlotDetail::Address(m_Held); }
    auto* operator->() const { return Get(); }
    auto& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // An empty holder empties the slot; its reset, if registered, stays for the next round.
    void Set(Holder instance) {
        if (SingletonSlotDetail::Address(instance) && !m_ResetRegistered) {
            m_ResetRegistered = true;
            SingletonRegistry::RegisterReset([this] { Reset(); });
        }
        m_Held = std::move(instance);
    }

    // Empties the slot and hands over what it held, so an owner can outlive its place in the slot.
    Holder Take() { return std::exchange(m_Held, Holder()); }

private:
    void Reset() {
        m_ResetRegistered = false;
        // Emptied before the instance goes: its destructor may reach this slot or fill it again.
        [[maybe_unused]] const Holder dropped = std::exchange(m_Held, Holder());
    }

    union {
        Holder m_Held;
    };
    bool m_ResetRegistered = false;
};

} // namespace Tarvo
