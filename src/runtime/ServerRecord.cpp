/*
 * Reads one entry of the server list into typed fields and derives the region's number from its
 * identifier.
 */
#include "runtime/ServerRecord.h"

#include "base/numbers.h"
#include "base/strings.h"

namespace kingdoms {

ServerRecord ServerRecord::from(const Value& entry) {
    // A status that is no integer becomes 0, which isOpen() counts as not open.
    return {.productId = entry["productId"].asText(),
            .regionId = entry["regionId"].asText(),
            .serverName = entry["serverName"].asText(),
            .serverDate = entry["serverDate"].asText(),
            .serverStatus = entry["serverStatus"].toInt().value_or(0),
            .serverHost = entry["serverHost"].asText(),
            .serverPort = entry["serverPort"].asInt(),
            .inited = entry["inited"] == Value(true)};
}

std::optional<double> ServerRecord::regionNumber() const {
    // With productId "ab" and regionId "ab12" the text parsed is "12".
    return parseNumber(productId.empty() ? regionId : replaceAll(regionId, productId, ""));
}

}  // namespace kingdoms
