// The requests that Utils makes to the account service. Credentials travel in the body, never in the address.

#include "base/strings.h"
#include "runtime/I18n.h"
#include "runtime/Services.h"

namespace kingdoms {
namespace {

// Either of these two codes makes gotLoginInfo try a registration; any other refusal there ends in
// an alert.
constexpr int kUnknownAccount = 4;
constexpr int kUnknownPassport = 112;

platform::HttpRequest accountRequest(const Client& client, std::string_view urlKey,
                                     const std::string& passport, const std::string& password) {
    // Each value goes through encodeUrl, so that an "&" or "=" in a password does not split the
    // form.
    return {.url = client.i18n._(urlKey, {{"gameName", GAMENAME}}),
            .form = "passport=" + encodeUrl(passport) + "&password=" + encodeUrl(password) +
                    "&deviceid=" + encodeUrl(client.stage.device().id)};
}

/// Absent unless a record came back.
Value answerOf(const platform::HttpResponse& response) {
    // A body that does not parse and one that parses to something other than an object both come
    // back absent, so callers need one test for both.
    const Value answer = Value::parse(response.body).value_or(Value());
    return answer.isObject() ? answer : Value();
}

bool isRefusal(const Value& answer) {
    return answer["className"] == Value("Exception");
}

// Refusals of a login carry their code this deep; regist reads a top-level "code" instead.
Value retcodeOf(const Value& refusal) {
    return refusal["extendInfo"]["result"]["retcode"];
}

// The code completes the text's key: 112 with "login_check_msg_" looks up "login_check_msg_112".
void alertRefusal(const Client& client, const std::string& keyPrefix, const Value& code) {
    client.navigator.newAlert(client.i18n._(keyPrefix + code.asText()));
}

}  // namespace

void Utils::getLoginInfo(const std::string& passport, const std::string& password) {
    client_.stage.setBusy(true);
    // The callback may run after this method has returned, so it holds its own copies of passport
    // and password.
    client_.stage.platform().network->request(
        accountRequest(client_, "sys_getInfo_url", passport, password),
        client_.guard([this, passport, password](const platform::HttpResponse& response) {
            gotLoginInfo(answerOf(response), passport, password);
        }));
}

void Utils::gotLoginInfo(const Value& answer, const std::string& passport, const std::string& password) {
    client_.stage.setBusy(false);
    // Stays absent after a lost answer or a refusal, which is what leaves "data" out of the
    // outcome.
    Value result;
    if (answer.isAbsent()) {
        client_.navigator.newAlert(client_.i18n._("sys_network_center_msg"));
    } else if (!isRefusal(answer)) {
        result = answer;
    } else if (const int code = retcodeOf(answer).asInt();
               code == kUnknownAccount || code == kUnknownPassport) {
        // Blocks, and raises its own alert on failure, so none is added here.
        result = regist(passport, password);
    } else {
        alertRefusal(client_, "login_check_msg_", retcodeOf(answer));
    }

    // Dispatched on every path, so that a listener also hears of a failure.
    const Value outcome = Value::object();
    if (result.isPresent())
        outcome.set("data", {{"userId", result["userId"]}, {"servers", result["servers"]}});
    client_.stage.bus().dispatch(events::kGetLoginInfoDone, outcome);
}

Value Utils::regist(const std::string& passport, const std::string& password) {
    const auto request = accountRequest(client_, "sys_regist_url", passport, password);
    Value answer = answerOf(client_.stage.platform().network->fetch(request));
    if (answer.isAbsent()) client_.navigator.newAlert(client_.i18n._("sys_network_center_msg"));
    // An absent answer does not count as a refusal and is returned as it is, after the alert
    // above.
    if (!isRefusal(answer)) return answer;
    alertRefusal(client_, "regist_check_msg_", answer["code"]);
    return {};
}

bool Utils::checkPassport(const std::string& passport, const std::string& password) {
    const auto request = accountRequest(client_, "sys_getInfo_url", passport, password);
    const Value answer = answerOf(client_.stage.platform().network->fetch(request));
    if (isRefusal(answer)) alertRefusal(client_, "login_check_msg_", retcodeOf(answer));
    // A lost answer gives false without an alert, a refusal gives false after one.
    return answer.isPresent() && !isRefusal(answer);
}

}  // namespace kingdoms
