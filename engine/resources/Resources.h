#pragma once

#include "engine/core/Debug.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/ResourceRequest.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// Assets by resource path ("Parameters/GlobalGameParameters"): data assets are JSON documents under the
// resource folder, file assets (sound clips) files of their own, prefabs are builders registered under their path. Loaded assets are cached by path.
// Paths never leave the resource folder: absolute paths and ".." are refused.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static bool IsValidPath(std::string_view path);

    static void RegisterPrefab(const std::string& path, Prefab::Builder builder);

    // Missing or malformed resources log an error and yield null.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return Typed<T>(path, LoadUntyped(path, Kind<T>(), true));
    }
    // The same without the error line, for a caller that tries again after it reported the failure once.
    template <class T>
    static std::shared_ptr<T> LoadQuietly(std::string_view path) {
        return Typed<T>(path, LoadUntyped(path, Kind<T>(), false));
    }
    // Every asset directly inside the folder, by name.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> found;
        for (const std::string& path : ListFolder(folder, Kind<T>()))
            if (auto asset = Load<T>(path)) found.push_back(std::move(asset));
        return found;
    }
    // Completes at the start of a later frame.
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return Queue(path, Kind<T>());
    }

    static void UnloadAsset(const std::shared_ptr<Asset>& asset);
    // Frees every cached asset that nothing else holds; returns how many.
    static int UnloadUnusedAssets();
    static void UnloadAll();
    static size_t CachedCount();

    // Main loop: completes the asynchronous loads requested before this frame.
    static void ProcessPending();

private:
    // How assets of one type are made and which files they are read from; no factory: a prefab.
    struct AssetKind {
        std::function<std::shared_ptr<Asset>()> make;
        std::span<const std::string_view> extensions;
    };
    static constexpr std::string_view kJsonExtension[] = {".json"};

    template <class T>
    static AssetKind Kind() {
        if constexpr (std::is_same_v<T, Prefab>) {
            return {};
        } else if constexpr (std::is_base_of_v<FileAsset, T>) {
            return {[] { return std::make_shared<T>(); }, T::FileExtensions()};
        } else {
            static_assert(std::is_base_of_v<DataAsset, T>, "load data assets, file assets or prefabs");
            return {[] { return std::make_shared<T>(); }, kJsonExtension};
        }
    }
    template <class T>
    static std::shared_ptr<T> Typed(std::string_view path, const std::shared_ptr<Asset>& asset) {
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) Debug::LogError("Resource '" + std::string(path) + "' is not of the requested type");
        return typed;
    }
    static std::shared_ptr<Asset> LoadUntyped(std::string_view path, const AssetKind& kind, bool reportFailure);
    static std::shared_ptr<ResourceRequest> Queue(std::string_view path, AssetKind kind);
    static std::vector<std::string> ListFolder(std::string_view folder, const AssetKind& kind);
};

} // namespace Engine
