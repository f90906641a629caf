// The flow of rows of the custom-event list: one row per key item of a
// profile, in the order the keys were last saved.
#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

#include "store/profilerecords.h"

namespace Ui {
class DCustomEventWidget;
}
class FlowLayout;
class xmlInterface;

class DCustomEventWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventWidget(QWidget *parent = nullptr);
    ~DCustomEventWidget() override;

    // Adds a row per key item of the profile, for the first maxRows items;
    // an empty profile emits sigCustomEventListIsEmpty(), a missing file adds
    // nothing.
    void loadCustomEventList(
        xmlInterface *store, const char *profilePath, int profileIndex, QMap<int, QString> keyNameMap, int maxRows);
    void addCustomEventItem(customKeyInfo info);

    FlowLayout *m_flowLayout = nullptr; // owned by the widget
    QMap<int, QString> m_keyNameMap;
    QString m_profileName; // of the profile the last switch item names

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);
    void sigCustomEventListIsEmpty();

private:
    Ui::DCustomEventWidget *ui;
};
