/*
 * Builds the splash scene: one object with the app-wide services, then the Loading component, a
 * camera, and a canvas with the title and a status line.
 */
#include "app/flow/loading.h"

#include "app/services/analtics_manager.h"
#include "app/services/my_review_manager.h"
#include "app/services/social_sdk_bootstrap.h"
#include "app/settings/sound_manager.h"
#include "content/kit/screen.h"
#include "content/menus/menus.h"
#include "engine/render/camera.h"

namespace content {

void BuildLoading(Scene& scene) {
  // Only this scene holds them: a copy anywhere else would count the launch twice.
  SceneObject& services = scene.Add("App Services");
  services.Add<AnalticsManager>();
  services.Add<MyReviewManager>();
  services.Add<SocialSdkBootstrap>();
  services.Add<SoundManager>()._mixers = {"Main"};
  scene.Add("Loading").Add<Loading>();

  scene.Add("Camera").Add<Camera>();
  SceneObject& canvas = AddCanvas(scene, "Splash");
  // The title reaches from 15 below the centre to 75 above it, and the status line starts 40
  // below, so a taller title needs the status moved.
  AddTitle(AddElement(canvas, "Title", At(Align::Center, {0, 30}, {440, 90})));
  AddText(canvas, "Status", At(Align::Center, {0, -60}, {400, 40}), "Loading", {.bold = true, .outlined = true});
}

}  // namespace content
