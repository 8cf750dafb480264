#pragma once

#include <set>
#include <string>

#include "base/Value.h"

namespace kingdoms {

/// Replaces every plain field of a reply, but for "op", "ret" and those `kept` to lead from one screen to the
/// next.
inline void garble(const Value& record, const Value& junk, const std::set<std::string>& kept) {
    for (const Value& child : record.items()) garble(child, junk, kept);
    for (const Value::Field& field : record.fields()) {
        const bool isKept = field.key == "op" || field.key == "ret" || kept.contains(field.key);
        if (!isKept && field.value.empty()) record.set(field.key, junk.clone());
    }
}

}  // namespace kingdoms
