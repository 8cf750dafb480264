/*
 * Tries the platform's network, sockets and key store against real ones: a small web server on a
 * loopback port and temporary folders on disk. Site starts the server on a thread of its own and
 * stops it when destroyed, so a test can also take the peer away in the middle. Requests are made
 * both ways, blocking through fetch and in the background through request, which is driven by
 * poll.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "base/files.h"
#include "platform/Platform.h"

namespace kingdoms::platform {
namespace {

/// A web server on loopback, for as long as it lives.
class Site {
public:
    Site() {
        server_.Get("/page", [](const auto& /*request*/, auto& response) { response.body = "hello"; });
        server_.Post("/echo", [](const auto& request, auto& response) {
            response.body = request.get_param_value("a");
        });
        server_.Get("/local", [](const auto& /*request*/, auto& response) {
            response.set_redirect("file:///etc/passwd");
        });
        // Answers after a full second, far beyond the timeout of 100 that the test allows.
        server_.Get("/slow", [](const auto& /*request*/, auto& /*response*/) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
        });
        // Binding comes before the thread starts, so the port is known at once. The constructor
        // then waits until the server runs, so that no test connects too early.
        port = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~Site() {
        server_.stop();
        // stop makes the listening call return. The join must follow, since destroying a thread
        // that can still be joined ends the program.
        thread_.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    int port = 0;

private:
    httplib::Server server_;
    std::thread thread_;
};

TEST(Http, FetchesPostsDownloadsAndGivesUp) {
    const Site site;
    const files::TemporaryFolder folder;
    const auto network = makeNetwork();
    // The form is sent as it stands, already encoded; the server decodes %20 to the space.
    EXPECT_EQ(network->fetch({.url = site.url("/echo"), .form = "a=b%20c"}).body, "b c");
    EXPECT_EQ(network->fetch({.url = site.url("/none")}).status, 404);
    // A redirect from a web page to a local file has to fail just like asking for the file
    // directly.
    EXPECT_FALSE(network->fetch({.url = site.url("/local")}).ok());
    EXPECT_FALSE(network->fetch({.url = "file:///etc/passwd"}).ok());

    bool done = false;
    // The callback sets done while poll is being called, so the loop has to run until poll reports
    // nothing left.
    network->request({.url = site.url("/page"), .saveAs = folder.path() / "page"},
                     [&](const HttpResponse& response) { done = response.ok(); });
    while (network->poll()) std::this_thread::yield();
    EXPECT_TRUE(done);
    EXPECT_EQ(files::read(folder.path() / "page"), "hello");

    int waits = 0;
    network->setWaitHook([&] { ++waits; });
    // Status 0 stands for no answer at all, and the hook must have run while fetch was blocking.
    EXPECT_EQ(network->fetch({.url = site.url("/slow"), .timeout = 100}).status, 0);
    EXPECT_GT(waits, 0);
}

TEST(Socket, ReadsWithoutWaitingAndOutlivesItsPeer) {
    const auto network = makeNetwork();
    std::optional<Site> site(std::in_place);
    const int port = site->port;
    const auto socket = network->connect("127.0.0.1", port, 5000);
    ASSERT_TRUE(socket);
    // Nothing has been sent yet: an empty read must not be taken for a closed connection.
    EXPECT_FALSE(socket->receive(100).closed);
    // Connection: close makes the server hang up after its answer, which is what ends the loop
    // below.
    EXPECT_TRUE(socket->send("GET /page HTTP/1.1\r\nConnection: close\r\n\r\n", 1000));

    std::string answer;
    // The bytes are added in the loop's step, before the condition is tested, so a last part that
    // arrives together with the close is kept.
    for (Socket::Received part; !part.closed; answer += part.bytes) {
        part = socket->receive(10);
        EXPECT_LE(part.bytes.size(), 10U);
    }
    EXPECT_TRUE(answer.ends_with("hello"));

    site.reset();
    // 32 << 20 is 33,554,432 bytes, too much to vanish into system buffers, so sending to the
    // stopped server cannot appear to succeed.
    EXPECT_FALSE(socket->send(std::string(std::size_t{32} << 20, 'x'), 200));
    EXPECT_FALSE(network->connect("127.0.0.1", port, 1000));
    EXPECT_FALSE(network->connect("no host", port, 1000));
}

TEST(KeyStore, OpensOnlyWhatThisInstallationSealed) {
    const files::TemporaryFolder here;
    const files::TemporaryFolder elsewhere;
    // This store is gone after the statement. The one opened next on the same folder can therefore
    // only rely on what was left on disk.
    std::string sealed = makeKeyStore(here.path(), KeyPlace::File)->seal("รหัสลับ");
    const auto restarted = makeKeyStore(here.path(), KeyPlace::File);
    EXPECT_EQ(restarted->open(sealed), "รหัสลับ");
    EXPECT_FALSE(makeKeyStore(elsewhere.path(), KeyPlace::File)->open(sealed));
    // Swaps the last character for one that is certain to differ: '0' becomes '1', anything else
    // becomes '0'.
    sealed.back() = sealed.back() == '0' ? '1' : '0';
    for (const std::string& text : {sealed, std::string("plain"), std::string()})
        EXPECT_FALSE(restarted->open(text));
}

}  // namespace
}  // namespace kingdoms::platform
