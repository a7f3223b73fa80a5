/*
 * Turns the command line into Options and holds the help text. Parse walks the arguments once, and
 * an option with a value takes the argument after it; named values go through a table and sizes
 * through ParseSize. Whatever is unknown or malformed throws at once with a message that names the
 * option. What a run cannot do without is checked only after the walk, so the order of the options
 * does not matter.
 */
#include "host/options.h"

#include <cstdio>
#include <map>
#include <stdexcept>

namespace velmora::sandbox {

// Written by hand, so a new option has to be added both here and in Parse. The defaults in
// brackets are likewise set elsewhere, such as 1280x720 in Screen.
const char kUsage[] = R"(velmora-host stands in for the mobile app that embeds the gallery module.

  velmora-host --connection FILE --data DIR [options]
      Opens a window. Without a display it makes one visit and writes pictures of it into DIR/pictures.
  velmora-host --drive --data DIR [--size WxH] [--chat-url URL]
      Reads one JSON command per line and answers one JSON line each; sandbox/host/README.md lists them.

  --connection FILE  the connection.json of a running velmora-backend
  --data DIR         the module's files; each signed-in user gets a folder inside it
  --size WxH         the screen in pixels (1280x720)
  --chat-url URL     the chat service, when it is not the backend's
  --user ID          who is signed in (the backend's first user)
  --visit ID         whose gallery opens first (the user's own)
  --mode MODE        edit or preview (edit for one's own gallery)
  --share RESULT     how sharing ends: success, dismissed or unavailable (success)
  --headless         behaves as if there were no display
  --verbose          shows the whole log, not only warnings and errors

In the window:
  mouse              a finger: drag to look around, hold an object to move it
  Ctrl + mouse       two fingers: drag sideways to pinch, up or down to turn
  F2                 turns the phone
  F3                 opens the next gallery, as leaving one does
)";

namespace {

// Looks a word up in its table; the match is exact, so "Edit" is refused where "edit" is known.
template <class T>
T Choose(const std::string& option, const std::string& name, const std::map<std::string, T>& names) {
    if (!names.contains(name))
        throw std::runtime_error(option + " cannot be \"" + name + '"');
    return names.at(name);
}

Screen ParseSize(const std::string& text) {
    Screen screen;
    char rest;
    // The result must be exactly 2. The trailing %c is there to catch leftovers: "1280x720p" fills
    // it and gives 3, while "1280" gives 1. At most five characters are read per number, which
    // rules out an overflow: "123456x720" stops at the 6 and is refused. Zero and negative sizes
    // parse, hence the checks that follow.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &screen.Width, &screen.Height, &rest) != 2 || screen.Width < 1 ||
        screen.Height < 1)
        throw std::runtime_error("--size looks like 1280x720");
    return screen;
}

} // namespace

// Expects the arguments without the program's name, which main cuts off. When an option is
// repeated, the last one counts.
Options Options::Parse(std::span<char* const> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string option = arguments[i];
        // Moves the loop's own index on, so the loop does not see the value as an option. It must
        // be called at most once per option. The next argument is taken as it stands: after
        // "--user", even "--drive" would be an id.
        const auto value = [&]() -> std::string {
            if (++i == arguments.size())
                throw std::runtime_error(option + " needs a value");
            return arguments[i];
        };
        // Returns at once, so help needs neither --data nor --connection; a mistake in an earlier
        // argument is still reported first.
        if (option == "--help")
            return {.Help = true};
        if (option == "--drive")
            options.Drive = true;
        else if (option == "--headless")
            options.Headless = true;
        else if (option == "--verbose")
            options.Verbose = true;
        else if (option == "--data")
            options.Data = value();
        else if (option == "--connection")
            options.ConnectionFile = value();
        else if (option == "--chat-url")
            options.ChatUrl = value();
        else if (option == "--size")
            options.Size = ParseSize(value());
        else if (option == "--user")
            options.App.User = value();
        else if (option == "--visit")
            options.App.Owner = value();
        else if (option == "--mode")
            options.App.Mode =
                Choose<VisitMode>(option, value(), {{"edit", VisitMode::Edit}, {"preview", VisitMode::Preview}});
        else if (option == "--share")
            options.App.Share = Choose<ShareResult>(option, value(),
                                                    {{"success", ShareResult::Success},
                                                     {"dismissed", ShareResult::Dismissed},
                                                     {"unavailable", ShareResult::Unavailable}});
        else
            throw std::runtime_error("unknown option " + option + "; try --help");
    }
    if (options.Data.empty())
        throw std::runtime_error("--data is required; try --help");
    // Driving needs no backend, as main then creates the phone without reading a connection. If
    // both are given, --drive wins there.
    if (!options.Drive && options.ConnectionFile.empty())
        throw std::runtime_error("either --connection or --drive is required; try --help");
    return options;
}

} // namespace velmora::sandbox
