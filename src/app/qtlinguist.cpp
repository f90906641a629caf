// Language files and the system language: loads the program's translations.
#include "qtlinguist.h"

#include "ddatamanager.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QMetaEnum>
#include <QTranslator>

QtLinguist::QtLinguist()
{
    initLanguageFiles();
    m_currentLanguage = getSystemLanguage();
}

QtLinguist::~QtLinguist() = default;

void QtLinguist::initLanguageFiles()
{
    const QMetaEnum languages = QMetaEnum::fromType<Language>();
    for (int i = 0; i < languages.keyCount(); ++i)
        m_languageFiles.insert(languages.value(i), QString("%1.qm").arg(languages.key(i)));
    qCDebug(lcApp) << "--------------------language mapCount:" << m_languageFiles.count();
}

int QtLinguist::getSystemLanguage() const
{
    return systemLanguageOf(QLocale::system());
}

int QtLinguist::systemLanguageOf(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Arabic:
        return Arabic;
    case QLocale::Chinese:
        return locale.country() == QLocale::China ? Zh_SM : Zh_TR;
    case QLocale::Czech:
        return Czech;
    case QLocale::French:
        return French;
    case QLocale::German:
        return German;
    case QLocale::Italian:
        return Italian;
    case QLocale::Japanese:
        return Japanese;
    case QLocale::Korean:
        return Korean;
    case QLocale::Polish:
        return Polish;
    case QLocale::Portuguese:
        return Portugal;
    case QLocale::Russian:
        return Russian;
    case QLocale::Spanish:
        return Spanish;
    case QLocale::Ukrainian:
        return Ukrainian;
    default:
        return English;
    }
}

QString QtLinguist::languageFilePath(int language) const
{
    const auto it = m_languageFiles.constFind(language);
    if (it == m_languageFiles.constEnd())
        return QString();
    return DDataManager::getResourcesPath() + "/translation/" + *it;
}

bool QtLinguist::hasTranslation(int language) const
{
    const QString path = languageFilePath(language);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

int QtLinguist::loadStartLanguage(int stored)
{
    if (stored != -1) {
        loadLanguage(stored);
        return stored;
    }
    const int system = getSystemLanguage();
    if (loadLanguage(system))
        return system;
    loadLanguage(English);
    return English;
}

bool QtLinguist::loadLanguage(int language)
{
    const QString path = languageFilePath(language);
    return !path.isEmpty() && loadTranslator(path);
}

bool QtLinguist::setLanguage(int language)
{
    if (!loadLanguage(language))
        return false;
    m_currentLanguage = language;
    return true;
}

bool QtLinguist::loadTranslator(const QString &filePath)
{
    // Load into a fresh translator and swap only on success, so a missing or
    // broken file never leaves the program without the texts it was showing.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(filePath)) {
        qWarning() << "Translation" << filePath << "could not be loaded";
        return false;
    }
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::move(translator);
    QCoreApplication::installTranslator(m_translator.get());
    return true;
}
