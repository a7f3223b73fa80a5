#pragma once

#include <exception>
#include <string>

namespace velmora {

/// The message of what the action throws; empty if it throws nothing.
template <class Action>
std::string FailureText(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

} // namespace velmora
