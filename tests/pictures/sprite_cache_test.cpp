/*
 * Runs the sprite cache against a local server whose answers can be held back or made to fail.
 * Callers of one address share a download and then one sequence, which lives until it has been
 * released as often as it was handed out. The tests follow that count through simultaneous
 * callers, early releases, cancelled waiters and clearing. Counting the requests at the server
 * shows when a picture came from the cache.
 */
#include "engine/async/worker.h"
#include "engine/base/bytes.h"
#include "engine/image/codecs.h"
#include "engine/net/http.h"
#include "pictures/sprite_cache.h"
#include "pictures/sprite_decoder.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/test_pictures.h"

namespace velmora {
namespace {

using engine::Picture;

struct SpriteCacheTest : EngineTest {
    SpriteCacheTest() {
        const Picture red(6, 4, test::RedPixel);
        // The animated files have a second frame that is not red, so a red result shows that the
        // first was taken. One path has no extension and one has it in capitals.
        const std::map<std::string, std::vector<uint8_t>> files{
            {"/a.png", engine::EncodePng(red)},
            {"/a", engine::EncodePng(red)},
            {"/a.WEBP", test::EncodeAnimatedWebp({red, Picture(6, 4)}, 40)},
            {"/a.gif", test::EncodeGif(6, 4, {{std::vector<std::string>(4, "rrrrrr")}, {{"g"}}})},
            {"/junk.png", {1, 2, 3}},
            {"/junk.webp", {1, 2, 3}}};
        // The files are captured by copy because the map ends with the constructor, while the
        // handler goes on answering on the server's side.
        Server->Get(".*", [this, files](const httplib::Request& in, httplib::Response& out) {
            ++Requests;
            Server.HoldUntil(Answering);
            if (Failing || !files.contains(in.path))
                out.status = 404;
            else
                out.body = engine::AsText(files.at(in.path));
        });
        Url = Server.Url("/a.png");
    }

    /// Starts a download of `Url` and leaves it without a waiter until it has ended.
    void Abandon() {
        // Cancelling ends the wait, not the download, which goes on with nobody waiting for it.
        const engine::CancellationSource source;
        const auto task = Cache.GetSpriteSequence(Url, source.Token());
        source.Cancel();
        EXPECT_THROW(Await(task), engine::OperationCanceled);
        // Both have to reach zero: after the transfer, the decoding may still be under way in a
        // worker.
        StepUntil([] { return engine::LiveTransferCount() + engine::PendingWorkerJobs() == 0; });
    }

    engine::Task<> GetAndRelease() {
        co_await Cache.GetSpriteSequence(Url);
        Cache.ReleaseSpriteSequence(Url);
    }

    static bool IsDestroyed(const SpriteSequencePtr& sequence) {
        return sequence->FirstSprite()->Texture()->IsDestroyed();
    }

