// The list of the keys that carry a custom function in the current profile,
// shown under the keyboard picture.
#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

#include "keys/keylayout.h"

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
    // The most key items a profile holds, one per key: the key-layout grid
    // of every model has 6 rows of 22 places and one special key. A profile
    // is one layer of keys; the on-board layers each have a file of their own.
    static constexpr int kMaxKeyItems = keylayout::kGridRows * keylayout::kGridColumns + 1;

    explicit DCustomEventListPage(QWidget *parent = nullptr);
    ~DCustomEventListPage() override;

    // Replaces the rows with the key items of that profile, at most
    // kMaxKeyItems of them (a file edited by hand may hold more: the rest are
    // left out, with a log line). A null store or an empty path changes
    // nothing; a missing file shows no rows.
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
