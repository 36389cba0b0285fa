// Keeps AddressSanitizer's leak check working beside the system's libraries.
#ifdef __SANITIZE_ADDRESS__

/// SDL unloads the driver at its end, and what the driver's globals point to would then look leaked.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

/// The runtime of g++ 12 guesses where a loaded library's thread-local data lies, and crashes on a wrong guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// SDL never shuts D-Bus down, since other parts of a program might still use it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

#endif
