// Libraries that the game loads when it first needs them instead of before main: each library loaded at the start,
// with those it needs in turn, delays the first frame. A library loaded stays loaded.
#pragma once

#include <dlfcn.h>

// Null when the library cannot be loaded.
inline void* LoadLibrary(const char* name) {
    return dlopen(name, RTLD_NOW | RTLD_LOCAL);
}

// Sets `function` to the library's function of that name; false when there is none.
template <class Function>
bool FindFunction(void* library, const char* name, Function& function) {
    function = library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
    return function != nullptr;
}
