/*
 * Checks what the repository keeps, for how long, and what it tells its callers when the backend
 * fails. Lists and single records are kept for one visit to the gallery, textures beyond it. A
 * visit ends with the change to ExitGallery and the next starts with BeginVisit; what is asked for
 * in between is not sent. The tests spoil, hold or count requests at the backend and then read
 * again, because a second read shows whether an answer was kept.
 */
#include "backend/backpack_sneakers_data.h"
#include "backend/dto_repository.h"
#include "bridge/gallery_scene_state_controller.h"
#include "client_fixture.h"
#include "core/game/game_controller.h"
#include "core/settings/settings_service.h"
#include "engine/net/http_message.h"
#include "pictures/sprite_cache.h"
#include "pictures/sprite_decoder.h"

namespace velmora::test {
namespace {

using testing::ElementsAre;

class Catalogue : public ClientFixture {
protected:
    Catalogue() {
        Connect();
        // Drops the request that Connect made, so that each test counts from zero.
        Backend.ForgetRequests();
    }

    /// The visit ends, and the next one begins, as the host's next request would begin it.
    void ExitGallery() {
        auto& sceneState = Resolve<IGallerySceneStateController>();
        sceneState.ChangeState(FlutterEnum::ExitGallery);
        sceneState.BeginVisit();
    }
    auto AllSneakers() { return Repository.GetUserSneakers({}, 0, ""); }
    auto Shelves() { return Repository.PostAvatarItems({}, 0, 20, {"SHELVES"}, {}); }

