/*
 * Fills the arguments into a console line and writes it to the logger at the level that matches
 * its kind, `Exception` becoming Fatal.
 */
#include "core/logging/engine_log_handler_adapter.h"

#include "engine/text/format.h"

#include <stdexcept>

namespace velmora {

void EngineLogHandlerAdapter::LogFormat(engine::LogKind logType, std::string_view format,
                                        std::initializer_list<std::string_view> arguments) const {
    const std::string message = engine::Substitute(format, arguments);
    switch (logType) {
    case engine::LogKind::Info: return _logger->Info(message);
    case engine::LogKind::Warning: return _logger->Warn(message);
    case engine::LogKind::Error: return _logger->Error(message);
    case engine::LogKind::Exception: return _logger->Fatal(message);
    }
    // Reached only by a value that none of the four cases names.
    throw std::out_of_range("logType");
}

} // namespace velmora
