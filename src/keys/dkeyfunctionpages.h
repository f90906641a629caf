// The device page's key-function editors (reset, macro, remap, mouse button,
// text, disable, multimedia, combination, shortcut, profile switch,
// application) and the key-event editors of on-board editing. Each edits the
// selected key of the current profile; until their editors are built they
// only carry what the device page talks to.
#pragma once

#include <QString>
#include <QWidget>

class DKeyFunctionPage : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyFunctionPage(QWidget *parent = nullptr);

    virtual void changAppTheme() { }
    virtual void updataAllUI() { }
    // Shows the selected key's item of the current profile.
    virtual void loadCustomKeyInfo() { }

    int m_currentProfileIndex = 1; // written by the device page

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();
};

class DResetDefaultPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr);
    void setKeyInfo(int keyDec, QString keyCharacter);

    int m_keyDec = -1;
    QString m_keyCharacter;
};

class DMacroCmdPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DMacroCmdPage(QWidget *parent = nullptr);
};

class DChangeKeyPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget *parent = nullptr);
signals:
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);
};

class DMouseKeyPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);
};

class DKeyWithTextPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DKeyWithTextPage(QWidget *parent = nullptr);
    QString m_savedText; // the text last stored; emptied on a profile change
};

class DKeyDisablePage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DKeyDisablePage(QWidget *parent = nullptr);
};

class DMultimediaPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget *parent = nullptr);
    int m_hidDeviceType = 0; // of the keyboard shown
};

class DKeyCombinationPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget *parent = nullptr);
signals:
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);
    void sigSoftKeyboardClickedKeyReset();
    void sigResetSoftKeyStatusToDefault(int keyDec);
};

class DHotKeyPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget *parent = nullptr);
};

class DChangProfilePage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DChangProfilePage(QWidget *parent = nullptr);
};

class DKeyWithAppPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DKeyWithAppPage(QWidget *parent = nullptr);
};

class DKeyboardLightCustomEventPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DKeyboardLightCustomEventPage(QWidget *parent = nullptr);
};

class DSideLightCustomEventPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DSideLightCustomEventPage(QWidget *parent = nullptr);
};

class DKeyConfigFunctionPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DKeyConfigFunctionPage(QWidget *parent = nullptr);
};
