/*
 * Creates a uniquely named folder with mkdtemp, which fills in the X's of path in place, and
 * deletes it on destruction.
 */
#include "core/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "brightmoor-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make the folder " + path);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports file system errors without throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
