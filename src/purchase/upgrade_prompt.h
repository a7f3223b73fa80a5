#pragma once

#include "engine/scene/component.h"

#include <memory>

namespace velmora {

namespace engine {
class Animation;
class Button;
class Text;
} // namespace engine

class ScriptableString;

enum class UpgradePromptMode { EnoughVelmora = 0, NoVelmora = 1 };

/// The text of the add-space popup: the price, and either the upgrade button or the word that the gold is short.
class UpgradePrompt final : public engine::Component {
public:
    UpgradePromptMode Mode() const { return _mode; }
    void SetMode(UpgradePromptMode mode);
    float Price() const { return _price; }
    void SetPrice(float price);

    /// For authored UI events.
    void PlayImageAnimation();

    void Describe(engine::Fields& f) override;

private:
    void OnStart() override { ApplyMode(); }
    void ApplyMode();

    engine::Ref<engine::Animation> _imageAnimation;
    engine::Ref<engine::Text> _mainMessageText, _secondaryMessageText;
    engine::Ref<engine::Button> _upgradeButton;
    /// Authored texts with {0} for the price.
    std::shared_ptr<ScriptableString> _mainMessageEnoughVelmora, _mainMessageNoVelmora;
    UpgradePromptMode _mode = UpgradePromptMode::EnoughVelmora;
    float _price = 0;
};

} // namespace velmora
