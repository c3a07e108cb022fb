/*
 * Passes scene requests straight to the engine; a reload loads the active scene again by its name,
 * and quitting is a request to the current world.
 */
#include "combat/states/scene_loader.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace game::Ulvard::Terrolan {

void SceneLoader::LoadScene(std::string_view name) { scenes::Load(name); }

void SceneLoader::LoadScene(int sceneBuildIndex) { scenes::Load(sceneBuildIndex); }

void SceneLoader::ReloadActiveScene() { scenes::Load(scenes::Active().name); }

void SceneLoader::QuitApplication() { World::Current().RequestQuit(); }

}  // namespace game::Ulvard::Terrolan
