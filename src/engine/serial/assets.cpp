/*
 * Finds packed files by name and keeps what was loaded from them. One map holds views into the
 * packs, starting with the one linked into the library, and a later mount under the same name
 * replaces the view. Loading goes through a second map, by type and key, so an asset is built on
 * first demand and shared afterwards.
 */
#include "engine/serial/assets.h"

#include "engine/base/global.h"

#include <list>

extern "C" const uint32_t velmora_asset_pack[];

namespace velmora::engine {
namespace {

struct AssetFiles {
    std::map<std::string, std::span<const uint8_t>, std::less<>> ByName;
    std::list<std::string> Mounted;

    AssetFiles() { Mount(velmora_asset_pack); }

    // The first word is the entry count. Each entry is three words: the byte offsets of the name
    // and of the contents from the pack's start, then the length. With two entries, reading starts
    // at word 1 and stops at word 7. Contents are not copied, so the pack must outlive the views.
    void Mount(const uint32_t* pack) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(pack);
        for (const uint32_t* entry = pack + 1; entry != pack + 1 + size_t{3} * pack[0]; entry += 3)
            ByName[reinterpret_cast<const char*>(bytes + entry[0])] = {bytes + entry[1], entry[2]};
    }
};

struct AssetCache {
    /// An entry is null while its asset loads.
    std::map<std::pair<TypeId, std::string>, std::shared_ptr<void>> Loaded;
};

} // namespace

std::optional<std::span<const uint8_t>> FindAssetFile(const std::string& name) {
    const auto& files = Global<AssetFiles>().ByName;
    const auto file = files.find(name);
    return file == files.end() ? std::nullopt : std::optional(file->second);
}

std::span<const uint8_t> AssetFile(const std::string& name) {
    if (const auto file = FindAssetFile(name))
        return *file;
    throw JsonError("there is no asset " + name);
}

std::vector<std::string> AssetFileNames(std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : Global<AssetFiles>().ByName)
        if (name.starts_with(prefix))
            names.push_back(name);
    return names;
}

void MountAssetPack(const void* pack) {
    Global<AssetFiles>().Mount(static_cast<const uint32_t*>(pack));
}

void MountAssetFile(const std::string& name, std::string contents) {
    AssetFiles& files = Global<AssetFiles>();
    // A list does not move its strings as it grows, so views into them stay valid.
    const std::string& kept = files.Mounted.emplace_back(std::move(contents));
    files.ByName[name] = {reinterpret_cast<const uint8_t*>(kept.data()), kept.size()};
}

std::shared_ptr<void> detail::CachedAsset(TypeId type, const std::string& key,
                                          std::shared_ptr<void> (*load)(const std::string& key)) {
    // The files come first, so that they outlive the assets that point into them.
    Global<AssetFiles>();
    auto& loaded = Global<AssetCache>().Loaded;
    // `load` may come back here for other keys; map iterators survive those insertions, so `entry`
    // remains usable.
    const auto [entry, added] = loaded.try_emplace({type, key});
    if (!added && !entry->second)
        throw JsonError(key + " refers to itself");
    if (!added)
        return entry->second;
    try {
        return entry->second = load(key);
    } catch (const JsonError& error) {
        // A null entry left behind would make the next attempt look like a self-reference.
        loaded.erase(entry);
        throw JsonError("in " + key + ": " + error.what());
    } catch (...) {
        loaded.erase(entry);
        throw;
    }
}

} // namespace velmora::engine
