/*
 * Collects pictures as complete SVG texts and later turns them into files with an external
 * rasteriser and an encoder. The Add methods compose a drawing with its palette and the shared SVG
 * and store the result by file name, without writing anything. Render then compares the texts with
 * those kept in the work folder and redoes what differs. Plain pictures go before collages,
 * because collages link to their PNGs.
 */
#include "studio.h"

#include "encoders.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <future>
#include <thread>

namespace velmora::demo {
namespace {

constexpr double ThumbnailPixels = 256;

void Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // The pointers refer to the words of this function's own copy of the command, which must stay
    // unchanged until the child has been spawned.
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // A nonzero status covers both a failing exit code and death by a signal. The program is given
    // by its path, as posix_spawn does not search PATH.
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(command[0] + " failed");
}

void CycleColours(Palette& palette) {
    // Passing each colour through the first entry moves all on by one: a, b, c with 1, 2, 3 become
    // 3, 1, 2.
    for (auto& entry : palette)
        std::swap(entry.second, palette.begin()->second);
}

} // namespace

Studio::Studio(Folders folders, Path rasteriser)
    : _folders(std::move(folders)), _rasteriser(std::move(rasteriser)), _shared(Load("shared").Svg) {}

Drawing Studio::Load(const std::string& name) const {
    Path path = _folders.DemoArt / (name + ".svg");
    if (!exists(path))
        path = _folders.ModuleArt / (name + ".svg");
    Drawing drawing{ReadFile(path)};
    // The skipped xmlns value is not counted, so success means exactly 2: width and height, which
    // must follow in this order.
    if (std::sscanf(drawing.Svg.c_str(), R"(<svg xmlns="%*[^"]" width="%lf" height="%lf")", &drawing.Pixels.X,
                    &drawing.Pixels.Y) != 2)
        throw std::runtime_error(path.string() + " must start with <svg xmlns=... width=... height=...");
    return drawing;
}

std::string Studio::Compose(const Drawing& drawing, const Palette& palette) const {
    std::string style;
    // A class set to "none" gets display: none and vanishes; other values set its color, which the
    // drawing can use as currentColor.
    for (const auto& [name, colour] : palette)
        style += fmt::format(".{} {{ {}: {} }}\n", name, colour == "none" ? "display" : "color", colour);
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}{}<style>{}</style></svg>)",
                       drawing.Pixels.X, drawing.Pixels.Y, _shared, drawing.Svg, style);
}

void Studio::Add(const std::string& file, const Drawing& drawing, Palette palette) {
    std::vector frames{Compose(drawing, palette)};
    // Three colours make three frames. An empty palette, or any other extension, leaves the single
    // frame made above.
    while (file.ends_with(".gif") && frames.size() < palette.size()) {
        CycleColours(palette);
        frames.push_back(Compose(drawing, palette));
    }
    _pictures[file] = std::move(frames);
}

void Studio::AddThumbnail(const std::string& file, const Drawing& drawing, const Palette& palette, PixelRect region) {
    const auto [left, top, width, height] = region;
    const std::string svg = fmt::format(R"(<svg viewBox="{0} {1} {2} {3}" preserveAspectRatio="none">)"
                                        R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" fill="#efe6d8"/>{4}</svg>)",
                                        left, top, width, height, drawing.Svg);
    Add(file, {svg, {ThumbnailPixels, ThumbnailPixels}}, palette);
}

void Studio::AddCollage(const std::string& file, const Drawing& drawing) {
    _collages[file] = {Compose(drawing, {})};
}

std::string Studio::Link(const std::string& file, size_t frame) {
    return fmt::format("{}.{}.png", file, frame);
}

// A collage's text holds links, which stay the same when a linked picture changes, so any changed
// picture forces all collages to be rendered again.
void Studio::Render() const {
    create_directories(_folders.Work);
    create_directories(_folders.Output);
    const bool changed = RenderAll(_pictures, false);
    RenderAll(_collages, changed);
}

bool Studio::RenderAll(const Pictures& pictures, bool always) const {
    const std::vector<Pictures::value_type> queue(pictures.begin(), pictures.end());
    std::atomic<size_t> next = 0;
    std::atomic<bool> changed = false;
    const auto work = [&] {
        // The shared counter hands each index to one worker, so no two render the same file.
        for (size_t i = next++; i < queue.size(); i = next++) {
            const auto& [file, frames] = queue[i];
            try {
                if (RenderOne(file, frames, always))
                    changed = true;
            } catch (const std::exception& error) {
                throw std::runtime_error(file + ": " + error.what());
            }
        }
    };
    // The futures are declared after the queue and counters and so are destroyed first. Their
    // destructors wait for the tasks, which keeps the captured references valid even when get()
    // throws.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    for (auto& worker : workers)
        worker.get();
    return changed;
}

bool Studio::RenderOne(const std::string& file, const std::vector<std::string>& frames, bool always) const {
    const Path output = _folders.Output / file;
    std::vector<Path> pngs;
    bool stale = always || !exists(output);
    for (size_t i = 0; i < frames.size(); ++i) {
        const Path& png = pngs.emplace_back(_folders.Work / Link(file, i));
        const Path svg = Path(png).replace_extension("svg");
        // The SVG kept from the last build serves as the record of what the PNG shows. If a build
        // stops after the new SVG is written, the missing output still makes the next build render
        // it.
        if (exists(png) && exists(svg) && ReadFile(svg) == frames[i])
            continue;
        // The output goes first, so that an interrupted build cannot leave an old picture beside a new drawing.
        remove(output);
        WriteFile(svg, frames[i]);
        stale = true;
    }
    if (!stale)
        return false;
    // One changed frame renders all frames of the picture again.
    for (const Path& png : pngs)
        Run({_rasteriser, "--output", png, Path(png).replace_extension("svg")});
    Encode(pngs, output);
    return true;
}

} // namespace velmora::demo
