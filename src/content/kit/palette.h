/*
 * Names the game's colours as compile-time constants, in groups: neutrals from light to dark, then
 * hues, earth tones, light sources and the roles that screens use. Some roles are aliases of
 * paints, so changing a paint also changes the screens that use its role.
 */
#pragma once

#include "engine/core/color.h"

// The paint box: every colour that the player sees is one of these, or a shade of one.
namespace content::palette {

using engine::Color;

// This is also kText, so it colours the text on dark buttons as well as the knobs of sliders and
// switches.
inline constexpr Color kSnow = Color::Hex(0xfbf8f1);
inline constexpr Color kCream = Color::Hex(0xf3e6c8);
inline constexpr Color kSilver = Color::Hex(0xc9d0d6);
inline constexpr Color kStone = Color::Hex(0xa39e96);
inline constexpr Color kSteel = Color::Hex(0x7c8896);
inline constexpr Color kSlate = Color::Hex(0x4d5866);
inline constexpr Color kCharcoal = Color::Hex(0x30343d);
// InkOn picks this for text on light buttons, and with less alpha it makes grooves, text outlines
// and the shade behind dialogs.
inline constexpr Color kInk = Color::Hex(0x191c26);

inline constexpr Color kCherry = Color::Hex(0xdf3f3a);
inline constexpr Color kBrick = Color::Hex(0xb9583f);
inline constexpr Color kWine = Color::Hex(0x862b3f);
inline constexpr Color kCoral = Color::Hex(0xf57f6a);
inline constexpr Color kTangerine = Color::Hex(0xf6892b);
// As kAccent, this also colours dialog titles, slider fills and check marks.
inline constexpr Color kSignalYellow = Color::Hex(0xffc933);
inline constexpr Color kLemon = Color::Hex(0xfbec7a);
inline constexpr Color kBrass = Color::Hex(0xd1a23f);

inline constexpr Color kLime = Color::Hex(0xa9d844);
inline constexpr Color kGrass = Color::Hex(0x74b54d);
inline constexpr Color kLeaf = Color::Hex(0x3f9150);
inline constexpr Color kPine = Color::Hex(0x276548);
inline constexpr Color kOlive = Color::Hex(0x737c42);
inline constexpr Color kMint = Color::Hex(0x8fe3b8);
inline constexpr Color kTeal = Color::Hex(0x22a7a0);

inline constexpr Color kIce = Color::Hex(0xc4ecf7);
inline constexpr Color kSky = Color::Hex(0x62bdf2);
inline constexpr Color kCobalt = Color::Hex(0x2f6fdb);
inline constexpr Color kNavy = Color::Hex(0x23366b);
inline constexpr Color kLilac = Color::Hex(0xb99af0);
inline constexpr Color kPlum = Color::Hex(0x7645b5);
inline constexpr Color kRose = Color::Hex(0xf6a0bd);
inline constexpr Color kMagenta = Color::Hex(0xdc4a9c);

inline constexpr Color kPeach = Color::Hex(0xf3bd96);
inline constexpr Color kSand = Color::Hex(0xe3c58a);
inline constexpr Color kTimber = Color::Hex(0xc8935a);
inline constexpr Color kDirt = Color::Hex(0x9c6f48);
inline constexpr Color kWalnut = Color::Hex(0x66432e);

// Things that give off light.
inline constexpr Color kSunlight = Color::Hex(0xfff1d6);
inline constexpr Color kFlame = Color::Hex(0xff7a1c);
inline constexpr Color kSpark = Color::Hex(0xffe08a);
inline constexpr Color kPlasma = Color::Hex(0x54e6ff);

// Screens.
inline constexpr Color kPanel = Color::Hex(0x1d2436, 0.94f);
inline constexpr Color kPanelRaised = Color::Hex(0x323d59);
// At this opacity AddPanel gives a panel no shadow, whereas kPanel is solid enough to cast one.
inline constexpr Color kGlassPanel = Color::Hex(0x141a28, 0.5f);
// An alias, so that code can ask for the role and not for a certain paint.
inline constexpr Color kAccent = kSignalYellow;
inline constexpr Color kText = kSnow;
inline constexpr Color kQuietText = Color::Hex(0xa9b4cc);

}  // namespace content::palette
