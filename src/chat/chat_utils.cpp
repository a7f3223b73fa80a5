/*
 * Translates reaction names between the wire and the enum, and fills an avatar image from a URL.
 * Both directions read the enum's own entries, so no separate name table has to be kept in step
 * with it. The avatar routine and the image loader meet only in the picture's sprite: the loader
 * sets it, and the routine waits for it.
 */
#include "chat/chat_utils.h"

#include "engine/async/wait.h"
#include "engine/base/enum.h"
#include "engine/canvas/image.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "pictures/image_loader.h"

#include <algorithm>
#include <cctype>

namespace velmora::ChatUtils {
namespace {

// The `unsigned char` parameters matter: `std::tolower` is undefined for the negative values that
// a plain `char` can hold.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

Reactions ParseReaction(std::string_view reactionName) {
    for (const engine::EnumEntry& entry : engine::EnumEntries<Reactions>())
        if (entry.Value != int64_t(Reactions::None) && SameIgnoringCase(entry.Name, reactionName))
            return Reactions(entry.Value);
    engine::LogWarning("No valid reaction found for \"{}\"; it may come from a different version of the chat service.",
                       reactionName);
    return Reactions::None;
}

std::string ReactionName(Reactions reaction) {
    std::string name = engine::EnumName(reaction);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

engine::Routine LoadAvatar(engine::Component& caller, std::string imageUrl, engine::Ref<engine::Image> picture) {
    // An image without a sprite is a plain white disc, and one that is reused may still show someone else.
    picture->Owner().SetActive(false);
    picture->SetSprite(nullptr);
    if (imageUrl.empty())
        co_return;
    ImageLoader::LoadImageFromURL(caller, std::move(imageUrl), picture);
    // The picture may be destroyed during the load, so a dead ref also ends the wait.
    co_await engine::WaitUntil([picture] { return !picture || picture->Sprite(); });
    if (picture)
        picture->Owner().SetActive(true);
}

} // namespace velmora::ChatUtils
