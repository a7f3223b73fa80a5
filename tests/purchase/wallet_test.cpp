/*
 * Checks how a balance is shortened for display and how the host's floating-point number becomes
 * an integer.
 */
#include "purchase/wallet.h"
#include "purchase/wallet_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmora {
namespace {

TEST(WalletTest, BalancesKeepThreeSignificantDigits) {
    // Halves go to the even digit: 100.5 gives 100k, 101.5 gives 102k. The unit is chosen before
    // rounding, so 999999 is 1000k and not 1M. Trailing zeros are dropped, and the negative
    // balance is written in full.
    const std::pair<int64_t, const char*> cases[]{
        {0, "0"},
        {999, "999"},
        {-2500, "-2500"},
        {1000, "1k"},
        {1234, "1.23k"},
        {1500, "1.5k"},
        {12345, "12.3k"},
        {100500, "100k"},
        {101500, "102k"},
        {999999, "1000k"},
        {1000000, "1M"},
        {2500000, "2.5M"},
        {123456789, "123M"},
        {1000000000, "1B"},
        {987654000000, "988B"},
        // Past three integer digits of billions there is no room for decimals.
        {1000000000000, "1000B"},
        {1234567890123, "1235B"},
        {std::numeric_limits<int64_t>::max(), "9223372037B"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Wallet::FormatVelmora(number), text) << number;
}

TEST(WalletTest, TheHostsBalancesAreTruncatedAndHeldToTheRange) {
    using Limits = std::numeric_limits<int64_t>;
    EXPECT_EQ(WalletController::ToBalance(1234.9), 1234);
    EXPECT_EQ(WalletController::ToBalance(-0.9), 0);
    EXPECT_EQ(WalletController::ToBalance(-1234.9), -1234);
    EXPECT_EQ(WalletController::ToBalance(1e19), Limits::max());
    // This is 2^63, one more than the largest balance. Converting it directly would be undefined,
    // so it has to be caught before the cast.
    EXPECT_EQ(WalletController::ToBalance(9223372036854775808.0), Limits::max());
    EXPECT_EQ(WalletController::ToBalance(INFINITY), Limits::max());
    EXPECT_EQ(WalletController::ToBalance(-1e19), Limits::min());
    EXPECT_EQ(WalletController::ToBalance(-INFINITY), Limits::min());
    // -2^63 is exactly the smallest balance, so it fits as it is.
    EXPECT_EQ(WalletController::ToBalance(-9223372036854775808.0), Limits::min());
    // What is not a number has no nearest balance, so there is none at all.
    EXPECT_EQ(WalletController::ToBalance(NAN), std::nullopt);
}

} // namespace
} // namespace velmora
