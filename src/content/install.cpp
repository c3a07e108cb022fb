#include "content/install.h"

namespace content {

void Install() {}

}  // namespace content
