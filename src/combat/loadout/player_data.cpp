/*
 * Stores the player's choices in the preferences and reads them back as catalogue indexes. Saving
 * turns each mounted module into the index of the template with the same ID and joins these into
 * one text per vehicle. Loading parses that text, fits it to the number of mounts and checks each
 * entry against the catalogue and the mount's accepted types. Because only indexes are stored,
 * reordering the catalogue changes what an existing loadout means.
 */
#include "combat/loadout/player_data.h"

#include <fmt/ranges.h>

#include <charconv>
#include <sstream>

#include "combat/modules/module_mount.h"
#include "combat/vehicles/vehicle.h"
#include "engine/core/preferences.h"

namespace game::Ulvard::Terrolan {
namespace {

constexpr std::string_view kSelectedVehicleKey = "SelectedVehicleIndex";
constexpr int kNothing = PlayerData::kNothing;

std::string LoadoutKey(int vehicleIndex) { return fmt::format("VehicleModuleLoadout{}", vehicleIndex); }

std::optional<int> ParseInteger(std::string_view text) {
  // std::from_chars takes a minus sign but no plus, so a leading plus is removed first. In "+-5"
  // it is left in place, which makes the text fail instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, value);
  // The whole piece has to be a number: "12" gives 12, while "12x", an empty text or a value too
  // large for int gives nothing.
  return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

// Pieces that are no integers are dropped.
std::vector<int> ParseEntries(const std::string& text) {
  std::vector<int> entries;
  std::istringstream pieces(text);
  for (std::string piece; pieces >> piece;) {
    if (const std::optional<int> entry = ParseInteger(piece)) entries.push_back(*entry);
  }
  return entries;
}

int EntryFor(const ModuleMount& mount, const PlayerItemManager& itemManager) {
  // An empty mount still gets an entry, so that the entries after it keep their places.
  if (!mount.MountedModule()) return kNothing;
  const int entry = itemManager.TemplateIndexOf(*mount.MountedModule());
  if (entry == kNothing) {
    log::Warning(
        "Module found on ModuleMount has a prefab that does not exist in the PlayerItemManager allModulePrefabs list.");
  }
  return entry;
}

int DefaultEntryFor(const ModuleMount& mount, const PlayerItemManager& itemManager) {
  if (mount.defaultModulePrefabs.empty()) return kNothing;
  return IndexOf(itemManager.modulePrefabs, mount.defaultModulePrefabs.front());
}

int CheckedEntry(int stored, const ModuleMount& mount, const PlayerItemManager& itemManager) {
  // With five templates a stored 9 becomes 4 and a stored -3 becomes -1. An empty catalogue leaves
  // -1 as the only result. A clamped index still has to pass the checks below.
  const int entry = Clamp(stored, kNothing, Count(itemManager.modulePrefabs) - 1);
  if (entry != stored)
    log::Warning("Module index out of range for PlayerItemManager modules list, clamping to {}", entry);
  if (entry == kNothing) return kNothing;
  const Ref<Module> prefab = itemManager.modulePrefabs[entry];
  if (!prefab) {
    log::Warning("Module prefab at index {} in the PlayerItemManager is null.", entry);
    return kNothing;
  }
  // A stored index may point to a module of a type that this mount does not take; the mount is
  // then left empty.
  if (!Contains(mount.mountableTypes, prefab->moduleType)) {
    log::Warning("Attempting to load incompatible module on module mount.");
    return kNothing;
  }
  return entry;
}

}  // namespace

int PlayerItemManager::TemplateIndexOf(const Module& module) const {
  for (int index = 0; index < Count(modulePrefabs); ++index) {
    // Compares IDs because a mounted module is an instance of its own, not the template object.
    // Null templates are skipped but still count as positions.
    if (modulePrefabs[index] && modulePrefabs[index]->m_ID == module.m_ID) return index;
  }
  return kNothing;
}

void PlayerData::SaveSelectedVehicleIndex(int index) { preferences::SetInt(kSelectedVehicleKey, index); }

int PlayerData::GetSelectedVehicleIndex(const PlayerItemManager& itemManager) {
  // Gives -1 when nothing is stored or the catalogue is empty. With three vehicles, a stored 7
  // becomes 2.
  return Clamp(preferences::GetInt(kSelectedVehicleKey, kNothing), kNothing, Count(itemManager.vehicles) - 1);
}

void PlayerData::SaveModuleLoadout(Vehicle& vehicle, int vehicleIndex, const PlayerItemManager& itemManager) {
  if (!HasIndex(itemManager.vehicles, vehicleIndex)) {
    log::Error(
        "Vehicle index out of range for the PlayerItemManager's vehicle list. Unable to save loadout to the "
        "preferences");
    return;
  }
  std::vector<int> entries;
  for (const ModuleMount& mount : Alive(vehicle.ModuleMounts())) entries.push_back(EntryFor(mount, itemManager));
  // Three mounts carrying templates 2 and 0 and nothing give "2 0 -1". A vehicle without mounts
  // stores an empty text.
  preferences::SetText(LoadoutKey(vehicleIndex), fmt::format("{}", fmt::join(entries, " ")));
}

std::vector<int> PlayerData::GetModuleLoadout(int vehicleIndex, const PlayerItemManager& itemManager) {
  if (!HasIndex(itemManager.vehicles, vehicleIndex)) {
    log::Error("Vehicle index out of range for the PlayerItemManager's vehicle list");
    return {};
  }
  const Refs<ModuleMount> mounts = itemManager.vehicles[vehicleIndex]->ModuleMounts();
  const std::string stored = preferences::GetText(LoadoutKey(vehicleIndex));
  std::vector<int> entries = ParseEntries(stored);
  // Makes one entry per mount: missing ones become -1 and surplus ones are cut off. A stored "2"
  // for three mounts becomes 2, -1, -1.
  entries.resize(mounts.size(), kNothing);
  for (size_t index = 0; index < mounts.size(); ++index) {
    const ModuleMount& mount = *mounts[index];
    // Defaults apply only when the text is empty. A stored "-1 -1" is a loadout that was emptied,
    // and is returned as such.
    entries[index] =
        stored.empty() ? DefaultEntryFor(mount, itemManager) : CheckedEntry(entries[index], mount, itemManager);
  }
  return entries;
}

}  // namespace game::Ulvard::Terrolan
