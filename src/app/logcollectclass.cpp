// The day log: one file per day, one time-stamped line per milestone.
#include "logcollectclass.h"

namespace {
std::tm localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string twoDigits(int value)
{
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}
} // namespace

LogCollectClass::LogCollectClass(QObject *parent)
    : QObject(parent)
{
}

LogCollectClass::~LogCollectClass()
{
    if (m_file)
        std::fclose(m_file);
}

std::string LogCollectClass::dayFileName(const std::tm &localDate)
{
    return std::to_string(localDate.tm_year + 1900) + "-" + std::to_string(localDate.tm_mon + 1) + "-"
        + std::to_string(localDate.tm_mday) + "_Log.txt";
}

std::string LogCollectClass::formatLine(const std::tm &localTime, const char *text)
{
    std::string line = std::to_string(localTime.tm_year + 1900) + "-" + std::to_string(localTime.tm_mon + 1) + "-"
        + std::to_string(localTime.tm_mday) + " " + twoDigits(localTime.tm_hour) + ":" + twoDigits(localTime.tm_min)
        + ":" + twoDigits(localTime.tm_sec) + "__";
    line += text ? text : "";
    line += '\n';
    return line;
}

bool LogCollectClass::isEnabled() const
{
    QMutexLocker lock(&m_mutex);
    return m_enabled;
}

int LogCollectClass::openLogFile(const char *folder, int enable)
{
    QMutexLocker lock(&m_mutex);
    if (enable == 0) {
        m_enabled = false;
        return 0;
    }
    const std::string path = std::string(folder ? folder : "") + "/" + dayFileName(localNow());
    if (m_file)
        std::fclose(m_file);
    m_file = std::fopen(path.c_str(), "ab+");
    if (!m_file) {
        std::printf("The file can not be opened.\n");
        std::fflush(stdout);
        return OpenFailed;
    }
    m_enabled = true;
    return 0;
}

void LogCollectClass::writeLog(const char *text)
{
    QMutexLocker lock(&m_mutex);
    if (!m_enabled || !m_file)
        return;
    std::fputs(formatLine(localNow(), text).c_str(), m_file);
    std::fflush(m_file);
}

void LogCollectClass::writeText(const char *text)
{
    QMutexLocker lock(&m_mutex);
    if (!m_file || !text)
        return;
    std::fputs(text, m_file);
    std::fflush(m_file);
}
