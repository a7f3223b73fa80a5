/*
 * Binds the fields of the sneaker records to their wire names. `UserSneakerDto` carries lists of
 * the small records, and their elements go through their own `Describe`, so a field added to one
 * of those shows up inside the sneaker too.
 */
#include "model/wire/sneaker_dto.h"

namespace velmora {

void UserSneakerDescriptionDto::Describe(engine::Fields& f) {
    f("language", Language)("description", Description);
}

void PreviousUserSneakerOwnerDto::Describe(engine::Fields& f) {
    f("userId", UserId)("stepsCount", StepsCount);
}

void DailyStepsCountDto::Describe(engine::Fields& f) {
    f("date", Date)("value", Value);
}

void WeatherParameterDto::Describe(engine::Fields& f) {
    f("type", Type)("value", Value);
}

void UserSneakerDto::Describe(engine::Fields& f) {
    f("id", Id)("batchSneakerNumber", BatchSneakerNumber)("batchName", BatchName)("batchNumber", BatchNumber);
    f("batchSize", BatchSize)("brand", Brand)("colorway", Colorway)("condition", Condition);
    // The capitals in "currencyIRL", "isIRL", "isNFT" and "priceIRL" are part of the names, while
    // "nftId" begins in small letters; a slip in case makes a different name.
    f("currencyIRL", CurrencyIRL)("creationDate", CreationDate)("descriptions", Descriptions)("donValue", DonValue);
    f("durability", Durability)("globalUniqueId", GlobalUniqueId)("imageUrl", ImageUrl)("isIRL", IsIRL);
    f("isNFT", IsNFT)("marketValue", MarketValue)("maxRepairCount", MaxRepairCount)("orderId", OrderId);
    f("nameLine1", NameLine1)("nameLine2", NameLine2)("unverifiedEarn", UnverifiedEarn)("priceIRL", PriceIRL);
    f("previousOwnersSteps", PreviousOwnersSteps)("repairCount", RepairCount)("recycleValue", RecycleValue);
    // "sneakerTemplateId" and "templateId" are two separate fields; neither stands in for the
    // other.
    f("nftId", NftId)("origin", Origin)("premium", Premium)("sneakerTemplateId", SneakerTemplateId)("status", Status);
    f("stepsHistory", StepsHistory)("subBrand", SubBrand)("templateId", TemplateId)("tier", Tier);
    f("weatherGroup", WeatherGroup)("weatherParameters", WeatherParameters);
}

void AddSneakerDto::Describe(engine::Fields& f) {
    f("id", Id)("userId", UserId)("sneakerExternalId", SneakerExternalId)("ownedSince", OwnedSince);
}

void SneakerIdDto::Describe(engine::Fields& f) {
    f("id", Id);
}

} // namespace velmora
