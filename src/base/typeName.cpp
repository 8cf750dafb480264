/*
 * Demangles a C++ type name and keeps what follows the last colon.
 */
#include "base/typeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace kingdoms {

std::string typeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so free must release it.
    const std::unique_ptr<char, void (*)(void*)> qualified(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = qualified ? qualified.get() : type.name();
    // Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace kingdoms
