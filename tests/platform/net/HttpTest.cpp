/*
 * Drives the HTTP client against a real loopback server and checks the status, error, body or file
 * that each request ends with. A request returns at once and its answer arrives while later frames
 * are stepped, so most tests let the callback fill a std::optional and step until it is set. The
 * fixture registers its routes before the server starts. Server handlers run on other threads than
 * the test, so the two sides meet in an atomic counter and in the server's mutex and release
 * state.
 */
#include <atomic>
#include <fstream>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/net/Http.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace {

using platform::Http;
using platform::HttpReply;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

/// A real server on 127.0.0.1 with the replies that the tests need.
class HttpTest : public test::WorldTest {
protected:
    HttpTest() {
        server.routes.Get("/hello", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content("hello", "text/plain");
        });
        server.routes.Get("/missing", [](const httplib::Request&, httplib::Response& reply) { reply.status = 404; });
        server.routes.Get("/big", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(std::string(kBigBytes, 'b'), "application/octet-stream");
        });
        // No length up front, so only counting the bytes as they come can stop it.
        server.routes.Get("/endless", [this](const httplib::Request&, httplib::Response& reply) {
            // Returning false ends the response, so the stream stops once the server is released
            // or the client has closed the connection.
            reply.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                std::string chunk(4096, 'e');
                return !server.IsReleased() && sink.write(chunk.data(), chunk.size());
            });
        });
        server.routes.Get("/slow", [this](const httplib::Request&, httplib::Response& reply) {
            // Counted before the wait, so a test can tell that the request has arrived while it is
            // still unanswered.
            ++slowHits;
            std::unique_lock lock(server.mutex);
            server.WaitForRelease(lock);
            reply.set_content("late", "text/plain");
        });
        server.routes.Get("/to-file", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_redirect("file:///etc/hostname");
        });
        server.routes.Get("/to-hello",
                          [](const httplib::Request&, httplib::Response& reply) { reply.set_redirect("/hello"); });
        server.routes.Post("/form", [](const httplib::Request& request, httplib::Response& reply) {
            reply.set_content(request.body, "text/plain");
        });
        server.Start();
    }

    std::string Url(const std::string& path) const { return server.Url(path); }

    /// Runs frames until `reply` is set, giving up after `seconds` of real time.
    void StepUntilAnswered(const std::optional<HttpReply>& reply, float seconds = 10.f) {
        // Real time, not game time: the answer crosses a real socket and takes no notice of how
        // far the frames have advanced.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!reply && std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(reply) << "no answer in " << seconds << " s";
    }

    // The callback keeps a reference, so the optional must outlive the request or the request's
    // owner.
    auto Keep(std::optional<HttpReply>& into) {
        return [&into](HttpReply& reply) { into = reply; };
    }

    // 1,048,576 bytes; the size limit test allows half of that, 524,288.
    static constexpr size_t kBigBytes = 1 << 20;

    std::atomic<int> slowHits = 0;
    platform::Object owner;
    // Declared last and so destroyed first, while the counter that its handlers use still exists.
    test::LoopbackServer server{[this] { app.reset(); }};
};

TEST_F(HttpTest, AGetAnswersOnTheMainThreadInALaterFrame) {
    std::optional<HttpReply> reply;
    Http::Get(owner, Url("/hello"), Keep(reply));
    // Even a fast answer must not run the callback inside Get.
    EXPECT_FALSE(reply);
    StepUntilAnswered(reply);
    EXPECT_TRUE(reply->IsSuccess()) << reply->error;
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "hello");
    EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST_F(HttpTest, AFormPostSendsItsFieldsInOrderAndEncoded) {
    std::optional<HttpReply> reply;
    Http::PostForm(owner, Url("/form"), {{"platform", "0"}, {"ad_source", "a b&c=d"}, {"value", "0.5"}}, Keep(reply));
    StepUntilAnswered(reply);
    // The route echoes the raw body. Within a value the space, & and = become %20, %26 and %3D, so
    // the separators between fields stay unambiguous.
    EXPECT_EQ(reply->body, "platform=0&ad_source=a%20b%26c%3Dd&value=0.5");
}

