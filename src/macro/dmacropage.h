// The MACRO page, as far as the main window needs it.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QWidget>

class QLabel;
class QListWidget;
class xmlInterface;

// The MACRO page as far as the main window needs it: the macro list of the
// macro file, the key-code table for key pick-up, and the recording state
// through which the main window hands captured keys and mouse buttons. The
// full editor (recording UI, event editing, import and export) grows here.
class DMacroPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroPage(QWidget *parent = nullptr);

    void setXmlPath(const char *macroXmlPath, xmlInterface *store);
    void startOrStopRecordMacro();
    void loadKeyboardInfo();
    void loadMacroList();
    void updataAllUI();
    void changAppTheme();
    void keyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void mouseRecviveStream(int nCode, int mouseSel, int flag);

    // One event caught while recording: the stored code, 1 down / 0 up, and
    // the milliseconds since the previous event.
    struct RecordedEvent
    {
        int code;
        int flag;
        qint64 delay;
        bool mouse;
    };

    // Virtual-key code -> key code and -> caption, from one fixed keyboard's layout.
    QMap<int, int> m_qtDecToDecMap;
    QMap<int, QString> m_qtDecToNameMap;
    bool m_isRecordMacro = false;
    bool m_isMacroPageCurrent = false;
    QList<RecordedEvent> m_recordedEvents;

signals:
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStream(int dataFrom, int keyCode, int flag);
    void sigStartRecordMacro(int EventStatus);
    void sigStopRecordMacro();
    void sigEventFilterKeyboardRecviveStream(int vkCode, int modCode, int keyDec, int flag);

protected:
    void changeEvent(QEvent *event) override;

private:
    void record(int code, int flag, bool mouse);

    QByteArray m_macroXmlPath;
    xmlInterface *m_xmlInterface = nullptr;
    QLabel *m_title = nullptr;
    QListWidget *m_macroList = nullptr;
    QElapsedTimer m_sinceLastEvent;
};
