/*
 * Reads a picture's facts from the root tag of its SVG, and puts into a picture the shared
 * definitions it refers to. All of it searches plain text rather than parsing XML, so the helpers
 * depend on each other's output. WithDefinitions strips comments first, cuts each library into
 * whole elements, indexes these by id, then follows references until none is open. The lines after
 * a failed check count on Fail not returning.
 */
#include "baker/svg.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "baker/baker.h"

namespace {

// Sharp on a 1080-pixel-wide screen.
constexpr float kDefaultScale = 1.5f;
constexpr auto kNone = std::string::npos;

// The search resumes where the comment was cut out, so comments that follow one another directly
// are found too.
std::string WithoutComments(std::string svg) {
    for (size_t start = 0; (start = svg.find("<!--", start)) != kNone;) {
        const size_t end = svg.find("-->", start);
        if (end == kNone) Fail("a comment is not closed");
        svg.erase(start, end + 3 - start);
    }
    return svg;
}

// The position just after the root element's opening tag.
size_t RootEnd(const std::string& svg) {
    // Without an "<svg" the inner search gives npos, and searching from there gives npos again, so
    // one check covers both a missing element and an unclosed tag.
    const size_t end = svg.find('>', svg.find("<svg"));
    if (end == kNone) Fail("there is no <svg> element");
    return end + 1;
}

// Each run of text that follows `opening`, up to the next quote or bracket.
std::vector<std::string> TextsAfter(const std::string& svg, const std::string& opening) {
    std::vector<std::string> texts;
    for (size_t at = 0; (at = svg.find(opening, at)) != kNone;) {
        at += opening.size();
        texts.push_back(svg.substr(at, svg.find_first_of("\"')", at) - at));
    }
    return texts;
}

// Takes a copy so that line breaks and single quotes can be made uniform before the search. The
// space put before the name keeps "width" from matching inside "stroke-width".
std::vector<std::string> Attributes(std::string svg, const std::string& name) {
    std::ranges::replace(svg, '\n', ' ');
    std::ranges::replace(svg, '\'', '"');
    return TextsAfter(svg, " " + name + "=\"");
}

// The href spellings also catch xlink:href, since only the end of the name is matched. Ids come
// grouped by spelling, not in document order, and may repeat.
std::vector<std::string> References(const std::string& svg) {
    std::vector<std::string> ids;
    for (const char* opening : {"url(#", "href=\"#", "href='#"}) {
        for (auto& id : TextsAfter(svg, opening)) ids.push_back(std::move(id));
    }
    return ids;
}

// The children of the root element, and of any <defs> among them.
std::vector<std::string> Definitions(const std::string& svg) {
    std::vector<std::string> elements;
    size_t start = 0;
    int depth = 0;
    for (size_t open = RootEnd(svg); (open = svg.find('<', open)) != kNone;) {
        const size_t close = svg.find('>', open);
        if (close == kNone) Fail("a tag of the shared definitions is not closed");
        // Comments must be gone by now: "<!-- x -->" would count as an opening tag and leave the
        // depth one too high.
        const std::string_view tag(&svg[open], close + 1 - open);
        // At depth 0 a closing tag can only end a <defs> or the root, so both are skipped and what
        // a <defs> holds counts as top level.
        const bool isWrapper = depth == 0 && (tag.starts_with("<defs") || tag.starts_with("</"));
        if (!isWrapper) {
            if (depth == 0) start = open;
            // For <g><path/></g> the depth goes 1, 1, 0, and the whole group is then stored as one
            // element.
            depth += tag.starts_with("</") ? -1 : tag.ends_with("/>") ? 0 : 1;
            if (depth == 0) elements.push_back(svg.substr(start, close + 1 - start));
        }
        open = close;
    }
    return elements;
}

}  // namespace

PictureFacts ReadFacts(const std::string& svg, float mostScale) {
    const std::string root = svg.substr(0, RootEnd(svg));
    const auto numbers = [&](const std::string& name) {
        const auto values = Attributes(root, name);
        return std::istringstream(values.empty() ? "" : values[0]);
    };

    PictureFacts facts;
    numbers("width") >> facts.width;
    numbers("height") >> facts.height;
    if (facts.width <= 0 || facts.height <= 0) Fail("the <svg> element needs a width and a height");

    auto slice = numbers("data-slice");
    for (float& edge : facts.slice) slice >> edge;
    // After one failed read the rest fail too, so a single check covers all four: "8 8 8" is
    // refused. A stream without text means no slice and passes.
    if (!slice && !slice.str().empty()) Fail("data-slice needs four numbers: left top right bottom");

    const auto pack = Attributes(root, "data-pack");
    if (!pack.empty() && pack[0] != "parts") Fail("data-pack can only be \"parts\"");
    facts.packedByParts = !pack.empty();
    if (facts.packedByParts && facts.slice != std::array<float, 4>{}) {
        Fail("a sliced picture is stretched across its parts, so it cannot be packed by them");
    }

    float scale = kDefaultScale;
    numbers("data-scale") >> scale;
    // The cap can only lower the scale. A width of 25 at 1.5 gives 37.5, rounded up to 38 pixels;
    // capped at 1 it gives 25.
    scale = std::min(scale, mostScale);
    facts.pixelWidth = std::max(1, static_cast<int>(std::ceil(facts.width * scale)));
    facts.pixelHeight = std::max(1, static_cast<int>(std::ceil(facts.height * scale)));
    return facts;
}

std::string WithDefinitions(const std::string& svg, const std::vector<std::string>& libraries) {
    std::string added;
    std::multimap<std::string, std::string> shared;
    for (const auto& library : libraries) {
        for (const auto& element : Definitions(WithoutComments(library))) {
            if (element.starts_with("<style")) added += element;
            // Indexed under nested ids as well, so a reference to a part of a group brings in the
            // whole group. The multimap keeps duplicates, which matter only if such an id is
            // wanted.
            for (const auto& id : Attributes(element, "id")) shared.emplace(id, element);
        }
    }

    std::string picture = WithoutComments(svg);
    std::set<std::string> defined;
    std::vector<std::string> wanted;
    const auto adopt = [&](const std::string& text) {
        for (auto& id : Attributes(text, "id")) defined.insert(std::move(id));
        for (auto& id : References(text)) wanted.push_back(std::move(id));
    };
    // Style sheets are scanned along with the picture, so what they refer to is brought in as
    // well.
    for (adopt(added + picture); !wanted.empty();) {
        const std::string id = wanted.back();
        wanted.pop_back();
        // An id the picture defines itself wins over the libraries. This check also ends circular
        // references and keeps an element from being added twice.
        if (defined.contains(id)) continue;
        if (shared.count(id) != 1) Fail("#{0} is defined {1} times in pictures/defs", id, shared.count(id));
        const std::string& element = shared.find(id)->second;
        added += "\n" + element;
        // An adopted element may refer to further ones, which join the list here.
        adopt(element);
    }
    return picture.insert(RootEnd(picture), "<defs>" + added + "</defs>");
}
