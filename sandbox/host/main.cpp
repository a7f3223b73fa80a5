/*
 * Starts the host in one of three ways: a window with the app, a headless tour with the app, or a
 * headless phone driven by commands from standard input. The parsed options decide, and a build or
 * a machine without a window falls back to the tour. Exceptions that reach main end the run with a
 * message and exit code 1.
 */
#include "host/driver.h"
#include "host/headless_phone.h"
#include "host/options.h"
#include "host/tour.h"
#include "host/window.h"

#include <csignal>
#include <cstdio>
#include <iostream>

namespace velmora::sandbox {
namespace {

void LogTrouble(velmora_log_level level, const std::string& line) {
    if (level >= VELMORA_LOG_WARNING)
        std::fprintf(stderr, "%s\n", line.c_str());
}

void RunApp(const Options& options) {
    const Connection connection = Connection::Read(options.ConnectionFile);
    // Turns an empty choice into the first user's real id, which then names the data folder: user
    // "u1" with data in "d" gets d/players/u1.
    const std::string user = connection.FindUser(options.App.User).Id;
    ModuleOptions settings{
        .DataFolder = options.Data / "players" / user,
        .ChatUrl = options.ChatUrl.empty() ? connection.ChatUrl : options.ChatUrl,
        .HasSoftKeyboard = false,
        .Log = options.Verbose ? nullptr : LogTrouble,
    };
#ifdef VELMORA_HAS_WINDOW
    // The order of declaration matters: the app goes first at the end, which joins its balance
    // thread while the module still exists, and the window goes last.
    if (!options.Headless && Window::IsPossible()) {
        Window window("Velmora: " + user, options.Size);
        Module module(std::move(settings), window.CurrentScreen());
        App app(module, connection, options.App, std::cout);
        window.Run(module, app);
        return;
    }
#endif
    HeadlessPhone phone(std::move(settings), options.Size);
    App app(phone.Gallery(), connection, options.App, std::cout);
    MakeTour(phone, app, options.Data / "pictures");
}

} // namespace
} // namespace velmora::sandbox

int main(int argc, char** argv) {
    using namespace velmora::sandbox;
    // Writing to a connection that the other side has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const Options options = Options::Parse(std::span(argv, argc).subspan(1));
        if (options.Help) {
            std::cout << kUsage;
        } else if (options.Drive) {
            // No one is signed in here, so the data folder is used as it is, without a folder per
            // user.
            HeadlessPhone phone({options.Data, options.ChatUrl}, options.Size);
            Drive(phone, std::cin, std::cout);
        } else {
            RunApp(options);
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "velmora-host: " << error.what() << '\n';
        return 1;
    }
}
