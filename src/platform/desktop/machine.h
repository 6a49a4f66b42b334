// What the desktop tells about itself, and what it does for the game outside the window.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "core/files.h"
#include "engine/device/platform.h"

// $XDG_DATA_HOME/brightmoor.
std::string DefaultDataFolder();
// Makes the folder unless it is there, and leaves it for its owner only. Throws when it cannot.
void CreateDataFolder(const std::string& folder);

// Another copy of the game plays on the folder.
struct DataFolderInUse : std::runtime_error {
    explicit DataFolderInUse(const std::string& folder);
};

// Holds the data folder for this process alone, for as long as it lives: two copies of the game on one folder would
// each write over what the other keeps. The system lets go of it when the process ends, however it ends, so a crash
// never leaves the folder held.
class DataFolderLock {
public:
    // Makes the folder (CreateDataFolder) unless it is there. Throws DataFolderInUse while another holds it.
    explicit DataFolderLock(std::string folder);

    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
    std::optional<FileHold> held_;
};

DeviceFacts ReadDeviceFacts(const std::string& dataFolder);

// Since the system started this process, before it loaded a single library. The system gives that start to a clock
// tick (a hundredth of a second), and its middle is taken.
double SecondsSinceProcessStart();

// Arrays become their items joined by commas. Throws when the file is missing or malformed.
Settings ReadSettings(const std::string& path);

// In a message box, where there is a display; it returns when the player has closed it.
void ShowFailure(const std::string& text);

// Hands a web or mail address to the desktop, without a shell. False, and logged, for any other kind of address
// and when nothing opens it.
bool OpenAddress(const std::string& address);

// Hands a notice to the desktop's notification service through notify-send; does nothing where that is missing.
// `icon` names a file of assets/notification_icons.
void NotifyDesktop(const std::string& title, const std::string& text, const std::string& icon);
