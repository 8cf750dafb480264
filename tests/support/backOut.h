#pragma once

#include "support/TestClient.h"

namespace kingdoms {

/// Taps whatever leads back, and fails the test unless that ends in the city.
void backOutToCity(TestClient& game);

}  // namespace kingdoms
