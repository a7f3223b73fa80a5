#pragma once

#include "chat/chat_utils.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <memory>

namespace velmora::engine {
class Button;
class Image;
class Text;
} // namespace velmora::engine

namespace velmora {

class SpriteReactionCollection;

/// One chip under a message: a reaction's picture and its count. Its template's own colours are the untinted look.
class ReactionButtonView final : public engine::Component {
public:
    engine::Event<> OnReactionPressed;

    int ReactionScore() const { return _reactionScore; }
    Reactions ReactionType() const { return _reactionType; }
    void SetReactionType(Reactions type) { _reactionType = type; }

    void SetupReact(Reactions react, int reactionCount);
    void SetCount(int count);
    void DecrementCount() { SetCount(_reactionScore - 1); }
    void SetColor(ReactionOwner owner);

    void Describe(engine::Fields& f) override;

private:
    std::shared_ptr<SpriteReactionCollection> _reactionCollection;
    engine::Ref<engine::Button> _reactButton;
    engine::Ref<engine::Image> _reactionButtonBackground, _reactImage;
    engine::Ref<engine::Text> _reactionTotal;
    int _reactionScore = 0;
    Reactions _reactionType = Reactions::None;
};

} // namespace velmora
