// The picture of the shown mouse on the key tab: the mouse in the middle, a
// label per button around it with a leader line to the button.
#pragma once

#include "mouse/mouselayout.h"
#include "store/profilerecords.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QPushButton;
class xmlInterface;

namespace Ui {
class DMousePage;
}

// Each label shows what its button does: its default caption, or a short text
// of its function with the whole text as tooltip. A click selects the button
// and tells the device page, which opens the button's key page. Geometry
// comes from the mouse layout file; nothing is placed or painted until it has
// been read.
//
// Thread: GUI thread only.
class DMousePage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLabels = 8;

    DMousePage(QString model, QWidget *parent = nullptr);
    ~DMousePage() override;

    void loadMouseInfo(QString model);
    // Shows one function on the label of that key code (slots 1 to 7 also
    // get the whole text as tooltip); a code without a label changes none.
    void setKeyInfo(int keyCode, customKeyInfo info);
    void setButtonText(int keyCode, const QString &text);
    void resetButtonText(int keyCode);
    void resetAllButtonText();
    void changAppTheme();

    int supportEnableXY() const { return m_xyFlag; }
    bool isLoaded() const { return m_loaded; }
    QPushButton *label(int slot) const { return slot >= 0 && slot < kLabels ? m_labels[slot] : nullptr; }

    QMap<int, QString> m_keyNameMap;
    xmlInterface *m_xmlInterface = nullptr;
    QByteArray m_profileXmlPath;
    QList<int> m_keyDecList;
    QList<mouseButtonInfo> m_mouseButtonInfoList;
    QMap<int, mouseButtonInfo> m_mouseButtonInfoMap;

signals:
    void sigMouseInfoAlreadyLoad();
    void sigMouseButtonClicked(int selIndex);

public slots:
    void onCurMouseIndexChanged(int selIndex);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString keyInfoText(const customKeyInfo &info) const;
    int slotOf(int keyCode) const;
    void retranslateDefaults();
    void placeLabels();
    void paintLeader(class QPainter &painter, const mouseButtonInfo &entry);

    Ui::DMousePage *ui;
    QString m_model;
    QPixmap m_picture; // read once; a missing file leaves it null
    customKeyInfo m_currentKeyInfo {};
    QPushButton *m_labels[kLabels] = {};
    QButtonGroup *m_labelGroup = nullptr;
    QString m_defaultCaptions[kLabels];
    bool m_loaded = false;
    bool m_hasSelection = false;
    int m_dotSize = 4;
    int m_selectedIndex = -1;
    int m_labelWidth = 110;
    int m_labelHeight = 20;
    int m_xyFlag = 1;
    QFont m_labelFont;
    QColor m_backgroundColor;
    QColor m_lineColor { 160, 160, 160 };
    QColor m_dotColor { 200, 200, 200 };
    QColor m_leftLineColor;
    QColor m_leftDotColor;
    QColor m_selectedColor;
};
