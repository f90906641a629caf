// The list of the keys that carry a custom function in the current profile,
// shown under the keyboard picture.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QWidget>

class xmlInterface;

class DCustomEventListPage : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventListPage(QWidget *parent = nullptr);
    // Replaces the list with the key items of that profile.
    void loadCustomEventList(
        xmlInterface *store, const char *profilePath, int profileIndex, QMap<int, QString> keyNames);
    void changAppTheme() { }
    void updataAllUI() { }

    int m_loadCount = 0; // how often the list was rebuilt
    QByteArray m_profileXmlPath;
    int m_profileIndex = 1;

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);
};
