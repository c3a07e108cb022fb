#pragma once

#include "playtest/arguments.h"
#include "playtest/driver.h"

namespace playtest {

// Runs one line of a script, and throws a Failure when it does not hold.
void RunLine(Driver& driver, std::string_view line);

// Watching.
void Expect(Driver& driver, Arguments& arguments);
void WaitUntil(Driver& driver, Arguments& arguments);
void Print(Driver& driver, Arguments& arguments);
void Screenshot(Driver& driver, Arguments& arguments);
void Listen(Driver& driver, Arguments& arguments);
void Time(Driver& driver, Arguments& arguments);

// Working the devices.
void Tap(Driver& driver, Arguments& arguments);
void Hold(Driver& driver, Arguments& arguments);
void Release(Driver& driver, Arguments& arguments);
void Click(Driver& driver, Arguments& arguments);
void PressKey(Driver& driver, Arguments& arguments);
void MoveMouse(Driver& driver, Arguments& arguments);
void WorkPad(Driver& driver, Arguments& arguments);
void Tilt(Driver& driver, Arguments& arguments);
void Focus(Driver& driver, Arguments& arguments);
void Monkey(Driver& driver, Arguments& arguments);

// Shortcuts into the game.
void Spawn(Driver& driver, Arguments& arguments);
// Picks every kind that the spawner knows, on its tab of the sandbox panel, and places it with the spawner, in rows
// ahead of the start. It fails for a kind that has no item, or whose item places nothing.
void PlaceEveryKind(Driver& driver, Arguments& arguments);
void Teleport(Driver& driver, Arguments& arguments);
void Look(Driver& driver, Arguments& arguments);
void Equip(Driver& driver, Arguments& arguments);

// The space mission.
// `dogfight SECONDS [TEXT]` fights with the mouse for that long, or until the text shows, which it then must.
void Dogfight(Driver& driver, Arguments& arguments);
// `place X Y Z YAW` puts the player's vehicle there, as if the origin had never shifted.
void Place(Driver& driver, Arguments& arguments);
// `wreck NAME` destroys every ship of that name.
void Wreck(Driver& driver, Arguments& arguments);

}  // namespace playtest
