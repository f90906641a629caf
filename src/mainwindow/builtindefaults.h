// The built-in defaults file (version, company texts and links).
#pragma once

#include <QString>

// The built-in defaults file (version, company texts and links) that the
// settings dialog and the home page read. Tests point the shell at a
// fixture of their own instead; an empty path restores the built-in file.
namespace builtindefaults {
QString path();
void setPathForTests(const QString &path);
} // namespace builtindefaults
