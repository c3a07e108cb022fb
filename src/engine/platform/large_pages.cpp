#include "engine/platform/large_pages.h"

#include <cstdlib>
#include <string>
#include <string_view>

#if defined(__linux__) && defined(__GLIBC__)
#include <unistd.h>
#endif

namespace engine {

void PreferLargePages([[maybe_unused]] char** argv) {
#if defined(__linux__) && defined(__GLIBC__)
  constexpr std::string_view kSetting = "glibc.malloc.hugetlb";
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  // Already asked, by this program or by whoever started it.
  if (tunables && std::string_view(tunables).find(kSetting) != std::string_view::npos) return;
  std::string wish;
  if (tunables && *tunables) wish.append(tunables).append(":");
  wish.append(kSetting).append("=1");
  if (setenv("GLIBC_TUNABLES", wish.c_str(), 1) != 0) return;
  execv("/proc/self/exe", argv);
  // Still here: run on the small pages, and leave the wish out of what this program starts.
  if (tunables) {
    setenv("GLIBC_TUNABLES", tunables, 1);
  } else {
    unsetenv("GLIBC_TUNABLES");
  }
#endif
}

}  // namespace engine