    std::atomic<int> Requests = 0;
    // These are atomic because the test sets them while handlers read them. They stand before the
    // server so that they outlive it.
    std::atomic<bool> Answering = true, Failing = false;
    test::LoopbackServer Server;
    std::string Url;
    SpriteDecoder Decoder;
    // The cache refers to the decoder, so it comes after it and is destroyed first.
    SpriteCache Cache{Decoder};
};

TEST_F(SpriteCacheTest, EveryFormatGivesOneFrameOnATextureOfItsSize) {
    for (const char* path : {"/a.png", "/a", "/a.WEBP", "/a.gif"}) {
        const SpriteSequencePtr sequence = Await(Cache.GetSpriteSequence(Server.Url(path)));

        ASSERT_EQ(sequence->Frames.size(), 1u) << path;
        EXPECT_EQ(sequence->FirstSprite()->Texture()->Pixels(), Picture(6, 4, test::RedPixel)) << path;
        EXPECT_EQ(sequence->URL, Server.Url(path));
    }
    // The animated formats report their progress in the log; the PNG leaves no trace there.
    EXPECT_TRUE(Log.Contains("WEBP: Started WebRequest for: " + Server.Url("/a.WEBP")));
    EXPECT_TRUE(Log.Contains("GIF: result: Success"));
    EXPECT_FALSE(Log.Contains("a.png"));
}

TEST_F(SpriteCacheTest, CallersShareOneDownloadAndTheLastReleaseDestroys) {
    const auto first = Cache.GetSpriteSequence(Url), second = Cache.GetSpriteSequence(Url);
    const SpriteSequencePtr sequence = Await(first);
    EXPECT_EQ(second.Result(), sequence);
    // The picture is already there, so this call is complete at once. It is the third to be
    // counted, after the two that shared the download.
    EXPECT_EQ(Cache.GetSpriteSequence(Url).Result(), sequence);
    EXPECT_EQ(Requests, 1);

    Cache.ReleaseSpriteSequence(Url);
    Cache.ReleaseSpriteSequence(Url);
    EXPECT_FALSE(IsDestroyed(sequence));
    // Three calls need three releases, and the texture survives the first two.
    Cache.ReleaseSpriteSequence(Url);
    EXPECT_TRUE(IsDestroyed(sequence));

    const SpriteSequencePtr again = Await(Cache.GetSpriteSequence(Url));
    EXPECT_FALSE(IsDestroyed(again));
    // Clearing destroys the picture although this caller has not released it.
    Cache.ClearCache();
    EXPECT_TRUE(IsDestroyed(again));
}

TEST_F(SpriteCacheTest, AReleaseAbortsTheDownloadForItsWaitersOnly) {
    // With the server holding its answer, the download is surely still under way when it is
    // released.
    Answering = false;
    const auto first = Cache.GetSpriteSequence(Url), second = Cache.GetSpriteSequence(Url);
    // One release is enough to end the wait of both earlier callers with a null. The later caller
    // joins a new download and is not touched by it.
    Cache.ReleaseSpriteSequence(Url);
    const auto later = Cache.GetSpriteSequence(Url);

    EXPECT_EQ(Await(first), nullptr);
    EXPECT_EQ(Await(second), nullptr);
    Answering = true;
    EXPECT_NE(Await(later), nullptr);
}

TEST_F(SpriteCacheTest, AWaiterNeverGetsAPictureThatItsFellowHadDestroyed) {
    // This fellow waits for the same address and releases the picture as soon as it has it. The
    // other waiter must then get a live picture, not the one just destroyed.
    GetAndRelease().Forget();

    EXPECT_FALSE(IsDestroyed(Await(Cache.GetSpriteSequence(Url))));
}

TEST_F(SpriteCacheTest, AnAbandonedDownloadServesTheNextCallerUnlessItFailed) {
    Failing = true;
    // The failure must not be remembered, so the next call asks the server again. That second
    // download succeeds unseen, and the last caller gets its picture without a third request.
    Abandon();
    Failing = false;
    Abandon();

    EXPECT_NE(Await(Cache.GetSpriteSequence(Url)), nullptr);
    EXPECT_EQ(Requests, 2);
}

TEST_F(SpriteCacheTest, ClearingDropsWhatAnAbandonedDownloadBrought) {
    const size_t textures = engine::Texture::Alive().Count;
    Abandon();
    Cache.ClearCache();

    // Nobody ever received this picture, so no release could free it; clearing has to.
    EXPECT_EQ(engine::Texture::Alive().Count, textures);
}

TEST_F(SpriteCacheTest, FailuresAnswerNoneExceptThoseOfTheDecoder) {
    // An empty address is answered without any waiting, so the result can be read directly.
    EXPECT_EQ(Cache.GetSpriteSequence("").Result(), nullptr);
    for (const std::string& url : {Server.Url("/missing.webp"), Server.Url("/junk.png"), std::string("file:///a.gif")})
        EXPECT_EQ(Await(Cache.GetSpriteSequence(url)), nullptr) << url;
    // Data that the WebP decoder rejects reaches the waiter as an exception, unlike the missing
    // file and the broken PNG above.
    EXPECT_THROW(Await(Cache.GetSpriteSequence(Server.Url("/junk.webp"))), engine::PictureError);
}

} // namespace
} // namespace velmora
