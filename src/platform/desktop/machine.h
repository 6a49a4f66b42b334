// What the desktop tells about itself, and what it does for the game outside the window.
#pragma once

#include <string>

#include "engine/device/platform.h"

// $XDG_DATA_HOME/brightmoor.
std::string DefaultDataFolder();
// Makes the folder unless it is there, and leaves it for its owner only. Throws when it cannot.
void CreateDataFolder(const std::string& folder);

DeviceFacts ReadDeviceFacts(const std::string& dataFolder);

// Arrays become their items joined by commas. Throws when the file is missing or malformed.
Settings ReadSettings(const std::string& path);

// Hands a web or mail address to the desktop, without a shell. False, and logged, for any other kind of address
// and when nothing opens it.
bool OpenAddress(const std::string& address);

// Hands a notice to the desktop's notification service through notify-send; does nothing where that is missing.
// `icon` names a file of assets/notification_icons.
void NotifyDesktop(const std::string& title, const std::string& text, const std::string& icon);
