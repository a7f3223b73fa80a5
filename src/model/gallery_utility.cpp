/*
 * Keeps the room's configuration and current widths in one shared state, and converts between grid
 * cells and world units with the configured cell size. `Init` must come before any conversion; the
 * width accessors work without it and start at 0. Colour parsing uses none of this state.
 */
#include "model/gallery_utility.h"

#include "engine/base/errors.h"
#include "engine/base/global.h"
#include "engine/base/platform.h"

#include <random>

namespace velmora::GalleryUtility {
namespace {

struct State {
    std::optional<GalleryConfig> Config;
    float GalleryWidth = 0;
    int EditableGridWidth = 0;
    int UniqueObjectId = 0;
};

State& Current() {
    return engine::Global<State>();
}

} // namespace

void Init(const GalleryConfig& galleryConfig) {
    Current().Config = galleryConfig;
    // A repeated `Init` also puts the editable width back to the minimum, while the gallery width
    // and the remembered id stay.
    SetEditableGridWidth(galleryConfig.WallMinimumEditableGridWidth);
}

const GalleryConfig& Config() {
    const std::optional<GalleryConfig>& config = Current().Config;
    if (!config)
        throw engine::InvalidOperation("GalleryUtility is used before Init.");
    return *config;
}

const std::string& PersistentDataPath() {
    return engine::Host().DataFolder;
}

float GalleryWidth() {
    return Current().GalleryWidth;
}

void SetupGalleryWidth(float width) {
    Current().GalleryWidth = width;
}

int EditableGridWidth() {
    return Current().EditableGridWidth;
}

void SetEditableGridWidth(int width) {
    Current().EditableGridWidth = width;
}

engine::Vector3 GridToWorldPosition(engine::Vector2Int gridPosition) {
    return {engine::Vector2(gridPosition) * GridCellSize(), 0};
}

engine::Vector2Int WorldToGridPosition(engine::Vector3 worldPosition) {
    // Flooring before the truncation matters left of the origin: with cells of 0.5, x = -0.1
    // becomes -0.2 and then cell -1, where truncation alone would give 0.
    const engine::Vector3 cells = glm::floor(worldPosition * GridCellSizeParam());
    return {engine::TruncateToInt(cells.x), engine::TruncateToInt(cells.y)};
}

engine::Vector2Int WorldToGridBounds(engine::Vector3 worldSize) {
    return WorldToGridPosition(worldSize);
}

void SetUniqueObjectId(int id) {
    Current().UniqueObjectId = std::max(Current().UniqueObjectId, id);
}

int GetUniqueObjectId() {
    return static_cast<int>(std::random_device()());
}

engine::Color TryParseColor(std::string_view colorString) {
    if (colorString.starts_with('#'))
        colorString.remove_prefix(1);
    // The short form with alpha is not one of the engine's, so both short forms are spelt out.
    const size_t repeats = colorString.size() <= 4 ? 2 : 1;
    // Doubling the digits turns "f80" into "#ff8800" and "f808" into "#ff880088"; text of more
    // than four characters is copied as it is.
    std::string text = "#";
    for (const char digit : colorString)
        text.append(repeats, digit);
    return engine::Color::Parse(text).value_or(engine::Color::White());
}

} // namespace velmora::GalleryUtility
