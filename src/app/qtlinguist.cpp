// Language files and the system language: loads the program's translations.
#include "qtlinguist.h"

#include "ddatamanager.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMetaEnum>
#include <QTranslator>

QtLinguist::QtLinguist()
    : m_qtTranslationFolder(QLibraryInfo::location(QLibraryInfo::TranslationsPath))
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

QString QtLinguist::qtTranslationName(int language)
{
    // The toolkit's own English is its source text; its file for
    // Portuguese is Brazil's, closer to Portugal's than English is.
    static const QMap<int, QString> locales { { Zh_SM, "zh_CN" }, { Zh_TR, "zh_TW" }, { Japanese, "ja" },
        { Korean, "ko" }, { Russian, "ru" }, { Arabic, "ar" }, { Spanish, "es" }, { Portugal, "pt_BR" },
        { German, "de" }, { Italian, "it" }, { Polish, "pl" }, { French, "fr" }, { Ukrainian, "uk" },
        { Czech, "cs" } };
    const auto it = locales.constFind(language);
    return it == locales.constEnd() ? QString() : QStringLiteral("qtbase_") + *it;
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
    if (path.isEmpty() || !loadTranslator(path))
        return false;
    loadQtTranslation(language);
    return true;
}

// The toolkit's texts follow the program's language; the previous
// language's go even when the new one has none, so a dialog never mixes
// two languages.
void QtLinguist::loadQtTranslation(int language)
{
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator.get());
        m_qtTranslator.reset();
    }
    const QString name = qtTranslationName(language);
    if (name.isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    // The exact file only ("/" is no delimiter of the name): the loader's
    // fallbacks would try a bare "qtbase".
    if (!translator->load(name, m_qtTranslationFolder, QStringLiteral("/"), QStringLiteral(".qm"))) {
        qCInfo(lcApp).noquote() << "The toolkit's own texts stay English: no" << name + ".qm in"
                                << m_qtTranslationFolder;
        return;
    }
    m_qtTranslator = std::move(translator);
    QCoreApplication::installTranslator(m_qtTranslator.get());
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
