/*
 * Finds, reads and caches assets by resource path. Typed calls from the header arrive in
 * LoadUntyped, which checks the path, tries the cache, and otherwise builds a prefab, parses a
 * JSON document or lets the asset read its own file. Asynchronous requests wait in a queue until
 * ProcessPending runs them through the same function, so both routes share one cache. The root,
 * cache, prefab builders and queue live in one shared state object, which is used without a lock.
 */
#include "engine/resources/Resources.h"

#include <SDL.h>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace Engine {
namespace {

struct PendingLoad {
    std::shared_ptr<ResourceRequest> request;
    std::function<std::shared_ptr<Asset>()> load;
};

// The std::less<> comparators let the maps be searched with a string_view, without building a
// string first.
struct ResourceState {
    std::filesystem::path root;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache;
    std::map<std::string, Prefab::Builder, std::less<>> prefabs;
    std::vector<PendingLoad> pending;
};

// Constructed on first use, so a prefab may be registered from a static initialiser in another
// source file.
ResourceState& State() {
    static ResourceState state;
    return state;
}

// The environment variable wins and is taken without checking that the folder exists; next comes
// "resources" beside the executable, if it is a directory, and last the path fixed at build time.
std::filesystem::path FindDefaultRoot() {
    if (const char* fromEnvironment = std::getenv("VELORUN_RESOURCES")) return fromEnvironment;
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path besideExecutable = std::filesystem::path(base) / "resources";
        // SDL hands over ownership of the string, so it is freed once the path has been built from
        // it.
        SDL_free(base);
        if (std::filesystem::is_directory(besideExecutable)) return besideExecutable;
    }
    return VELORUN_SOURCE_RESOURCES;
}

