// Texts that the host posts, through the C interface into the bridge and onto the bus, while the module shows a gallery
// in the editor, as a player would have it open. In an input "{token}" stands for a token of the gallery's owner,
// "{backend}" for the address of the sandbox backend on loopback and "{chatKey}" for its chat service's key, so that
// an input can sign in and ask for galleries. A few frames run after each text; nothing is drawn. Whatever the host
// says, what the module answers is an event.

#include "host/headless_phone.h"
#include "host/messages.h"
#include "support/demo_folder.h"
#include "support/fuzz_runtime.h"
#include "support/temporary_folder.h"
#include "support/test_backend.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>

namespace velmora {
namespace {

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    for (size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += value.size())
        text.replace(at, placeholder.size(), value);
}

class OpenGallery {
public:
    OpenGallery() {
        Step([&] { return !Module().TakeMessages().empty(); }, "the module's first message");
        Module().Post(sandbox::TokenMessage(_backend.Token("mika"), "mika", _backend.Url()));
        Module().Post(sandbox::GalleryRequestMessage(
            {.Mode = sandbox::VisitMode::Edit, .UserId = "mika", .ChatKey = _backend.ChatKey()}));
        Step(
            [&] {
                for (const std::string& message : Module().TakeMessages())
                    if (sandbox::EventName(message) == "GalleryReady")
                        return true;
                return false;
            },
            "the gallery");
        fuzz::StopAtExit([this] { _backend.Stop(); });
    }

    void Post(std::string text) {
        ReplaceAll(text, "{token}", _backend.Token("mika"));
        ReplaceAll(text, "{backend}", _backend.Url());
        ReplaceAll(text, "{chatKey}", _backend.ChatKey());
        Module().Post(text);
        _phone.Step(3);
        for (const std::string& message : Module().TakeMessages())
            fuzz::Check(!sandbox::EventName(message).empty(), "the module sent the host a message without an event");
    }

private:
    sandbox::Module& Module() { return _phone.Gallery(); }

    void Step(const std::function<bool()>& done, const char* what) {
        if (!_phone.StepUntil(done, std::chrono::seconds(30)))
            fuzz::Fail(std::string("waited in vain for ") + what);
    }

    static void Log(velmora_log_level, const std::string& line) {
        if (fuzz::ShowsLog())
            std::fprintf(stderr, "%s\n", line.c_str());
    }

    test::TestBackend _backend{test::DemoFolder()};
    TemporaryFolder _dataFolder;
    sandbox::HeadlessPhone _phone{
        {.DataFolder = _dataFolder.Path(), .ChatUrl = (fuzz::KeepNetworkLocal(), _backend.ChatUrl()), .Log = Log},
        {640, 360}};
};

} // namespace
} // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    static OpenGallery& gallery = *new OpenGallery;
    // The C interface takes a text that ends in a zero byte, so the host cannot send one inside it.
    std::string text = fuzz::TextOf({data, size});
    text.resize(std::strlen(text.c_str()));
    gallery.Post(std::move(text));
    return 0;
}
