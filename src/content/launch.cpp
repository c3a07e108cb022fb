/*
 * Starts the game in a fixed order: the preferences are opened before the quality level is read
 * from them, and the content is installed before the first scene is loaded.
 */
#include "content/launch.h"

#include "content/install.h"
#include "content/kit/content.h"
#include "engine/core/preferences.h"
#include "engine/platform/application.h"
#include "engine/platform/data_folder.h"
#include "engine/render/graphics.h"

namespace content {

void Launch(const LaunchOptions& options, int quality) {
  application::SetMobile(options.touch);
  screen::SetSize(Vec2(options.width, options.height));
  preferences::Open(std::make_unique<PreferencesFile>(options.dataFolder / "preferences.json"));
  quality::SetLevel(preferences::GetInt("Quality", quality, 0, Count(quality::Names()) - 1));
  Install();
  scenes::Load(0);
}

}  // namespace content
