/*
 * Answers account calls, utility calls and page requests over HTTP on the loopback address. The
 * constructor sets up the server, adds the routes and binds the port before it starts the listener
 * thread; the destructor stops the server and joins that thread. A call's body is parsed into a
 * Value and handed to Accounts, and the resulting SignIn is turned into one of two answer shapes,
 * one for the bridge and one for the utilities. Handlers run on the server's pool threads and
 * share the accounts and the port.
 */
#include "standin/web/WebService.h"

#include <fmt/core.h>
#include <httplib.h>

#include "base/StartupError.h"
#include "base/files.h"
#include "base/strings.h"

namespace kingdoms::standin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kCurrentVersion = "1.27";
constexpr const char* kProductId = "77";
// Two requests can be handled at the same time, so whatever the handlers call in Accounts must
// bear concurrent use.
constexpr std::size_t kThreads = 2;
constexpr std::size_t kLongestBody = 8 * 1024;
constexpr int kNotFound = 404;

/// The fields of a request's body alone, so that credentials in an address never work.
Value formOf(const httplib::Request& request) {
    httplib::Params fields;
    // The request's own parameters would include those of the address, hence the separate parse.
    // The function belongs to the library's detail namespace, so check it when updating the
    // library.
    httplib::detail::parse_query_text(request.body, fields);
    Value form = Value::object();
    for (const auto& [name, text] : fields) form.set(name, text);
    return form;
}

Credentials credentialsOf(const Value& form) {
    return {form["passport"].asText(), form["password"].asText()};
}

void sendJson(httplib::Response& response, const Value& answer) {
    response.set_content(answer.dump(), "application/json");
}

std::optional<std::string> page(const std::string& name) {
    // The name becomes part of a path, so it must come from a fixed list, as the route in
    // addPages() provides. Files are read anew for each request, so an edited page shows without a
    // restart.
    const auto folder = files::assetsFolder() / "pages/site";
    const auto frame = files::read(folder / "frame.html");
    const auto content = files::read(folder / (name + ".html"));
    if (!frame || !content) return std::nullopt;
    return replaceAll(*frame, "{page}", *content);
}

void sendFound(httplib::Response& response, const std::optional<std::string>& content, const char* type) {
    if (content) return response.set_content(*content, type);
    response.status = kNotFound;
}

Value bridgeAnswer(const SignIn& signIn) {
    // A refusal carries the status alone. The user id goes out as text, not as a number.
    Value answer{{"status", toValue(signIn.status)}};
    if (!signIn.accepted()) return answer;
    answer.set("userId", std::to_string(signIn.userId));
    answer.set("token", signIn.token);
    if (!signIn.guestPassport.empty()) answer.set("passport", signIn.guestPassport);
    return answer;
}

/// The utilities know the refusals of a registration by other numbers than the bridge does.
int registrationCode(AccountStatus status) {
    // Also serves refused User.bind calls. A status without a case of its own gives 503.
    switch (status) {
        case AccountStatus::NotAnEmail: return 12;
        case AccountStatus::PassportTaken: return 201;
        case AccountStatus::BadPassword: return 502;
        default: return 503;
    }
}

// servers() fills this by position, so the order of the members matters. The texts are not owned
// and have to outlive the record, as literals do.
struct Listing {
    int region = 0;
    const char* name = "";
    const char* opened = "";
    Address address;
    bool isOpen = true;
    bool inited = false;
};

Value serverRecord(const Listing& server) {
    return {{"productId", kProductId},
            {"regionId", fmt::format("{}{}", kProductId, server.region)},
            {"serverName", server.name},
            {"serverDate", fmt::format("{} 10:00:00", server.opened)},
            {"serverStatus", server.isOpen ? 1 : 0},
            {"serverHost", server.address.host},
            {"serverPort", server.address.port},
            {"inited", server.inited}};
}

}  // namespace

