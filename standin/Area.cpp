/*
 * Builds a refusal as a fresh object, leaving the caller's `fields` itself unchanged.
 */
#include "standin/Area.h"

namespace kingdoms::standin {

Value refuse(int ret, const Value& fields) {
    Value reply{{"ret", ret}};
    for (const auto& [key, value] : fields.fields()) reply.set(key, value);
    return reply;
}

}  // namespace kingdoms::standin
