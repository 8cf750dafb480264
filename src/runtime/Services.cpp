/*
 * Binds references to the client's services once, at construction, so the client must outlive
 * every object that uses this mixin.
 */
#include "runtime/Services.h"

#include "runtime/I18n.h"

namespace kingdoms {

Services::Services(Client& of)
    : client(of),
      stage(of.stage),
      navigator(of.navigator),
      tables(of.tables),
      utils(of.utils),
      exception(of.exception),
      model(of.model),
      libScene(of.libScene) {}

std::string Services::_(std::string_view key, const Value& params) const {
    return client.i18n._(key, params);
}

}  // namespace kingdoms
