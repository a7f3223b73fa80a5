#pragma once

#include "host/balance_watcher.h"
#include "host/connection.h"
#include "host/messages.h"

#include <iosfwd>
#include <optional>

namespace velmora::sandbox {

struct AppOptions {
    /// Who is signed in; empty for the backend's first user.
    std::string User;
    /// Whose gallery opens first; empty for the user's own.
    std::string Owner;
    /// By default one's own gallery is edited and another's is viewed.
    std::optional<VisitMode> Mode;
    ShareResult Share = ShareResult::Success;
};

/// Answers the module as the mobile app would. Its visits go round: the player's gallery to edit, then every gallery
/// to view. It tells `report` what a player would see the app do.
class App {
public:
    App(Module& module, const Connection& connection, const AppOptions& options, std::ostream& report);

    void Answer(const std::string& message);
    /// Answers what the module has sent since the last call.
    void Update();
    void OpenNextVisit();

    bool IsGalleryShown() const { return _isGalleryShown; }

private:
    void OpenVisit();

    Module& _module;
    std::ostream& _report;
    std::string _url;
    Connection::User _player;
    ShareResult _shareResult;
    std::vector<GalleryRequest> _visits;
    size_t _visit = 0;
    bool _isGalleryShown = false;
    std::optional<BalanceWatcher> _balances;
};

} // namespace velmora::sandbox
