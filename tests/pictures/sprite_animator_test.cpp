/*
 * Plays a sequence of one-letter sprites on a renderer and reads the animation back as a string,
 * one letter for each engine frame. Play and Stop are matched by the renderer, so a second Play
 * has to start afresh.
 */
#include "engine/async/task_state.h"
#include "engine/render/sprite_renderer.h"
#include "pictures/sprite_animator.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

struct SpriteAnimatorTest : EngineTest {
    SpriteAnimatorTest() {
        // A timestamp is the time at which a frame ends: a lasts 50, b 100 and c 50.
        for (const auto& [name, timestamp] : {std::pair{"a", 50}, {"b", 150}, {"c", 200}})
            Sequence->Frames.push_back({engine::Sprite::Create(engine::Texture::Create({1, 1}, name)), timestamp});
    }

    /// One letter for each frame.
    std::string Watch(int frames) {
        // The sprite is read before the step, so the first letter is what Play has shown at once.
        std::string shown;
        for (; frames > 0; --frames, Step())
            shown += Renderer->Sprite()->Name();
        return shown;
    }

    SpriteSequencePtr Sequence = std::make_shared<SpriteSequence>();
    engine::Ref<engine::SpriteRenderer> Renderer =
        engine::SceneObject::Create("Item").AddComponent<engine::SpriteRenderer>();
};

TEST_F(SpriteAnimatorTest, FollowsTheTimestampsUntilStopped) {
    SpriteAnimator::Play(Sequence, Renderer);
    // The first lap holds a, b and c for 3, 6 and 3 frames, in proportion to their times. In the
    // second lap a gets a single frame.
    EXPECT_EQ(Watch(20), "aaabbbbbbcccabbbbbbc");

    SpriteAnimator::Stop(Renderer);
    EXPECT_EQ(Watch(10), "cccccccccc");

    SpriteAnimator::Play(Sequence, Renderer);
    SpriteAnimator::Stop(Renderer);
    // If the stopped loop were still running, it would change the sprite too, and the letters here
    // or after the last Stop would differ.
    SpriteAnimator::Play(Sequence, Renderer);
    EXPECT_EQ(Watch(4), "aaab");
    SpriteAnimator::Stop(Renderer);
    EXPECT_EQ(Watch(10), "bbbbbbbbbb");
}

TEST_F(SpriteAnimatorTest, AStillIsShownWithoutALoop) {
    Sequence->Frames.resize(1);
    const int suspended = engine::TaskState::SuspendedCount();
    SpriteAnimator::Play(Sequence, Renderer);
    EXPECT_EQ(Watch(3), "aaa");
    EXPECT_EQ(engine::TaskState::SuspendedCount(), suspended);
}

TEST_F(SpriteAnimatorTest, ALoopEndsWithItsTarget) {
    SpriteAnimator::Play(Sequence, Renderer);
    Renderer->Owner().Destroy();
    Step(2);

    // The test's own pointer is the last one, so the loop has ended and let go of the sequence.
    EXPECT_EQ(Sequence.use_count(), 1);
    SpriteAnimator::Stop(Renderer);
}

} // namespace
} // namespace velmora
