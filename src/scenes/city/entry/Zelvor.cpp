/*
 * Talks to the account service over blocking HTTP requests and packs each answer into a short
 * text. Methods that sign somebody in go through signIn(), which keeps the token of an accepted
 * answer; bind() and getServerList() send that token back, so a sign-in has to precede them.
 */
#include "scenes/city/entry/Zelvor.h"

#include <fmt/core.h>

#include "base/log.h"
#include "base/strings.h"
#include "engine/Stage.h"
#include "runtime/Client.h"

namespace kingdoms {
namespace {

// Values are escaped, so an "&" or "=" in a password cannot split the form: passport a@b and
// password x&y give "passport=a%40b&password=x%26y".
std::string encodeForm(const Value& form) {
    std::string encoded;
    for (const Value::Field& field : form.fields()) {
        encoded += (encoded.empty() ? "" : "&") + field.key + "=" + encodeUrl(field.value.asText());
    }
    return encoded;
}

bool isAccepted(const Value& answer) {
    return answer["status"].toInt() == 0;
}

Zelvor::Result userAndStatus(const Value& answer) {
    if (answer.isAbsent()) return std::nullopt;
    // User id 7 with status 0 becomes "7*0". A refusal has the same shape, so the caller must look
    // at the status.
    return answer["userId"].asText() + "*" + answer["status"].asText();
}

}  // namespace

Zelvor::Result Zelvor::checkVersion() const {
    const Value answer = call("version");
    if (!answer.has("version")) return std::nullopt;
    return answer["version"].asText() + "*" + answer["updateUrl"].asText();
}

Zelvor::Result Zelvor::autoRegist() {
    const Value answer = signIn("guest", {{"deviceid", client_.stage.device().id}});
    if (answer.isAbsent()) return std::nullopt;
    // Three outcomes: nothing when no record came back, an empty text when refused, and otherwise
    // a text such as "p&7".
    return isAccepted(answer) ? answer["passport"].asText() + "&" + answer["userId"].asText() : "";
}

Zelvor::Result Zelvor::login(const std::string& passport, const std::string& password) {
    return userAndStatus(signIn("login", {{"passport", passport}, {"password", password}}));
}

Zelvor::Result Zelvor::regist(const std::string& passport, const std::string& password) {
    return userAndStatus(signIn("register", {{"passport", passport}, {"password", password}}));
}

Zelvor::Result Zelvor::bind(const std::string& passport, const std::string& password) {
    const Value answer = signIn("bind", {{"token", token_}, {"passport", passport}, {"password", password}});
    if (answer.isAbsent()) return std::nullopt;
    return isAccepted(answer) ? answer["userId"].asText() : "";
}

Zelvor::Result Zelvor::getServerList() const {
    const Value answer = call("servers", {{"token", token_}});
    if (answer.isAbsent()) return std::nullopt;
    return answer.dump();
}

void Zelvor::initServer(const std::string& regionId) const {
    // Control characters are escaped so that an id cannot break up the log line.
    log::info(fmt::format("entering region {}", escapeControls(regionId)));
}

void Zelvor::initAd() const {
    log::info("account registered");
}

void Zelvor::facebookLogin(const std::string& answer) {
    token_ = Value::parse(answer).value_or(Value())["data"]["token"].asText();
}

Value Zelvor::call(std::string_view name, const Value& form) const {
    const platform::HttpResponse response = client_.stage.platform().network->fetch(
        {.url = fmt::format("{}/account/{}", client_.settings.SERVER, name), .form = encodeForm(form)});
    Value answer = Value::parse(response.body).value_or(Value());
    // Both are required: an error status with a JSON body, or a good status with a body that is no
    // record, counts as no answer. The warning names the call and the status but leaves out the
    // form, which may hold a password.
    if (response.ok() && answer.isObject()) return answer;
    log::warning(
        fmt::format("the account service did not answer \"{}\" (HTTP status {})", name, response.status));
    return {};
}

Value Zelvor::signIn(std::string_view name, const Value& form) {
    Value answer = call(name, form);
    if (isAccepted(answer)) token_ = answer["token"].asText();
    return answer;
}

}  // namespace kingdoms
