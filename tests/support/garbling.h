#pragma once

#include "support/TestClient.h"

namespace kingdoms {

/// Replaces every plain field but those that lead from one screen to the next.
void garble(const Value& record, const Value& junk);

/// Taps whatever leads back, and fails the test unless that ends in the city.
void backOutToCity(TestClient& game);

}  // namespace kingdoms
