#include "foundation/helpers/file_extensions.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/files.h"
#include "core/log.h"
#include "core/statics.h"
#include "engine/application.h"

namespace FileExtensions {
namespace {

std::string& _basePath = Static<std::string>();

std::nullptr_t Report(std::string_view title, const std::string& path, std::string_view cause) {
    Log::Info(
        "{0}\nPath : {1}\nException : {2}\nパーミッションを許可していない可能性があります\n"
        "OtherSettingsのWriteAccessがExternal(SDCard)になっていない可能性があります",
        title, path, cause);
    return nullptr;
}

std::string FullPath(const std::string& path) {
    return BasePath() + "/" + path + (path.find(".txt") == path.npos ? ".txt" : "");
}

}  // namespace

const std::string& BasePath() {
    if (_basePath.empty()) {
        const DeviceFacts& facts = CurrentPlatform().facts;
        const std::string& external = facts.externalStorageFolder;
        _basePath = external.empty() ? facts.dataFolder : external + "/" + facts.companyName + "/" + facts.identifier;
    }
    return _basePath;
}

std::unique_ptr<std::fstream> CreateFile(const std::string& path, bool force) {
    if (path.empty()) return nullptr;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) return Report("フォルダ作成失敗", folder, error.message());

    const bool exists = std::filesystem::exists(path, error);
    if (exists && force && !std::filesystem::remove(path, error))
        return Report("ファイル削除失敗", path, error.message());
    const bool keeps = exists && !force;
    auto file = std::make_unique<std::fstream>(
        path, std::ios::binary | std::ios::out | (keeps ? std::ios::in : std::ios::trunc));
    if (*file) return file;
    if (!keeps) return Report("ファイル作成失敗", path, std::strerror(errno));
    Log::Info("ファイルオープン");
    return nullptr;
}

void WriteTextFile(const std::string& path, const std::string& text) {
    const std::string fullPath = FullPath(path);
    Log::Info("FileExtensions.WriteTextFile(string path, string text) Path : {0}", fullPath);
    const auto file = CreateFile(fullPath);
    if (file && !(*file << text).flush()) throw std::runtime_error("Cannot write " + fullPath);
}

std::string ReadTextFile(const std::string& path) {
    const std::string fullPath = FullPath(path);
    Log::Info("FileExtensions.ReadTextFile(string path) Path : {0}", fullPath);
    if (std::error_code error; !std::filesystem::is_regular_file(fullPath, error)) return {};
    const auto text = ReadFile(fullPath);
    if (!text) throw std::runtime_error("Cannot read " + fullPath);
    Log::Info(*text);
    return *text;
}

}  // namespace FileExtensions
