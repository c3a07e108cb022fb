/*
 * Builds the player's ship with the full HUD and checks what is drawn for targets, weapons and
 * hits. Each test places raiders around the ship, runs a few frames and compares the widgets with
 * places worked out from the camera or with the visible texts. The fixture collects texts and lead
 * markers in the middle of a frame, during drawing, so tests read what the last frame showed.
 * Expected pixels assume a screen of 1280 by 720.
 */
#include "combat/camera/camera_target.h"
#include "combat/damage/damageable.h"
#include "combat/hud/hit_effect_image_controller.h"
#include "combat/hud/hud_distance_lookup.h"
#include "combat/hud/hud_manager.h"
#include "combat/hud/readouts.h"
#include "combat/hud/trn_text.h"
#include "combat/pooling/pool_manager.h"
#include "combat/target_displays/holograms.h"
#include "combat/target_displays/hud_radar.h"
#include "combat/target_displays/hud_target_boxes.h"
#include "content/kit/model.h"
#include "content/space/hud/ship_hud.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_contents.h"
#include "tests/combat/combat_test.h"

namespace content::space {
namespace {

using testing::Contains;
using testing::Not;

// The player's ship stands at the origin with the game's own HUD, and the camera looks along +Z from there.
class HudTest : public CombatTest {
 protected:
  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  // The order of the modules matters to the tests: trigger 0 fires the autocannon, and trigger 1
  // and mount 1 belong to the seeker rack.
  SceneObject& player =
      Ship(teams::Fleet(), kZero, {modules::Autocannon(), modules::SeekerRack(), modules::QuickShield()}, {},
           [](SceneObject& root) {
             root.Add<CameraTarget>();
             AddShipHud(root);
           });

  HudTest() {
    // The HUD gets its camera before it is activated.
    player.Get<HUDManager>()->SetHUDCamera(camera);
    player.Get<HUDManager>()->ActivateHUD();
    // Locks and leads are put away at the end of each frame, so they are looked at while it is drawn.
    world.At(Stage::Draw, [this] {
      texts = ui::VisibleTexts();
      // Texts and markers are replaced in each frame, so they describe the last one drawn.
      leadMarkers.clear();
      for (const Image& image : Alive(player.GetAllInChildren<Image>())) {
        if (image.Object().name == "Lead Marker") leadMarkers.push_back(image.Position());
        if (image.Object().name == "Lead Line") ++leadLinesDrawn;
      }
    });
  }

  SceneObject& Raider(Vec3 position, Vec3 velocity = {}) {
    SceneObject& raider = Ship(teams::Raiders(), position, {}, velocity);
    // Gives the HUD a few frames to take up the new target. A raider with a velocity has already
    // moved a little when this returns.
    RunFrames(4);
    return raider;
  }
  SceneObject& Box() const { return player.GetInChildren<HUDTargetBox>()->Object(); }
  // Depth is dropped, so that the result can be compared with the position of a widget on the
  // screen.
  Vec3 OnScreen(Vec3 point) const { return {Vec2(camera.WorldToScreen(point)), 0}; }
  Ref<Hologram> ShownHologram() const { return player.GetInChildren<TargetHologramController>()->ShownHologram(); }
  void Select(SceneObject& target) { player.Get<TargetSelector>()->Select(target.Get<Trackable>()); }