WebService::WebService(const Options& options, Accounts& accounts, int gamePort)
    : accounts_(accounts),
      listServer_(options.listServer),
      gamePort_(gamePort),
      http_(std::make_unique<httplib::Server>()) {
    // The library expects a raw pointer and deletes the queue itself, hence the release().
    http_->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    // Stopping waits for open connections, so none is kept open.
    http_->set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_read_timeout(1);
    // The library refuses a longer body before a handler sees it.
    http_->set_payload_max_length(kLongestBody).set_tcp_nodelay(true);
    // The library's own choice would let a second stand-in share the port unnoticed.
    http_->set_socket_options([](socket_t socket) {
        const int on = 1;
        // On POSIX systems this allows a restart while old connections are still in TIME_WAIT, but
        // binding fails while another socket listens on the port.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // Routes are added before the listener starts, because the library reads its handler lists
    // without a lock.
    addBridgeCalls();
    addUtilityCalls();
    addPages();

    // Port 0 asks for any free port. If a bind fails, port_ must be 0 or less for the check below
    // to notice, so it has to start out that way.
    if (options.httpPort == 0) {
        port_ = http_->bind_to_any_port(kLoopback);
    } else if (http_->bind_to_port(kLoopback, options.httpPort)) {
        port_ = options.httpPort;
    }
    if (port_ <= 0) throw StartupError(fmt::format("cannot listen on port {}", options.httpPort));
    // The port is already bound here, so a failure is thrown on the caller's thread and before
    // there is a thread to join.
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop that comes before this would be ignored.
    while (!http_->is_running()) std::this_thread::yield();
}

WebService::~WebService() {
    // The order matters: join() would wait forever on a server that was not stopped, and
    // destroying an unjoined thread ends the program.
    http_->stop();
    listener_.join();
}

void WebService::addBridgeCalls() {
    const auto post = [this](const std::string& call, auto answer) {
        // The inner lambda copies `answer`, which would otherwise dangle once post() returns. The
        // copies hold `this`, so the service must stay at its address while it runs.
        http_->Post("/account/" + call,
                    [answer](const httplib::Request& request, httplib::Response& response) {
                        sendJson(response, answer(formOf(request)));
                    });
    };
    post("guest", [this](const Value&) { return bridgeAnswer(accounts_.addGuest()); });
    post("login", [this](const Value& form) { return bridgeAnswer(accounts_.login(credentialsOf(form))); });
    post("register",
         [this](const Value& form) { return bridgeAnswer(accounts_.regist(credentialsOf(form))); });
    post("bind", [this](const Value& form) {
        return bridgeAnswer(accounts_.bind(form["token"].asText(), credentialsOf(form)));
    });
    post("servers", [this](const Value& form) {
        return Value{{"servers", servers(form["token"].asText())}};
    });
    http_->Get("/account/version", [this](const httplib::Request&, httplib::Response& response) {
        sendJson(response, {{"version", kCurrentVersion}, {"updateUrl", url() + "/update"}});
    });
}

void WebService::addUtilityCalls() {
    http_->Post("/", [this](const httplib::Request& request, httplib::Response& response) {
        // Only `act` may come from the address; the other fields are taken from the body.
        const Value answer = utilityCall(request.get_param_value("act"), formOf(request));
        // utilityCall() returns an empty Value for an act it does not know, which ends as a 404.
        if (answer.isPresent()) return sendJson(response, answer);
        response.status = kNotFound;
    });
    http_->Get("/", [this](const httplib::Request& request, httplib::Response& response) {
        // A missing `act` reads as empty text, so a plain visit to the root lands on the official
        // page.
        if (request.get_param_value("act") != "User.firstAccess") return response.set_redirect("/official");
        sendJson(response, banner(request.get_param_value("version")));
    });
}

void WebService::addPages() {
    // The pattern has to match the whole path, and its group supplies the page name. A new page
    // needs both its HTML file and a word here.
    http_->Get("/(help|news|official|password|update)",
               [](const httplib::Request& request, httplib::Response& response) {
                   sendFound(response, page(request.matches[1]), "text/html; charset=utf-8");
               });
    // Routes are regular expressions, so the dot is escaped.
    http_->Get("/banner\\.png", [](const httplib::Request&, httplib::Response& response) {
        sendFound(response, files::read(files::assetsFolder() / "image/site/banner.png"), "image/png");
    });
}

std::string WebService::hostAndPort() const {
    // Meaningful only after the constructor has bound the port, so it is called for each request
    // and not when routes are added.
    return fmt::format("{}:{}", kLoopback, port_);
}

Value WebService::servers(const std::string& token) const {
    // Fills the address of entries that have no game port to offer. Of the two below, 951 is
    // marked closed, while 949 keeps the default and is listed as open.
    const Address nowhere{kLoopback, 1};
    Value list = Value::array();
    if (listServer_) list.push(serverRecord({953, "แดนไกล", "2026-06-08", *listServer_}));
    // The only entry whose `inited` depends on the token; the others keep false.
    list.push(serverRecord(
        {952, "รุ่งอรุณ", "2026-06-01", {kLoopback, gamePort_}, true, accounts_.hasCharacter(token)}));
    list.push(serverRecord({951, "จันทร์เพ็ญ", "2026-03-02", nowhere, false}));
    list.push(serverRecord({949, "ลานทดสอบ", "2026-01-05", nowhere}));
    return list;
}

Value WebService::banner(const std::string& clientVersion) const {
    // Any difference counts, not just an older version: with "1.27" current, "1.28" is also told
    // to update.
    return {{"update", clientVersion != kCurrentVersion},
            {"forceUpdate", false},
            {"updateurl", url() + "/update"},
            {"adurl", hostAndPort() + "/banner.png"},
            {"adlink", hostAndPort() + "/news"},
            {"report", Value::array()}};
}

Value WebService::utilityCall(const std::string& act, const Value& form) const {
    const bool isLogin = act == "User.getInfo";
    SignIn signIn;
    if (isLogin) {
        signIn = accounts_.login(credentialsOf(form));
    } else if (act == "User.regist") {
        signIn = accounts_.regist(credentialsOf(form));
    } else if (act == "User.bind") {
        signIn = accounts_.bind(form["token"].asText(), credentialsOf(form));
    } else {
        // Leaves before signIn is looked at, since no account call has filled it.
        return {};
    }
    // The new token is used to build the server list but is not part of this answer.
    if (signIn.accepted())
        return {{"userId", std::to_string(signIn.userId)}, {"servers", servers(signIn.token)}};
    // Refusals have two shapes: registering and binding put a translated code at the top level,
    // while a login nests the untranslated status under extendInfo, result and retcode.
    if (!isLogin) return {{"className", "Exception"}, {"code", registrationCode(signIn.status)}};
    const Value result{{"retcode", toValue(signIn.status)}};
    return {{"className", "Exception"}, {"extendInfo", Value{{"result", result}}}};
}

}  // namespace kingdoms::standin
