/*
 * Plays the part of the app around the module: it answers the module's messages and leads it
 * through a list of gallery visits. The constructor builds the list and picks the first visit.
 * Update then passes each waiting message to Answer, which posts replies or opens a visit.
 */
#include "host/app.h"

#include "host/module.h"

#include <algorithm>
#include <ostream>

namespace velmora::sandbox {

App::App(Module& module, const Connection& connection, const AppOptions& options, std::ostream& report)
    : _module(module), _report(report), _url(connection.Url), _player(connection.FindUser(options.User)),
      _shareResult(options.Share) {
    const std::string owner = options.Owner.empty() ? _player.Id : connection.FindUser(options.Owner).Id;
    // Without a given mode, players edit their own gallery and preview those of others.
    const VisitMode mode = options.Mode.value_or(owner == _player.Id ? VisitMode::Edit : VisitMode::Preview);
    if (mode == VisitMode::Edit && owner != _player.Id)
        throw std::runtime_error("only its owner can edit a gallery");

    _visits.push_back({VisitMode::Edit, _player.Id, _player.GalleryId, connection.ChatKey});
    for (const auto& user : connection.Users) {
        // The chosen owner is listed even without a gallery id, while other users without one are
        // left out.
        const bool isFirst = mode == VisitMode::Preview && user.Id == owner;
        // Taken before the push, the size is the index that this visit is about to get.
        if (isFirst)
            _visit = _visits.size();
        if (isFirst || !user.GalleryId.empty())
            _visits.push_back({VisitMode::Preview, user.Id, user.GalleryId, connection.ChatKey});
    }
}

void App::Update() {
    for (const std::string& message : _module.TakeMessages())
        Answer(message);
}

void App::Answer(const std::string& message) {
    const std::string event = EventName(message);
    if (event == "Initial") {
        // The token is posted before the gallery request.
        _module.Post(TokenMessage(_player.Token, _player.Id, _url));
        OpenVisit();
    } else if (event == "GalleryReady") {
        _isGalleryShown = true;
        _balances.emplace(_module, _url, _player.Token);
    } else if (event == "ExitGallery") {
        OpenNextVisit();
    } else if (event == "RefreshSnapshot") {
        _report << "The gallery is saved." << std::endl;
    } else if (event == "Share") {
        _report << "Sharing " << MessageText(message, "/data/path") << std::endl;
        _module.Post(ShareResultMessage(_shareResult));
    }
}

void App::OpenNextVisit() {
    // After the last visit comes the first again. The list is never empty, since the constructor
    // adds the player's own gallery.
    _visit = (_visit + 1) % _visits.size();
    OpenVisit();
}

void App::OpenVisit() {
    const GalleryRequest& visit = _visits[_visit];
    // Stays false until the module reports GalleryReady for the new visit.
    _isGalleryShown = false;
    _report << _player.Id << (visit.Mode == VisitMode::Edit ? " edits" : " views") << " the gallery of " << visit.UserId
            << '.' << std::endl;
    _module.Post(GalleryRequestMessage(visit));
}

} // namespace velmora::sandbox
