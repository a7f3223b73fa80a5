/*
 * Turns the authored list of pictures into a map on first use and hands out that same map
 * afterwards.
 */
#include "chat/sprite_reaction_collection.h"

#include "engine/base/enum.h"

#include <stdexcept>

namespace velmora {

const std::map<Reactions, engine::SpritePtr>& SpriteReactionCollection::ReactionCollection() {
    if (!_isBuilt) {
        _isBuilt = true;
        // emplace keeps the first entry and reports false for a repeated key.
        for (const SpriteReaction& entry : _sprites)
            if (!_reactionCollection.emplace(entry.Name, entry.Sprite).second)
                throw std::logic_error("The reaction " + engine::EnumName(entry.Name) + " has two pictures.");
    }
    return _reactionCollection;
}

} // namespace velmora
