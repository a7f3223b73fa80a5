#include "engine/log/log.h"

#include "engine/base/errors.h"
#include "engine/base/global.h"
#include "engine/base/platform.h"
#include "engine/base/type_id.h"

namespace velmora::engine {

void WriteLog(LogKind kind, const std::string& line) noexcept {
    if (const Platform* platform = FindGlobal<Platform>())
        platform->Log(kind, line);
}

void LogException(const std::exception& error) noexcept {
    WriteLog(LogKind::Exception, TypeName(typeid(error)) + ": " + error.what());
}

void LogCurrentException() noexcept {
    try {
        throw;
    } catch (const OperationCanceled&) {
    } catch (const std::exception& error) {
        LogException(error);
    } catch (...) {
        WriteLog(LogKind::Exception, "Unknown exception");
    }
}

} // namespace velmora::engine
