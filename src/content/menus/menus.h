#pragma once

#include "content/kit/content.h"

namespace content {

void BuildLoading(Scene& scene);
void BuildMainMenu(Scene& scene);

// The game's name in coloured letters that have tumbled a little, about 440 by 90 units around the element's centre.
void AddTitle(SceneObject& element);
// A word to the player, once, when the stored settings were damaged or cannot be read or saved.
void AddPreferencesNotice(SceneObject& canvas);
// An island on which toy blocks rain for ever, with its sky and a circling camera.
void AddBackdrop(Scene& scene);

}  // namespace content
