// The light effect ids (a zone's ledType) the device link and its
// key-function engine act on, by what they do there.
#pragma once

// Keyboard effects that light up under a pressed key.
constexpr int kKeyboardKeyPressEffects[] = { 6, 7, 8, 11, 12, 16 };
// The keyboard effect that starts from the first key on every press and
// release, wherever the key is.
constexpr int kKeyboardEffectFromFirstKey = 12;
// The keyboard's custom light (its 0x09 report names the list in use).
constexpr int kKeyboardEffectCustom = 10;

// A mouse zone's effect in use until the device page sets one.
constexpr int kMouseEffectDefault = 2;
// Around-zone effect that lights on every button press and release.
constexpr int kMouseAroundEffectButtonPress = 8;
// Effects that show a DPI key press: around zone, and scroll or logo zone.
constexpr int kMouseAroundEffectDpi = 7;
constexpr int kMouseZoneEffectDpi = 3;
