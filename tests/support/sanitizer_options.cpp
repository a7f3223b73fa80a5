// The leak checker reads the bounds of dynamic thread-local storage from glibc, and with the GL driver's libraries
// loaded it can be handed a bogus range and crash at exit, whatever the test did. Only libraries opened at run time
// keep such storage; the module and the tests are linked in and use static storage, which is still scanned.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
