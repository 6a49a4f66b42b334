/*
 * Reads a TOML file into a flat map of texts. ReadSettings parses it, Flatten walks the tables and
 * TextOf turns each value into text.
 */
#include <toml++/toml.h>

#include "core/format.h"
#include "core/strings.h"
#include "platform/desktop/machine.h"

namespace {

// Arrays inside arrays lose their brackets: [1, [2, 3]] becomes 1,2,3.
std::string TextOf(const toml::node& node) {
    if (const auto* text = node.as_string()) return text->get();
    if (const auto* flag = node.as_boolean()) return flag->get() ? "true" : "false";
    if (const auto* number = node.as_integer()) return ToText(number->get());
    if (const auto* number = node.as_floating_point()) return ToText(number->get());
    std::vector<std::string> items;
    if (const auto* array = node.as_array()) {
        for (const toml::node& item : *array) items.push_back(TextOf(item));
    }
    return Join(items, ",");
}

// Nested tables become dotted names: width under [screen] is stored as screen.width.
void Flatten(const toml::table& table, const std::string& prefix, Settings& settings) {
    for (const auto& [key, node] : table) {
        const std::string name = prefix + std::string(key.str());
        if (const auto* inner = node.as_table()) {
            Flatten(*inner, name + ".", settings);
        } else {
            settings.values[name] = TextOf(node);
        }
    }
}

}  // namespace

Settings ReadSettings(const std::string& path) {
    try {
        Settings settings;
        Flatten(toml::parse_file(path), "", settings);
        return settings;
    } catch (const toml::parse_error& error) {
        // The parser also reports a file it cannot open as a parse_error, so both failures leave
        // here as a runtime_error with the path.
        throw std::runtime_error(Format("{0}, line {1}: {2}", path, error.source().begin.line, error.description()));
    }
}
