// Where requests go, and the facts about this device that they carry.
#pragma once

#include <string>

struct Url {
    struct Environment {
        bool isTesting = false;
        std::string production, test;

        const std::string& Domain() const { return isTesting ? test : production; }
    };

    // From the deployment settings.
    static const Url& Instance();
    static std::string Main() { return Instance()._main.Domain(); }
    static void Register();

    Environment _main;
};

std::string AppVersion();
std::string DeviceModel();
// In English, such as "Japanese". It is the device's language, which need not be the game's.
std::string DeviceLanguageName();
