// Text files in the device's external storage, or in the player's data folder where it has none.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

namespace FileExtensions {

const std::string& BasePath();

// Makes the folder too. Without `force`, a file that exists is opened as it is. Null, and logged, on failure.
std::unique_ptr<std::fstream> CreateFile(const std::string& path, bool force = true);

// Below the base path; ".txt" is added unless the path contains it. These throw only when the content itself cannot
// be written or read, and a file that does not exist reads as empty.
void WriteTextFile(const std::string& path, const std::string& text);
std::string ReadTextFile(const std::string& path);

}  // namespace FileExtensions
