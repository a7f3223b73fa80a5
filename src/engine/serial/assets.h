#pragma once

#include "engine/base/type_id.h"
#include "engine/serial/fields.h"

#include <cstdint>
#include <span>

/// The files of assets/, packed into the library. A file's name is its path below that folder, with ".png" for ".svg";
/// an asset's key is the name without its ending.
namespace velmora::engine {

/// The bytes stay valid for as long as the `Runtime` exists.
std::optional<std::span<const uint8_t>> FindAssetFile(const std::string& name);
/// Throws `JsonError` when there is no such file.
std::span<const uint8_t> AssetFile(const std::string& name);
/// The names that begin with `prefix`, sorted.
std::vector<std::string> AssetFileNames(std::string_view prefix);

/// Adds a pack made by `velmora_pack_assets`, or one file, over the library's own: for tests and benchmarks.
void MountAssetPack(const void* pack);
void MountAssetFile(const std::string& name, std::string contents);

/// The document `key`.json with its reuse worked out:
/// - A text "$name" stands for that entry of config/theme.json ("$$" begins a text with a plain "$").
/// - An object with "use" (a document's key, or "$name") starts as that object. Its own members are merged over it:
///   objects member by member, null removes, "children" are appended, anything else replaces.
/// - Beside "use", "set": {"Title": {…}} merges in the same way into the nearest descendant named so, in which
///   "Panel/Title" picks between namesakes; null removes the descendant.
Json AuthoredDocument(const std::string& key);

namespace detail {

std::shared_ptr<void> CachedAsset(TypeId type, const std::string& key,
                                  std::shared_ptr<void> (*load)(const std::string& key));

template <class T>
concept LoadsItself = requires(const std::string& key) { std::shared_ptr<const T>(T::Load(key)); };

template <class T>
std::shared_ptr<void> ReadAsset(const std::string& key) {
    if constexpr (LoadsItself<T>) {
        return std::const_pointer_cast<T>(std::shared_ptr<const T>(T::Load(key)));
    } else if constexpr (Codec<std::shared_ptr<T>>::IsRecord) {
        auto asset = std::make_shared<T>();
        Codec<T>::Read(AuthoredDocument(key), *asset, {JsonForm::Authored});
        return asset;
    } else {
        throw JsonError(TypeId::Of<T>().Name() + " is not a kind of asset");
    }
}

} // namespace detail

/// `T` is a described type, read from `key`.json, or has `static std::shared_ptr<T> Load(const std::string& key)`.
/// A missing or faulty asset throws a `JsonError` that names the file and the place in it.
template <class T>
std::shared_ptr<T> LoadAsset(const std::string& key) {
    return std::static_pointer_cast<T>(detail::CachedAsset(TypeId::Of<T>(), key, detail::ReadAsset<T>));
}

} // namespace velmora::engine
