#pragma once

namespace engine {

// A big fight reads tens of megabytes of small objects every frame, scattered over the heap, and with the kernel's
// 4 KB pages most of those reads also miss the address cache. The C library can back the heap with 2 MB pages, but
// takes that wish only when the program starts, from the environment: so the program asks for it and starts itself
// again, once, with the same arguments. Where that cannot be done it carries on as it is; nothing else changes.
// Call it first thing in main, before any thread starts.
void PreferLargePages(char** argv);

}  // namespace engine
