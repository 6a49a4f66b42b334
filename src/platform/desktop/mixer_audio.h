#pragma once

#include <memory>

#include "engine/device/platform.h"

// Sound through SDL_mixer, or a silent device where none can be opened.
std::unique_ptr<AudioDevice> OpenAudioDevice();
