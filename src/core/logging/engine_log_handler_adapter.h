#pragma once

#include "core/logging/log_service.h"
#include "engine/log/log.h"

#include <initializer_list>

namespace velmora {

/// Writes console lines into the logger "engine_debugger", for a module whose console should go to the appenders.
class EngineLogHandlerAdapter {
public:
    /// The arguments take the places of "{0}", "{1}" and so on.
    void LogFormat(engine::LogKind logType, std::string_view format,
                   std::initializer_list<std::string_view> arguments = {}) const;
    void LogException(const std::exception& exception) const { _logger->Fatal(exception.what(), &exception); }

private:
    std::unique_ptr<ILogger> _logger = LogService::GetLogger("engine_debugger");
};

} // namespace velmora
