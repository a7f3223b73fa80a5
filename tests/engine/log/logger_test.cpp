/*
 * Checks how log events find their way from a logger to its appenders and what text comes out. An
 * event has to pass the level in force for its logger, then goes to the appenders of the loggers
 * above it, each of which renders it with its own PatternLayout. Recorder stands at the end of
 * that path and collects the text, while the console and file appenders are called directly.
 */
#include "engine/files/files.h"
#include "engine/log/console_appender.h"
#include "engine/log/logger.h"
#include "engine/log/rolling_file_appender.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace velmora::engine {
namespace {

struct Recorder final : Appender {
    explicit Recorder(std::string_view pattern) : Appender(PatternLayout(pattern)) {}
    void Append(const LoggingEvent& event) override { Text += Render(event); }

    std::string Text;
};

TEST(Logger, InheritsLevelsAndReachesTheAppendersOfItsAncestors) {
    LoggerHierarchy hierarchy;
    const auto all = std::make_shared<Recorder>("%logger:%message "), room = std::make_shared<Recorder>("%message ");
    // Fetched before anyone has asked for Room, which must still take its place between this
    // logger and the root when it is created.
    const Logger& camera = hierarchy.GetLogger("Room.Camera");
    hierarchy.Root().AddAppender(all);
    hierarchy.GetLogger("Room").AddAppender(room);

    camera.Log(LoggerLevel::Debug, "one");
    hierarchy.Root().SetLevel(LoggerLevel::Off);
    camera.Log(LoggerLevel::Fatal, "off");
    // The nearest level set on the way up wins, so Warn on Room overrides Off on the root. The
    // level of the root does not stop its appender from receiving "two" either.
    hierarchy.GetLogger("Room").SetLevel(LoggerLevel::Warn);
    camera.Log(LoggerLevel::Info, "too low");
    camera.Log(LoggerLevel::Warn, "two");

    EXPECT_EQ(all->Text, "Room.Camera:one Room.Camera:two ");
    EXPECT_EQ(room->Text, "one two ");
}

TEST(Logger, LayoutFollowsItsPattern) {
    const PatternLayout layout("%date [%-5level] [%logger] - %message%newline");

    // The message contains a pattern and a format placeholder of its own, and both must come out
    // untouched. INFO is padded on the right to five characters.
    EXPECT_THAT(layout.Format({"Boot", LoggerLevel::Info, "%d {}"}),
                testing::MatchesRegex("[0-9-]{10} [0-9:]{8},[0-9]{3} \\[INFO \\] \\[Boot\\] - %d \\{\\}\n"));
    EXPECT_THROW(PatternLayout("%thread"), std::invalid_argument);
}

TEST(Logger, ConsoleLinesHaveTheKindOfTheirLevel) {
    std::vector<std::pair<LogKind, std::string>> lines;
    ConsoleAppender appender(PatternLayout("%level"),
                             [&](LogKind kind, const std::string& line) { lines.emplace_back(kind, line); });
    const std::runtime_error error("boom");
    using enum LoggerLevel;
    // Trace produces no line at all. The text of the exception replaces the rendered line at Fatal
    // alone; Error keeps its own.
    for (const LoggerLevel level : {Trace, Debug, Warn, Error, Fatal})
        appender.Append({.Level = level, .Exception = &error});
    appender.Append({.Level = Fatal});

    EXPECT_EQ(lines, (decltype(lines){{LogKind::Info, "DEBUG"},
                                      {LogKind::Warning, "WARN"},
                                      {LogKind::Error, "ERROR"},
                                      {LogKind::Exception, "boom"},
                                      {LogKind::Exception, "FATAL"}}));
}

TEST(Logger, FileRollsBySizeAndKeepsAsManyBackupsAsAsked) {
    for (const int maxBackups : {-1, 1}) {
        const TemporaryFolder folder;
        const RollingFileSettings settings{folder.Path() / "Logs/log.txt", false, 8, maxBackups};
        RollingFileAppender(PatternLayout("%message"), settings).Append({.Message = "old"});
        // Starts the file afresh, so "old" turns up in none of the files read below. Two messages
        // of four bytes fill the limit of 8, and the next one moves the file to log.txt.1 and an
        // earlier backup to log.txt.2. A negative count keeps that second backup, a count of 1
        // drops it.
        RollingFileAppender appender(PatternLayout("%message"), settings);
        for (const char* message : {"aaaa", "bbbb", "cccc", "dddd", "eeee"})
            appender.Append({.Message = message});

        EXPECT_EQ(ReadTextFile(folder.Path() / "Logs/log.txt"), "eeee");
        EXPECT_EQ(ReadTextFile(folder.Path() / "Logs/log.txt.1"), "ccccdddd");
        if (maxBackups < 0)
            EXPECT_EQ(ReadTextFile(folder.Path() / "Logs/log.txt.2"), "aaaabbbb");
        else
            EXPECT_FALSE(FileExists(folder.Path() / "Logs/log.txt.2"));
    }
}

} // namespace
} // namespace velmora::engine
