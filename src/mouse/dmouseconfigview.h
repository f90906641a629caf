// The DPI panel of a mouse's device page: the profile's DPI levels as rows,
// their X and Y values on sliders and their colours.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QWidget>

class BasicColorArea;
class DDpiConfigListItem;
class QLineEdit;
class SVColorArea;
class xmlInterface;

namespace Ui {
class DmouseConfigView;
}

// Every change is written into the profile at once and announced with
// sigDpiConfigChanged, which the device page answers by sending the whole DPI
// configuration to the mouse. Slider drags change the row only; the release
// saves. The view shows no messages: a missing profile leaves it without rows,
// and a save that did not reach the disk is announced with sigSaveFailed (the
// system's reason), after which the view shows again what the profile holds.
//
// Thread: GUI thread only.
class DmouseConfigView : public QWidget
{
    Q_OBJECT
public:
    explicit DmouseConfigView(QWidget *parent = nullptr);
    ~DmouseConfigView() override;

    void setXmlPath(const char *profilePath, xmlInterface *store);
    // Rebuilds the rows and the custom colours from the profile; the level
    // in use becomes the edited one and is announced once.
    void loadDpiConfig();
    // The mouse's DPI key: the next enabled level of 1 to 5 (after 5 back to
    // 1, the level in use itself last) becomes the level in use. Level 6 is
    // the sniper level and is never stepped to. steps presses at once move
    // that many levels in one save; when they land on the level in use again
    // nothing is saved or sent (a single press does send it again).
    void selectNextDpi(int steps = 1);
    void changAppTheme();
    void updataAllUI();
    void setSupportEnableXY(bool supported);

    // For the device page and tests.
    QList<DDpiConfigListItem *> rows() const { return m_rows; }
    DDpiConfigListItem *currentRow() const { return m_currentRow; }
    SVColorArea *colorArea() const { return m_colorArea; }
    BasicColorArea *swatchArea() const { return m_swatchArea; }

    int m_currentDpiIndex = 0; // the level in use as last read or written; 0 before a load
    int m_currentProfileIndex = 1;

signals:
    void sigDpiConfigChanged();
    // Emitted right before a level is stored as the one in use: the page
    // drops the mouse's DPI key presses still waiting, which this replaces.
    void sigAboutToStoreDpiLevel();
    void sigSaveFailed(const QString &reason);

private slots:
    void onGetRGB(int R, int G, int B);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool pressed);
    void onColorItemSelcSignal(const QColor &color);
    void onAddColor(int slot);
    void onDeleteColor(int slot);
    void onSetValueX(int position);
    void onSetValueY(int position);
    void onSliderReleased();
    void onDpiConfigItemMouseClicked(int index);
    void onDpiConfigSetToMouse();
    void onDpiConfigHaveChanged();
    void on_checkBox_EnableXY_clicked(bool checked);
    void on_lineEdit_R_textChanged(const QString &text);
    void on_lineEdit_G_textChanged(const QString &text);
    void on_lineEdit_B_textChanged(const QString &text);

private:
    void loadDpiConfigItems();
    void saveDpiConfig(DDpiConfigListItem *row);
    void showSelectColor(const QColor &color);
    void applyLineEditColor();
    void onEditTextChanged(QLineEdit *edit, const QString &text);
    void setRangeCaptions();
    bool hasProfile() const;
    // Runs write (one or more saves); false, announced, when any failed.
    template <typename Write> bool store(Write write);
    // The row and, for the edited one, the sliders back to the level as stored.
    void showStoredLevel(DDpiConfigListItem *row);
    void showStoredSwatches();
    QByteArray profileIndexText() const { return QByteArray::number(m_currentProfileIndex); }

    Ui::DmouseConfigView *ui;
    SVColorArea *m_colorArea = nullptr;
    BasicColorArea *m_swatchArea = nullptr;
    bool m_isColorAreaPressed = false;
    QColor m_baseColor = Qt::black;
    int m_lastEditValue = 0;
    QByteArray m_profileXmlPath;
    xmlInterface *m_xmlInterface = nullptr;
    QList<DDpiConfigListItem *> m_rows;
    QMap<int, DDpiConfigListItem *> m_rowMap;
    DDpiConfigListItem *m_currentRow = nullptr;
    const int m_step = 100;
    const int m_xMinimum = 2;
    const int m_xMaximum = 50;
    const int m_yMinimum = 2;
    const int m_yMaximum = 50;
};
