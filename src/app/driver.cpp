/*
 * Turns each line of input into calls on a Player and each outcome into one line of JSON. Drive
 * trims a line, passes over blank ones and those that start with #, and gives the rest to Run,
 * which picks the action by the first word. The helpers read the remainder as numbers, a name or a
 * quoted text, and throw when it fits none. Drive catches that for each line on its own, so the
 * next command still runs on the same player.
 */
#include "app/driver.h"

#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "app/player.h"
#include "core/strings.h"

namespace {

using Json = nlohmann::ordered_json;

// A lone quote is both the first and the last character, so the length counts too: without it,
// Unquote would ask for 1 - 2 characters, which wraps round.
bool IsQuoted(std::string_view text) {
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

// Within quotes JSON's escapes hold, so that what `look` printed can be given back as it is.
std::string Unquote(std::string_view text) {
    if (!IsQuoted(text)) return std::string(text);
    // With exceptions off, a failed parse gives a value that is no string. Text with a stray
    // backslash, such as "C:\games", then counts as what stands between its quotes.
    const Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_string() ? parsed.get<std::string>() : std::string(text.substr(1, text.size() - 2));
}

// Nothing unless the text is exactly that many numbers.
std::optional<std::vector<float>> TryNumbers(std::string_view text, std::size_t count) {
    std::vector<float> numbers;
    for (const std::string& word : Split(text, " ")) {
        if (word.empty()) continue;
        const auto number = TryParseDouble(word);
        // NaN makes the comparison false, so its negation refuses NaN as well as infinities and
        // numbers beyond 1e9.
        if (!number || !(std::abs(*number) <= 1e9)) return std::nullopt;
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

float Seconds(std::string_view text) {
    const auto numbers = TryNumbers(text, 1);
    if (!numbers || numbers->front() < 0) throw std::invalid_argument("expected a number of seconds");
    return numbers->front();
}

Json Look(Player& player) {
    Json controls = Json::array();
    for (const Sight::Control& control : Sight::Controls()) {
        // The point is cut to whole numbers, 412.7 to 412, and can be given back to `tap` as it is
        // printed.
        controls.push_back({{"name", control.name},
                            {"label", control.Label()},
                            {"x", static_cast<int>(control.point.x)},
                            {"y", static_cast<int>(control.point.y)},
                            {"w", std::lround(control.size.x)},
                            {"h", std::lround(control.size.y)}});
    }
    Json answer{{"scene", player.Scene()}, {"texts", player.Texts()}, {"controls", controls}};
    if (const auto texts = player.OverflowingTexts(); !texts.empty()) answer["overflowing"] = texts;
    return answer;
}

// Two numbers are a point, as in `tap 270 480`; otherwise quotes mean a label, and anything else
// is a control's name.
void Tap(Player& player, std::string_view target) {
    if (const auto point = TryNumbers(target, 2)) return player.TapAt({(*point)[0], (*point)[1]});
    IsQuoted(target) ? player.TapLabel(Unquote(target)) : player.Tap(target);
}

void Hold(Player& player, std::string_view rest) {
    // The last space divides the two, so names may hold spaces: `hold Buy Now 1.5` holds "Buy Now"
    // for 1.5 seconds.
    const std::size_t space = rest.rfind(' ');
    if (space == rest.npos) throw std::invalid_argument("expected a name and seconds");
    player.Hold(Trim(rest.substr(0, space)), Seconds(rest.substr(space)));
}

void Drag(Player& player, std::string_view rest) {
    const auto at = TryNumbers(rest, 4);
    if (!at) throw std::invalid_argument("expected X1 Y1 X2 Y2");
    player.Drag({(*at)[0], (*at)[1]}, {(*at)[2], (*at)[3]});
}

void Until(Player& player, std::string_view target) {
    IsQuoted(target) ? player.UntilText(Unquote(target)) : player.Until(target);
}

void Network(Player& player, std::string_view state) {
    if (state != "on" && state != "off") throw std::invalid_argument("expected on or off");
    player.network.isOn = state == "on";
}

Json Run(Player& player, std::string_view line) {
    static const std::map<std::string_view, void (*)(Player&, std::string_view)> kActions{
        {"tap", Tap},
        {"hold", Hold},
        {"drag", Drag},
        {"until", Until},
        {"network", Network},
        {"type", [](Player& p, std::string_view text) { p.Type(Unquote(text)); }},
        {"wait", [](Player& p, std::string_view seconds) { p.Wait(Seconds(seconds)); }},
        {"away", [](Player& p, std::string_view seconds) { p.Away(Seconds(seconds)); }},
        {"shot", [](Player& p, std::string_view file) { p.Shot(Unquote(file)); }},
        {"restart", [](Player& p, std::string_view) { p.Restart(); }},
    };
    const std::string_view command = line.substr(0, line.find(' '));
    // Apart from the actions, because it alone has an answer of its own; they all end in a plain
    // ok.
    if (command == "look") return Look(player);
    const auto action = kActions.find(command);
    if (action == kActions.end()) throw std::invalid_argument("unknown command: " + std::string(command));
    action->second(player, Trim(line.substr(command.size())));
    return {{"ok", true}};
}

}  // namespace

bool Drive(Player& player, std::istream& commands, std::ostream& answers) {
    bool allWentWell = true;
    for (std::string text; std::getline(commands, text);) {
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        Json answer;
        try {
            answer = Run(player, line);
        } catch (const std::exception& error) {
            answer = {{"ok", false}, {"error", error.what()}};
            allWentWell = false;
        }
        // This is outside the try, so bytes that are not UTF-8 are replaced rather than thrown
        // about. Flushing every line lets a program at the other end wait for an answer before it
        // sends the next command.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return allWentWell;
}
