#include "engine/audio/audio_clip.h"

#include <filesystem>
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
        // A lost file would only be noticed, as silence, when its sound is first played.
        const std::string file = seconds ? folder + fields[2] : folder + "index.txt";
        if (!seconds || !std::filesystem::is_regular_file(file)) {
            throw std::runtime_error("The game's sounds are missing or damaged (" + file + "). Build it again.");
        }
        auto& list = fields[0] == "music" ? clips.music : clips.effects;
        list.push_back({fields[1], file, static_cast<float>(*seconds)});
    }
    return clips;
}

}  // namespace

const AudioClips& AudioClips::All() {
    static const AudioClips clips = ReadIndex();
    return clips;
}
