/*
 * Stands in for the window, device, shop and network of a platform, with plain members that a test
 * sets beforehand or reads afterwards. Input comes from a queue, purchases are reported by hand,
 * and network traffic is held to the local machine unless the test supplies its own answers.
 * TestPlatform puts these parts together over a folder for documents and one for temporary files.
 */
#include "support/TestPlatform.h"

#include <utility>

#include "base/strings.h"

namespace kingdoms {

std::optional<platform::Input> TestWindow::nextInput(Millis /*timeout*/) {
    // An empty queue returns at once; the timeout is not waited out.
    if (inputs.empty()) return std::nullopt;
    platform::Input input = std::move(inputs.front());
    inputs.pop_front();
    return input;
}

bool TestDevice::openUrl(const std::string& url) {
    if (isWebUrl(url)) openedUrls.push_back(url);
    return isWebUrl(url);
}

bool TestDevice::watchReachability(const std::string& /*host*/, std::function<void(bool)> listener) {
    if (canWatchReachability) reachabilityListener = std::move(listener);
    return canWatchReachability;
}

void TestAppStore::init(Callback callback) {
    callback_ = std::move(callback);
    // The list is emptied before the loop because report adds each transaction to it again, which
    // would otherwise disturb the iteration.
    for (const platform::Transaction& transaction : std::exchange(unfinished, {})) report(transaction);
}

void TestAppStore::finishTransaction(const platform::Transaction& transaction) {
    std::erase_if(unfinished, [&](const auto& each) { return each.identifier == transaction.identifier; });
}

void TestAppStore::report(const platform::Transaction& transaction) {
    // Dropping the earlier entry first keeps one per identifier when a transaction is reported
    // twice. Before init there is no callback, so the entry waits in the list until init reports
    // it.
    finishTransaction(transaction);
    unfinished.push_back(transaction);
    if (callback_) callback_(transaction);
}

std::unique_ptr<platform::Socket> TestNetwork::connect(const std::string& host, int port, Millis timeout) {
    ++connectAttempts;
    // With refusals at 2, the first two attempts return null and the third goes on; all three are
    // counted.
    if (refusals > 0) {
        --refusals;
        return nullptr;
    }
    return host == "127.0.0.1" || host == "localhost" ? real_->connect(host, port, timeout) : nullptr;
}

platform::HttpResponse TestNetwork::fetch(const platform::HttpRequest& request) {
    requests.push_back(request);
    if (!answer)
        return request.url.starts_with("http://127.0.0.1:") ? real_->fetch(request)
                                                            : platform::HttpResponse{};
    platform::HttpResponse response = answer(request);
    // A scripted answer does not pass through the real network, so a download's file is written
    // here, and only for a successful response.
    if (response.ok() && !request.saveAs.empty()) files::writeAtomically(request.saveAs, response.body);
    return response;
}

void TestNetwork::request(const platform::HttpRequest& request, HttpCallback done) {
    pending_.emplace_back(request, std::move(done));
}

bool TestNetwork::poll() {
    // The queue is swapped out first, so requests made by a callback wait for the next poll; the
    // result tells whether there are such.
    for (const auto& [request, done] : std::exchange(pending_, {})) done(fetch(request));
    return !pending_.empty();
}

TestPlatform::TestPlatform(const TestPlatformOptions& options) {
    // Passing in another device's documents lets a new client start on the same files, while the
    // temporary folder is still its own.
    const std::filesystem::path documents =
        options.documents.empty() ? folder_.path() / "documents" : options.documents;
    const std::filesystem::path temporary = folder_.path() / "temporary";
    files::makePrivateFolder(documents);
    files::makePrivateFolder(temporary);

    platform_ = {nullptr,
                 options.clock,
                 std::make_unique<TestDevice>(),
                 std::make_unique<TestWindow>(options.makeCanvas(options.windowSize)),
                 platform::makeTextShaper(),
                 std::make_unique<TestAudio>(),
                 std::make_unique<TestNetwork>(),
                 platform::makeKeyStore(documents, platform::KeyPlace::File),
                 std::make_unique<TestAppStore>()};
    device().details = {"test-device", options.deviceModel, "Test",
                        documents,     temporary,           files::assetsFolder()};
}

}  // namespace kingdoms
