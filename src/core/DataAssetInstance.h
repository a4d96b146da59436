#pragma once

#include "engine/resources/Resources.h"
#include "src/core/SingletonSlot.h"

#include <memory>
#include <string_view>

namespace Tarvo {

// The cached instance of a data asset with a fixed resource path. A missing asset (already reported by
// the loader) is replaced by a default-constructed one, so lookups report "not found" instead of crashing.
// The path is a view: the accessors run every frame and must not build a string each time.
template <class T>
class DataAssetInstance {
public:
    static T& Get(std::string_view path) {
        if (!s_Asset || !s_Asset->IsAlive()) {
            std::shared_ptr<T> loaded = Engine::Resources::Load<T>(path);
            s_Asset.Set(loaded ? std::move(loaded) : std::make_shared<T>());
        }
        return *s_Asset;
    }

private:
    static inline SingletonSlot<std::shared_ptr<T>> s_Asset;
};

} // namespace Tarvo
