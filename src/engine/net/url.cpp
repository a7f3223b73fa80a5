/*
 * Percent-encodes text byte by byte and puts addresses together from their parts. Query values and
 * path segments share one encoder and differ in how a space is written.
 */
#include "engine/net/url.h"

#include <fmt/core.h>

#include <stdexcept>

namespace velmora::engine {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.!*()").find(c) != std::string_view::npos;
}

// Works on bytes, not characters: "é" in UTF-8 becomes %C3%A9.
std::string Encode(std::string_view text, std::string_view space) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c))
            encoded += c;
        else if (c == ' ')
            encoded += space;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace

std::string EncodeQueryValue(std::string_view value) {
    return Encode(value, "+");
}

std::string EncodePathSegment(std::string_view segment) {
    // Dots are left as they are by the encoder, so these segments could not be escaped.
    if (segment.empty() || segment == "." || segment == "..")
        throw std::invalid_argument(fmt::format("\"{}\" cannot be a segment of an address", segment));
    return Encode(segment, "%20");
}

std::string WithQuery(std::string url, const QueryParameters& parameters) {
    // Looks at the address as it grows: "a" with x=1 and y=2 becomes "a?x=1&y=2".
    for (const auto& [name, value] : parameters)
        url += (url.find('?') == std::string::npos ? '?' : '&') + name + '=' + EncodeQueryValue(value);
    return url;
}

// An empty path leaves the base with one "/" at its end.
std::string JoinUrl(std::string_view base, std::string_view path) {
    while (base.ends_with('/'))
        base.remove_suffix(1);
    while (path.starts_with('/'))
        path.remove_prefix(1);
    return fmt::format("{}/{}", base, path);
}

} // namespace velmora::engine
