#pragma once

#include "engine/resources/Resources.h"
#include "src/core/SingletonSlot.h"

#include <memory>
#include <string>

namespace Tarvo {

// The cached instance of a data asset with a fixed resource path. A missing asset (already reported by
// the loader) is replaced by a default-constructed one, so lookups report "not found" instead of crashing.
template <class T>
class DataAssetInstance {
public:
    static T& Get(const std::string& path) {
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
