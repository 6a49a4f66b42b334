// Sounds. The build renders assets/sounds/ into clips named after their sources. Clips never change and live as long
// as the process.
#pragma once

#include <string>
#include <vector>

struct AudioClip {
    std::string name;
    std::string file;
    // In seconds.
    float length = 0;
};

struct AudioClips {
    // Looping tunes.
    std::vector<AudioClip> music;
    // Effects and jingles.
    std::vector<AudioClip> effects;

    // Throws when the baked sounds are missing.
    static const AudioClips& All();
};
