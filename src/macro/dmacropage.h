// The MACRO page: the macro list, recording and the event rows of the shown macro.
#pragma once

#include "app/windowshookinterface.h"
#include "macro/macrorecorder.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QStandardPaths>
#include <QWidget>

class CbNotice;
class DCatchKeyAndMouseItem;
class DMacroListItem;
class QButtonGroup;
class QLayout;
class saveFailureWatch;
class xmlInterface;

namespace Ui {
class DMacroPage;
}

// The page reads neither keyboard nor mouse: while a recording runs the main
// window hands it the keys and buttons that reach its window through
// onKeyboardRecviveStream and onMouseRecviveStream. A stop appends what was
// recorded to the shown macro in the macro file and shows the rows the file
// then holds. GUI thread only.
class DMacroPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroPage(QWidget *parent = nullptr);
    ~DMacroPage() override;

    void setXmlPath(const char *macroXmlPath, xmlInterface *store);
    void startOrStopRecordMacro();
    void loadKeyboardInfo();
    void loadMacroList();
    void updataAllUI();
    void changAppTheme();
    void refreshMacroPage();
    void addCatchEvent(const macroEventInfo &event);
    static QString createEventMark();
    void emitMacroListHaveChanged();
    // The events of the running recording, in capture order.
    const QList<macroEventInfo> &recordedEvents() const { return m_recorder.events(); }

    // Captured key code (qtDec) -> caption and -> device key code; the main
    // window copies the second to the device page.
    QMap<int, QString> m_qtDecToNameMap;
    QMap<int, int> m_qtDecToDecMap;
    bool m_isRecordMacro = false;
    bool m_isMacroPageCurrent = false;

signals:
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStream(int dataFrom, int keyCode, int flag);
    void sigStartRecordMacro(int EventStatus);
    void sigStopRecordMacro();
    void sigEventFilterKeyboardRecviveStream(int vkCode, int modCode, int keyDec, int flag);

public slots:
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void onMouseRecviveStream(int nCode, int mouseSel, int flag);
    void onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName, QString operateExplain);

private slots:
    // Macro list and macro files (dmacropage_list.cpp).
    void on_pushButton_Add_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_ClearMacroLst_clicked();
    void onExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void onDeleteMacro(QString strMacroIndex, QString strMacroName);
    void onModifyMacroItemNameIsEmpty();
    void onModifyMacroItemNameSuccess();
    void onModifyMacroItemNameTooLong();
    void onModifyMacroItemNameFailed();

    // Event editing (dmacropage_editing.cpp).
    void on_pushButton_InsertMacro_clicked();
    void on_pushButton_ModifyMacro_clicked();
    void onDeleteKeyAndMouseEvent();
    void on_pushButton_MoveUp_clicked();
    void on_pushButton_MoveDown_clicked();
    void onMouseEnter(QString mark, QString operateExplain);
    void onMouseLeave(QString mark, QString operateExplain);
    void on_radioButton_Key_clicked();
    void on_radioButton_Mouse_clicked();
    void on_radioButton_KeyboardEvent_clicked();
    void on_radioButton_MouseEvent_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onScrollSheetSet();

private:
    void startRecording();
    void stopRecording();
    void setRecordLook(bool recording);
    // The sum of the shown events' delays, in the unit of the delay fields.
    void showTotalDelay();
    void saveRecordMacro();
    void applyDelayRule();
    void showRecorded(macroRecorder::Result result);
    void pickKey(const QString &caption, int dec);
    void clearRows();
    DCatchKeyAndMouseItem *addRow(const macroEventInfo &event);
    void showNotice(const QString &text);
    // The Property box: the chosen event's values, or empty with no event chosen.
    void selectEvent(DCatchKeyAndMouseItem *row, const QString &delay, const QString &type, const QString &codeName,
        const QString &operateExplain);
    void clearEventProperty();
    static QString failedText(const saveFailureWatch &watch);

    // Macro list and macro files.
    DMacroListItem *newListItem(const QByteArray &index, const QByteArray &name);
    void forgetShownMacro();
    // Event editing: rows in layout order, the events they show, one write.
    // The rows are every event of the macro (or the macro is read-only).
    int rowCount() const;
    DCatchKeyAndMouseItem *rowAt(int position) const;
    QList<macroEventInfo> rowEvents() const;
    DCatchKeyAndMouseItem *insertCatchEvent(const macroEventInfo &event, int position);
    void removeRow(DCatchKeyAndMouseItem *row);
    bool writeShownEvents(const QList<macroEventInfo> &events);
    void showEditFailed();
    // True, with the notice, when the shown macro may not be edited.
    bool refuseReadOnlyEdit();
    QString readOnlyNotice() const;
    void moveSelectedEvent(bool up);

    Ui::DMacroPage *ui;
    QLayout *m_macroListLayout = nullptr;
    QLayout *m_catchListLayout = nullptr;
    CbNotice *m_notice = nullptr;
    QByteArray m_macroXmlPath;
    xmlInterface *m_xmlInterface = nullptr;
    WindowsHookInterface m_hookInterface { nullptr };
    QButtonGroup *m_delayGroup = nullptr;
    macroRecorder m_recorder;
    QList<DMacroListItem *> m_macroListItemList;
    DMacroListItem *m_curMacroItem = nullptr;
    QList<DCatchKeyAndMouseItem *> m_CatchKeyAndMouseItemList;
    // The shown macro is one an import would refuse (a hand-edited file:
    // more events than the page shows, or events the program does not
    // play). Its rows are not all it holds, or not what plays, so no edit
    // or recording may touch it; Clear, Export and Delete still may.
    bool m_isReadOnlyMacro = false;
    DCatchKeyAndMouseItem *m_selectCatchItem = nullptr;
    QString m_curMacroIndex;
    QString m_curMacroName;
    QString m_selectMark;
    QString m_selectOperateExplain;
    int m_selectIsUp = 0;
    int m_selectEventIndex = 0;
    // Summed wide: a hand-edited file may hold any number of any delays.
    qint64 m_totalDelayTime = 0;
    int m_recordMacroListDownOperateNum = 0;
    bool m_isSelectFirstMacro = false;
    bool m_isEventSelected = false;
    bool m_isMouseEventBlocked = false;
    bool m_isKeyEntryFocus = false;

    // Start folder of the import and export dialogs.
    QString m_desktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The key last captured into each key field: the insert panel's and
    // the property panel's; -1 before a capture and for keys the tables lack.
    QString m_enterKeyName;
    int m_enterKeyDec = -1;
    QString m_pressKeyName;
    int m_pressKeyDec = -1;
    // The macro list's scroll-bar sheet of the latest theme, set a moment
    // after the change.
    QString m_macroListScrollSheet;
    // The record button's caption font, from the theme.
    QFont m_font;
};