TEST_F(HttpTest, ADownloadReplacesTheFileOnlyWhenItSucceeds) {
    auto file = dataFolder.Path() / "AppPromotion" / "Video" / "com.example.mp4";
    std::optional<HttpReply> reply;
    Http::Download(owner, Url("/big"), file, Keep(reply));
    StepUntilAnswered(reply);
    ASSERT_TRUE(reply->IsSuccess()) << reply->error;
    // The bytes went to the file, so the reply carries none.
    EXPECT_TRUE(reply->body.empty());
    EXPECT_EQ(ReadFile(file), std::string(kBigBytes, 'b'));

    reply.reset();
    Http::Download(owner, Url("/missing"), file, Keep(reply));
    StepUntilAnswered(reply);
    EXPECT_FALSE(reply->IsSuccess());
    EXPECT_EQ(reply->status, 404);
    EXPECT_EQ(ReadFile(file).size(), kBigBytes);
    // One entry means that neither download left a partial file beside the finished one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(HttpTest, RequestsOutsideTheirBoundsFail) {
    struct Case {
        const char* name;
        std::string url;
        platform::HttpLimits limits;
    };
    // Empty limits mean the defaults. The endless route sends chunks of 4096 bytes: 24 of them
    // make 98,304, and the 25th takes the total to 102,400, over the limit of 100,000.
    const Case cases[] = {
        {"not found", Url("/missing"), {}},
        {"too slow", Url("/slow"), {.seconds = 0.3f}},
        {"too large", Url("/big"), {.maxBytes = kBigBytes / 2}},
        {"too large without a length", Url("/endless"), {.maxBytes = 100000}},
        {"redirected to a file", Url("/to-file"), {}},
        {"nobody listening", "http://127.0.0.1:1/hello", {}},
        {"not http", "file:///etc/hostname", {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::optional<HttpReply> reply;
        Http::Get(owner, each.url, Keep(reply), each.limits);
        StepUntilAnswered(reply);
        EXPECT_FALSE(reply->IsSuccess());
        EXPECT_FALSE(reply->error.empty());
        // Holds for the oversized cases too: bytes received before the failure are not handed out.
        EXPECT_TRUE(reply->body.empty());
    }

    // Redirects as such are followed; the case above failed because its target was a file.
    std::optional<HttpReply> redirected;
    Http::Get(owner, Url("/to-hello"), Keep(redirected));
    StepUntilAnswered(redirected);
    EXPECT_EQ(redirected->body, "hello");
}

TEST_F(HttpTest, AnAddressWithoutAHostFailsInTheNextFrameWithoutSending) {
    for (const char* url : {"", "http://", "http:///slow", "nonsense"}) {
        SCOPED_TRACE(url);
        std::optional<HttpReply> reply;
        Http::Get(owner, url, Keep(reply));
        Step();
        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->IsSuccess());
    }
    // One of the addresses ends in /slow, so a request sent in spite of the missing host could
    // show up in this count.
    EXPECT_EQ(slowHits, 0);
}

TEST_F(HttpTest, ARequestWhoseOwnerIsDestroyedIsNeverAnswered) {
    auto shortLived = std::make_unique<platform::Object>();
    bool isAnswered = false;
    Http::Get(*shortLived, Url("/slow"), [&](HttpReply&) { isAnswered = true; });
    // This one may have finished by the time the owner goes, but no frame is stepped before that,
    // so both stages are covered: waiting on the server and waiting for delivery.
    Http::Get(*shortLived, Url("/hello"), [&](HttpReply&) { isAnswered = true; });
    while (slowHits == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    shortLived.reset();
    server.Release();

    std::optional<HttpReply> later;
    Http::Get(owner, Url("/hello"), Keep(later));
    StepUntilAnswered(later);
    // Extra frames give a stale answer every chance to arrive before the check.
    Step(10);
    EXPECT_FALSE(isAnswered);
    EXPECT_EQ(Http::PendingCount(), 0u);
}

}  // namespace
