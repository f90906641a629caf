// Builds the large profile and macro files the store and key benchmarks read.
#include "benchprofile.h"

#include "store/xmldocumentcache.h"

#include <QFile>
#include <QTemporaryDir>

namespace benchprofile {
namespace {
QByteArray eventItem(int macro, int event)
{
    // Pairs of events share a mark written as 16 hex digits: macro 3, event 5 gives 3000 + 2 =
    // 3002, which is "0000000000000bba".
    const QByteArray mark = QByteArray::number(macro * 1000 + event / 2, 16).rightJustified(16, '0');
    // Event n uses key code 4 + n%26 with the letter at the same offset from A, so code 4 goes
    // with A, and its delay is 20 + n.
    return "                <item mark=\"" + mark + "\" delay=\"" + QByteArray::number(20 + event)
        + "\" type=\"key\" keyCode=\"" + QByteArray::number(4 + event % 26) + "\" codeName=\"" + char('A' + event % 26)
        + "\" operateExplain=\"" + (event % 2 ? "up" : "down") + "\" />\n";
}

} // namespace

QByteArray profileElement(int index)
{
    const QByteArray number = QByteArray::number(index);
    QByteArray xml = "    <config index=\"" + number + "\" name=\"Profile" + number
        + "\" proFileAppName=\"\" proFileAppIco=\"\">\n"
          "        <light0 usingIndex=\"2\" ledOpenOrClose=\"0\" SynchronizeStatus=\"0\" />\n"
          "        <light1 usingIndex=\"2\" />\n        <light2 usingIndex=\"2\" />\n"
          "        <customColor />\n        <customLight />\n        <ribbon />\n        <onboardBinding />\n"
          "        <macro>\n";
    for (int key = 0; key < kKeyItems; ++key) {
        // Every fifth key plays one of the bound macros, the rest remap.
        const bool macro = key % 5 == 0;
        // Macro keys get operateType 1 and Value 1 + key/5, the bound macro's index: key 15 plays
        // macro 4. The other keys get operateType 0 and Value 4 + (key+1)%100: key 7 gets 12.
        xml += "            <item keyCode=\"" + QByteArray::number(4 + key) + "\" keyChar=\"K" + QByteArray::number(key)
            + "\" operateType=\"" + (macro ? "1" : "0") + "\" repeatNum=\"1\" mode=\"1\" " + "Value=\""
            + QByteArray::number(macro ? 1 + key / 5 : 4 + (key + 1) % 100) + "\" />\n";
    }
    xml += "        </macro>\n        <dpi />\n        <function>\n"
           "            <Setting feature1=\"0\" feature2=\"0\" feature3=\"0\" feature4=\"1\" />\n"
           "            <SleepTime lightSleepTime=\"600\" keyboardSleepTime=\"30\" />\n"
           "        </function>\n        <bindMacro>\n";
    for (int macro = 1; macro <= kBoundMacros; ++macro) {
        xml += "            <macro index=\"" + QByteArray::number(macro) + "\" name=\"Macro" + QByteArray::number(macro)
            + "\">\n";
        for (int event = 0; event < kEvents; ++event)
            xml += eventItem(macro, event);
        xml += "            </macro>\n";
    }
    return xml + "        </bindMacro>\n    </config>\n";
}

QByteArray profileFileText(int profiles)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n";
    // Profiles are numbered from 1, and the root's profileIndex="1" selects the first of them.
    for (int index = 1; index <= profiles; ++index)
        xml += profileElement(index);
    return xml + "</Parameters>\n";
}

const QByteArray &profilePath()
{
    static QTemporaryDir dir;
    // Built on the first call only; the static directory lasts as long as the program, so the file
    // stays while benchmarks read it. When the write fails, the path is empty.
    static const QByteArray path = [] {
        const QByteArray xml = profileFileText(kProfiles);
        QFile file(dir.filePath("zevrinProFile.xml"));
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
            return QByteArray();
        return QFile::encodeName(file.fileName());
    }();
    return path;
}
void dropIdleDocuments()
{
    xmlDocumentCache &cache = xmlDocumentCache::instance();
    const auto lifetime = cache.idleLifetime();
    // A zero lifetime lets idle documents be dropped now rather than after the wait; the lifetime
    // set before is put back afterwards.
    cache.setIdleLifetime(std::chrono::milliseconds(0));
    cache.dropIdleDocuments();
    cache.setIdleLifetime(lifetime);
}
} // namespace benchprofile
