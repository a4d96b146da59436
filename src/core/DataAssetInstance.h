#pragma once

#include "engine/resources/Resources.h"
#include "src/core/SingletonSlot.h"

#include <memory>
#include <string_view>

namespace Tarvo {

// The cached instance of a data asset with a fixed resource path. While the asset cannot be loaded,
// callers get a default-constructed stand-in, so lookups report "not found" instead of crashing, and
// every access tries the load again: a resource that turns up later is used from then on. The failure
// is reported once (by the first load); later tries are quiet, since the accessors run every frame.
// The path is a view for the same reason: a loaded asset costs no string per access.
//
// `Tag` tells apart instances of one asset type kept under different paths.
template <class T, class Tag = T>
class DataAssetInstance {
public:
    static T& Get(std::string_view path) {
        if (s_Asset && s_Asset->IsAlive()) return *s_Asset;
        std::shared_ptr<T> loaded = s_StandIn ? Engine::Resources::LoadQuietly<T>(path) : Engine::Resources::Load<T>(path);
        if (loaded) {
            s_Asset.Set(std::move(loaded));
            return *s_Asset;
        }
        // Kept for the run once made: a caller may still hold a reference to it after the real one loads.
        if (!s_StandIn) s_StandIn.Set(std::make_shared<T>());
        return *s_StandIn;
    }

private:
    static inline SingletonSlot<std::shared_ptr<T>> s_Asset;
    static inline SingletonSlot<std::shared_ptr<T>> s_StandIn;
};

} // namespace Tarvo
