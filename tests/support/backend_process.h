#pragma once

#include "support/port_reservation.h"
#include "support/temporary_folder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace velmora::test {

/// The backend's own program in a process of its own, as the app's servers are, on a port and a data folder that it
/// keeps across restarts. `Kill` ends it as a crash would, with nothing answered or tidied afterwards.
///
///     BackendProcess backend(DemoFolder());
///     DrivenHost noor(folder / "noor", {.ChatUrl = backend.ChatUrl()});
///     ...
///     backend.Freeze(); // requests now wait
///     backend.Kill();   // and fail
///     backend.Start();
class BackendProcess {
public:
    /// Starts it with the seed of a folder, such as the demo's.
    explicit BackendProcess(std::filesystem::path seedFolder);
    /// Asks it to end, and waits.
    ~BackendProcess();
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    /// Without a trailing "/". These stay the same across restarts, and can be asked while it is down.
    std::string Url() const;
    std::string ChatUrl() const;
    std::string ChatKey() const;
    std::string Token(const std::string& userId) const;
    /// The id of the user's newest gallery.
    std::string GalleryOf(const std::string& userId) const;
    /// Its SQLite file and the rest of what it stores.
    std::filesystem::path DataFolder() const { return _folder.Path() / "data"; }

    /// Starts it again on the same port and data, and returns once it listens. Throws when it does not.
    void Start();
    /// Stops it where it is with SIGSTOP, as a server that hangs: the system still takes connections and requests,
    /// and nothing is answered until `Kill`.
    void Freeze();
    /// Ends it at once with SIGKILL, and waits for it.
    void Kill();
    /// What it wrote to its standard error, across restarts.
    std::string Log() const;

private:
    void End(int signal);
    const nlohmann::json& User(const std::string& userId) const;

    TemporaryFolder _folder;
    std::filesystem::path _seedFolder;
    PortReservation _port;
    int _pid = -1;
    int _output = -1;
    nlohmann::json _connection;
};

} // namespace velmora::test
