// GCC names an address-sanitized build by a macro, and clang by a feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVI_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUORVI_ADDRESS_SANITIZER
#endif

#ifdef QUORVI_ADDRESS_SANITIZER

// These libraries keep caches for the life of the process, in forms that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