  std::vector<std::string> texts;
  std::vector<Vec3> leadMarkers;
  // Unlike the texts and markers, this adds up over frames, so a test sets it to 0 before it
  // counts.
  int leadLinesDrawn = 0;
};

TEST_F(HudTest, DistanceLabelsCoverTheirTablesAndNothingElse) {
  SceneObject::Create("Labels").Add<HUDDistanceLookup>();
  const std::pair<float, const char*> cases[] = {
      {199.9f, "199 M"},  {200, "0.2 KM"},       {1234, "1.2 KM"},    {2300, "2.3 KM"},         {10000, "OutOfRange"},
      {-3, "OutOfRange"}, {1e30f, "OutOfRange"}, {NAN, "OutOfRange"}, {kInfinity, "OutOfRange"}};
  // Metres are cut and not rounded, so 199.9 reads 199, and kilometres begin at exactly 200.
  // Negative, huge, infinite and NaN distances must all get the same label.
  for (const auto& [metres, label] : cases) EXPECT_EQ(HUDDistanceLookup::Lookup(metres), label) << metres;
}

TEST_F(HudTest, ABoxStaysOnItsTargetWhileTheShipMovesAndTurns) {
  const SceneObject& raider = Raider({100, 50, 1229.8f});
  // The raider is about 1234.9 away, and the label cuts off the fraction.
  EXPECT_THAT(texts, Contains("1234 M"));
  player.SetPose({300, -80, 20}, Euler(40, 130, 70));
  RunFrames(2);
  EXPECT_TRUE(Near(Box().Position(), OnScreen(raider.Position()), 0.5f));
  EXPECT_TRUE(Box().FindChild("On Screen")->IsActive());
}

TEST_F(HudTest, AnArrowOnTheBorderPointsAtATargetOutOfView) {
  // With both coefficients at 1 the border is the edge of the screen, which gives the pixels
  // below.
  player.GetInChildren<HUDTargetBoxes>()->UIViewportCoefficients = {1, 1};
  // The third target is level with the camera, at depth 0. The last is straight behind, with no
  // sideways direction to point in, so its box stays in the centre with the arrow to the right.
  // Moving it 20 to the right is enough to send the box to the right edge.
  const struct {
    Vec3 target, pixel, pointing;
  } cases[] = {{{-900, 0, 100}, {0, 360, 0}, kLeft},
               {{0, 900, 100}, {640, 720, 0}, kUp},
               {{0, -900, 0}, {640, 0, 0}, kDown},
               {{20, 0, -500}, {1280, 360, 0}, kRight},
               {{0, 0, -500}, {640, 360, 0}, kRight}};
  SceneObject& raider = Raider(kForward * 100.f);
  for (const auto& [target, pixel, pointing] : cases) {
    raider.SetPosition(target);
    RunFrames(2);
    EXPECT_TRUE(Box().FindChild("Off Screen")->IsActive());
    EXPECT_TRUE(Near(Box().Position(), pixel, 0.5f));
    // The arrow points along the box's own right axis.
    EXPECT_TRUE(Near(Box().Right(), pointing));
  }

  player.GetInChildren<HUDTargetBoxes>()->targetBoxOffScreenMode = TargetBoxOffScreenMode::CenterRadial;
  raider.SetPosition({900, 0, 0});
  RunFrames(2);
  // In this mode the box sits on a circle around the centre, with a radius of 0.2 of the screen's
  // height: 640 + 144 = 784.
  EXPECT_TRUE(Near(Box().Position(), {640 + 0.2f * 720, 360, 0}, 0.5f));
}

TEST_F(HudTest, OnAWorldCanvasABoxFloatsBetweenTheCameraAndItsTarget) {
  player.GetInChildren<HUDTargetBoxes>()->canvas->space = Canvas::Space::World;
  const SceneObject& raider = Raider({20, 10, 100});
  // Dividing by the raider's depth of 100 gives {0.2, 0.1, 1}: on the line of sight, one unit in
  // front of the camera.
  EXPECT_TRUE(Near(Box().Position(), raider.Position() / 100.f));
  // The ship is 10 across at depth 100, which is 0.1 at depth 1, so the box is about that high
  // with a small margin.
  EXPECT_NEAR(Box().Get<UiRect>()->Size().y * Box().LocalScale().y, 0.12f, 0.02f);
}

// Where each box's distance and the selected box's name and bars are drawn, in pixels.
std::vector<Rect> LabelsOnScreen(const SceneObject& hud) {
  Refs<UiRect> labels;
  for (const HUDTargetBox& box : Alive(hud.GetAllInChildren<HUDTargetBox>())) {
    // Boxes that show no distance are left out, since a hidden label cannot overlap anything.
    if (box.distanceText && box.distanceText->Object().IsActive()) labels.push_back(box.distanceText->Get<UiRect>());
  }
  for (const LinkedUIText& name : Alive(hud.GetAllInChildren<LinkedUIText>())) labels.push_back(name.Get<UiRect>());
  for (const LinkedUIBar& bar : Alive(hud.GetAllInChildren<LinkedUIBar>())) labels.push_back(bar.Get<UiRect>());
  std::vector<Rect> drawn;
  for (const UiRect& rect : Alive(labels)) {
    const Vec2 corner = rect.LocalToScreen(rect.LocalRect().min);
    // The rectangle is spanned by two opposite corners, which holds as long as the labels are not
    // rotated.
    drawn.push_back({corner, rect.LocalToScreen(rect.LocalRect().Max()) - corner});
  }
  return drawn;
}

TEST_F(HudTest, LabelsOfCrowdedTargetsNeverOverlap) {
  std::vector<Rect> labels;
  // The callback writes to the local list, so the list has to outlive the frames run in this test.
  world.At(Stage::Draw, [&] { labels = LabelsOnScreen(player); });
  SceneObject& selected = Raider({-4, 0, 1300});
  // Taken while there is only one raider, so this is the selected raider's label in its
  // undisturbed place.
  const UiRect& label = *Box().Get<HUDTargetBox>()->distanceText->Get<UiRect>();
  const Vec2 resting = label.AnchoredPosition();
  // Side by side, one above another and one behind another, around the selected one.
  Refs<SceneObject> crowd;
  for (const Vec3& position : {Vec3{3, 0, 1310}, Vec3{0, 4, 1300}, Vec3{-2, 2, 1360}, Vec3{1, -3, 1290}})
    crowd.push_back(Raider(position));
  Select(selected);
  RunFrames(2);
  // Without this, the loops below would pass on an empty list.
  ASSERT_GE(labels.size(), 5u);
  for (size_t a = 0; a < labels.size(); ++a) {
    // Starting at a + 1 compares each pair once and no label with itself.
    for (size_t b = a + 1; b < labels.size(); ++b) {
      const Rect both = labels[a].Intersection(labels[b]);
      // The test is on the shared area, so labels may touch at their edges.
      EXPECT_EQ(both.size.x * both.size.y, 0) << a << " and " << b;
    }
  }

  // Once the crowd has gone, every label is back under its own box.
  for (SceneObject& raider : Alive(crowd)) raider.Destroy();
  RunFrames(3);
  EXPECT_LT(Length(label.AnchoredPosition() - resting), 0.01f);
}

TEST_F(HudTest, TheSelectedTargetShowsItsLeadAndTheLockUntilItIsLost) {
  SceneObject& raider = Raider({0, 0, 600}, {40, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return engine::Contains(texts, "1"); }, 3));
  ASSERT_EQ(leadMarkers.size(), 1u);
  // At 850 a second a shot needs about 0.7 s to cover 600. The raider moves some 28 to the right
  // in that time, and the marker must be there.
  const float flightTime = Length(raider.Position()) / 850;
  EXPECT_TRUE(Near(leadMarkers[0], OnScreen(raider.Position() + kRight * 40.f * flightTime), 2));

