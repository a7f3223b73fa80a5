#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <string>

namespace velmora {

namespace engine {
class Text;
}

/// Shows the player's two balances, each in three significant digits.
class Wallet final : public engine::Component {
public:
    void SetVelmora(int64_t value);
    void SetGoldVelmora(int64_t value);

    /// 999, 1k, 1.23k, 12.3k, 1000k, 123M, 988B. Ties go to the even digit; a number below 1000, also a negative one,
    /// is written in full, and one of 1000B and more has no decimals.
    static std::string FormatVelmora(int64_t number);

    void Describe(engine::Fields& f) override;

private:
    void OnCreate() override;

    engine::Ref<engine::Text> _velmoraText, _goldVelmoraText;
};

} // namespace velmora
