#include "router.h"

#include "json.h"

#include <optional>
#include <sstream>

namespace velmora::sandbox {
namespace {

std::optional<Router::Arguments> Match(const std::vector<std::string>& pattern, const std::vector<std::string>& path) {
    if (pattern.back() == "**" ? path.size() < pattern.size() : path.size() != pattern.size())
        return std::nullopt;
    Router::Arguments arguments;
    for (size_t i = 0; i < path.size(); ++i) {
        const std::string& expected = pattern[std::min(i, pattern.size() - 1)];
        if (expected.starts_with('*'))
            arguments.push_back(path[i]);
        else if (expected != path[i])
            return std::nullopt;
    }
    return arguments;
}

} // namespace

void Router::Add(const std::string& pattern, Route route) {
    Entry entry{.Answer = std::move(route)};
    std::istringstream words(pattern);
    std::getline(words, entry.Method, ' ');
    for (std::string segment; std::getline(words, segment, '/');)
        entry.Segments.push_back(segment);
    _entries.push_back(std::move(entry));
}

Response Router::Answer(const Request& request) const {
    try {
        bool knownPath = false;
        for (const Entry& entry : _entries) {
            const auto arguments = Match(entry.Segments, request.Segments);
            if (arguments && entry.Method == request.Method)
                return entry.Answer(request, *arguments);
            knownPath |= arguments.has_value();
        }
        throw knownPath ? Refusal(405, "This path does not take " + request.Method) : Refusal(404, "Unknown path");
    } catch (const Refusal& refusal) {
        return Reply({{"error", refusal.what()}}, refusal.Status);
    } catch (const std::exception& error) {
        return Reply({{"error", error.what()}}, 500);
    }
}

} // namespace velmora::sandbox
