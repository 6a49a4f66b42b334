// The preferences on disk, readable by their owner only. They hold the player's identity, and with it the whole
// account, so they are kept twice, each copy with a checksum and replaced by renaming: a kill leaves the old content
// or the new, and a damaged file is set aside in favour of its twin.
#pragma once

#include <string>

#include "engine/device/platform.h"

class PreferencesFile final : public PreferencesStorage {
public:
    explicit PreferencesFile(const std::string& folder);

    Entries Load() override;
    bool Save(const Entries& entries) override;

private:
    std::string path_, backupPath_;
    std::int64_t lastFlushSecond_ = 0;
};
