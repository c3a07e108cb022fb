#pragma once

#include "content/player/clips/act.h"

// The clips that work a weapon's mechanism.
namespace content::handling {

// When things happen in a reload, in shares of its length. The sounds keep to them too.
inline constexpr float kTakenOut = 0.22f;
inline constexpr float kPutIn = 0.66f;
inline constexpr float kPulledBack = 0.82f;
inline constexpr float kLetGo = 0.87f;

// The same for working a pump or a bolt.
inline constexpr float kOpened = 0.52f;
inline constexpr float kClosed = 0.76f;
float CyclingTime(const WeaponDesign& design);

inline constexpr char kReloadInsert[] = "Reload Insert";
inline constexpr char kReloadClose[] = "Reload Close";

// "Reload" or "Reload Empty", for a weapon that is loaded in one go.
Duet Reload(const WeaponDesign& design, bool empty);
// The three states of loading shell by shell.
Duet OpenForShells(const WeaponDesign& design);
Duet InsertShell(const WeaponDesign& design);
Duet CloseAfterShells(const WeaponDesign& design);
Duet Cycle(const WeaponDesign& design);

}  // namespace content::handling
