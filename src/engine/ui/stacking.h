#pragma once

#include <span>

#include "engine/core/geometry.h"

namespace engine {

// Lowers rectangles until no two of them overlap, for labels that must stay legible where their owners crowd
// together. The first `fixed` stay where they are; each of the others, in order, keeps its place unless it comes
// within `gap` of one already placed beside or below it, and then goes down beneath that one. Screen Y points up.
void StackApart(std::span<Rect> rects, int fixed, float gap);

}  // namespace engine
