#include "files.h"
#include "server.h"

#include <charconv>
#include <csignal>
#include <iostream>
#include <span>
#include <string_view>

#include <sys/prctl.h>

namespace {

using velmora::sandbox::ServerOptions;

constexpr std::string_view Usage = "Usage: velmora-backend --data DIR --seed DIR [--port N] [--exit-with-parent]\n";

struct CommandLine {
    ServerOptions Server;
    bool ExitWithParent = false;
};

bool ParsePort(std::string_view text, int& port) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    return error == std::errc() && end == text.end() && port >= 0 && port <= 65535;
}

std::optional<CommandLine> Parse(std::span<char*> words) {
    CommandLine line;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string_view option = words[i];
        if (option == "--exit-with-parent") {
            line.ExitWithParent = true;
            continue;
        }
        // Every other option takes a value.
        if (++i == words.size())
            return std::nullopt;
        if (option == "--data")
            line.Server.DataFolder = words[i];
        else if (option == "--seed")
            line.Server.SeedFolder = words[i];
        else if (option != "--port" || !ParsePort(words[i], line.Server.Port))
            return std::nullopt;
    }
    if (line.Server.DataFolder.empty() || line.Server.SeedFolder.empty())
        return std::nullopt;
    return line;
}

void Run(const CommandLine& line) {
    // Blocked before any thread exists, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    if (line.ExitWithParent)
        prctl(PR_SET_PDEATHSIG, SIGTERM);

    const auto connectionFile = line.Server.DataFolder / "connection.json";
    std::filesystem::remove(connectionFile);
    const velmora::sandbox::Server server(line.Server);
    velmora::sandbox::WritePrivateFile(connectionFile, server.Connection());
    std::cout << "Listening on " << server.Url() << std::endl;

    int signal = 0;
    sigwait(&endings, &signal);
    std::filesystem::remove(connectionFile);
}

} // namespace

int main(int count, char** words) {
    if (count == 2 && std::string_view(words[1]) == "--help") {
        std::cout << Usage;
        return 0;
    }
    const auto line = Parse({words, static_cast<size_t>(count)});
    if (!line) {
        std::cerr << Usage;
        return 2;
    }
    try {
        Run(*line);
    } catch (const std::exception& error) {
        std::cerr << "velmora-backend: " << error.what() << '\n';
        return 1;
    }
}
