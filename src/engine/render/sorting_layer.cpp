/*
 * Translates between the names of sorting layers and their places in the authored list, which is
 * read when the global `SortingLayerNames` is made.
 */
#include "engine/render/sorting_layer.h"

#include "engine/base/global.h"

#include <algorithm>

namespace velmora::engine {
namespace {

struct SortingLayerNames {
    std::vector<std::string> BackToFront =
        FromJson<std::vector<std::string>>(AuthoredDocument("config/sorting_layers"), JsonForm::Authored);
};

} // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
    const auto& names = Global<SortingLayerNames>().BackToFront;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        throw JsonError("there is no sorting layer " + std::string(name));
    // The place in the list is the index, so the third name gives 2 and lies in front of 0 and 1.
    return {static_cast<int>(found - names.begin())};
}

const std::string& SortingLayer::Name() const {
    return Global<SortingLayerNames>().BackToFront.at(Index);
}

} // namespace velmora::engine
