#pragma once

#include "data/Tables.h"
#include "data/protocol.h"
#include "engine/Stage.h"
#include "runtime/Client.h"
#include "runtime/Exception.h"
#include "runtime/LibScene.h"
#include "runtime/Model.h"
#include "runtime/Navigator.h"
#include "runtime/Utils.h"

namespace kingdoms {

/// A mixin that gives a screen, window, widget or flow the client's services under their usual names.
/// The rarer ones are members of `client`. A class that is also a Node says `using Node::stage`.
class Services {
public:
    explicit Services(Client& of);

    /// The text of a key, its placeholders filled: `_("gold_To_Add", {{"needGold", 5}})`.
    std::string _(std::string_view key, const Value& params = {}) const;

    Client& client;
    Stage& stage;
    Navigator& navigator;
    data::Tables& tables;
    Utils& utils;
    Exception& exception;
    Model& model;
    LibScene& libScene;

protected:
    ~Services() = default;
};

}  // namespace kingdoms
