// A large profile file for the benchmarks: many profiles, key items and bound macros.
#pragma once

#include <QByteArray>

// The realistic profile file of the benchmarks: 8 profiles of 100 key items
// and 20 bound macros of 50 events each (about 1 MB). In every profile key
// codes 4 to 103 carry an item: every fifth (4, 9, ...) plays bound macro
// 1 + (code - 4) / 5 once, the others remap; bound macro m holds 25 key
// presses of 20 ms and more.
namespace benchprofile {
constexpr int kProfiles = 8;
constexpr int kKeyItems = 100;
constexpr int kBoundMacros = 20;
constexpr int kEvents = 50;

// The file, written once per run into a folder removed at exit; its path as
// the store takes it (empty when it cannot be written).
const QByteArray &profilePath();
// One `config` element of that index as the file above has it (about 130 kB),
// for files of other sizes.
QByteArray profileElement(int index);
// A whole file of that many profiles (1 to profiles).
QByteArray profileFileText(int profiles);
// Lets go of every parsed file nobody holds, as the store's idle timer does.
void dropIdleDocuments();
} // namespace benchprofile
