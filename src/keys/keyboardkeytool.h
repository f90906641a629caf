// The content of the pop-up that tells, over a key of the keyboard picture, what the key does in the profile.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QWidget>

#include "store/profilerecords.h"

class QFont;
class QLabel;
class xmlInterface;

// Three lines: the key's caption, the kind of its function and the function's detail. It reads the key's
// item each time it is filled, so it shows what the file holds now. GUI thread only.
class keyboardKeyTool : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDetailWidth = 140; // a longer detail is shortened with an ellipsis

    explicit keyboardKeyTool(QWidget *parent = nullptr);

    void setXmlPath(const QByteArray &profilePath, const QByteArray &macroPath, xmlInterface *store, int profileIndex,
        const QMap<int, QString> &keyNames);
    // The caption and detail lines' look: the theme's font and the given text colour ("r,g,b").
    void setTextStyle(const QString &fontFamily, const QString &colour);
    void setKeyInfo(const QString &model, int code, const QString &caption);

    static QString elideText(const QFont &font, const QString &text, int width);

    QLabel *captionLabel() const { return m_caption; }
    QLabel *typeLabel() const { return m_type; }
    QLabel *detailLabel() const { return m_detail; }
    bool m_isElided = false;

private:
    // The title and detail of the stored item; the caption for a key without one.
    QPair<QString, QString> describe(const QString &caption) const;
    QString profileText() const;

    QLabel *m_caption;
    QLabel *m_type;
    QLabel *m_detail;
    QByteArray m_profileXmlPath;
    QByteArray m_macroXmlPath;
    xmlInterface *m_xmlInterface = nullptr; // not owned
    int m_profileIndex = 1;
    QMap<int, QString> m_keyNames;
    customKeyInfo m_keyInfo;
};
