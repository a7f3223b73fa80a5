/*
 * Tests the desktop host from both ends while the test takes the module's place and records what
 * the host sends. One test feeds the driver a dialogue of JSON commands and matches its answers
 * line by line. The others hand module events to the app and check the messages it sends in
 * return, or the picture a tour leaves on disk, with a demo backend behind it.
 */
#include "engine/base/platform.h"
#include "host/app.h"
#include "host/driver.h"
#include "host/tour.h"
#include "support/demo_folder.h"
#include "support/module_test.h"
#include "support/test_backend.h"

#include <gmock/gmock.h>

#include <sstream>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// The module's side is played by the test.
class DesktopHostTest : public ModuleTest {
protected:
    DesktopHostTest() {
        StartWithScene("Embedding");
        Messages();
        // Clearing comes before adding, so the earlier listeners are gone and the recorder is the
        // one that stays.
        engine::HostEvents().MessageEvent.Clear();
        engine::HostEvents().MessageEvent.Add(this, [this](const std::string& text) { Received.push_back(text); });
    }

    // Runs the real driver on string streams and returns its output line by line, so the number of
    // answers can be checked too.
    std::vector<std::string> Drive(const std::string& commands) {
        std::istringstream input(commands);
        std::stringstream output;
        sandbox::Drive(Phone(), input, output);
        std::vector<std::string> answers;
        for (std::string line; std::getline(output, line);)
            answers.push_back(line);
        return answers;
    }

    std::vector<std::string> Received;
};

TEST_F(DesktopHostTest, TheDriverAnswersEveryCommandWithOneLine) {
    // Echoes each text with a mark: a posted "hi" comes back as "hi!" in the answer to the next
    // step, not to the post itself.
    engine::HostEvents().MessageEvent.Add(this, [](const std::string& text) { engine::Host().SendToHost(text + '!'); });
    const std::string picture = DataFolder.Path() / "a.png";
    const std::string ok = R"({"ok":true,"messages":[]})";
    const std::string refused = R"({"ok":false,"error":")";
    // The rows share one phone and run in order, so counts carry over: after two undrawn steps
    // `frames_drawn` is 0, and five more steps plus a screenshot bring it to just 1. The plain
    // step at the end shows that the driver still answers after the refused commands.
    const std::pair<std::string, testing::Matcher<std::string>> dialogue[]{
        {R"({"do":"post","text":"hi"})", ok},
        {R"({"do":"step","frames":2,"draw":false})", R"({"ok":true,"messages":["hi!"]})"},
        {R"({"do":"stats"})", HasSubstr(R"("frames_drawn":0,)")},
        {R"({"do":"step","frames":5})", ok},
        {R"({"do":"screenshot","path":")" + picture + "\"}", ok},
        {R"({"do":"stats"})", HasSubstr(R"("frames_drawn":1,)")},
        {R"({"do":"inspect"})", HasSubstr(R"({"name":"Panel","path":"Screen/Panel","rect":[20.0,10.0,200.0,100.0]})")},
        {R"({"do":"touch","id":1,"phase":"down","x":10,"y":20})", ok},
        {R"({"do":"type","text":"hi"})", ok},
        {R"({"do":"key","key":"enter"})", ok},
        {R"({"do":"resize","width":720,"height":1280,"safe":[0,80,720,1200]})", ok},
        {R"({"do":"pause","paused":true})", ok},
        {R"({"do":"lose_surface"})", ok},
        {"junk", StartsWith(refused)},
        {R"({"do":"dance"})", HasSubstr("dance")},
        {R"({"do":"step","frames":-1})", StartsWith(refused)},
        {R"({"do":"touch","phase":"down","x":"left","y":0})", StartsWith(refused)},
        {R"({"do":"resize","width":0,"height":5})", StartsWith(refused)},
        {R"({"do":"screenshot","path":"/dev/null/a.png"})", StartsWith(refused)},
        {R"({"do":"step"})", ok},
    };
    // The blank line after the command must go unanswered, since exactly one line is expected.
    for (const auto& [command, answer] : dialogue)
        EXPECT_THAT(Drive(command + "\n\n"), ElementsAre(answer)) << command;
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST_F(DesktopHostTest, TheAppAnswersTheModuleThroughARoundOfVisits) {
    test::TestBackend backend(test::DemoFolder());
    // Noor has a gallery but no token, and sam has no gallery, so the round below has to leave sam
    // out.
    const sandbox::Connection connection{
        backend.Url(), "", "key", {{"mika", backend.Token("mika"), "g1"}, {"noor", "", "g2"}, {"sam", "", ""}}};
    std::ostringstream report;
    sandbox::App app(Phone().Gallery(), connection, {.Share = sandbox::ShareResult::Dismissed}, report);
    // Clearing first leaves only the messages that this event caused, and the step gives them a
    // frame to arrive.
    const auto answer = [&](const std::string& message) {
        Received.clear();
        app.Answer(message);
        Step();
        return Received;
    };
    const auto request = [](VisitMode mode, const char* user, const char* gallery) {
        return sandbox::GalleryRequestMessage({mode, user, gallery, "key"});
    };

    EXPECT_THAT(answer(R"({"event":"Initial"})"),
                ElementsAre(sandbox::TokenMessage(backend.Token("mika"), "mika", backend.Url()),
                            request(VisitMode::Edit, "mika", "g1")));
    EXPECT_THAT(answer(R"({"event":"Share","data":{"path":"/a.png"}})"), ElementsAre(HasSubstr(R"("result":2)")));
    EXPECT_THAT(report.str(), HasSubstr("/a.png"));
    // Each exit moves the round on by one visit: a preview of g1, one of g2, then editing g1
    // again, as at the start.
    for (const std::string& next : {request(VisitMode::Preview, "mika", "g1"),
                                    request(VisitMode::Preview, "noor", "g2"), request(VisitMode::Edit, "mika", "g1")})
        EXPECT_THAT(answer(R"({"event":"ExitGallery"})"), ElementsAre(next));

    answer(R"({"event":"GalleryReady","data":null})");
    // The two answers may need more than the single step made by `answer`, so the test steps until
    // both are there.
    StepUntil([&] { return Received.size() == 2; });
    EXPECT_THAT(Received, ElementsAre(HasSubstr("OnVelmorasChanged"), HasSubstr("OnGoldVelmorasChanged")));
}

TEST_F(DesktopHostTest, WithoutADisplayItPhotographsAVisit) {
    test::TestBackend backend(test::DemoFolder());
    // With the other listeners cleared, the test itself has to answer OnGalleryReady with the
    // event the app expects from a module.
    engine::HostEvents().MessageEvent.Add(this, [](const std::string& text) {
        if (sandbox::EventName(text) == "OnGalleryReady")
            engine::Host().SendToHost(R"({"event":"GalleryReady"})");
    });
    std::ostringstream report;
    sandbox::App app(Phone().Gallery(), {backend.Url(), "", "", {{"mika", backend.Token("mika")}}}, {}, report);
    app.Answer(R"({"event":"Initial"})");
    sandbox::MakeTour(Phone(), app, DataFolder.Path() / "pictures");
    EXPECT_TRUE(std::filesystem::exists(DataFolder.Path() / "pictures/room.png"));
}

} // namespace
} // namespace velmora
