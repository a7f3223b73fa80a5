#include "engine/inject/binder.h"
#include "engine/inject/scene_context.h"
#include "ui/layout/blur_actor.h"
#include "ui/layout/fader_actor.h"
#include "ui/layout/ui_layout_actor.h"
#include "ui/popups/popups_stack.h"

namespace velmora {

/// Binds the screen's canvas, and the two backdrops that popups clone. Those lie outside the canvas, where they are
/// neither drawn nor touched.
class UIInfraInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        const auto activate = [](IActor& backdrop) { backdrop.SetActive(true); };
        container.Bind<IPopUpsStack>().To<PopUpsStack>().OnCreated([this](PopUpsStack& stack) { _stack = stack; });
        container.Bind<IUILayoutActor>().FromInstance(_layout);
        container.Bind<IFaderActor>().FromInstance(_fader).OnCreated(activate);
        container.Bind<IBlurActor>().FromInstance(_blur).OnCreated(activate);
    }

    void Describe(engine::Fields& f) override { f("_layout", _layout)("_fader", _fader)("_blur", _blur); }

private:
    void OnDestroy() override {
        if (_stack)
            _stack->Dispose();
    }

    engine::Ref<UILayoutActor> _layout;
    engine::Ref<FaderActor> _fader;
    engine::Ref<BlurActor> _blur;
    engine::Ref<IPopUpsStack> _stack;
};

VELMORA_COMPONENT(UIInfraInstaller);

} // namespace velmora
