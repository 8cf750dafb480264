#pragma once

#include <optional>
#include <string>

/// Which sequence of the guide a pending marker shows. Each function clears a marker that ends there.
namespace kingdoms::worldGuides {

std::optional<int> takeOnWorldMap(std::string& marker);
std::optional<int> takeInArea(std::string& marker);

}  // namespace kingdoms::worldGuides
