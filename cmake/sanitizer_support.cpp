// LeakSanitizer takes a driver's lasting allocations for leaks once the driver is unloaded, so none is.
extern "C" int dlclose(void*) { return 0; }

// The desktop bus library, which SDL loads, keeps a buffer to the end on purpose.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
