/*
 * Plays by random actions and throws once the game breaks a rule. Play repeats Act and, after each
 * hundredth action, has GoHome reach a quiet home scene, where the counters and the log are
 * checked. Meanwhile the network hands requests to Spoil, which delays or damages some of them
 * unless isGoingHome_ is set. Note records the latest steps for Story, and the choices are drawn
 * from random_.
 */
#include "monkey/monkey.h"

#include <utility>

#include "backend/game_server.h"
#include "core/strings.h"
#include "engine/application.h"
#include "foundation/data.h"
#include "foundation/dialog.h"
#include "foundation/scene_transition.h"
#include "foundation/slots_basic_tool.h"
#include "monkey/bad_replies.h"

namespace {

// Checks fall on multiples of this: a run of 250 actions is checked after 100 and 200, and its
// last 50 are not.
constexpr int kActionsBetweenChecks = 100;
// Enough for the whole first tutorial.
constexpr int kTapsToGetHome = 1500;

// Seed 7 gives 7 % 3 = 1, the 1080 by 2400 screen, and English as it is odd. Six seeds in a row
// cover each screen in both languages.
PlayerOptions OptionsFor(Monkey::Replies replies, std::uint64_t seed) {
    constexpr Vec2 kScreens[] = {{720, 1280}, {1080, 2400}, {1536, 2048}};
    // An absurd number may well name a picture that the game lacks.
    return {.game = {.size = kScreens[seed % 3], .seed = seed},
            .language = seed % 2 == 0 ? SystemLanguage::Japanese : SystemLanguage::English,
            .strict = replies != Monkey::Replies::Absurd};
}

bool LeadsOut(const Sight::Control& control) {
    return control.name.ends_with("/Close") || control.name.ends_with("/Back");
}

}  // namespace

Monkey::Monkey(Replies replies, std::uint64_t seed)
    : player(OptionsFor(replies, seed)), replies_(replies), random_(seed) {
    // The callback keeps `this`, so a Monkey must stay where it was constructed.
    player.network.intercept = [this](const HttpRequest& request) { return Spoil(request); };
}

std::optional<HttpResponse> Monkey::Spoil(const HttpRequest& request) {
    if (replies_ == Replies::Fair || isGoingHome_) return std::nullopt;
    // The delay is drawn anew even for a request that is then left unspoilt, so replies also come
    // late but whole.
    player.network.latency = OneIn(4) ? random_.Range(0.f, 6.f) : 0;
    if (!OneIn(replies_ == Replies::Lossy ? 7 : 3)) return std::nullopt;
    // Set before the reply is made and kept until Play clears it, since a later request that goes
    // well does not settle the doubt.
    isPurchaseInDoubt_ |= request.url.ends_with("ApplyPurchaseProduct");
    Note("spoil " + request.url);
    return (replies_ == Replies::Lossy ? LossyReply : AbsurdReply)(player.network, request, random_);
}

void Monkey::Play(int actions) {
    for (int done = 1; done <= actions; ++done) {
        ++visits_[player.Scene()];
        Act();
        if (done % kActionsBetweenChecks != 0) continue;
        GoHome();
        // Reads the flag and clears it in one step. The restart makes the game load the server's
        // assets again, without which a purchase granted behind a lost reply would fail the
        // counter check.
        if (std::exchange(isPurchaseInDoubt_, false)) {
            player.Restart();
            GoHome();
        }
        // The game believes what it was told, however absurd, until it next logs in.
        if (replies_ != Replies::Absurd) CheckCounters();
        CheckLog();
        // Comes after the checks, because it changes the account on the server and restarts the
        // game.
        if (OneIn(3)) GrantRiches();
    }
}

void Monkey::Act() {
    // Out of 1000 rolls, 800 tap a control, 80 tap anywhere, 50 drag, 30 wait, 25 go away, 8 cut
    // the network and 7 restart. An open text field takes half of the actions before that.
    const int roll = random_.Range(0, 1000);
    if (player.display.isTyping && OneIn(2)) {
        Type();
    } else if (roll < 800) {
        TapSomething(false);
    } else if (roll < 880) {
        Note("tap anywhere");
        player.HoldAt(AnyPoint(), OneIn(8) ? 1.2f : 0);
    } else if (roll < 930) {
        Note("drag");
        player.Drag(AnyPoint(), AnyPoint());
    } else if (roll < 960) {
        Note("wait");
        player.Wait(random_.Range(1.f, 5.f));
    } else if (roll < 985) {
        // There are 86400 seconds in a day, so one absence in three lasts from half a day to four
        // days, and the others at most an hour.
        const float seconds = OneIn(3) ? random_.Range(0.5f, 4.f) * 86400 : random_.Range(1.f, 3600.f);
        Note(Format("away {0}", seconds));
        player.Away(seconds);
    } else if (roll < 993) {
        Note("network off");
        player.network.isOn = false;
    } else {
        Note("restart");
        player.Restart();
    }
    // A lost network returns after four actions on average, and sometimes within the action that
    // cut it.
    if (OneIn(4)) player.network.isOn = true;
    // Often no time at all, so that taps land in the middle of animations.
    player.Wait(OneIn(3) ? 0 : random_.Range(0.f, 0.8f));
}

