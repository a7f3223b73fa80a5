/*
 * Covers small helpers that have little in common: short number texts, sizes relative to a parent,
 * the spinner animation, the rotation lock and logging. The number and rotation tests go through
 * tables of inputs and expected results. The others build a scene object or a logger and check it
 * after each change. In the logging test the order matters, because messages are written before
 * and after the appenders and the minimum level are set.
 */
#include "core/animation_helper.h"
#include "core/extensions.h"
#include "core/logging/engine_log_handler_adapter.h"
#include "core/platform/lock_rotation_service.h"
#include "core/string_number_formatter_helper.h"
#include "engine/base/global.h"
#include "engine/canvas/image.h"
#include "support/engine_test.h"
#include "support/failure_text.h"

#include <fstream>

namespace velmora {
namespace {

using CoreHelpersTest = EngineTest;

TEST_F(CoreHelpersTest, CountsAreWrittenShort) {
    // The second column is for floats, which are rounded, and the third for integers, which are
    // cut off: 99,999 gives 100K and 99K. Thousands are used up to the ten millions, so 1,234,567
    // is still written in K.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "0", "0"},
        {-5000, "-5,000", "-5,000"},
        {999, "999", "999"},
        {1000, "1K", "1K"},
        {1150, "1.2K", "1K"},
        {1250, "1.3K", "1K"},
        {99'999, "100K", "99K"},
        {1'234'567, "1,235K", "1,234K"},
        {10'000'000, "10M", "10M"},
        {12'345'678, "12.3M", "12M"},
        {123'456'789, "123M", "123M"},
    };
    for (const auto& [value, rounded, truncated] : cases) {
        // The cast picks the float overload; the next call takes the integer one.
        EXPECT_EQ(StringNumberFormatterHelper::KiloFormat(static_cast<float>(value)), rounded);
        EXPECT_EQ(StringNumberFormatterHelper::KiloFormat(value), truncated);
    }
}

TEST_F(CoreHelpersTest, SizesAreSetAgainstTheParent) {
    engine::SceneObject& parent = Spawn(R"({"scale": [2, 4, 0], "rect": {"size": [200, 100], "position": [30, 40]},
                                            "children": [{"scale": 7, "rect": {"size": [5, 5]}}]})");
    engine::RectTransform& child = parent.Transform().Child(0).RectTransform();
    // The local scale is the wanted scale divided by the parent's: 1 / 2 is 0.5 and 1 / 4 is 0.25.
    // The parent's z is 0, which cannot be divided by, and the result there is 1.
    TransformExtensions::SetLossyScale(child, {1, 1, 3});
    EXPECT_EQ(child.LocalScale(), engine::Vector3(0.5f, 0.25f, 1));

    // The child takes the parent's 200 by 100, hence the aspect of 2, along with its position, and
    // its scale goes back to 1.
    RectExtensions::StretchToParentSize(&child);
    EXPECT_EQ(RectTransformExtensions::Aspect(child.Rect()), 2);
    EXPECT_EQ(child.AnchoredPosition(), engine::Vector2(30, 40));
    EXPECT_EQ(child.LocalScale(), engine::Vector3(1));
}

TEST_F(CoreHelpersTest, TheSpinnerKeepsTurningOneWayWhileItsArcGrowsAndShrinks) {
    engine::SceneObject& ring = Spawn(R"({"rect": {}, "components": {"Image": {"fillAmount": 0.25}}})");
    auto& image = ring.RequireComponent<engine::Image>();
    AnimationHelper::RotateSpinnerSequence(1, image, ring.Transform()).SetLoops(engine::Tween::Endless).Play();
    float angle = 0, turned = 0;
    for (int frame = 1; frame <= 240; ++frame) {
        Step();
        const float now = ring.Transform().LocalEulerAngles().z;
        // Brings the difference into the range from -180 to 180, so passing from 350 to 10 degrees
        // counts as 20 forward and not 340 back.
        const float step = std::remainder(now - std::exchange(angle, now), 360.0f);
        ASSERT_GT(step, -0.1f) << frame;
        turned += step;
        // The arc is checked once per turn: it is wide at frames 60 and 180 and narrow at 120 and
        // 240.
        if (frame % 60 == 0)
            EXPECT_NEAR(image.FillAmount(), frame % 120 ? 0.75f : 0.25f, 0.02f);
    }
    // Four turns in 240 frames, with a few degrees of tolerance.
    EXPECT_NEAR(turned, 4 * 360, 7);
}

TEST_F(CoreHelpersTest, RotationIsLockedByAnySettingButOne) {
    const std::pair<std::optional<int>, bool> cases[] = {{1, false}, {0, true}, {2, true}, {std::nullopt, false}};
    for (const auto& [setting, locked] : cases) {
        // Answers for this one name. Any other name would read as unset, which counts as unlocked,
        // so the cases 0 and 2 also prove that the right setting is asked for.
        engine::Host().ReadSystemSetting = [value = setting](const std::string& name) {
            return name == "accelerometer_rotation" ? value : std::nullopt;
        };
        EXPECT_EQ(LockRotationService().LockRotationState(), locked);
    }
}

TEST_F(CoreHelpersTest, LoggersWriteOnlyToAttachedAppendersFromTheMinimumLevelUp) {
    LogService service;
    const auto logger = service.GetLogger(engine::TypeId::Of<LogService>());
    // No appender is attached yet, so this message is lost and must not turn up later.
    logger->Error("unheard");
    engine::Logger& root = engine::Global<engine::LoggerHierarchy>().Root();
    root.AddAppender(LogService::SetUpEngineLogAppender());
    root.AddAppender(LogService::SetUpFileLogAppender());
    // From here on Info is dropped and Warn passes.
    service.SetMinLogLevel(LogLevel::Warn);
    logger->Info("unheard");
    logger->Warn("low on space");
    EngineLogHandlerAdapter().LogFormat(engine::LogKind::Exception, "{0} broke", {"it"});

    EXPECT_FALSE(logger->IsDebugEnabled());
    EXPECT_FALSE(Log.Contains("unheard"));
    EXPECT_TRUE(Log.Contains("[LogService] - low on space"));
    EXPECT_EQ(Log.TakeErrors("[engine_debugger] - it broke"), 1);
    // 6 is not a defined level, so the call has to fail and name the number.
    EXPECT_EQ(FailureText([&] { service.SetMinLogLevel(static_cast<LogLevel>(6)); }),
              "Undefined log type. LogLevelId:6");

    // The runtime is stopped before the log file is read. The warning must be the first line,
    // which shows that neither "unheard" message reached the file.
    StopRuntime();
    std::string line;
    std::getline(std::ifstream(std::filesystem::path(DataFolder.Path()) / "Logs/GameLog.txt"), line);
    EXPECT_TRUE(line.ends_with("[WARN ] [LogService] - low on space")) << line;
}

} // namespace
} // namespace velmora
