// A player who does things at random: taps, drags, typing, pauses, restarts, days away and losing the network. Every so
// often it has to find its way home, where the counters must then equal the server's assets. The same seed plays the
// same game.
#pragma once

#include <deque>
#include <map>

#include "app/player.h"
#include "core/random.h"

class Monkey {
public:
    enum class Replies { Fair, Lossy, Absurd };

    Monkey(Replies replies, std::uint64_t seed);

    // Throws when the game has failed the player.
    void Play(int actions);
    // Its last actions, and what is on screen.
    std::string Story() const;
    // How many actions it made in each scene.
    const std::map<std::string, int>& Visits() const { return visits_; }

    Player player;

private:
    void Act();
    bool TapSomething(bool towardHome);
    void Type();
    void GrantRiches();
    void GoHome();
    bool IsAtRest() const;
    void CheckCounters();
    void CheckLog();
    std::optional<HttpResponse> Spoil(const HttpRequest& request);

    bool OneIn(int odds) { return random_.Range(0, odds) == 0; }
    Vec2 AnyPoint();
    void Note(std::string action);

    Replies replies_;
    SeededRandom random_;
    bool isGoingHome_ = false;
    // The server may have granted a purchase that the game only learns of with its next reply.
    bool isPurchaseInDoubt_ = false;
    std::deque<std::string> story_;
    std::map<std::string, int> visits_, taps_;
};
