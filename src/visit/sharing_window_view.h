#pragma once

#include "ui/popups/popup_view.h"

#include <string>

namespace velmora {

namespace engine {
class Canvas;
class Text;
} // namespace engine

/// What the share picture lays over the room: the owner's name at the top, and a strip of our own below the room. Its
/// canvas is drawn only by the camera that takes the picture.
class ISharingWindowView : public virtual IPopUpView {
public:
    virtual engine::Ref<engine::Canvas> Canvas() const = 0;
    /// The y of its upper anchor is the strip's height, as a fraction of the picture's.
    virtual engine::Ref<engine::RectTransform> Footer() const = 0;
    /// The header reads "@" and the name, exactly as it was given. An empty name leaves the picture without a header.
    virtual void SetupUserName(const std::string& userName) = 0;
    /// Each of these two hides what the other shows.
    virtual void ShowFooter() = 0;
    virtual void ShowUserName() = 0;
};

class SharingWindowView final : public PopupView, public ISharingWindowView {
public:
    engine::Ref<engine::Canvas> Canvas() const override { return _canvas; }
    engine::Ref<engine::RectTransform> Footer() const override { return _footer; }
    void SetupUserName(const std::string& userName) override;
    void ShowFooter() override { ShowFooter(true); }
    void ShowUserName() override { ShowFooter(false); }

    void Describe(engine::Fields& f) override;

private:
    void ShowFooter(bool footer);

    engine::Ref<engine::Text> _userName;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _footer;
    engine::Ref<engine::SceneObject> _footerBg, _userNameBg;
    bool _hasUserName = false;
};

} // namespace velmora
