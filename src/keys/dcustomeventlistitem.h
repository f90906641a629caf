// One row of the custom-event list: a key's caption and its function.
#pragma once

#include <QFont>
#include <QMap>
#include <QString>
#include <QWidget>

#include "store/profilerecords.h"

namespace Ui {
class DCustomEventListItem;
}

// Texts wider than their cell are elided on the right and shown whole as
// the cell's tooltip. A press with any button selects the row's key.
class QLabel;

class DCustomEventListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventListItem(QWidget *parent = nullptr);
    ~DCustomEventListItem() override;

    void setProfileName(QString name) { m_profileName = name; }
    void setCustomKeyInfo(customKeyInfo info, QMap<int, QString> keyNameMap);
    // text unchanged when narrower than width in the font; else elided to
    // width and m_isElided set.
    QString elidedText(QFont font, QString text, int width);

    Ui::DCustomEventListItem *ui;
    customKeyInfo m_customKeyInfo {};
    QMap<int, QString> m_keyNameMap;
    int m_keyDec = -1;
    QString m_keyCharacter;
    QString m_profileName;
    bool m_isElided = false;

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showInCell(QLabel *label, const QString &text, int width);
};
