/*
 * Formats the distance labels once, when the service is created, into tables that the static
 * Lookup then reads by index. Until then the lists are empty and a lookup gives the fallback
 * label.
 */
#include "combat/hud/hud_distance_lookup.h"

namespace game::Ulvard::Terrolan {
namespace {

constexpr int kMetresPerKilometre = 1000;

struct Tables {
  std::string s_OutOfRangeLabel = "OutOfRange";
  float s_KilometreResolution = 0.1f;
  int s_NumEntriesPerKilometre = 0;
  int s_ThresholdKM = 200;
  std::vector<std::string> s_DistanceLookupKilometres{}, s_DistanceLookupMetres{};
};

RunLocal<Tables> tables;

const std::string& Entry(const std::vector<std::string>& labels, double index) {
  // NaN fails the comparison with 0 and so gets the fallback; the cast drops the fraction.
  return index >= 0 && index < Count(labels) ? labels[static_cast<size_t>(index)] : tables->s_OutOfRangeLabel;
}

}  // namespace

void HUDDistanceLookup::Validate() {
  constexpr float kFinestResolution = 0.001f;
  // For 0.3, 1 / 0.3 rounds to 3 steps, so the resolution becomes 1/3. The lower clamp also keeps
  // zero out of the division.
  kilometreResolution = 1.f / RoundToInt(1 / Clamp(kilometreResolution, kFinestResolution, 1.f));
}

void HUDDistanceLookup::WhenCreated() {
  SceneService::WhenCreated();
  if (Instance() != *this) return;
  Validate();
  *tables = {outOfRangeLabel, kilometreResolution, RoundToInt(1 / kilometreResolution), thresholdKM};
  // The division drops a part kilometre, so a range of 10500 ends at "9.9 KM", just as 10000 does.
  for (int whole = 0; whole < maxRangeInMetres / kMetresPerKilometre; ++whole) {
    for (int step = 0; step < tables->s_NumEntriesPerKilometre; ++step)
      tables->s_DistanceLookupKilometres.push_back(fmt::format("{:.1f} KM", whole + kilometreResolution * step));
  }
  for (int metres = 0; metres < thresholdKM; ++metres)
    tables->s_DistanceLookupMetres.push_back(fmt::format("{} M", metres));
}

const std::string& HUDDistanceLookup::Lookup(float metres) {
  if (metres < tables->s_ThresholdKM) return Entry(tables->s_DistanceLookupMetres, metres);
  // Multiplied out, since dividing by the resolution would put a distance such as 300 m a step too low.
  return Entry(tables->s_DistanceLookupKilometres,
               static_cast<double>(metres) * tables->s_NumEntriesPerKilometre / kMetresPerKilometre);
}

}  // namespace game::Ulvard::Terrolan
