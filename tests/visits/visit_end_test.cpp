#include "support/visit_test.h"

#include <string>

namespace velmora {
namespace {

/// Answers that the backend holds until the visit that asked for them has ended.
class VisitEndTest : public VisitTest {
protected:
    /// Leaves the visit, whichever it is, and says how many requests the backend had received by then.
    int Leave(const char* back) {
        Tap(back);
        if (std::string(back) == "EditorBack")
            Tap("ExitDiscard");
        WaitForEvent("ExitGallery");
        _toldAtExit = Messages().size();
        return Backend().Count();
    }

    /// Once the held answers are in: nothing but the chat's leave and disconnect went out after the exit, and the host
    /// heard nothing more.
    void ExpectNothingAfterTheExit(int requestsAtExit) {
        Settle();
        StepSeconds(1);
        const auto requests = Backend().Requests();
        for (size_t i = requestsAtExit; i < requests.size(); ++i) {
            const std::string& target = requests[i].Target;
            const bool chatEnds = target.find("chat/") != target.npos &&
                                  (target.find("/leave") != target.npos || target.find("disconnect") != target.npos);
            EXPECT_TRUE(chatEnds) << requests[i].Method << " " << target << " went out after the visit";
        }
        EXPECT_EQ(Messages().size(), _toldAtExit) << Messages().back();
    }

private:
    size_t _toldAtExit = 0;
};

TEST_F(VisitEndTest, AMetadataReadingThatOutlivesAPreviewConnectsNoChat) {
    auto& metadata = Backend().On("GET users/me/gallery-instances").Stall();
    Preview("noor");
    StepUntil([&] { return metadata.Hits() == 1; }, "the metadata to be asked for");
    const int atExit = Leave("PreviewBack");

    metadata.Release();
    ExpectNothingAfterTheExit(atExit);
    EXPECT_EQ(Backend().Count("friends/api/channel"), 0);
    EXPECT_FALSE(IsShown("ChatOpen"));
}

TEST_F(VisitEndTest, ACatalogueListThatOutlivesItsVisitIsReadAgainByTheNext) {
    const auto openBackpackUntil = [&](test::TestBackend::Rule& rule, int hits) {
        Tap("EditorInventory");
        StepUntil([&] { return rule.Hits() == hits || IsShown("SubtypeTab"); }, "the backpack to ask");
        if (rule.Hits() < hits) {
            Settle();
            Tap(FindAll("SubtypeTab").at(1));
        }
        StepUntil([&] { return rule.Hits() == hits; }, "the templates to be asked for");
    };
    Edit();
    auto& templates = Backend().On("GET avatar_item_templates").Stall();
    openBackpackUntil(templates, 1);
    Tap("BackpackClose");
    WaitUntilShown("EditorBack");
    const int atExit = Leave("EditorBack");

    templates.Release();
    ExpectNothingAfterTheExit(atExit);

    auto& again = Backend().On("GET avatar_item_templates");
    Edit();
    openBackpackUntil(again, 1);
    WaitUntilShown("BackpackCell");
    EXPECT_EQ(Backend().Count("GET avatar_item_templates"), 2) << "The next visit took the late list from the cache";
}

TEST_F(VisitEndTest, TheCardOfAVisitThatEndedNeitherReadsNorComesBack) {
    Preview();
    auto& sneaker = Backend().On(std::string("sneakers/") + kSneaker).Stall();
    Tap(FindItem(kSneaker));
    StepUntil([&] { return sneaker.Hits() == 1; }, "the card to ask for the sneaker");
    const int atExit = Leave("PreviewBack");
    sneaker.Release();
    ExpectNothingAfterTheExit(atExit);

    // One that showed its sneaker when the visit ended stays closed in the next one too.
    Preview();
    Tap(FindItem(kSneaker));
    FindText("Chalk");
    Leave("PreviewBack");
    Preview("noor");
    Settle();
    EXPECT_FALSE(IsShown("ItemCardClose"));
    EXPECT_FALSE(ShowsText("Chalk"));
    EXPECT_EQ(Backend().Count(std::string("sneakers/") + kSneaker), 2);
}

TEST_F(VisitEndTest, AChatWhoseStreamTheServiceRefusesLeavesNoChatButton) {
    Backend().On("GET chat/events").Answer(403, R"({"error":"Refused on purpose"})");
    Preview("noor");
    StepUntil([&] { return Backend().Count("GET chat/events") >= 1; }, "the chat's stream to be asked for");
    Settle();
    StepSeconds(1);
    EXPECT_FALSE(IsShown("PreviewChat"));
    EXPECT_EQ(Log.TakeErrors("The chat service refused the connection"), 1);
}

} // namespace
} // namespace velmora
