// LeakSanitizer takes a driver's lasting allocations for leaks once the driver is unloaded, so none is.
extern "C" int dlclose(void*) { return 0; }
