#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Asset.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {

class GameObject;
class Transform;

// A builder registered under a resource path; its optional data is the document "<path>.json".
class Prefab : public Asset {
public:
    using Builder = std::function<GameObject*(const Prefab& prefab)>;

    Prefab(Builder prefabBuilder, std::optional<nlohmann::ordered_json> prefabData)
        : builder(std::move(prefabBuilder)), data(std::move(prefabData)) {}

    // Null when the prefab has no document.
    const nlohmann::ordered_json* Data() const { return data ? &*data : nullptr; }
    GameObject* Build() const { return builder(*this); }

private:
    Builder builder;
    std::optional<nlohmann::ordered_json> data;
};

// Builds a fresh copy; the copy remembers its prefab. With a parent, the root is placed locally under it.
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Builds a fresh copy of the prefab the original was made from (there is no generic deep copy).
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

} // namespace Engine
