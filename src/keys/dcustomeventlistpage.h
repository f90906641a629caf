// The list of the keys that carry a custom function in the current profile,
// shown under the keyboard picture.
#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

namespace Ui {
class DCustomEventListPage;
}
class DCustomEventWidget;
class QVBoxLayout;
class xmlInterface;

// A fixed 700 x 150 page: the rows of the profile's key items in a scroll
// area, or "No custom features added" for a profile without any. Each load
// replaces every row; between loads the rows show the file as it was.
class DCustomEventListPage : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventListPage(QWidget *parent = nullptr);
    ~DCustomEventListPage() override;

    // Replaces the rows with the key items of that profile. A null store or
    // an empty path changes nothing; a missing file shows no rows.
    void loadCustomEventList(
        xmlInterface *store, const char *profilePath, int profileIndex, QMap<int, QString> keyNameMap);
    void changAppTheme();
    void updataAllUI();

    Ui::DCustomEventListPage *ui;
    QVBoxLayout *m_listLayout = nullptr;
    DCustomEventWidget *m_customEventWidget = nullptr;

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);

public slots:
    void onCustomEventListIsEmpty();
};
