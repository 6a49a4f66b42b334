// The steps of the asset build; assets/CMakeLists.txt runs each as a command of its own. A step makes `output` from
// `inputs` and throws a message for the author when a source is wrong. docs/assets.md describes the sources.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/format.h"

using Paths = std::vector<std::string>;

// A picture's SVG and the files of shared definitions -> one SVG that stands alone. An output that would not change
// is left untouched, so that editing a definition redraws only the pictures that use it.
void ComposePicture(const std::string& output, const Paths& inputs);
// A composed SVG -> PNG; at the reference screen's size, for the groups baked a second time at it.
void DrawPicture(const std::string& output, const Paths& inputs);
void DrawPictureAtReference(const std::string& output, const Paths& inputs);
// The composed SVGs of a group, each with its PNG beside it -> a list of sprites, with its pages beside it; at the
// reference screen's size, each with its PNG of that size beside it -> the list of those pages, where each picture
// gives its place alone.
void PackGroup(const std::string& output, const Paths& inputs);
void PackGroupAtReference(const std::string& output, const Paths& inputs);
// A score or an effect's recipe -> a list of one clip, with its audio file beside it.
void BakeMusic(const std::string& output, const Paths& inputs);
void BakeJingle(const std::string& output, const Paths& inputs);
void BakeEffect(const std::string& output, const Paths& inputs);
// Lists of sprites or clips -> the one index that the game reads. Names must be unique.
void JoinLists(const std::string& output, const Paths& inputs);

template <class... Arguments>
[[noreturn]] void Fail(std::string_view format, const Arguments&... arguments) {
    throw std::runtime_error(Format(format, arguments...));
}

std::string Read(const std::string& path);
// Makes the folder if need be.
void Write(const std::string& path, std::string_view content);
// Starts a program without a shell and waits for it to succeed. What it prints goes to `logFile` if one is named.
void Run(const std::vector<std::string>& command, const std::string& logFile = "");

// Of "a/b/c.svg": "a/b", "c.svg", "c", and "a/b/c" followed by the given ending.
std::string Folder(const std::string& path);
std::string FileName(const std::string& path);
std::string Stem(const std::string& path);
std::string WithEnding(const std::string& path, std::string_view ending);
