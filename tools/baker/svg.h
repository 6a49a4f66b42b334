// Just enough SVG to read a picture's size and to hand it the shared definitions that it refers to.
#pragma once

#include <array>
#include <string>
#include <vector>

// What the root element says about the picture.
struct PictureFacts {
    // In pixels of the reference screen.
    float width = 0, height = 0;
    // Left, top, right, bottom.
    std::array<float, 4> slice{};
    // As baked.
    int pixelWidth = 0, pixelHeight = 0;
    // `data-pack="parts"`: its page holds only the parts of it that are not clear, each in a place of its own, which
    // the game can draw only upright and unsmeared. Not for a sliced picture.
    bool packedByParts = false;
};

// Baked at `mostScale` pixels a unit at most: a group that is baked a second time for screens no larger than the
// reference screen is baked at 1.
PictureFacts ReadFacts(const std::string& svg, float mostScale = 1e9f);

// Adds the libraries' style sheets, and those of their definitions that the picture needs and lacks.
std::string WithDefinitions(const std::string& svg, const std::vector<std::string>& libraries);
