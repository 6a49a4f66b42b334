/*
 * Builds clips, evaluates their tracks and carries the values to the nodes. A track turns a time
 * into a value, and a ChannelBinding, made from a path and a channel, reads or writes that value
 * on its node. Sample does both for a whole clip, looking up each path anew.
 */
#include "engine/animation/clip.h"

#include "core/log.h"
#include "engine/ui/canvas.h"

float AnimationClip::Track::ValueAt(float time) const {
    // Keys must be in order of time. Past the checks below, last.time <= time < next->time holds,
    // so the division never meets zero.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.empty() ? 0 : next->value;
    const Key& last = next[-1];
    if (next == keys.end() || channel == Channel::Active) return last.value;
    // Unclamped because some easings leave the range 0 to 1. From {0, 0} to {0.3, 40, OutQuad},
    // time 0.15 gives t 0.5, eased 0.75, value 30.
    return LerpUnclamped(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

AnimationClip& AnimationClip::Loop() {
    loops = true;
    return *this;
}

AnimationClip& AnimationClip::Keys(std::string path, Channel channel, std::vector<Key> keys) {
    tracks.push_back({std::move(path), channel, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Drive(std::string path, std::function<void(Node&, float)> apply) {
    drivers.push_back({std::move(path), std::move(apply)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string message) {
    // Goes after events of equal time, which thus keep the order in which they were added.
    events.insert(std::ranges::upper_bound(events, time, {}, &NamedEvent::time), {time, std::move(message)});
    return *this;
}

void AnimationClip::Sample(Node& root, float time) const {
    // The time is used as given, without wrapping for a looping clip.
    for (const Track& track : tracks) ChannelBinding(root, track.path, track.channel).Write(track.ValueAt(time));
    for (const Driver& driver : drivers) {
        if (const Ref<Node> node = FindAnimated(root, driver.path)) driver.apply(*node, time);
    }
}

Ref<Node> FindAnimated(Node& root, std::string_view path) {
    const Ref<Node> found = root.Find(path);
    if (!found) Log::Missing("animated node", Format("{0}/{1}", root.Path(), path));
    return found;
}

ChannelBinding::ChannelBinding(Node& root, std::string_view path, Channel channel)
    : node_(FindAnimated(root, path)), channel_(channel) {
    // Alpha lives in a CanvasGroup, so binding adds one where the node has none. Field relies on
    // it.
    if (node_ && channel == Channel::Alpha) group_ = node_->GetOrAdd<CanvasGroup>();
}

float* ChannelBinding::Field() const {
    // Callers must have checked node_.
    Node& node = *node_;
    switch (channel_) {
        case Channel::X: return &node.anchoredPosition.x;
        case Channel::Y: return &node.anchoredPosition.y;
        case Channel::Z: return &node.localZ;
        case Channel::OffsetX: return &node.offset.x;
        case Channel::OffsetY: return &node.offset.y;
        case Channel::Rotation: return &node.localEulerAngles.z;
        case Channel::RotationX: return &node.localEulerAngles.x;
        case Channel::RotationY: return &node.localEulerAngles.y;
        case Channel::ScaleX: return &node.localScale.x;
        case Channel::ScaleY: return &node.localScale.y;
        case Channel::Width: return &node.sizeDelta.x;
        case Channel::Height: return &node.sizeDelta.y;
        case Channel::Alpha: return &group_->alpha;
        // Scale sets several numbers and Active goes through SetActive, so neither has one field
        // to point to.
        case Channel::Scale:
        case Channel::Active: break;
    }
    return nullptr;
}

float ChannelBinding::Read() const {
    if (!node_) return 0;
    if (const float* field = Field()) return *field;
    // The active flag reads as 1 or 0, which the threshold in Write turns back into the same
    // state.
    return channel_ == Channel::Scale ? node_->localScale.x : static_cast<float>(node_->IsActiveSelf());
}

void ChannelBinding::Write(float value) const {
    if (!node_) return;
    if (float* field = Field()) {
        *field = value;
    } else if (channel_ == Channel::Scale) {
        node_->localScale = Vec3::All(value);
    } else {
        // A cross-fade passes fractions here, so a node going from on to off switches half way.
        node_->SetActive(value >= 0.5f);
    }
}
