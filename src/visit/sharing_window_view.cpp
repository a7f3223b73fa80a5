#include "visit/sharing_window_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"

namespace velmora {

VELMORA_COMPONENT(SharingWindowView);

void SharingWindowView::Describe(engine::Fields& f) {
    PopupView::Describe(f);
    f("_userName", _userName)("_canvas", _canvas)("_footer", _footer)("_footerBg", _footerBg)("_userNameBg",
                                                                                              _userNameBg);
}

void SharingWindowView::SetupUserName(const std::string& userName) {
    // The text reads no markup, so a name shows as its player wrote it and cannot restyle the picture.
    _userName->SetText("@" + userName);
    _hasUserName = !userName.empty();
}

void SharingWindowView::ShowFooter(bool footer) {
    _footer->Owner().SetActive(footer);
    _footerBg->SetActive(footer);
    // Without an owner's name there is nothing to head the picture with.
    _userName->Owner().SetActive(!footer && _hasUserName);
    _userNameBg->SetActive(!footer && _hasUserName);
}

} // namespace velmora