    IDtoRepository& Repository = BindRepository();

private:
    // Runs as the initialiser of Repository, before the constructor signs in. A wait for the
    // backend in here would find no token.
    IDtoRepository& BindRepository() {
        const auto sneakers = engine::LoadAsset<BackpackSneakersData>("config/data/backpack_sneakers");
        Container().Bind<BackpackSneakersData>().FromInstance(sneakers);
        Container().Bind<ISpriteDecoder>().To<SpriteDecoder>();
        Container().Bind<ISpriteCache>().To<SpriteCache>();
        Container().Bind<IDtoRepository>().To<DtoRepository>();
        return Resolve<IDtoRepository>();
    }
};

TEST_F(Catalogue, IsAskedOnceAVisitAndATextureOnceARun) {
    // Six reads cost five requests: the look-up of "none" is answered from the list of templates
    // that "oak" has just fetched.
    const auto readEverything = [&] {
        EXPECT_EQ(Await(Repository.GetAvatarItemCategoryById("clocks", {}))->Name, "CLOCKS");
        EXPECT_EQ(Await(Repository.GetAvatarItemTemplateById("oak", {}))->CategoryId, "shelves");
        EXPECT_THROW(Await(Repository.GetAvatarItemTemplateById("none", {})), std::out_of_range);
        EXPECT_EQ(Await(Repository.GetMySneakerById("ann-sneaker-3", {}))->Brand, "Brand 3");
        EXPECT_EQ(Await(Shelves())->Items->size(), 2u);
        EXPECT_EQ(Await(Repository.GetTexture2DByUrl(Backend.PictureUrl("red.png"), {}))->Width(), 4);
    };
    readEverything();
    readEverything();
    EXPECT_EQ(Backend.Count(), 5);

    // Taken after the count of 5 has been checked, and forgotten with the other requests before
    // the next count.
    const auto icon = Await(Repository.GetIconByUrl(Backend.PictureUrl("red.png"), {}));
    ExitGallery();
    EXPECT_TRUE(icon->Frames.empty() || icon->FirstSprite()->Texture()->IsDestroyed());
    Backend.ForgetRequests();
    readEverything();
    // One fewer than in the first visit, since the texture of "red.png" outlives it. Categories,
    // templates, the sneaker and the shelves are asked for again.
    EXPECT_EQ(Backend.Count(), 4);
}

TEST_F(Catalogue, CategoriesAreLookedUpInTheListFetchedLast) {
    Await(Repository.GetAvatarItemCategories({}));
    Await(Repository.GetAvatarMeItemCategories({}));
    EXPECT_EQ(Await(Repository.GetAvatarItemCategoryById("shelves", {}))->ItemsCount, 2);
    // "clocks" is in the first list but not in the second, which replaced it. The answer is null
    // without another request, whereas an unknown template id throws std::out_of_range.
    EXPECT_EQ(Await(Repository.GetAvatarItemCategoryById("clocks", {})), nullptr);
    EXPECT_EQ(Backend.Count(), 2);
}

TEST_F(Catalogue, RequestsAreSpeltAsTheBackendExpects) {
    Await(Shelves());
    Await(Repository.PostSeenAvatarItems({}, {}));
    // The slash and the space in the id are escaped, so "a/b c" travels as the one segment
    // "a%2Fb%20c".
    EXPECT_EQ(Await(Repository.GetUserSneakerById("bob", "a/b c", {}))->Id, "a/b c");
    EXPECT_EQ(Await(Repository.PostPurchaseAddSpace(1, "room", {})), PurchaseOutcome::Accepted);

    std::vector<std::string> sent;
    // Method, target and body are joined with spaces, so the GET, which has no body, ends in a
    // space in the expected text.
    for (const sandbox::Request& request : Backend.Requests())
        sent.push_back(request.Method + " " + request.Target + " " + request.Body);
    EXPECT_THAT(sent, ElementsAre("POST /avatars/api/users/me/shelf/avatar_items?page=0&size=20&sort=updatedAt%2CDESC "
                                  R"({"price":{"minPrice":0,"maxPrice":2147483647},"brands":[],)"
                                  R"("categories":["SHELVES"],"avatarItemType":"GALLERY","showUnseen":true,)"
                                  R"("showWorn":true,"isNft":false})",
                                  R"(POST /avatars/api/unseen_avatar_items {"avatarItemIds":[]})",
                                  "GET /marketplace/api/users/bob/sneakers/a%2Fb%20c/ ",
                                  R"(POST /avatars/api/gallery-instances/room/space/purchase {"spaceSequence":1})"));
}

TEST_F(Catalogue, AFailureOrAReplyWithoutItsListIsNotCached) {
    // Each entry boils one read down to whether it gave a result, so that all of them go through
    // the same faults.
    const std::function<bool()> reads[] = {
        [&] { return !!Await(Repository.GetAvatarItems({})); },
        [&] { return !!Await(Repository.GetAvatarItemCategories({})); },
        [&] { return !!Await(Repository.GetAvatarMeItemCategories({})); },
        [&] { return !!Await(Repository.GetAvatarItemTemplates({})); },
        [&] { return !!Await(Repository.GetUnseenAvatarItems({})); },
        [&] { return !!Await(Repository.GetMySneakerById("ann-sneaker-1", {})); },
        [&] { return !!Await(Shelves()); },
    };
    for (const auto& read : reads) {
        // Four bad answers for each read: a failed status, an object without the list, an empty
        // body and text that is not JSON. Each gives null and logs one error.
        for (const auto& [status, body] : {std::pair{500, "{}"}, {200, "{}"}, {200, ""}, {200, "junk"}}) {
            Backend.On("").Once().Answer(status, body);
            // The subtraction gives the index of the read for the failure message. It works
            // because the loop takes a reference into the array, not a copy.
            EXPECT_FALSE(read()) << &read - reads << ": " << body;
            EXPECT_EQ(Log.TakeErrors(), 1);
        }
        // The fault was for one request only, so this read succeeds unless one of the null results
        // was kept.
        EXPECT_TRUE(read()) << &read - reads;
    }
}

TEST_F(Catalogue, LookUpsPassAFailureOn) {
    const std::string picture = Backend.PictureUrl("red.png");
    Backend.On("").Answer(500);
    // These two look in a list that could not be fetched: the fetch logs its error, and the
    // look-up throws InvalidOperation. The two reads further down pass the HttpError itself on.
    EXPECT_THROW(Await(Repository.GetAvatarItemCategoryById("shelves", {})), engine::InvalidOperation);
    EXPECT_THROW(Await(Repository.GetAvatarItemTemplateById("oak", {})), engine::InvalidOperation);
    EXPECT_EQ(Log.TakeErrors(), 2);
    EXPECT_THROW(Await(Repository.GetAvatarItemById("oak-1", {})), engine::HttpError);
    EXPECT_THROW(Await(Repository.GetTexture2DByUrl(picture, {})), engine::HttpError);
    Backend.Heal();
    // The seed spells the picture's address with "{backend}", which comes back as the address of
    // this backend.
    EXPECT_EQ(Await(Repository.GetAvatarItemById("oak-1", {}))->Variants.at(0).ImageUrl, picture);
    EXPECT_TRUE(Await(Repository.GetTexture2DByUrl(picture, {})));
}

TEST_F(Catalogue, AReplyAfterTheExitDoesNotReachTheNextVisit) {
    // Both requests reach the backend before the exit, so that none of them can arrive after the count is reset.
    auto& held = Backend.On("").Stall();
    const auto page = Shelves();
    const auto sneaker = Repository.GetMySneakerById("ann-sneaker-1", {});
    StepUntil([&] { return held.Hits() == 2; });
    ExitGallery();
    held.Release();
    // Whoever wanted them has gone with their visit: nothing to tell.
    EXPECT_EQ(Await(page), nullptr);
    EXPECT_EQ(Await(sneaker), nullptr);
    EXPECT_EQ(Log.TakeErrors(), 0);

    // Had the late replies been stored, the reads below would be answered from them and the count
    // would stay at 0.
    Backend.ForgetRequests();
    EXPECT_EQ(Await(Shelves())->Items->size(), 2u);
    EXPECT_NE(Await(Repository.GetMySneakerById("ann-sneaker-1", {})), nullptr);
    EXPECT_EQ(Backend.Count(), 2) << "The next visit asks again";
}

TEST_F(Catalogue, WhatIsAskedForBetweenTwoVisitsIsNotSent) {
    // Late work of the visit before, as a queue that goes on to its next entry, asks only after the exit.
    auto& sceneState = Resolve<IGallerySceneStateController>();
    sceneState.ChangeState(FlutterEnum::ExitGallery);
    Backend.ForgetRequests();
    // The two picture calls report the missing visit by throwing, the two below by null. None of
    // them logs an error, since nothing has failed.
    EXPECT_THROW(Await(Repository.GetIconByUrl(Backend.PictureUrl("red.png"), {})), engine::OperationCanceled);
    EXPECT_THROW(Await(Repository.GetTexture2DByUrl(Backend.PictureUrl("red.png"), {})), engine::OperationCanceled);
    EXPECT_EQ(Await(Shelves()), nullptr);
    EXPECT_EQ(Await(Repository.GetMySneakerById("ann-sneaker-1", {})), nullptr);
    EXPECT_EQ(Backend.Count(), 0);
    EXPECT_EQ(Log.TakeErrors(), 0);

    sceneState.BeginVisit();
    EXPECT_NE(Await(Repository.GetIconByUrl(Backend.PictureUrl("red.png"), {})), nullptr);
    EXPECT_EQ(Await(Shelves())->Items->size(), 2u);
    // One request for the icon and one for the shelves: the cancelled calls left nothing behind
    // that would block or answer these.
    EXPECT_EQ(Backend.Count(), 2);
}

TEST_F(Catalogue, OverlappingCallersShareOneLoadOfAllSneakersWhichEndsWithItsVisit) {
    // Holds the request for the second page, so the load is caught with the 20 sneakers of the
    // first page in hand.
    auto& stall = Backend.On("sneakers").Nth(2).Stall();
    const auto first = AllSneakers();
    StepUntil([&] { return stall.Hits() == 1; });
    // Asked for while the first load is held, so it joins that load and later gets the same
    // object.
    const auto second = AllSneakers();
    ExitGallery();
    // Belongs to the new visit, although the load of the old one is still held. It must not be
    // handed the partial list.
    const auto third = AllSneakers();
    stall.Release();

    // The load of the visit before stops at the page that it was waiting for, and gives what it had.
    const auto stopped = Await(first);
    EXPECT_FALSE(stopped->IsComplete);
    EXPECT_EQ(stopped->ById.size(), 20u);
    EXPECT_EQ(Await(second), stopped);
    // This visit's load waits for it, and goes on from the pages that the asset keeps for the signed-in player.
    const auto sneakers = Await(third);
    EXPECT_TRUE(sneakers->IsComplete);
    ASSERT_EQ(sneakers->ById.size(), 45u);
    // The entries keep the order of the pages, so the twentieth is the one that ends the first
    // page.
    EXPECT_EQ(sneakers->ById.begin()[19].first, "last of page&1");
    EXPECT_EQ(Backend.Count("afterId"), 3) << "the second page once for each visit, and the third";
    EXPECT_EQ(Await(AllSneakers()), sneakers);
    // The first page once and three requests with a cursor make four. The last call added none, as
    // a complete list is kept.
    EXPECT_EQ(Backend.Count(), 4);
}

TEST_F(Catalogue, APartialListOfSneakersIsNeverTakenForTheWhole) {
    for (const auto& [status, body] : {std::pair{500, "[]"}, {200, "null"}, {200, "[null]"}}) {
        // "afterId" matches requests with a cursor, so the first page gets through and the second
        // is spoilt. That leaves 20 sneakers and a list marked as incomplete.
        Backend.On("afterId").Once().Answer(status, body);
        const auto partial = Await(AllSneakers());
        EXPECT_FALSE(partial->IsComplete) << body;
        EXPECT_EQ(partial->ById.size(), 20u);
        EXPECT_EQ(Log.TakeErrors(), 1);
    }
    // Had one of the partial lists been kept, this would still give 20.
    EXPECT_EQ(Await(AllSneakers())->ById.size(), 45u);
}

TEST_F(Catalogue, PurchasesAndSeenMarksGoByTheStatusAlone) {
    EXPECT_THAT(*Await(Repository.GetUnseenAvatarItems({}))->AvatarItemIds, ElementsAre("oak-1"));
    Await(Repository.PostSeenAvatarItems({{"oak-1"}}, {}));
    EXPECT_THAT(*Await(Repository.GetUnseenAvatarItems({}))->AvatarItemIds, ElementsAre());
    // Space 2 is refused while space 1 has not been bought. An id of ".." cannot stand as a path
    // segment and gives the same outcome.
    EXPECT_EQ(Await(Repository.PostPurchaseAddSpace(2, "room", {})), PurchaseOutcome::Refused);
    EXPECT_EQ(Await(Repository.PostPurchaseAddSpace(1, "..", {})), PurchaseOutcome::Refused);
    // Sold, but the answer was lost: the caller cannot tell it from a failure before the backend.
    Backend.On("space/purchase").Once().Cut();
    EXPECT_EQ(Await(Repository.PostPurchaseAddSpace(1, "room", {})), PurchaseOutcome::Unknown);
    Backend.On("space/purchase").Once().Drop();
    EXPECT_EQ(Await(Repository.PostPurchaseAddSpace(2, "room", {})), PurchaseOutcome::Unknown);

    // From here on the bodies are unreadable but the status is good, which is enough for Accepted
    // and for an unlogged seen mark.
    Backend.On("").Junk();
    EXPECT_EQ(Await(Repository.PostPurchaseAddSpace(2, "room", {})), PurchaseOutcome::Accepted);
    Await(Repository.PostSeenAvatarItems({}, {}));
    EXPECT_EQ(Log.TakeErrors(), 0);
    Backend.On("").Answer(500);
    // A failed seen mark is logged and not thrown, so the caller goes on.
    Await(Repository.PostSeenAvatarItems({}, {}));
    EXPECT_EQ(Log.TakeErrors(), 1);
}

TEST_F(Catalogue, GroupsWhatStandsInNoGallery) {
    auto& lists = *Await(Repository.GetAvatarItemsByCategories({}, {"last of page&1"}));
    // "oak-2" has the status IN_GALLERY and is left out, which leaves "oak-1" on the shelves.
    EXPECT_THAT(lists["shelves"], ElementsAre("oak-1"));
    // Of the 45 sneakers, the call excludes "last of page&1". It is also the one marked as an NFT,
    // so the NFT list below is empty.
    EXPECT_EQ(lists["SneakerCategory"].size(), 44u);
    EXPECT_THAT(*lists.Find("NftSneakerCategory"), ElementsAre());

    Await(Repository.GetAvatarItemsByCategories({}, {"oak-1"}));
    // An item that one call excluded stays out of the next answer, even though this call names
    // none.
    EXPECT_THAT((*Await(Repository.GetAvatarItemsByCategories({}, {})))["shelves"], ElementsAre());
}

} // namespace
} // namespace velmora::test
