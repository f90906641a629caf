// Building and reading the 64-byte reports of every command.
#include "hidreport.h"

#include <algorithm>
#include <cstring>

// Only the collection marker is tested, ignoring letter case, so "COL06" and "col06" both match.
bool pathHasCollectionMarker(const QString &path)
{
    return path.contains(QLatin1String("col06"), Qt::CaseInsensitive);
}

bool hidInterfaceQualifies(const QString &path, int interfaceNumber)
{
    // The "@2" test keeps its letter case; the interface number decides only when neither marker
    // appears, so a "col06" path qualifies even with interface number 0.
    if (path.contains(QLatin1String("@2")) || pathHasCollectionMarker(path))
        return true;
    return interfaceNumber == 2;
}

unsigned char reportIdForPath(const QString &path)
{
    return pathHasCollectionMarker(path) ? kReportIdCollection6 : kReportIdDefault;
}

QByteArray reportText(const unsigned char *report, int length)
{
    // A read longer than 64 bytes is cut to the report, and a shorter one limits the text: a
    // length of 10 leaves at most 4 characters.
    const int end = std::min(length, kHidReportSize);
    if (!report || end <= kHidPayloadOffset)
        return QByteArray();
    const char *start = reinterpret_cast<const char *>(report) + kHidPayloadOffset;
    const int available = end - kHidPayloadOffset;
    const void *nul = std::memchr(start, '\0', static_cast<size_t>(available));
    const int size = nul ? static_cast<int>(static_cast<const char *>(nul) - start) : available;
    return QByteArray(start, size);
}

int parseHexId(const char *text)
{
    bool ok = false;
    // QString::toInt with base 16 accepts a "0x" prefix, so "0C45" reads as 0x0C45, that is 3141.
    const int value = QString(QLatin1String("0x") + QLatin1String(text)).toInt(&ok, 16);
    return ok ? value : 0;
}

QByteArray zeroFilledReport(const unsigned char *data, int count)
{
    QByteArray report(kHidReportSize, '\0');
    // A negative count, as from a failed read, copies nothing and leaves all 64 bytes zero.
    const int n = std::clamp(count, 0, kHidReportSize);
    if (data && n > 0)
        std::memcpy(report.data(), data, static_cast<size_t>(n));
    return report;
}
