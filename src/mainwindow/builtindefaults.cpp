// Where the built-in defaults file is read from.
#include "builtindefaults.h"

#include "app/ddatamanager.h"

namespace {
QString &overridePath()
{
    static QString path;
    return path;
}
} // namespace

namespace builtindefaults {
QString path()
{
    return overridePath().isEmpty() ? QString(DDataManager::defaultConfigResource()) : overridePath();
}

void setPathForTests(const QString &path)
{
    overridePath() = path;
}
} // namespace builtindefaults
