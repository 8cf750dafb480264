#include "runtime/AccountRow.h"

#include "runtime/config.h"

namespace kingdoms {

std::optional<AccountRow> AccountRow::from(const Value& row) {
    if (!row.isObject()) return std::nullopt;
    return AccountRow{.id = row["id"].asInt(),
                      .passport = row["passport"].asText(),
                      .passwd = row["passwd"].asText(),
                      .loginType = row["loginType"].asInt(),
                      .isDefault = row["isDefault"].asInt() == 1,
                      .serverHost = row["serverHost"].asText(),
                      .serverPort = row["serverPort"].asInt()};
}

bool AccountRow::isGuest() const {
    return loginType == USER_TYPE::MAC;
}

}  // namespace kingdoms
