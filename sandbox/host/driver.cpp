/*
 * Runs a headless phone from a script: each line that is not blank is parsed as a JSON object, its
 * "do" picks a handler from a table, and one JSON line goes back. Handlers read their arguments
 * through helpers that throw on bad input, and add their results to the answer they are given. The
 * loop turns such an exception into an error answer and goes on with the next line. What the
 * module has sent meanwhile is attached to the answer whether the command worked or not.
 */
#include "host/driver.h"

#include "host/headless_phone.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <map>
#include <ostream>

namespace velmora::sandbox {
namespace {

using Json = nlohmann::ordered_json;
template <class T>
using Names = std::map<std::string, T>;

const Names<velmora_touch_phase> kPhases{{"down", VELMORA_TOUCH_DOWN},
                                         {"move", VELMORA_TOUCH_MOVE},
                                         {"up", VELMORA_TOUCH_UP},
                                         {"cancel", VELMORA_TOUCH_CANCEL}};

const Names<velmora_key> kKeys{{"enter", VELMORA_KEY_ENTER},   {"backspace", VELMORA_KEY_BACKSPACE},
                               {"delete", VELMORA_KEY_DELETE}, {"left", VELMORA_KEY_LEFT},
                               {"right", VELMORA_KEY_RIGHT},   {"home", VELMORA_KEY_HOME},
                               {"end", VELMORA_KEY_END},       {"escape", VELMORA_KEY_ESCAPE}};

// A key that is absent takes the fallback, or throws when there is none. A key that is present
// with the wrong type throws even if there is a fallback, so a mistyped argument is not silently
// replaced.
template <class T>
T Read(const Json& command, const std::string& key, std::optional<T> fallback = std::nullopt) {
    if (!command.contains(key)) {
        if (!fallback)
            throw std::runtime_error('"' + key + "\" is missing");
        return *fallback;
    }
    try {
        return command[key].get<T>();
    } catch (const Json::exception&) {
        throw std::runtime_error('"' + key + "\" has the wrong type");
    }
}

// Reads a double first, so that 2.0 passes as 2 while 2.5, -1 and 3000000000 are refused. The
// range is checked before the cast, which would be undefined for a value that an int cannot hold.
int ReadCount(const Json& command, const std::string& key, std::optional<double> fallback = std::nullopt) {
    const double value = Read<double>(command, key, fallback);
    if (value < 0 || value > INT32_MAX || value != std::floor(value))
        throw std::runtime_error('"' + key + "\" is not a whole number from 0 up");
    return static_cast<int>(value);
}

// The result refers into the table, so `names` must outlive its use; the tables here last as long
// as the program.
template <class T>
const T& Choose(const Json& command, const std::string& key, const Names<T>& names) {
    const auto name = Read<std::string>(command, key);
    const auto found = names.find(name);
    if (found == names.end())
        throw std::runtime_error('"' + key + "\" cannot be \"" + name + '"');
    return found->second;
}

// What a handler gets. It holds references to the caller's objects, so it is good only for the
// duration of the call.
struct Call {
    HeadlessPhone& Phone;
    const Json& Command;
    Json& Answer;
};

// Without an "id" the touch belongs to finger 0. The arguments are all read before the module is
// called, so a missing "x" or "y" leaves it untouched.
void Touch(Call call) {
    call.Phone.Gallery().Touch(ReadCount(call.Command, "id", 0), Choose(call.Command, "phase", kPhases),
                               {Read<float>(call.Command, "x"), Read<float>(call.Command, "y")});
}

void Resize(Call call) {
    // Four numbers in the order of the screen's safe area; left out, they are zeros, which stand
    // for the whole screen.
    const auto safe = Read<std::array<float, 4>>(call.Command, "safe", std::array<float, 4>{});
    call.Phone.Resize(
        {ReadCount(call.Command, "width"), ReadCount(call.Command, "height"), {safe[0], safe[1], safe[2], safe[3]}});
}

void Inspect(Call call) {
    Json objects = Json::array();
    for (const SeenObject& seen : call.Phone.Gallery().Inspect()) {
        Json object{{"name", seen.Name},
                    {"path", seen.Path},
                    {"rect", {seen.Rect.x, seen.Rect.y, seen.Rect.width, seen.Rect.height}}};
        // An object without a text or an item lacks the key altogether, rather than having it as
        // null.
        if (seen.Text)
            object["text"] = *seen.Text;
        if (seen.Item)
            object["item"] = *seen.Item;
        objects.push_back(std::move(object));
    }
    call.Answer["objects"] = std::move(objects);
}

void Stats(Call call) {
    const velmora_stats stats = call.Phone.Gallery().Stats();
    // Merges into the answer, which keeps the "ok" that is already there; an assignment would drop
    // it.
    call.Answer.update(Json{{"objects", stats.objects},
                            {"textures", stats.textures},
                            {"texture_bytes", stats.texture_bytes},
                            {"tasks", stats.tasks},
                            {"tweens", stats.tweens},
                            {"transfers", stats.transfers},
                            {"draw_calls", stats.draw_calls},
                            {"frames_drawn", stats.frames_drawn}});
}

// A handler is found by the same Choose as a key or a phase, so an unknown command is reported in
// the same way. Note the defaults: "step" alone makes one frame and draws it, unlike
// HeadlessPhone::Step, and "pause" alone pauses, while "paused": false resumes.
const Names<void (*)(Call)> kCommands{
    {"post", [](Call c) { c.Phone.Gallery().Post(Read<std::string>(c.Command, "text")); }},
    {"step", [](Call c) { c.Phone.Step(ReadCount(c.Command, "frames", 1), Read<bool>(c.Command, "draw", true)); }},
    {"touch", Touch},
    {"type", [](Call c) { c.Phone.Gallery().Type(Read<std::string>(c.Command, "text")); }},
    {"key", [](Call c) { c.Phone.Gallery().Press(Choose(c.Command, "key", kKeys)); }},
    {"resize", Resize},
    {"pause", [](Call c) { c.Phone.Gallery().SetPaused(Read<bool>(c.Command, "paused", true)); }},
    {"lose_surface", [](Call c) { c.Phone.LoseSurface(); }},
    {"screenshot", [](Call c) { c.Phone.Screenshot(Read<std::string>(c.Command, "path")); }},
    {"inspect", Inspect},
    {"stats", Stats},
};

} // namespace

void Drive(HeadlessPhone& phone, std::istream& commands, std::ostream& answers) {
    for (std::string line; std::getline(commands, line);) {
        // A blank line gets no answer. With \r among the blanks, that also holds for input with
        // Windows line ends.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        Json answer{{"ok", true}};
        try {
            const Json command = Json::parse(line, nullptr, false);
            if (!command.is_object())
                throw std::runtime_error("a command is a JSON object on one line");
            Choose(command, "do", kCommands)({phone, command, answer});
        } catch (const std::exception& error) {
            // Replaces the whole answer, so nothing a handler had added before it failed remains.
            answer = {{"ok", false}, {"error", error.what()}};
        }
        // Taking the messages empties the module's list, so each one appears in one answer only.
        answer["messages"] = phone.Gallery().TakeMessages();
        // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw here,
        // outside the try. The flush matters to a program that waits for this answer before it
        // sends its next command.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

} // namespace velmora::sandbox
