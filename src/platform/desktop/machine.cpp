/*
 * Gives the program what it needs from the Linux desktop: a private data folder held by one
 * process at a time, facts about the device, the process's age, and ways to show messages and open
 * links. Trouble with the folder or its lock is thrown, a link that cannot be opened is logged,
 * and a notification that cannot be started is passed over.
 */
#include "platform/desktop/machine.h"

#include <SDL_messagebox.h>
#include <SDL_misc.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <utility>

#include "core/files.h"
#include "core/log.h"
#include "core/strings.h"

namespace {

// The first of the variables that is set.
std::string Environment(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // A variable set to an empty string counts as unset, and the search goes on.
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

SystemLanguage ReadLanguage() {
    const std::string locale = Environment({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"});
    // The prefix also takes in forms such as C.UTF-8; language codes in locale names are
    // lowercase, so none is caught by it.
    const bool isPlain = locale.empty() || locale.starts_with("C") || locale == "POSIX";
    return isPlain ? SystemLanguage::English : LanguageOfLocale(locale);
}

}  // namespace

std::string DefaultDataFolder() {
    const std::string base = Environment({"XDG_DATA_HOME"});
    // A relative XDG_DATA_HOME is ignored, as the XDG convention asks. With HOME=/home/player and
    // no such variable, this gives /home/player/.local/share/brightmoor.
    return (base.starts_with('/') ? base : Environment({"HOME"}) + "/.local/share") + "/brightmoor";
}

void CreateDataFolder(const std::string& folder) {
    // Also when it was there already: whoever made it may have left it open to others.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Replaces the whole mode rather than adding to it, so 0755 becomes 0700.
    if (!error) std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    if (error) throw std::runtime_error(Format("Cannot make the data folder {0}: {1}", folder, error.message()));
}

DataFolderInUse::DataFolderInUse(const std::string& folder)
    : std::runtime_error(Format("ブライトムーアカジノは、このプレイデータですでに起動しています。\n"
                                "そちらで遊ぶか、そちらを閉じてから起動してください。\n\n"
                                "Brightmoor Casino is already open on this player's data.\n"
                                "Play on there, or close it first.\n\n{0}",
                                folder)) {}

DataFolderLock::DataFolderLock(std::string folder) : folder_(std::move(folder)) {
    CreateDataFolder(folder_);
    const std::string path = folder_ + "/lock";
    try {
        held_ = FileHold::Take(path);
    } catch (const std::exception& failure) {
        throw std::runtime_error(Format("Cannot hold {0}: {1}", path, failure));
    }
    // Thrown outside the try block, so that it keeps its own type and message instead of being
    // wrapped as a failure to hold the file.
    if (!held_) throw DataFolderInUse(folder_);
}

DeviceFacts ReadDeviceFacts(const std::string& dataFolder) {
    utsname system{};
    uname(&system);
    // Where the kernel offers no such file, the hardware name from uname stands in, such as
    // aarch64.
    const std::string product = ReadFile("/sys/class/dmi/id/product_name").value_or(system.machine);
    return {.appVersion = BRIGHTMOOR_VERSION,
            .operatingSystem = Format("{0} {1}", system.sysname, system.release),
            .deviceModel = std::string(Trim(product)),
            .language = ReadLanguage(),
            .dataFolder = dataFolder};
}

void ShowFailure(const std::string& text) {
    // SDL needs no window for it, and gives up at once where there is no display.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, DeviceFacts().productName.c_str(), text.c_str(), nullptr);
}

double SecondsSinceProcessStart() {
    timespec now{};
    // This clock counts time spent suspended, as the start time in stat does; CLOCK_MONOTONIC
    // would fall behind after a sleep.
    clock_gettime(CLOCK_BOOTTIME, &now);
    // The 22nd field, in ticks since the system booted; the second is the program's name, in brackets, which may
    // hold spaces and brackets of its own.
    const std::string stat = ReadFile("/proc/self/stat").value_or("");
    // Skipping the last bracket and the space after it makes the third field index 0, so the 22nd
    // is index 19.
    const std::vector<std::string> fields = Split(stat.substr(stat.rfind(')') + 2), " ");
    const double ticks = fields.size() > 19 ? TryParseDouble(fields[19]).value_or(0) : 0;
    // Ticks are whole numbers rounded down, so the middle of the tick is taken: at 100 a second,
    // 12345 becomes 123.455 seconds.
    const double started = (ticks + 0.5) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started;
}

bool OpenAddress(const std::string& address) {
    const bool isKnown =
        address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
    if (isKnown && SDL_OpenURL(address.c_str()) == 0) return true;
    // What follows the question mark may be the player's own words.
    Log::Warning("Cannot open \"{0}\"", address.substr(0, address.find('?')));
    return false;
}

void NotifyDesktop(const std::string& title, const std::string& text, const std::string& icon) {
    const std::string picture = Format("--icon={0}/notification_icons/{1}.svg", AssetFolder(), icon);
    const std::string name = "--app-name=" + DeviceFacts().productName;
    // No shell reads these, so they need no quoting, and the double dash keeps a title that begins
    // with a dash from being read as an option.
    const char* arguments[] = {"notify-send", name.c_str(), picture.c_str(), "--",
                               title.c_str(), text.c_str(), nullptr};
    pid_t process = 0;
    if (posix_spawnp(&process, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) == 0) {
        // Collects the finished child, which would otherwise stay as a zombie; the caller is held
        // until notify-send exits.
        waitpid(process, nullptr, 0);
    }
}
