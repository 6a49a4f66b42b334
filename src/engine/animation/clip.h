// Keyframed animation, written as code:
//
//     AnimationClip(0.6f)
//         .Keys("Coin", Channel::OffsetY, {{0, 0}, {0.3f, 40, Ease::OutQuad}, {0.6f, 0, Ease::InQuad}})
//         .Event(0.6f, "Landed")
//
// A path names a node below the animated one; the empty path is that node itself. A key's easing shapes the way to it.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/node.h"

enum class Channel {
    // The anchored position.
    X,
    Y,
    Z,
    // Added to wherever the node was put or laid out.
    OffsetX,
    OffsetY,
    // Rotation is about z.
    Rotation,
    RotationX,
    RotationY,
    Scale,
    ScaleX,
    ScaleY,
    Width,
    Height,
    // Of the node and all below it.
    Alpha,
    // On from 0.5; always in steps.
    Active,
};

struct AnimationClip {
    struct Key {
        float time, value;
        Ease ease = Ease::InOutSine;
    };

    struct Track {
        std::string path;
        Channel channel;
        std::vector<Key> keys;

        float ValueAt(float time) const;
    };

    struct Driver {
        std::string path;
        std::function<void(Node& node, float time)> apply;
    };

    struct NamedEvent {
        float time;
        std::string message;
    };

    explicit AnimationClip(float length = 0) : length(length) {}

    AnimationClip& Loop();
    // In order of time.
    AnimationClip& Keys(std::string path, Channel channel, std::vector<Key> keys);
    // For what no channel covers, such as a sprite or a colour.
    AnimationClip& Drive(std::string path, std::function<void(Node& node, float time)> apply);
    // Sends the message to the animated node.
    AnimationClip& Event(float time, std::string message);

    // Poses the nodes once, without events.
    void Sample(Node& root, float time) const;

    float length;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Driver> drivers;
    std::vector<NamedEvent> events;
};

// One channel of one node.
class ChannelBinding {
public:
    // A path that leads nowhere is reported as missing, and the binding then does nothing.
    ChannelBinding(Node& root, std::string_view path, Channel channel);

    float Read() const;
    void Write(float value) const;

private:
    // Null for the channels that are not one number.
    float* Field() const;

    Ref<Node> node_;
    Ref<class CanvasGroup> group_;
    Channel channel_;
};

// Null, and reported as missing, when the path leads nowhere.
Ref<Node> FindAnimated(Node& root, std::string_view path);
