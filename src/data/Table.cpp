/*
 * Turns a server id into a table key through Value's integer conversion; an id that yields no
 * integer has no key.
 */
#include "data/Table.h"

#include "base/Value.h"

namespace kingdoms::data {

std::optional<std::int64_t> keyOf(const Value& id) {
    return id.toInt();
}

}  // namespace kingdoms::data
