#pragma once

#include "chat/chat_utils.h"
#include "engine/render/sprite.h"
#include "engine/serial/fields.h"

#include <map>
#include <vector>

namespace velmora {

struct SpriteReaction {
    Reactions Name = Reactions::None;
    engine::SpritePtr Sprite;

    void Describe(engine::Fields& f) { f("name", Name).Required("sprite", Sprite); }
};

/// The picture of each reaction: the asset "config/chat/reactions".
class SpriteReactionCollection {
public:
    /// Built at the first call. A reaction named twice is an authoring error, and throws.
    const std::map<Reactions, engine::SpritePtr>& ReactionCollection();

    void Describe(engine::Fields& f) { f("_sprites", _sprites); }

private:
    std::vector<SpriteReaction> _sprites;
    std::map<Reactions, engine::SpritePtr> _reactionCollection;
    bool _isBuilt = false;
};

} // namespace velmora
