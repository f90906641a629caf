// Grows a profile file the program made to a given size, for measuring the program's memory.
//
// profilehome <profile file> <megabytes>
//
// Appends the benchmarks' profiles (key items and bound macros, about 130 kB
// each) after the file's own ones, numbered on from its highest index, until
// the file has the size asked for. The program's own profiles stay as they
// are, so the device loads as before. The file is replaced by a rename.
#include <cstdio>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include "benchprofile.h"
#include "store/xmlinterface.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    const double megabytes = args.value(2).toDouble(&ok);
    if (args.size() != 3 || !ok || megabytes <= 0) {
        std::fprintf(stderr, "usage: profilehome <profile file> <megabytes>\n");
        return 2;
    }
    const QString path = args.at(1);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    QByteArray xml = file.readAll();
    file.close();
    const int end = xml.lastIndexOf("</Parameters>");
    if (end < 0) {
        std::fprintf(stderr, "%s is not a profile file\n", qPrintable(path));
        return 1;
    }

    xmlInterface store;
    indexNameList profiles;
    store.getProfileList(QFile::encodeName(path).constData(), profiles);
    int next = profiles.isEmpty() ? 1 : profiles.last().first.toInt() + 1;
    const qint64 wanted = static_cast<qint64>(megabytes * 1024 * 1024);
    QByteArray added;
    while (xml.size() + added.size() < wanted)
        added += benchprofile::profileElement(next++);
    xml.insert(end, added);

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(xml) != xml.size() || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s: %lld bytes, profiles up to %d\n", qPrintable(path), static_cast<long long>(xml.size()), next - 1);
    return 0;
}
