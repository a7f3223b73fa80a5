#pragma once

#include "core/commands/create_controller_command.h"
#include "ui/layout/ui_layout_actor.h"
#include "ui/popups/popup_controller.h"

#include <vector>

namespace velmora {

enum class PopUpType {
    /// Hides the other stacked popups while it is open.
    Single,
    Overlap,
};

/// Makes popups on demand, opens them on the panels layer and disposes each when it has closed. `T` is a popup's
/// contract in the container, bound as a transient; it names the types of the data and the result.
class IPopUpsStack : public virtual IDisposable {
public:
    /// From the request until `Closed`.
    template <class T>
    bool IsOpen() const {
        return static_cast<bool>(Find<T>());
    }

    template <class T>
    engine::Task<std::optional<typename T::Result>> OpenPopupAsync(typename T::Data data, PopUpType type,
                                                                   engine::CancellationToken token) {
        const engine::Ref<T> popup = CreateControllerCommand().Execute<T>();
        co_await PushAsync(popup, type, token);
        co_return co_await popup->OpenPopUpAsync(std::move(data), Placeholder(), token);
    }
    template <class T>
    engine::Task<std::optional<typename T::Result>> OpenPopupAsync(PopUpType type, engine::CancellationToken token) {
        return OpenPopupAsync<T>(None::Value, type, std::move(token));
    }

    // These two take the oldest stacked `T`, and do nothing when there is none.
    template <class T>
    engine::Task<> ClosePopupAsync(bool /*silent*/, engine::CancellationToken token) {
        const engine::Ref<T> popup = Find<T>();
        return popup ? popup->ClosePopUpAsync(std::move(token)) : engine::Task<>();
    }
    template <class T>
    void SetupDataToController(typename T::Data data) {
        if (const engine::Ref<T> popup = Find<T>())
            popup->SetData(std::move(data));
    }

private:
    template <class T>
    engine::Ref<T> Find() const {
        for (const auto& popup : PopUps())
            if (engine::Ref<T> match = popup.template As<T>())
                return match;
        return nullptr;
    }

    virtual const std::vector<engine::Ref<IPopupController>>& PopUps() const = 0;
    virtual ICreateControllerCommand& CreateControllerCommand() const = 0;
    virtual engine::Transform* Placeholder() const = 0;
    virtual engine::Task<> PushAsync(engine::Ref<IPopupController> popup, PopUpType type,
                                     engine::CancellationToken token) = 0;
};

class PopUpsStack final : public IPopUpsStack {
public:
    PopUpsStack(engine::Ref<IUILayoutActor> uiLayout, ICreateControllerCommand& createControllerCommand)
        : _createControllerCommand(createControllerCommand), _uiLayout(std::move(uiLayout)) {}

    void Dispose() override;

private:
    const std::vector<engine::Ref<IPopupController>>& PopUps() const override { return _popUps; }
    ICreateControllerCommand& CreateControllerCommand() const override { return _createControllerCommand; }
    engine::Transform* Placeholder() const override { return _uiLayout->PanelsLayer(); }
    engine::Task<> PushAsync(engine::Ref<IPopupController> popup, PopUpType type,
                             engine::CancellationToken token) override;
    engine::Task<> OnClosed(engine::Ref<IPopupController> popup, PopUpType type, engine::CancellationToken token);

    ICreateControllerCommand& _createControllerCommand;
    /// Oldest first.
    std::vector<engine::Ref<IPopupController>> _popUps;
    engine::Ref<IUILayoutActor> _uiLayout;
};

} // namespace velmora
