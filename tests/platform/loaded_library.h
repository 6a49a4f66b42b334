// Whether this process has loaded a shared library, without loading it.
#pragma once

#include <dlfcn.h>

inline bool IsLoaded(const char* library) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}
