/*
 * Plain records for a sneaker with its texts, earlier owners, step history and weather values, and
 * two small ones that carry ids. Some numbers and dates are optional; the remaining fields start
 * out empty, zero or false.
 */
#pragma once

#include "engine/serial/date_time.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct UserSneakerDescriptionDto {
    std::string Language, Description;

    void Describe(engine::Fields& f);
};

struct PreviousUserSneakerOwnerDto {
    std::string UserId;
    int StepsCount = 0;

    void Describe(engine::Fields& f);
};

struct DailyStepsCountDto {
    // Empty when there is no date, which a default date could not express.
    std::optional<engine::DateTime> Date;
    int Value = 0;

    void Describe(engine::Fields& f);
};

struct WeatherParameterDto {
    // `Value` is text here, unlike the number in `DailyStepsCountDto`.
    std::string Type, Value;

    void Describe(engine::Fields& f);
};

/// One sneaker of a player.
struct UserSneakerDto {
    std::string Id;
    // Optional, so that a missing number can be told from 0; the same holds for the other optional
    // numbers below.
    std::optional<int> BatchSneakerNumber;
    std::string BatchName;
    std::optional<int> BatchNumber, BatchSize;
    std::string Brand, Colorway;
    // Not optional: without a value it reads 0.
    float Condition = 0;
    std::string CurrencyIRL;
    std::optional<engine::DateTime> CreationDate;
    std::vector<UserSneakerDescriptionDto> Descriptions;
    std::optional<int> DonValue, Durability;
    std::string GlobalUniqueId, ImageUrl;
    bool IsIRL = false, IsNFT = false;
    std::optional<int> MarketValue, MaxRepairCount;
    std::string OrderId, NameLine1, NameLine2;
    float UnverifiedEarn = 0;
    std::optional<int> PriceIRL;
    std::vector<PreviousUserSneakerOwnerDto> PreviousOwnersSteps;
    std::optional<int> RepairCount, RecycleValue;
    std::string NftId, Origin;
    bool Premium = false;
    std::string SneakerTemplateId, Status;
    std::vector<DailyStepsCountDto> StepsHistory;
    std::string SubBrand, TemplateId;
    std::optional<int> Tier;
    std::string WeatherGroup;
    std::vector<WeatherParameterDto> WeatherParameters;

    void Describe(engine::Fields& f);
};

struct AddSneakerDto {
    // `OwnedSince` is kept as text, whereas the sneaker's `CreationDate` has a date type.
    std::string Id, UserId, SneakerExternalId, OwnedSince;

    void Describe(engine::Fields& f);
};

struct SneakerIdDto {
    std::string Id;

    void Describe(engine::Fields& f);
};

} // namespace velmora
