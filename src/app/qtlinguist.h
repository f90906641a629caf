// The program's translator and the file of every language it ships.
#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class QLocale;
class QTranslator;

// Owns the program's translator and knows the file of every language.
// Translations are "<Language>.qm" files in the Resources folder's
// translation/ sub-folder. A load that fails keeps the translation in use.
// Each language the program loads brings the toolkit's own texts of that
// language too (file dialogs, the text fields' menus: "qtbase_<locale>.qm"
// in the toolkit's translation folder), or none for English; the toolkit's
// texts stay English when it has no file for the language.
class QtLinguist : public QObject
{
    Q_OBJECT
public:
    enum Language {
        Zh_SM = 1,
        Zh_TR,
        English,
        Japanese,
        Korean,
        Russian,
        Arabic,
        Spanish,
        Portugal,
        German,
        Italian,
        Polish,
        French,
        Ukrainian,
        Czech
    };
    Q_ENUM(Language)

    QtLinguist();
    ~QtLinguist() override;

    int getSystemLanguage() const;
    static int systemLanguageOf(const QLocale &locale);

    // Loads and installs the language's translation; false (and the texts in
    // force unchanged) when the value is unknown or its file cannot be loaded.
    bool loadLanguage(int language);
    // The language a start shows: the stored one (-1 when none is stored),
    // else the system's, else English when there is no translation for the
    // system's. Loads it and returns it.
    int loadStartLanguage(int stored);
    // As loadLanguage, and remembers the language on success.
    bool setLanguage(int language);
    bool loadTranslator(const QString &filePath);
    int getCurrentLanguage() const { return m_currentLanguage; }

    // Whether the Resources folder holds a translation for the language.
    bool hasTranslation(int language) const;
    QString languageFilePath(int language) const;

    // The toolkit's translation file of a language ("qtbase_ko"), empty for
    // English and unknown values; where the toolkit's files are looked for.
    static QString qtTranslationName(int language);
    QString qtTranslationFolder() const { return m_qtTranslationFolder; }
    void setQtTranslationFolder(const QString &folder) { m_qtTranslationFolder = folder; }

private:
    void initLanguageFiles();
    void loadQtTranslation(int language);

    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
    QString m_qtTranslationFolder;
    int m_currentLanguage = English;
    QMap<int, QString> m_languageFiles;
};
