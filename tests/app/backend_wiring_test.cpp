/*
 * Runs the module against a test backend filled from the demo folder, and checks that the token
 * and the addresses it is given reach the code that makes the requests. `StartAs` starts the
 * module and posts a user's token; `Await` then steps frames until a request has finished. The
 * last test replaces the module while requests are held back, and expects the next user to see
 * nothing of the former one.
 */
#include "backend/dto_repository.h"
#include "backend/record_data.h"
#include "backend/rest_service.h"
#include "chat/client/chat_client.h"
#include "engine/inject/scene_context.h"
#include "engine/net/http_message.h"
#include "support/demo_folder.h"
#include "support/module_test.h"
#include "support/test_backend.h"

namespace velmora {
namespace {

class BackendWiringTest : public ModuleTest {
protected:
    /// The token arrives in the very first frame.
    void StartAs(const std::string& user) {
        Start();
        Post(sandbox::TokenMessage(Backend.Token(user), user, Backend.Url()));
        Step();
    }

    template <class T>
    static T& Resolve() {
        // Looked up anew on each call, so after a restart it reaches the container of the new
        // module.
        return engine::SceneContext::Of("Bootstrap").GetContainer().Resolve<T>();
    }

    template <class T>
    T Await(engine::Task<T> task) {
        // Requests advance only while frames run, so waiting means stepping. The failure of a task
        // comes out of `Await` as an exception, on which the chat test relies.
        StepUntil([&] { return task.IsFinished(); });
        return task.Result();
    }

    test::TestBackend Backend{test::DemoFolder()};
};

TEST_F(BackendWiringTest, TheHostsTokenOpensEveryRoadToTheBackend) {
    StartAs("mika");
    IDtoRepository& repository = Resolve<IDtoRepository>();
    const auto catalogue = Await(repository.GetAvatarItemTemplates({}));
    for (const auto& model : *catalogue->Templates)
        EXPECT_NE(engine::ReadJson<GalleryItemConfigurationDto>(model->Properties).Type, GalleryItemType::None);
    EXPECT_GE(Await(repository.GetUserSneakers({}, 0, ""))->ById.size(), 45u);
    EXPECT_EQ(Await(Resolve<GalleryInstancesData>().GetDto())->Instances.at(0)->OwnerId, "mika");
    EXPECT_EQ(Await(engine::LoadAsset<PlayerData>("config/data/player")->GetDto())->Id, "mika");
    EXPECT_FALSE(Log.Contains(Backend.Token("mika")));
}

TEST_F(BackendWiringTest, ChatClientsSpeakToTheConfiguredChatAddress) {
    ChatUrl = Backend.ChatUrl();
    StartAs("mika");
    const auto client = Resolve<IChatClientFactory>().CreateClient();
    try {
        Await(client->ConnectUserAsync({Backend.ChatKey(), "mika", "not a channel token"}));
        FAIL() << "The service took a forged token";
    } catch (const engine::HttpError& error) {
        EXPECT_EQ(error.Response().Status, 401);
    }
    // One hit shows that the request reached this address and that the refusal was not followed by
    // another attempt.
    EXPECT_EQ(Backend.Count("POST /chat/connect"), 1);
    EXPECT_FALSE(Log.Contains(Backend.ChatKey()));
}

TEST_F(BackendWiringTest, NothingOutlivesAModuleDestroyedInMidRequest) {
    // The add-space popup reads the instances at start-up, side by side with the categories read here: it must be
    // held by its own rule before the one for every request comes.
    auto& instances = Backend.On("GET avatars/api/users/me/gallery-instances").Stall();
    StartAs("mika");
    Await(Resolve<IDtoRepository>().GetAvatarItemCategories({}));
    StepUntil([&] { return instances.Hits() == 1; }, "the popup's reading");
    auto& stall = Backend.On("").Stall();
    Resolve<IDtoRepository>().GetUserSneakers({}, 0, "").Forget();
    Resolve<GalleryInstancesData>().GetDto().Forget();
    StepUntil([&] { return stall.Hits() >= 1; }, "the sneakers' request");

    // Replaces the running module while its requests still hang, so the answers released below
    // belong to a module that is gone.
    StartAs("noor");
    instances.Release();
    stall.Release();
    // Neither the static token state nor the new data object may hold anything of "mika". The
    // token of "noor" is taken up in the frames that `Await` steps below.
    EXPECT_FALSE(RestService::IsTokenReady());
    EXPECT_EQ(Resolve<GalleryInstancesData>().Token(), "");
    Await(Resolve<IDtoRepository>().GetAvatarItemCategories({}));
    EXPECT_EQ(Await(Resolve<GalleryInstancesData>().GetDto())->Instances.at(0)->OwnerId, "noor");
}

} // namespace
} // namespace velmora
