// A label starts out one line tall and as wide as its text. Give it a width, or make it flexible or stretched, and it
// keeps that box and shrinks its text to fit instead.
#pragma once

#include "engine/ui/text.h"
#include "engine/ui/view.h"
#include "foundation/asset_text.h"
#include "kit/style.h"

namespace kit {

using namespace view;

// The text of a localization key, and named after it.
View Label(const std::string& key, const TextStyle& style = kBody);
// A text that code sets, or that is the same in every language.
View Value(const TextStyle& style = kBody, const std::string& text = {});
// Wrapped to that width, and as tall as it needs. Without a key, code sets the text.
View Paragraph(const std::string& key = {}, const TextStyle& style = kBody, float width = 560);

// An icon with a number after it, as wide as they need: a price or a gain.
View Amount(const std::string& icon, const TextStyle& style = kBody);
// The status bar's dark pill with an icon on its left end and a number that code sets.
View Pill(const std::string& icon, float width);
// A pill that follows one of the player's currencies. Its label has the node's name.
View Counter(AssetText::AssetType type, float width);
// The red mark on a button's top right corner. Its text is "!" until code sets a count.
View Badge();

}  // namespace kit
