/*
 * Runs the backend's server inside the test process and lets rules change its replies. A Seed
 * gathers JSON texts and picture bytes and writes them to a folder, which Start hands to the
 * server together with Intercept. Intercept records a request, picks a rule, may hold the request,
 * then answers it or passes it on to the server's handler. The test and the requests being handled
 * share the lists and rules in State behind one mutex; a condition variable wakes held requests
 * when a rule changes or the backend stops.
 */
#include "support/test_backend.h"

#include "engine/image/codecs.h"
#include "sandbox/backend/credentials.h"
#include "sandbox/backend/files.h"
#include "sandbox/backend/server.h"
#include "support/port_reservation.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>

#include <condition_variable>
#include <mutex>
#include <set>

namespace velmora::test {
namespace {

using sandbox::Request;
using sandbox::Response;

// Splits at the first space and calls itself for the rest, so "PUT gallery-instances" needs the
// method PUT and a target containing "gallery-instances". Without a space, the text may be the
// whole method or any part of the target; the empty pattern is found in every target.
bool Matches(std::string_view pattern, const Request& request) {
    if (const size_t space = pattern.find(' '); space != pattern.npos)
        return pattern.substr(0, space) == request.Method && Matches(pattern.substr(space + 1), request);
    return pattern == request.Method || request.Target.find(pattern) != std::string::npos;
}

} // namespace

Seed& Seed::Metadata(std::string json) {
    _metadata = std::move(json);
    return *this;
}

Seed& Seed::Category(std::string json) {
    _categories.push_back(std::move(json));
    return *this;
}

Seed& Seed::Template(std::string json) {
    _templates.push_back(std::move(json));
    return *this;
}

Seed& Seed::Player(const std::string& id, std::string json) {
    PlayerNamed(id).Json = std::move(json);
    return *this;
}

Seed& Seed::Item(const std::string& owner, std::string json) {
    PlayerNamed(owner).Items.push_back(std::move(json));
    return *this;
}

Seed& Seed::Sneaker(const std::string& owner, std::string json) {
    PlayerNamed(owner).Sneakers.push_back(std::move(json));
    return *this;
}

// Sneakers("ann", 2) adds ann-sneaker-1 of Brand 1 and ann-sneaker-2 of Brand 2. Numbering starts
// at 1 on each call.
Seed& Seed::Sneakers(const std::string& owner, int count) {
    for (int number = 1; number <= count; ++number)
        Sneaker(owner, fmt::format(R"({{"id": "{}-sneaker-{}", "brand": "Brand {}"}})", owner, number, number));
    return *this;
}

Seed& Seed::Gallery(const std::string& owner, std::string json) {
    PlayerNamed(owner).Galleries.push_back(std::move(json));
    return *this;
}

Seed& Seed::Picture(const std::string& name, std::span<const uint8_t> file) {
    _pictures[name].assign(file.begin(), file.end());
    return *this;
}

Seed& Seed::Picture(const std::string& name, const engine::Picture& asPng) {
    return Picture(name, engine::EncodePng(asPng));
}

// Adds the player on first mention, so an item may come before its owner's Player call. The
// reference points into a vector and holds only until another player is added, so callers use it
// at once.
Seed::PlayerSeed& Seed::PlayerNamed(const std::string& id) {
    const auto found = std::ranges::find(_players, id, &PlayerSeed::Id);
    return found != _players.end() ? *found : _players.emplace_back(PlayerSeed{id});
}

void Seed::WriteTo(const std::filesystem::path& folder) const {
    std::vector<std::string> players;
    for (const PlayerSeed& player : _players) {
        // Drops the opening brace so that the player's own members can follow the generated ones;
        // their closing brace then ends the whole record. Of {"name": "Ann"} there remains "name":
        // "Ann"}, which needs a comma before it, while {} leaves only the closing brace, which has
        // no colon and gets none.
        const std::string ownMembers = player.Json.substr(player.Json.find('{') + 1);
        players.push_back(fmt::format(R"({{"id": "{}", "items": [{}], "sneakers": [{}], "galleries": [{}]{}{})",
                                      player.Id, fmt::join(player.Items, ","), fmt::join(player.Sneakers, ","),
                                      fmt::join(player.Galleries, ","),
                                      ownMembers.find(':') == ownMembers.npos ? "" : ",", ownMembers));
    }
    create_directories(folder);
    sandbox::WritePrivateFile(
        folder / "seed.json",
        fmt::format(R"({{"metadata": {}, "categories": [{}], "templates": [{}], "players": [{}]}})", _metadata,
                    fmt::join(_categories, ","), fmt::join(_templates, ","), fmt::join(players, ",")));
    for (const auto& [name, bytes] : _pictures) {
        const auto file = folder / "pictures" / name;
        create_directories(file.parent_path());
        sandbox::WritePrivateFile(file, bytes);
    }
}

struct TestBackend::State {
    sandbox::Server& Running() const {
        if (!Server)
            throw std::logic_error("The backend is stopped");
        return *Server;
    }

