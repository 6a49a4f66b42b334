#include "engine/audio/audio_clip.h"

#include <stdexcept>

#include "core/files.h"
#include "core/strings.h"

namespace {

// The baker's index has a line for each clip, with tabs between fields: "music" or "effect", NAME, FILE, SECONDS.
AudioClips ReadIndex() {
    const std::string folder = AssetFolder() + "/sounds/";
    AudioClips clips;
    for (const auto& line : Split(Trim(ReadFile(folder + "index.txt").value_or("")), "\n")) {
        const auto fields = Split(line, "\t");
        const auto seconds = fields.size() == 4 ? TryParseDouble(fields[3]) : std::nullopt;
        if (!seconds) {
            throw std::runtime_error("The game's sounds are missing or damaged (" + folder + "). Build it again.");
        }
        auto& list = fields[0] == "music" ? clips.music : clips.effects;
        list.push_back({fields[1], folder + fields[2], static_cast<float>(*seconds)});
    }
    return clips;
}

}  // namespace

const AudioClips& AudioClips::All() {
    static const AudioClips clips = ReadIndex();
    return clips;
}
