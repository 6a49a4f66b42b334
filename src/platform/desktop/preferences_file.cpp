/*
 * Keeps the preferences as checksummed text in two files, the main one and its backup. Save
 * encodes the entries once and replaces the main file, then the backup. Load takes the first of
 * the two that decodes, and when that is the backup, saves it again so that both files are whole.
 */
#include "platform/desktop/preferences_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <utility>

#include "core/files.h"
#include "core/log.h"
#include "core/strings.h"

namespace {

using Entries = PreferencesStorage::Entries;

// FNV-1a.
std::string Checksum(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return std::to_string(hash);
}

// The percent sign goes first, or it would escape those that the other two steps add. Unescape
// runs backwards for the same reason: a literal %09 is stored as %2509 and must come back as %09,
// not as a tab.
std::string Escape(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "%", "%25"), "\t", "%09"), "\n", "%0A");
}

std::string Unescape(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "%0A", "\n"), "%09", "\t"), "%25", "%");
}

// A line with the checksum of the rest, then a line for each entry: its key, a tab, its value.
std::string Encode(const Entries& entries) {
    std::string lines;
    for (const auto& [key, value] : entries) lines += Escape(key) + '\t' + Escape(value) + '\n';
    return Checksum(lines) + '\n' + lines;
}

// Null means damage: no first line, or a checksum that does not match. A sound file without
// entries gives an empty map instead.
std::optional<Entries> Decode(std::string_view content) {
    const std::size_t end = content.find('\n');
    if (end == content.npos || content.substr(0, end) != Checksum(content.substr(end + 1))) return std::nullopt;
    Entries entries;
    for (const std::string& line : Split(content.substr(end + 1), "\n")) {
        if (const auto fields = Split(line, "\t"); fields.size() == 2)
            entries[Unescape(fields[0])] = Unescape(fields[1]);
    }
    return entries;
}

// Null both for a missing file, which is not logged, and for a damaged one, which is renamed over
// any earlier .damaged file.
std::optional<Entries> ReadOrSetAside(const std::string& path) {
    const auto content = ReadFile(path);
    if (!content) return std::nullopt;
    auto entries = Decode(*content);
    if (!entries) {
        Log::Warning("{0} is damaged and was set aside", path);
        std::rename(path.c_str(), (path + ".damaged").c_str());
    }
    return entries;
}

bool Replace(const std::string& path, std::string_view content, bool flush) {
    const std::string draft = path + ".new";
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) return false;
    const bool written =
        write(file, content.data(), content.size()) == std::ssize(content) && (!flush || fdatasync(file) == 0);
    // Closing comes first in the chain, so the file is closed even after a failed write; only a
    // complete draft is renamed.
    return close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0;
}

}  // namespace

PreferencesFile::PreferencesFile(const std::string& folder)
    : path_(folder + "/preferences"), backupPath_(path_ + ".backup") {}

Entries PreferencesFile::Load() {
    if (auto entries = ReadOrSetAside(path_)) return *entries;
    const auto backup = ReadOrSetAside(backupPath_);
    if (backup) Save(*backup);
    return backup.value_or(Entries{});
}

bool PreferencesFile::Save(const Entries& entries) {
    // Waiting for the disk guards against a power cut, but a fade saves on every frame: wait once a second at most.
    const std::int64_t second = std::time(nullptr);
    // Saves at 100.2, 100.9 and 101.1 seconds flush at the first and the third.
    const bool flush = std::exchange(lastFlushSecond_, second) != second;
    const std::string content = Encode(entries);
    if (!Replace(path_, content, flush)) return false;
    if (!Replace(backupPath_, content, false)) Log::Warning("Cannot write {0}", backupPath_);
    return true;
}
