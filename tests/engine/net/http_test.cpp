/*
 * Runs the HTTP client against real servers on this machine and checks answers, failures, streams
 * and downloads. The fixture gives its servers routes that echo a request, redirect it, hold it
 * back, break off or send without end. Handlers run on the threads of a server and talk to the
 * test through two atomic flags: Released lets held answers go on, and Disconnected tells that the
 * endless one was closed. Await and StepUntil run the runtime until a result is there, and ErrorOf
 * turns an expected failure into a value.
 */
#include "engine/base/bytes.h"
#include "engine/files/files.h"
#include "engine/net/http.h"
#include "sandbox/backend/http.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>

namespace velmora::engine {
namespace {

using namespace std::chrono_literals;
using httplib::DataSink, httplib::Request, httplib::Response;

struct Http : EngineTest {
    Http() {
        for (test::LoopbackServer* server : {&Server, &Other}) {
            const auto echo = [](const Request& in, Response& out) {
                out.body = fmt::format("{}|{}|{}|{}", in.method, in.get_header_value("Authorization"),
                                       in.get_header_value("Content-Type"), in.body);
            };
            (*server)->Get("/echo.*", echo).Post("/echo", echo).Put("/echo", echo).Delete("/echo", echo);
        }
        // A 307 obliges the client to repeat the method and the body, which a 302 would not.
        const auto redirect = [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to"), 307); };
        Server->Get("/redirect", redirect).Post("/redirect", redirect);
        Server->Get("/loop", [](const Request&, Response& out) { out.set_redirect("/loop"); });
        Server->Get("/port", [](const Request& in, Response& out) { out.body = std::to_string(in.remote_port); });
        Server->Get("/missing", [](const Request&, Response& out) { out.status = 404, out.body = "no such thing"; });
        Server->Get("/stall", [this](const Request&, Response&) { Server.HoldUntil(Released); });
        // Promises 100 bytes, writes one and gives up: the comma drops the result of the write and
        // returns false.
        Server->Get("/cut", [](const Request&, Response& out) {
            out.set_content_provider(100, "text/plain",
                                     [](size_t, size_t, DataSink& sink) { return sink.write("x", 1), false; });
        });
        Server->Get("/endless", [this](const Request&, Response& out) {
            out.set_chunked_content_provider(
                "application/octet-stream",
                [](size_t, DataSink& sink) { return sink.write(std::string(1000, 'x').data(), 1000); },
                [this](bool) { Disconnected = true; });
        });
        Server->Get("/events", [this](const Request&, Response& out) {
            out.set_chunked_content_provider("text/event-stream", [this](size_t, DataSink& sink) {
                sink.write("one", 3);
                Server.HoldUntil(Released);
                sink.write("two", 3);
                return sink.done(), true;
            });
        });
    }

    // Returns the HttpError that the task must end with. A request that succeeds throws instead,
    // so it fails the test, and exceptions of other types pass through.
    template <class T>
    HttpError ErrorOf(Task<T> task) {
        try {
            Await(task);
        } catch (const HttpError& error) {
            return error;
        }
        throw std::logic_error("The request succeeded");
    }

    // Declared before the servers and therefore destroyed after them, since handlers that are
    // still running use these flags.
    std::atomic<bool> Released = false, Disconnected = false;
    test::LoopbackServer Server, Other;
};

TEST_F(Http, SendsEveryMethodWithItsHeadersAndBody) {
    const auto send = [&](HttpMethod method, const char* type, const char* body) {
        return Await(SendHttp({Server.Url("/echo"), method, {{"Authorization", "Bearer t"}}, type, body})).Body;
    };
    EXPECT_EQ(send(HttpMethod::Get, "", ""), "GET|Bearer t||");
    EXPECT_EQ(send(HttpMethod::Post, "application/json", "{}"), "POST|Bearer t|application/json|{}");
    EXPECT_EQ(send(HttpMethod::Post, "", ""), "POST|Bearer t||");
    EXPECT_EQ(send(HttpMethod::Put, "application/json", "[1]"), "PUT|Bearer t|application/json|[1]");
    EXPECT_EQ(send(HttpMethod::Delete, "", ""), "DELETE|Bearer t||");
    // The space is not escaped here, yet the request must get through.
    EXPECT_EQ(Await(SendHttp({Server.Url("/echo me")})).Status, 200);
}

TEST_F(Http, ReusesItsConnection) {
    const std::string port = Await(SendHttp({Server.Url("/port")})).Body;

    // The route answers with the port of the client, which would differ if a second connection had
    // been opened.
    EXPECT_EQ(Await(SendHttp({Server.Url("/port")})).Body, port);
}

TEST_F(Http, UploadsAFileUnderAnEscapedName) {
    Server->Post("/upload", [](const Request& in, Response& out) {
        const auto file = in.get_file_value("file");
        out.body = file.filename + '|' + file.content_type + '|' + file.content;
    });
    // The length of 5 is given because the text starts with a zero byte, at which the constructor
    // would otherwise stop. The line break and dashes resemble the start of a multipart boundary.
    const std::string data = std::string("\0\r\n--", 5) + std::string(2'000'000, 'x');
    HttpRequest request{Server.Url("/upload"), HttpMethod::Post};
    request.SetFormFile("file", "a\"\r\n.png", "image/png", AsBytes(data));

    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both texts of two million
    // characters on a failure.
    EXPECT_TRUE(Await(SendHttp(request)).Body == "a%22%0D%0A.png|image/png|" + data);
}

TEST_F(Http, AnErrorStatusCarriesTheAnswer) {
    const HttpResponse response = ErrorOf(SendHttp({Server.Url("/missing")})).Response();

    EXPECT_EQ(HttpStatusName(response.Status), "NotFound");
    EXPECT_EQ(response.Reason, "Not Found");
    EXPECT_EQ(response.Body, "no such thing");
}

TEST_F(Http, TellsItsFailuresApart) {
    // A bad scheme, an absent scheme and a line break in a header are refused as InvalidRequest. A
    // redirect to a file address counts as Connection, because the request itself was well formed.
    // The endless answer is cut off once it exceeds its 100,000 bytes.
    const std::pair<HttpRequest, HttpFailure> cases[] = {
        {{"file:///etc/passwd"}, HttpFailure::InvalidRequest},
        {{"127.0.0.1/echo"}, HttpFailure::InvalidRequest},
        {{.Url = Server.Url("/echo"), .Headers = {{"A", "b\r\nC: d"}}}, HttpFailure::InvalidRequest},
        {{"http://127.0.0.1:1/"}, HttpFailure::Connection},
        {{Server.Url("/redirect?to=file:///etc/passwd")}, HttpFailure::Connection},
        {{Server.Url("/loop")}, HttpFailure::Connection},
        {{Server.Url("/cut")}, HttpFailure::Connection},
        {{.Url = Server.Url("/stall"), .Timeout = 50ms}, HttpFailure::Timeout},
        {{.Url = Server.Url("/endless"), .MaxResponseBytes = 100'000}, HttpFailure::TooLarge},
    };
    for (const auto& [request, failure] : cases)
        EXPECT_EQ(ErrorOf(SendHttp(request)).Failure(), failure) << request.Url;
    EXPECT_EQ(LiveTransferCount(), 0);
}

TEST_F(Http, AuthorizationFollowsARedirectOnlyWithinItsServer) {
    const auto via = [&](const std::string& target) {
        return Await(SendHttp({Server.Url("/redirect?to=" + target),
                               HttpMethod::Post,
                               {{"Authorization", "t"}},
                               "a/b",
                               "body"}))
            .Body;
    };
    EXPECT_EQ(via("/echo"), "POST|t|a/b|body");
    EXPECT_EQ(via(Other.Url("/echo")), "POST||a/b|body");
}

TEST_F(Http, APostIsNotSentAgainWhenAReusedConnectionDrops) {
    using Delivery = sandbox::Response::Delivery;
    std::atomic<int> posts = 0;
    sandbox::HttpServer server(0, true);
    server.Serve([&](const sandbox::Request& in) {
        // The counter moves for a POST alone, as the comparison before it ends the expression for
        // a GET. A second POST would be answered whole, so a silent retry would show both as a
        // success and as a count of 2.
        const bool firstPost = in.Method == "POST" && ++posts == 1;
        return sandbox::Response{.Body = "{}", .Delivered = firstPost ? Delivery::Dropped : Delivery::Whole};
    });
    const std::string url = fmt::format("http://127.0.0.1:{}/", server.Port());
    // Leaves an open connection behind for the POST to reuse.
    Await(SendHttp({url}));

    EXPECT_EQ(ErrorOf(SendHttp({url, HttpMethod::Post, {}, "application/json", "{}"})).Failure(),
              HttpFailure::Connection);
    EXPECT_EQ(posts, 1);
}

TEST_F(Http, RefusesASelfSignedCertificate) {
    test::LoopbackServer impostor(test::LoopbackServer::Security::SelfSignedTls);
    impostor->Get("/", [](const Request&, Response&) {});

    EXPECT_THAT(ErrorOf(SendHttp({impostor.Url("/")})).what(), testing::HasSubstr("certificate"));
}

TEST_F(Http, AStreamDeliversWhileItIsOpenAndNeverAnErrorBody) {
    std::string received;
    const auto collect = [&](std::string_view data) { received += data; };
    const Task<> stream = StreamHttp({Server.Url("/events?key=secret")}, collect);
    EXPECT_EQ(AwaitedAnswerCount(), 1) << "Nothing has come of it yet";
    // The description leaves out the query, where keys may be passed.
    EXPECT_THAT(DescribeLiveTransfers(), testing::ElementsAre(testing::MatchesRegex("GET http://[^?]*/events")));
    StepUntil([&] { return received == "one"; });
    EXPECT_EQ(LiveTransferCount(), 1);
    EXPECT_EQ(AwaitedAnswerCount(), 0) << "What follows may never end";

    Released = true;
    Await(stream);
    // The body of the 404 must not reach the callback, so the text received stays "onetwo".
    EXPECT_EQ(ErrorOf(StreamHttp({Server.Url("/missing")}, collect)).Response().Status, 404);
    EXPECT_EQ(received, "onetwo");
    EXPECT_EQ(LiveTransferCount(), 0);
    EXPECT_EQ(AwaitedAnswerCount(), 0);
}

TEST_F(Http, ASilentStreamTimesOut) {
    const HttpRequest request{.Url = Server.Url("/stall"), .Timeout = 0s, .StallTimeout = 1s};

    EXPECT_EQ(ErrorOf(StreamHttp(request, [](std::string_view) {})).Failure(), HttpFailure::Timeout);
}

TEST_F(Http, CancellingClosesTheConnection) {
    const CancellationSource source;
    int deliveries = 0;
    // Cancels from within the delivery. The server has more data at once, so a count of 1 shows
    // that nothing is delivered after the cancellation.
    const auto cancel = [&](std::string_view) { ++deliveries, source.Cancel(); };

    EXPECT_THROW(Await(StreamHttp({Server.Url("/endless")}, cancel, source.Token())), OperationCanceled);
    StepUntil([&] { return Disconnected.load(); });
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(LiveTransferCount(), 0);
}

TEST_F(Http, TransfersRunBetweenFramesAndEndWithTheRuntime) {
    SendHttp({Server.Url("/stall")}).Forget();
    const auto flood = SendHttp({.Url = Server.Url("/endless"), .MaxResponseBytes = 10'000'000});
    // No frame is stepped here, so the loop ends only if the transfer goes on by itself, passes
    // its limit and closes the connection. The error then waits for the task to be awaited.
    while (!Disconnected)
        std::this_thread::yield();
    EXPECT_EQ(ErrorOf(flood).Failure(), HttpFailure::TooLarge);

    // The forgotten request is still held by the server at this point. Stopping the runtime has to
    // drop it, and a new start must be able to send again.
    StopRuntime();
    StartRuntime();
    EXPECT_EQ(LiveTransferCount(), 0);
    EXPECT_EQ(Await(SendHttp({Server.Url("/echo")})).Status, 200);
}

TEST_F(Http, ADownloadReplacesItsFileOnlyWhenWhole) {
    const auto path = DataFolder.Path() / "download";
    Await(DownloadHttp({Server.Url("/echo")}, path));

    // The three fail after one byte, with a status of 404 and past the limit of 5000 bytes. In
    // each case the file from the first download has to survive unchanged.
    for (const char* route : {"/cut", "/missing", "/endless"})
        ErrorOf(DownloadHttp({.Url = Server.Url(route), .MaxResponseBytes = 5000}, path));
    EXPECT_EQ(ReadTextFile(path), "GET|||");
}

} // namespace
} // namespace velmora::engine
