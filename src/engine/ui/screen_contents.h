#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

// What the canvases show now. Each of these walks them, so ask only when the answer is wanted.
namespace engine::ui {

// The world's canvases, the screen's from back to front, then the latest frame's labels. It lasts until the next call.
std::span<const OverlayBatch> BuildOverlay();

// The objects whose running press, drag or hover handlers a finger can reach: visible, interactable and not covered.
// Those scrolled out of an uncovered scroll view count.
Refs<SceneObject> TouchableControls();

// Scrolls the control into view, and says where a finger should land on it: its centre or, when that is covered,
// another of its points. Nothing when it is hidden, covered or off the screen.
std::optional<Vec2> ReachControl(SceneObject& control);

// The texts that can be seen, and the latest frame's labels.
std::vector<std::string> VisibleTexts();

}  // namespace engine::ui
