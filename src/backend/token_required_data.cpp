/*
 * Keeps the web request's authorization header in step with a token that is either fixed or
 * followed from a shared string.
 */
#include "backend/token_required_data.h"

#include "engine/text/format.h"

namespace velmora {

void TokenRequiredData::SetToken(std::string token) {
    _token = std::move(token);
    // Token() prefers a source, which would otherwise hide the fixed token.
    _tokenSource = nullptr;
    UpdateHeader();
}

void TokenRequiredData::FollowToken(std::shared_ptr<const ScriptableString> source) {
    _tokenSource = std::move(source);
    UpdateHeader();
}

engine::Wait TokenRequiredData::WaitForToken(engine::CancellationToken token) const {
    return engine::WaitUntil([this] { return !Token().empty(); }, std::move(token));
}

void TokenRequiredData::UpdateHeader() {
    WebRequest().Headers().Set(AuthorizationHeaderKey, engine::Substitute(TokenFormat, {Token()}));
}

} // namespace velmora
