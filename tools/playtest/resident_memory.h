/*
 * Turns Linux's page count for the running process into megabytes; an unreadable file gives 0.
 */
#pragma once

#include <unistd.h>

#include <fstream>

namespace playtest {

// Of this process.
inline double ResidentMegabytes() {
  double totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  // With pages of 4096 bytes, 25600 resident pages give 100.
  return residentPages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

}  // namespace playtest