    TemporaryFolder Folder;
    std::filesystem::path SeedFolder;
    std::unique_ptr<sandbox::Server> Server;
    std::optional<PortReservation> Reservation;
    int Port = 0;
    std::string Url, ChatUrl;

    /// Guards what follows, and the rules' fields.
    std::mutex Mutex;
    std::condition_variable Changed;
    std::vector<Request> Requests;
    /// The positions in `Requests` of those that a rule holds.
    std::multiset<size_t> Held;
    /// How many times the requests have been forgotten.
    size_t Forgotten = 0;
    std::vector<std::string> Refusals;
    std::vector<std::unique_ptr<Rule>> Rules;
    bool Stopping = false;
};

// Changes the rule's fields under the backend's mutex, then wakes waiting requests so that they
// check again whether they are held. The mutex is not recursive, so `change` must not call another
// method that locks it.
template <class Change>
TestBackend::Rule& TestBackend::Rule::Locked(Change change) {
    const std::lock_guard lock(_state.Mutex);
    change();
    _state.Changed.notify_all();
    return *this;
}

// Skips n - 1 matches and applies to one: Nth(3) sets `_skip` to 2 and `_times` to 1. A Times(2)
// chained after it widens this to the third and fourth.
TestBackend::Rule& TestBackend::Rule::Nth(int n) {
    return Locked([&] { _skip = n - 1; }).Once();
}

TestBackend::Rule& TestBackend::Rule::Times(int count) {
    return Locked([&] { _times = count; });
}

// Answer, Junk and Drop share `_reply`, so the last one called wins.
TestBackend::Rule& TestBackend::Rule::Answer(int status, std::string body) {
    return Locked([&] { _reply.reset(new Response{status, std::move(body)}); });
}

TestBackend::Rule& TestBackend::Rule::Junk() {
    return Answer(200, "<html>\xff{\"junk");
}

TestBackend::Rule& TestBackend::Rule::Drop() {
    return Locked([&] { _reply.reset(new Response{.Delivered = Response::Delivery::Dropped}); });
}

TestBackend::Rule& TestBackend::Rule::Cut() {
    return Locked([&] { _cuts = true; });
}

TestBackend::Rule& TestBackend::Rule::Stall() {
    return Locked([&] { _stalls = true; });
}

void TestBackend::Rule::Release() {
    Locked([&] { _released = true; });
}

int TestBackend::Rule::Hits() const {
    const std::lock_guard lock(_state.Mutex);
    return _hits;
}

TestBackend::TestBackend(const Seed& seed) : _state(std::make_unique<State>()) {
    _state->SeedFolder = _state->Folder.Path() / "seed";
    seed.WriteTo(_state->SeedFolder);
    Start(0);
}

TestBackend::TestBackend(const std::filesystem::path& seedFolder) : _state(std::make_unique<State>()) {
    _state->SeedFolder = seedFolder;
    Start(0);
}

// Ends the server while the mutex, the rules and the lists that Intercept uses still exist. They
// are declared after `Server` in State, so they would otherwise be destroyed before it.
TestBackend::~TestBackend() {
    Stop();
}

std::string TestBackend::Url() const {
    return _state->Url;
}

std::string TestBackend::ChatUrl() const {
    return _state->ChatUrl;
}

std::string TestBackend::ChatKey() const {
    return Keys().ChatKey();
}

std::string TestBackend::Token(const std::string& userId) const {
    return Keys().UserToken(userId);
}

sandbox::Credentials& TestBackend::Keys() const {
    return _state->Running().Keys();
}

void TestBackend::RevokeChatTokens(const std::string& userId) {
    _state->Running().RevokeChatTokens(userId);
}

std::vector<Request> TestBackend::Requests(const std::string& pattern) const {
    const std::lock_guard lock(_state->Mutex);
    std::vector<Request> matching;
    std::ranges::copy_if(_state->Requests, std::back_inserter(matching),
                         [&](const Request& request) { return Matches(pattern, request); });
    return matching;
}

int TestBackend::Count(const std::string& pattern) const {
    const std::lock_guard lock(_state->Mutex);
    return static_cast<int>(
        std::ranges::count_if(_state->Requests, [&](const Request& request) { return Matches(pattern, request); }));
}

std::vector<std::string> TestBackend::Refusals() const {
    const std::lock_guard lock(_state->Mutex);
    return _state->Refusals;
}

std::vector<Request> TestBackend::Held(size_t from) const {
    const std::lock_guard lock(_state->Mutex);
    std::vector<Request> held;
    for (auto at = _state->Held.lower_bound(from); at != _state->Held.end(); ++at)
        held.push_back(_state->Requests.at(*at));
    return held;
}

void TestBackend::ForgetRequests() {
    const std::lock_guard lock(_state->Mutex);
    _state->Requests.clear();
    // These are positions in the list just emptied. The raised count tells a request still waiting
    // in Intercept that its entry is gone, so that it does not erase through an invalid iterator.
    _state->Held.clear();
    ++_state->Forgotten;
    _state->Refusals.clear();
}

std::string TestBackend::Stored(const std::string& kind, const std::string& id) const {
    return _state->Running().Record(kind, id).value_or("null");
}

std::string TestBackend::StoredOf(const std::string& kind, const std::string& owner) const {
    return _state->Running().RecordsOf(kind, owner);
}

std::vector<uint8_t> TestBackend::Upload(const std::string& imageId) const {
    const std::string bytes =
        sandbox::ReadFile(_state->Folder.Path() / "data" / "uploads" / (imageId + ".png")).value_or("");
    return {bytes.begin(), bytes.end()};
}

TestBackend::Rule& TestBackend::On(std::string pattern) {
    const std::lock_guard lock(_state->Mutex);
    // The constructor is private, which rules out make_unique. Each rule has its own allocation,
    // so the references given to tests and the pointer that a held request keeps survive the
    // vector's growth.
    return *_state->Rules.emplace_back(new Rule(*_state, std::move(pattern)));
}

void TestBackend::Heal() {
    for (const auto& rule : _state->Rules)
        rule->Release();
}

void TestBackend::Stop() {
    if (!_state->Server)
        return;
    {
        // Woken requests see `Stopping` and leave Intercept with a dropped reply. The block ends
        // before the server is reset, because they need the mutex to get out.
        const std::lock_guard lock(_state->Mutex);
        _state->Stopping = true;
        _state->Changed.notify_all();
    }
    _state->Server.reset();
    _state->Stopping = false;
    _state->Reservation.emplace(_state->Port);
}

void TestBackend::Restart() {
    Stop();
    Start(_state->Port);
}

void TestBackend::RestartOnAnotherPort() {
    Stop();
    Start(0);
}

void TestBackend::Start(int port) {
    // Without keep-alive: a client quietly repeats a request that was dropped on a reused connection.
    _state->Server = std::make_unique<sandbox::Server>(
        sandbox::ServerOptions{_state->Folder.Path() / "data", _state->SeedFolder, port, false,
                               std::bind_front(&TestBackend::Intercept, this)});
    // Given up only once the new server exists, so that the old port is not free for others in
    // between.
    _state->Reservation.reset();
    _state->Port = _state->Server->Port();
    _state->Url = _state->Server->Url();
    _state->ChatUrl = _state->Server->ChatUrl();
}

Response TestBackend::Intercept(const Request& request, const sandbox::Handler& serve) {
    std::unique_lock lock(_state->Mutex);
    _state->Requests.push_back(request);

    Rule* applied = nullptr;
    // The loop goes on after a match, so the latest usable rule wins. Earlier matching rules still
    // use up their `_skip`, whichever one is applied. A `_times` of -1 never equals `_hits`, which
    // starts at 0, and so sets no limit.
    for (const auto& rule : _state->Rules) {
        if (rule->_released || rule->_hits == rule->_times || !Matches(rule->_pattern, request))
            continue;
        if (rule->_skip > 0)
            --rule->_skip;
        else
            applied = rule.get();
    }

    std::optional<Response> response;
    bool cut = false;
    if (applied) {
        // Counted before the wait, so that a test can wait for Hits() to reach 1 while the request
        // is held.
        ++applied->_hits;
        const auto isHeld = [&] { return applied->_stalls && !applied->_released && !_state->Stopping; };
        if (isHeld()) {
            // Forgotten requests are no longer listed as held.
            const size_t at = _state->Requests.size() - 1;
            const auto listed = _state->Held.insert(at);
            const size_t generation = _state->Forgotten;
            // The wait gives up the mutex, so the test can meanwhile add rules or call Answer on
            // this one. `_reply` and `_cuts` are read only afterwards and so include such changes.
            _state->Changed.wait(lock, [&] { return !isHeld(); });
            if (generation == _state->Forgotten)
                _state->Held.erase(listed);
        }
        if (_state->Stopping)
            return {.Delivered = Response::Delivery::Dropped};
        if (applied->_reply)
            response = *applied->_reply;
        cut = applied->_cuts;
    }
    // The server works without the mutex, so that other requests and the test's own calls are not
    // blocked meanwhile.
    lock.unlock();

    if (!response) {
        response = serve(request);
        // Only the server's own replies get here, so a rule's Answer(500) is not listed as a
        // refusal.
        if (response->Status >= 400) {
            lock.lock();
            _state->Refusals.push_back(
                fmt::format("{} {}: {} {}", request.Method, request.Target, response->Status, response->Body));
            lock.unlock();
        }
    }
    if (cut)
        response->Delivered = Response::Delivery::Cut;
    return std::move(*response);
}

} // namespace velmora::test
