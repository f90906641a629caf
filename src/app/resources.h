// Registration of the built-in resources (themes, defaults, device lists).
#pragma once

// Registers the built-in resources compiled into the static libraries. A
// static library's resources are only linked in when something names their
// initialiser; the data manager calls this before its first resource read.
void initZevrinResources();
