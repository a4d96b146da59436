#pragma once

#include <memory>
#include <string>

namespace Engine {

// Shared between an object and every reference to it, so a reference can tell that its object is gone.
struct ObjectLife {
    bool alive = true;
};

// Base of everything the engine owns: game objects, components, assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId; }
    const std::string& name() const { return objectName; }
    void SetName(std::string newName) { objectName = std::move(newName); }

    // False once the object has been destroyed (a pending Destroy still answers true).
    bool IsAlive() const { return life->alive; }
    const std::shared_ptr<ObjectLife>& Life() const { return life; }

private:
    friend class World;
    friend class GameObject;
    void MarkDestroyed() { life->alive = false; }

    int instanceId;
    std::string objectName;
    std::shared_ptr<ObjectLife> life;
};

// A reference that reads as empty once its object is destroyed, never as a dangling pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer(object), life(object ? object->Life() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life && life->alive ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* pointer = nullptr;
    std::shared_ptr<ObjectLife> life;
};

// True for a live object; false for null or a destroyed one.
inline bool IsAlive(const Object* object) { return object && object->IsAlive(); }

} // namespace Engine
