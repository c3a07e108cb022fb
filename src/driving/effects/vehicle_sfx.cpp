/*
 * Plays a vehicle's contact with the world through looping sources and one-shot bangs. Each frame
 * the wheels are summed up by surface, and every surface's loop is then faded towards the level
 * found. Collision events arrive separately: Hit plays a bang or hands a shallow contact to
 * Scrape, which only starts a loop and stamps its time. FadeScrape then sets that loop's volume on
 * the following frames from the stamp and the vehicle's speed.
 */
#include "driving/effects/vehicle_sfx.h"

#include "driving/vehicles/vehicle_controller.h"
#include "driving/wheels/wheel.h"
#include "engine/audio/sound_source.h"

namespace game {
namespace {

constexpr float kFullVolumeSpeed = 30;  // m/s
constexpr float kLeastAudibleSlip = 0.4f;
constexpr float kSurfaceFadeRate = 10;  // per second
constexpr float kSilence = 0.0001f;
constexpr float kQuietSurfacePitch = 0.7f, kLoudSurfacePitch = 1.2f;
constexpr float kSlowScrapePitch = 0.4f, kFastScrapePitch = 1.2f;
constexpr float kLeastScrapingSpeed = 1;    // m/s
constexpr float kLeastImpactCosine = 0.2f;  // a contact at a shallower angle is a scrape
constexpr float kLargestDivider = 40;

// Null when none matches.
const VehicleSFX::ColissionEvent* FindEvent(const std::vector<VehicleSFX::ColissionEvent>& events, int layer,
                                            float speed) {
  // The first match wins, so list order matters where ranges overlap. The upper bound is excluded:
  // with ranges 0 to 5 and 5 to 10, a speed of 5 picks the second.
  const auto found = std::ranges::find_if(events, [&](const VehicleSFX::ColissionEvent& event) {
    return event.CollisionMask.Has(layer) && speed >= event.MinMagnitudeCollision &&
           speed < event.MaxMagnitudeCollision;
  });
  return found == events.end() ? nullptr : &*found;
}

// A silent loop that is not playing yet.
SoundSource& AddLoopBeside(const SoundSource& model, Asset<SoundClip> clip) {
  SoundSource& source = model.Object().Add<SoundSource>(std::move(clip));
  source.loops = true;
  source.volume = 0;
  source.playsWhenEnabled = model.playsWhenEnabled;
  source.positional = model.positional;
  source.minDistance = model.minDistance;
  source.maxDistance = model.maxDistance;
  return source;
}

}  // namespace

void VehicleSFX::WhenStarted() {
  Vehicle = GetInParents<Drosk::VehicleController>();
  if (!Vehicle) {
    log::Error("[{0}] VehicleSFX without VehicleController in parent", Object().name);
    SetEnabled(false);
    return;
  }
  Vehicle->CollisionAction.Listen(*this, [this](auto&, const Contact& contact) { Hit(contact); });
  Vehicle->CollisionStayAction.Listen(*this, [this](auto&, const Contact& contact) { Scrape(contact); });
  WheelsEffectSourceRef->volume = 0;
  FrictionEffectSourceRef->volume = 0;
  FrictionEffectSourceRef->Stop();
  // The original source serves as the first scrape loop, so a scrape with its clip needs no added
  // source.
  FrictionSounds.push_back({FrictionEffectSourceRef, clocks::Now()});
}

void VehicleSFX::EachFrame() {
  for (const Drosk::Wheel& wheel : Alive(Vehicle->Wheels)) {
    if (wheel.IsDead() || !wheel.CurrentGroundConfig()) continue;
    WheelSoundData& sound = SoundOf(wheel.CurrentGroundConfig());
    ++sound.WheelsCount;
    sound.Slip = std::max(sound.Slip, wheel.SlipNormalized);
  }
  const float pace = Clamp01(Vehicle->CurrentSpeed / kFullVolumeSpeed);
  for (WheelSoundData& sound : WheelSounds) PlaySurface(sound, pace);
  for (const FrictionSoundData& sound : FrictionSounds) FadeScrape(sound, pace);
}

void VehicleSFX::WhenDestroyed() {
  // The loops sit on the objects of their model sources, which need not be this one, so they are
  // stopped by hand.
  const auto stop = [](const auto& sound) {
    if (sound.Source) sound.Source->Stop();
  };
  std::ranges::for_each(WheelSounds, stop);
  std::ranges::for_each(FrictionSounds, stop);
}

VehicleSFX::WheelSoundData& VehicleSFX::SoundOf(const Asset<GroundConfig>& surface) {
  const auto found = std::ranges::find(WheelSounds, surface, &WheelSoundData::surface);
  if (found != WheelSounds.end()) return *found;
  // Growing the vector can move its elements, so a reference from an earlier call must not be kept
  // across this one.
  return WheelSounds.emplace_back(
      WheelSoundData{surface, AddLoopBeside(*WheelsEffectSourceRef, surface->IdleAudioClip)});
}

void VehicleSFX::PlaySurface(WheelSoundData& sound, float pace) {
  SoundSource& source = *sound.Source;
  const bool slides = sound.Slip >= kLeastAudibleSlip;
  const Asset<SoundClip>& clip = slides ? sound.surface->SlipAudioClip : sound.surface->IdleAudioClip;
  // A surface without a clip for this state keeps the previous one, which gives the loop something
  // to fade out with.
  if (clip) source.clip = clip;

  const bool heard = pace > 0 && sound.WheelsCount > 0 && clip;
  const float level = slides ? Clamp01(sound.Slip) : pace;
  // Moves a share of the remaining distance each frame: at 0.02 s a frame that is a fifth, so 0
  // heading for 1 goes to 0.2, then 0.36. Such a fade only creeps up on zero, hence the kSilence
  // cut-off below.
  source.volume = Lerp(source.volume, heard ? level : 0, kSurfaceFadeRate * clocks::Delta());
  source.pitch = Lerp(kQuietSurfacePitch, kLoudSurfacePitch, source.volume);
  if (source.volume < kSilence) {
    source.Stop();
  } else if (!source.IsPlaying()) {
    source.Play();
  }
  // EachFrame gathers these anew, so they must be cleared once used.
  sound.Slip = 0;
  sound.WheelsCount = 0;
}

void VehicleSFX::FadeScrape(const FrictionSoundData& sound, float pace) const {
  SoundSource& source = *sound.Source;
  if (!source.IsPlaying()) return;
  const float faded = Progress(clocks::Now() - sound.LastFrictionTime, PlayFrictionTime);
  if (faded <= 1) {
    source.pitch = Lerp(kSlowScrapePitch, kFastScrapePitch, pace);
    // At pace 0.5 and halfway through the fade, the volume is 0.25. A lasting contact keeps
    // renewing the stamp and so holds the fade back.
    source.volume = pace * (1 - faded);
  } else {
    source.pitch = source.volume = 0;
    source.Stop();
  }
}

void VehicleSFX::Hit(const Contact& contact) {
  if (!Vehicle->VehicleIsVisible() || clocks::Now() - LastCollisionTime < MinTimeBetweenCollisions) return;
  // Set before the angle is checked, so a shallow contact also starts the waiting time for the
  // next bang.
  LastCollisionTime = clocks::Now();
  const ContactPoint& first = contact.points.front();
  // A cosine of 0.2 is about 78 degrees away from the normal. The sign counts, so a negative value
  // is a scrape too.
  if (Dot(Normalized(contact.relativeVelocity), first.normal) < kLeastImpactCosine) {
    Scrape(contact);
    return;
  }
  const float speed = Length(contact.relativeVelocity);
  const ColissionEvent* event = FindEvent(CollisionEvents, contact.object->Layer(), speed);
  // An event's upper bound doubles as its full-volume speed: with a maximum of 15, a hit at 12 m/s
  // plays at 0.8. An unbounded event uses the default, and a maximum of 100 is cut to 40.
  const float divider =
      event && IsFinite(event->MaxMagnitudeCollision) ? event->MaxMagnitudeCollision : DefaultMagnitudeDivider;
  const float volume = Clamp01(Ratio(speed, Clamp(divider, 0.f, kLargestDivider)));
  audio::PlayAt(event ? event->AudioClip : DefaultCollisionClip, first.point, volume);
}

void VehicleSFX::Scrape(const Contact& contact) {
  if (Vehicle->CurrentSpeed < kLeastScrapingSpeed) return;
  const ColissionEvent* event =
      FindEvent(FrictionEvents, contact.collider->Object().Layer(), Length(contact.relativeVelocity));
  CurrentFrictionClip = event ? event->AudioClip : DefaultFrictionClip;

  auto sound =
      std::ranges::find(FrictionSounds, CurrentFrictionClip, [](const auto& known) { return known.Source->clip; });
  if (sound == FrictionSounds.end()) {
    // There is one loop for each clip, so contacts with the same clip share it. The iterator is
    // taken again because inserting can invalidate the old one.
    sound = FrictionSounds.insert(sound, {AddLoopBeside(*FrictionEffectSourceRef, CurrentFrictionClip)});
  }
  if (!sound->Source->IsPlaying()) sound->Source->Play();
  sound->LastFrictionTime = clocks::Now();
}

}  // namespace game
