#pragma once

#include <string>
#include <typeinfo>

namespace kingdoms {

/// A class's name without its namespaces: "SceneMain".
std::string typeName(const std::type_info& type);

}  // namespace kingdoms
