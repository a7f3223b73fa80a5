/*
 * Runs one reaction chip: SetupReact binds it to a reaction and a starting count, after which
 * SetCount and SetColor change its look. The chip does not act on a press itself but passes it on
 * through OnReactionPressed.
 */
#include "chat/reaction_button_view.h"

#include "chat/sprite_reaction_collection.h"
#include "engine/base/enum.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace velmora {

VELMORA_COMPONENT(ReactionButtonView);

void ReactionButtonView::Describe(engine::Fields& f) {
    f.Required("_reactionCollection", _reactionCollection)("_reactButton", _reactButton);
    f("_reactionButtonBackground", _reactionButtonBackground)("_reactImage", _reactImage);
    f("_reactionTotal", _reactionTotal);
}

void ReactionButtonView::SetupReact(Reactions react, int reactionCount) {
    // Cleared before adding, so a chip that is set up twice still raises its event once per press.
    _reactButton->ClickEvent.RemoveAll(this);
    _reactButton->ClickEvent.Add(this, [this] { OnReactionPressed.Raise(); });
    _reactionType = react;
    Owner().SetName(engine::EnumName(react));
    const auto& sprites = _reactionCollection->ReactionCollection();
    // A reaction without a picture in the collection leaves the image as it is.
    if (const auto sprite = sprites.find(react); sprite != sprites.end())
        _reactImage->SetSprite(sprite->second);
    SetCount(reactionCount);
}

void ReactionButtonView::SetCount(int count) {
    // The number is kept beside its text because DecrementCount works from it: after a setup with
    // 3, it stores and shows 2.
    _reactionScore = count;
    _reactionTotal->SetText(std::to_string(count));
}

void ReactionButtonView::SetColor(ReactionOwner owner) {
    // The two looks are inverses: one's own chip has a tinted background with a white picture,
    // another's a white background with a tinted picture.
    const bool mine = owner == ReactionOwner::Mine;
    _reactionButtonBackground->SetColor(mine ? MyReactionsColor : engine::Color::White());
    _reactImage->SetColor(mine ? engine::Color::White() : MyReactionsColor);
    _reactionTotal->SetColor(mine ? engine::Color::White() : engine::Color::Black());
}

} // namespace velmora
