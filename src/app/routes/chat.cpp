/*
 * Builds the chat and mail screens and returns them for the caller to show.
 */
#include "app/AppNavigator.h"
#include "scenes/social/chat/SceneChat.h"
#include "scenes/social/mail/SceneComposeMail.h"
#include "scenes/social/mail/SceneMailList.h"

namespace kingdoms {

SceneBase* AppNavigator::sceneChat(const std::string& link) {
    return client_.libScene.build<SceneChat>(link);
}

SceneBase* AppNavigator::sceneMailList(int tab) {
    // The cast checks nothing, so the caller must pass the number of a real MailTab.
    return client_.libScene.build<SceneMailList>(static_cast<MailTab>(tab));
}

SceneBase* AppNavigator::sceneComposeMail(const std::string& receiver, Action fun) {
    auto* editor = client_.libScene.build<SceneComposeMail>(receiver);
    // Set after build() has returned, so it is not there during building.
    editor->fun = std::move(fun);
    return editor;
}

}  // namespace kingdoms