  // Scanning is switched off first, so that the selector does not pick the raider again by itself.
  player.Get<TargetSelector>()->scanEveryFrame = false;
  player.Get<TargetSelector>()->Select(nullptr);
  // Reset after the selection is cleared, so only frames without a target are counted.
  leadLinesDrawn = 0;
  RunFrames(2);
  EXPECT_THAT(texts, Not(Contains("1")));
  EXPECT_EQ(leadLinesDrawn, 0);
}

TEST_F(HudTest, TheRadarPlacesZoomsAndClamps) {
  HUDRadar& radar = *player.GetInChildren<HUDRadar>();
  radar.equatorRadius = 0.5f;
  radar.scaleExponent = 1;
  // Looked up anew on each call, because the widget may be gone after a change to the radar.
  const auto widget = [&] { return player.GetInChildren<HUDRadarWidget>(); };
  Raider({0, 1000, 2500});
  // The radar shows 2500 ahead as 0.25 up its face, and the height of 1000 as 0.1 out of it along
  // -z. The leg spans that same 0.1.
  EXPECT_TRUE(Near(widget()->Object().LocalPosition(), {0, 0.25f, -0.1f}));
  EXPECT_NEAR(widget()->leg->Size().y, 0.1f, 0.001f);

  radar.SetZoom(0.5f);
  RunFrames();
  // The zoom pushes the target past the rim, so it is held at the radius of 0.5 and its leg is
  // hidden. Without clamping it is not shown at all.
  EXPECT_NEAR(Length(widget()->Object().LocalPosition()), 0.5f, 0.001f);
  EXPECT_FALSE(widget()->leg->Object().IsActive());

  radar.clampToBorder = false;
  RunFrames();
  EXPECT_FALSE(widget());
}

TEST_F(HudTest, HologramsFollowTheSelectionAndNeverPileUp) {
  const auto withHologram = [&](Vec3 position, SceneObject& prefab) -> SceneObject& {
    SceneObject& raider = Raider(position);
    raider.Get<Trackable>()->variablesDictionary[kHologramKey] =
        LinkableVariable::Stored(kHologramKey, Ref<Entity>(prefab));
    return raider;
  };
  // The three raiders cover the cases: no hologram at all, a proper one, and a prefab without the
  // Hologram component.
  SceneObject& plain = Raider({0, 0, 500});
  SceneObject& shown = withHologram({500, 0, 0}, Prototype("Model", [](SceneObject& root) {
                                      AddModel(root, Ball(1).ToMesh());
                                      root.Add<Hologram>();
                                    }));
  SceneObject& faulty = withHologram({-500, 0, 0}, Prototype("Faulty", [](SceneObject&) {}));

  for (const bool pooled : {true, false}) {
    // The second pass runs without a pool manager, so holograms have to come and go without one.
    if (!pooled) PoolManager::Instance()->Object().Destroy();
    int objects = 0;
    for (int round = 0; round < 4; ++round) {
      // Overwritten in each round, so the final comparison covers only the last one. Objects kept
      // for reuse by earlier rounds do not count as a leak.
      objects = world.ObjectCount();
      Select(shown);
      RunFrames(2);
      ASSERT_TRUE(ShownHologram());
      EXPECT_EQ(ShownHologram()->Materials().at(0)->GetColor("_RimColor"), palette::kPlasma);
      // The raider is to the right and faces forward. Seen from the ship, looking right, it faces
      // left, and so must its hologram.
      EXPECT_TRUE(Near(ShownHologram()->Object().LocalRotation() * kForward, kLeft));
      // Rounds 0 and 2 pick the faulty one, which makes two errors in each pass.
      Select(round % 2 ? plain : faulty);
      RunFrames(2);
      EXPECT_FALSE(ShownHologram());
    }
    EXPECT_EQ(world.ObjectCount(), objects);
    EXPECT_EQ(TakeErrors("The hologram prefab Faulty must have a Hologram component"), 2);
  }
}

TEST_F(HudTest, AWeaponReadoutCountsShotsAndComesBackAfterARemount) {
  TriggersOf(player).TriggerOnce(0);
  RunFrames(3);
  TriggersOf(player).TriggerOnce(1);
  RunFrames(2);
  // One missile of six has been fired.
  EXPECT_THAT(texts, Contains("5/6"));
  ModuleMount& mount = *player.Get<Vehicle>()->ModuleMounts().at(1);
  mount.UnmountActiveModule();
  RunFrames();
  EXPECT_THAT(texts, Not(Contains("Seeker Rack")));
  // Puts the module that was just taken off back on, and its readout must return with it.
  mount.MountModule(0);
  RunFrames();
  EXPECT_THAT(texts, Contains("Seeker Rack"));
}

TEST_F(HudTest, AHitFlashesInTheColourOfWhatTookItAndDestructionHidesTheHud) {
  RunFrames(2);
  const Image& flash = *player.Get<HitEffectImageController>()->hitEffectImage;
  // This strikes the shield generator's own health; the hull's is on the ship itself and is struck
  // next.
  player.FindInTree("Quick Shield")->GetInChildren<Damageable>()->Damage({50});
  RunFrames();
  EXPECT_EQ(flash.color, health_types::Shield()->m_Color);
  player.Get<Damageable>()->Damage({50});
  RunFrames();
  EXPECT_EQ(flash.color, health_types::Hull()->m_Color);
  RunFor(1);
  // Only the alpha is compared, as the flash fades out and need not lose its colour.
  EXPECT_EQ(flash.color.a, 0);

  player.Get<Vehicle>()->Destroy();
  RunFrames();
  EXPECT_THAT(texts, testing::IsEmpty());
}

}  // namespace

}  // namespace content::space