// Gives nullopt both for a document that cannot be opened and for one that does not parse;
// reportFailure decides only whether a line is logged.
std::optional<nlohmann::ordered_json> ReadDocument(const std::string& path, bool reportFailure) {
    const std::filesystem::path file = Resources::Root() / (path + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (reportFailure) Debug::LogError("Resource '" + path + "' not found (" + file.string() + ")");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::ordered_json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        if (reportFailure) Debug::LogError("Resource '" + path + "' is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

// A reader that throws on a malformed document must not take the game down: its half-read asset is
// dropped for a default one, with the reason.
std::shared_ptr<Asset> ReadDataAsset(const std::string& path, const nlohmann::ordered_json& document,
                                     const std::function<std::shared_ptr<Asset>()>& make) {
    auto asset = make();
    std::vector<std::string> errors;
    try {
        // The cast is unchecked: LoadUntyped has already established with dynamic_cast that this
        // factory makes a DataAsset.
        static_cast<DataAsset&>(*asset).ReadJson(document, errors);
    } catch (const std::exception& e) {
        errors.push_back(std::string("unreadable (") + e.what() + "); using defaults");
        asset = make();
    }
    for (const std::string& error : errors) Debug::LogError("Resource '" + path + "': " + error);
    return asset;
}

// The order of the extensions decides which file wins when several exist. Passing an error code
// makes a failed file query count as "not there" instead of throwing.
std::filesystem::path FindFile(const std::string& path, std::span<const std::string_view> extensions) {
    std::error_code error;
    for (std::string_view extension : extensions) {
        std::filesystem::path file = Resources::Root() / (path + std::string(extension));
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}

} // namespace

// Setting an empty root makes the next call to Root() look for the default again.
void Resources::SetRoot(std::filesystem::path root) { State().root = std::move(root); }

const std::filesystem::path& Resources::Root() {
    ResourceState& s = State();
    if (s.root.empty()) s.root = FindDefaultRoot();
    return s.root;
}

bool Resources::IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The comparison includes path.size() so that a trailing slash is caught: for "a/" the first
    // segment ends at 1, start becomes 2, and the empty segment found there is refused. "a//b"
    // fails in the same way in the middle.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

void Resources::RegisterPrefab(const std::string& path, Prefab::Builder builder) {
    State().prefabs[path] = std::move(builder);
    // Drops the prefab made with the previous builder, so the next load picks up the new one. Code
    // already holding the old prefab keeps it.
    State().cache.erase(path);
}

// An asset enters the cache only after it was read successfully, so a failed path is tried afresh
// on the next call.
std::shared_ptr<Asset> Resources::LoadUntyped(std::string_view path, const AssetKind& kind, bool reportFailure) {
    if (!IsValidPath(path)) {
        Debug::LogError("Resource path '" + std::string(path) + "' is not allowed");
        return nullptr;
    }
    ResourceState& s = State();
    // The key is the path alone, whatever kind was asked for; Typed turns an asset of another type
    // into null.
    if (auto cached = s.cache.find(path); cached != s.cache.end()) return cached->second;

    const std::string key(path);
    std::shared_ptr<Asset> asset;
    if (!kind.make) {
        auto builder = s.prefabs.find(path);
        if (builder == s.prefabs.end()) {
            Debug::LogError("Prefab '" + key + "' not found");
            return nullptr;
        }
        // The document is optional for a prefab, so its absence is not reported.
        asset = std::make_shared<Prefab>(builder->second, ReadDocument(key, false));
    } else if (asset = kind.make(); dynamic_cast<DataAsset*>(asset.get())) {
        // The instance made in the condition served to tell the kind of asset; ReadDataAsset makes
        // its own.
        auto document = ReadDocument(key, reportFailure);
        if (!document) return nullptr;
        asset = ReadDataAsset(key, *document, kind.make);
    } else {
        const std::filesystem::path file = FindFile(key, kind.extensions);
        if (file.empty()) {
            if (reportFailure) Debug::LogError("Resource '" + key + "' not found (" + (Root() / key).string() + ".*)");
            return nullptr;
        }
        std::string error;
        if (!static_cast<FileAsset&>(*asset).ReadFile(file, error)) {
            if (reportFailure) Debug::LogError("Resource '" + key + "' cannot be read (" + file.string() + "): " + error);
            return nullptr;
        }
    }
    asset->resourcePath = key;
    // The name is the last segment: "Cars/Sport" gives "Sport". Without a slash, npos + 1 wraps to
    // 0 and the whole key is used.
    asset->SetName(key.substr(key.rfind('/') + 1));
    s.cache.emplace(key, asset);
    return asset;
}

std::shared_ptr<ResourceRequest> Resources::Queue(std::string_view path, AssetKind kind) {
    auto request = std::make_shared<ResourceRequest>(std::string(path));
    // The closure owns copies of the path and kind, since the caller's string_view may be gone by
    // the time it runs.
    State().pending.push_back({request, [key = std::string(path), kind = std::move(kind)] { return LoadUntyped(key, kind, true); }});
    return request;
}

void Resources::ProcessPending() {
    ResourceState& s = State();
    if (s.pending.empty()) return;
    std::vector<PendingLoad> batch;
    // Swapping the queue out lets a load or a callback queue further requests: they land in the
    // emptied vector and wait for the next call, and the loop's iterators stay valid.
    batch.swap(s.pending);
    for (PendingLoad& load : batch) load.request->Complete(load.load());
}

std::vector<std::string> Resources::ListFolder(std::string_view folder, const AssetKind& kind) {
    std::vector<std::string> paths;
    if (!IsValidPath(folder)) {
        Debug::LogError("Resource path '" + std::string(folder) + "' is not allowed");
        return paths;
    }
    const std::string prefix = std::string(folder) + "/";
    if (!kind.make) {
        // Takes direct children only: for the folder "Cars", "Cars/Sport" is listed and
        // "Cars/Old/Sport" is not. The map already yields the paths sorted.
        for (const auto& [path, builder] : State().prefabs)
            if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) paths.push_back(path);
        return paths;
    }
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an end iterator, hence an empty
    // list.
    for (const auto& entry : std::filesystem::directory_iterator(Root() / folder, error)) {
        if (entry.is_regular_file() && std::ranges::find(kind.extensions, entry.path().extension().string()) != kind.extensions.end())
            paths.push_back(prefix + entry.path().stem().string());
    }
    // Directory order is unspecified, and std::unique below removes only neighbouring duplicates.
    std::sort(paths.begin(), paths.end());
    // A clip kept as both WAV and OGG is one asset.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

// Removes the cache entry only; other holders keep the asset alive, and a later load reads it
// again.
void Resources::UnloadAsset(const std::shared_ptr<Asset>& asset) {
    if (asset) State().cache.erase(asset->path());
}

int Resources::UnloadUnusedAssets() {
    // A count of 1 means the cache holds the last pointer. The entry must be taken by reference,
    // as a copy would raise the count.
    const auto unloaded = std::erase_if(State().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
#ifdef __GLIBC__
    // What the last level held is free now: give it back, so a long session keeps the footprint of the
    // level it plays rather than of the largest it ever played.
    malloc_trim(0);
#endif
    return static_cast<int>(unloaded);
}

// Requests still queued are dropped without completing, so their callbacks do not run. The root
// and the registered prefabs stay.
void Resources::UnloadAll() {
    State().cache.clear();
    State().pending.clear();
}

size_t Resources::CachedCount() { return State().cache.size(); }

} // namespace Engine
