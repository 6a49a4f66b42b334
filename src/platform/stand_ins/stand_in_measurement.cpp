/*
 * Answers the analytics dependency check from the callback thread, and the referrer query by a
 * message to a named scene node on the main thread.
 */
#include "platform/stand_ins/stand_in_measurement.h"

#include "engine/flow/threads.h"
#include "engine/scene/scenes.h"

void StandInAnalytics::CheckDependencies(std::function<void(const std::string&)> done) {
    // `problem` is copied when the check is made, so a later change to it does not alter this
    // answer.
    thread_.Post([done = std::move(done), found = problem] { done(found); });
}

std::vector<std::string> StandInAnalytics::EventNames() const {
    std::vector<std::string> names;
    for (const Event& event : events) names.push_back(event.name);
    return names;
}

void StandInReferrer::CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<std::string>& arguments) {
    if (!answer || className != "com.tallowmere.installreferrer.InstallReferrer" || method != "getReferrer") {
        throw std::runtime_error("No plug-in has " + className + "." + method);
    }
    // Fewer than two arguments throw here, before anything is posted. The node is looked up only
    // when the message is delivered, and if it is gone by then the answer is dropped.
    MainThread().Post([receiver = arguments.at(0), message = arguments.at(1), text = *answer] {
        if (const Ref<Node> node = Scenes::FindNode(receiver)) node->SendMessage(message, text);
    });
}
