#pragma once

#include "content/catalogue/kind.h"
#include "content/kit/screen.h"

// The items of the sandbox panel. Each function fills the grid of one tab.
namespace content {

void AddKindItems(Layout& grid, const Kinds& kinds);
void AddSyringeItems(Layout& grid);
void AddAlchemyItems(Layout& grid);

}  // namespace content
