/*
 * Opens a system library by the first name that dlopen accepts and looks up its functions, closing
 * it when one is missing.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/core/Format.h"

namespace engine {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if ((m_handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) return;
    const char* error = dlerror();
    m_error = error ? error : "No library name was given";
}

SharedLibrary::~SharedLibrary() {
    if (m_handle) dlclose(m_handle);
}

void* SharedLibrary::FindSymbol(const char* name) {
    // Once a lookup has failed, later ones end here, so the error keeps naming the first missing
    // function.
    if (!m_handle) return nullptr;
    if (void* symbol = dlsym(m_handle, name)) return symbol;
    m_error = Format("The library has no {0}", name);
    dlclose(m_handle);
    m_handle = nullptr;
    return nullptr;
}

}  // namespace engine
