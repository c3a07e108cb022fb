/*
 * Keeps the running atmospheres in the order they were enabled, so that when the latest is
 * disabled the one enabled before it takes over again.
 */
#include "engine/render/light.h"

namespace engine {
namespace {

RunLocal<Refs<Atmosphere>> runningAtmospheres;

}  // namespace

Light::Light(Kind kind) : kind(kind) { callOrder = kEngineOrder; }

Atmosphere::Atmosphere() { callOrder = kEngineOrder; }

Ref<Atmosphere> Atmosphere::Current() { return ElementOr(*runningAtmospheres, Count(*runningAtmospheres) - 1); }

void Atmosphere::WhenEnabled() { runningAtmospheres->push_back(this); }

void Atmosphere::WhenDisabled() { Remove(*runningAtmospheres, this); }

}  // namespace engine