bool Monkey::TapSomething(bool towardHome) {
    std::vector<Sight::Control> controls = Sight::Controls();
    if (controls.empty()) {
        player.Wait(0.3f);
        return false;
    }
    const auto any = [&] { return controls[random_.Range(0, static_cast<int>(controls.size()))]; };
    // Of a few, the one tapped least, so that the far corners of the game are reached too.
    Sight::Control chosen = any();
    // Up to three more are drawn. If the draws had 5, 2 and 7 taps so far, the one with 2 wins; a
    // name not seen before counts as 0.
    for (int more = random_.Range(0, 4); more > 0; --more) {
        if (const Sight::Control other = any(); taps_[other.name] < taps_[chosen.name]) chosen = other;
    }
    // One time in five the exit is passed over, so that a window whose exit does not help cannot
    // hold the way home for good.
    if (const auto exit = std::ranges::find_if(controls, LeadsOut); towardHome && exit != controls.end() && !OneIn(5)) {
        chosen = *exit;
    }
    ++taps_[chosen.name];
    Note("tap " + chosen.name);
    player.HoldAt(chosen.point, OneIn(20) ? 1.2f : 0);
    return true;
}

void Monkey::Type() {
    // Besides plain words these hold markup, a format placeholder, a lone space, quotes and a byte
    // that is not valid UTF-8.
    constexpr const char* kTexts[] = {
        "a", "Secret123", "たろう", "<color=#f00>{0}", " ", "'; DROP TABLE accounts;--", "😀\xFF"};
    const std::string text = kTexts[random_.Range(0, static_cast<int>(std::size(kTexts)))];
    Note("type " + text);
    player.Type(text);
    if (OneIn(3)) player.Press(static_cast<InputEvent::Key>(random_.Range(1, 10)));
}

// A player with nothing sees little of the game.
void Monkey::GrantRiches() {
    if (!User::IsRegistered() || replies_ == Replies::Absurd) return;
    Note("riches");
    const auto grant = [](Backend::Turn& turn) {
        turn.assets.coin += turn.assets.revenue_total * 20'000;
        turn.assets.free_diamond += 200;
    };
    // The grant goes straight to the server's account; without the restart the game would keep its
    // old numbers and fail the next check.
    player.Server().Arrange(grant, User::PublicId());
    player.Restart();
}

bool Monkey::IsAtRest() const {
    return player.Scene() == "Home" && SceneTransition::IsChangeComplete && DialogBase::GetOpenedWindowNum() == 0 &&
           player.CanTap("Footer/Shop");
}

void Monkey::GoHome() {
    Note("go home");
    isGoingHome_ = true;
    player.network.isOn = true;
    player.network.latency = 0;
    for (int taps = 0; taps < kTapsToGetHome; ++taps) {
        if (IsAtRest()) {
            player.Wait(8);
            // Something may still open during the eight seconds, so rest is tested again. Until it
            // holds, the flag stays set and replies remain unspoilt.
            isGoingHome_ = !IsAtRest();
            if (!isGoingHome_) return;
        }
        // Some tutorials ask for a tap on the floor, which is no control.
        if (!TapSomething(true) || OneIn(10)) player.TapAt(AnyPoint());
        player.Wait(0.4f);
    }
    throw std::runtime_error("there is no way home");
}

void Monkey::CheckCounters() {
    const UserAssetsMpo assets = player.Server().Assets(User::PublicId());
    const auto expect = [this](const char* counter, const std::string& kept) {
        const std::string shown = player.Text(Format("Header/{0}", counter));
        if (shown != kept)
            throw std::runtime_error(Format("{0} shows {1}, and the server has {2}", counter, shown, kept));
    };
    // Compared as a number first, because the header's abbreviated text can hide a small
    // difference.
    if (User::AssetsData()->coin != assets.coin) {
        throw std::runtime_error(
            Format("the game has {0} coins, and the server {1}", User::AssetsData()->coin, assets.coin));
    }
    expect("Coins", SlotsBasicTool::CoinAbbreviatedNotation(assets.coin));
    expect("Diamonds", ToText(assets.diamond()));
    expect("Tickets", ToText(assets.chips));
}

void Monkey::CheckLog() {
    for (const std::string& line : player.TakeLoggedErrors()) {
        // Only these two messages end the run; other logged errors are let pass.
        if (line.find("was never set") != line.npos || line.find("server failed") != line.npos)
            throw std::runtime_error(line);
    }
}

Vec2 Monkey::AnyPoint() {
    // Taking one off the size keeps the largest draw on the screen: a width of 720 gives 0 to 719.
    return (player.display.size - Vec2{1, 1}) * Vec2{random_.Range(0.f, 1.f), random_.Range(0.f, 1.f)};
}

void Monkey::Note(std::string action) {
    constexpr size_t kRemembered = 60;
    story_.push_back(Format("{0}: {1}", player.Scene(), action));
    if (story_.size() > kRemembered) story_.pop_front();
}

std::string Monkey::Story() const {
    return Format("{0}\nOn screen: {1}", Join({story_.begin(), story_.end()}, "\n"), Join(player.Texts(), " | "));
}
