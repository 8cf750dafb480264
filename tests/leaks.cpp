// The font libraries keep process-wide caches that they never free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libpango\nleak:libglib\nleak:libcairo\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
