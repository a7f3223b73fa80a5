#pragma once

#include "http.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::sandbox {

/// Finds the route for a request, and turns a route's exception into a reply with the reason.
class Router {
public:
    /// What stood in place of the pattern's wildcards, in order.
    using Arguments = std::vector<std::string>;
    using Route = std::function<Response(const Request&, const Arguments&)>;

    /// `pattern` reads "GET users/*/sneakers": "*" stands for one segment, and a last "**" for one or more.
    void Add(const std::string& pattern, Route route);
    Response Answer(const Request& request) const;

private:
    struct Entry {
        std::string Method;
        std::vector<std::string> Segments;
        Route Answer;
    };

    std::vector<Entry> _entries;
};

} // namespace velmora::sandbox
