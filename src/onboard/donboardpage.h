// The on-board editing page of the device page: the key layout on which the
// keyboard's own key layers are edited.
#pragma once

#include <QFont>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

class ArrowWidget;
class KeyCaptionGroup;
class QFrame;
class QLabel;
class SoftKeyboardButCustom;

// The on-board layout: one key of type 1 per slot of the model's on-board
// layout, on which the captions of the current layer's functions are
// written. One key is selected at a time, or none.
class DOnboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DOnboardPage(QWidget *parent = nullptr);
    ~DOnboardPage() override;

    // Fixes the page size of the model and builds its keys; call once.
    void setDeviceModel(const QString &model);
    // A model without an on-board layout leaves the page without keys.
    void loadKeyboardInfo(const QString &model);
    // False, with no keys and no signal, when the text is not a layout.
    bool parseKeyboardInfo(const QByteArray &text);
    // 1 blanks every key; 0 shows each key's stored function again.
    void resetAllKeyText(int mode);
    void clearSelectKey();
    void changAppTheme();
    // Names a layer file that cannot be read over the keys, which then show
    // blank; an empty path takes the notice away.
    void showUnreadableLayer(const QString &path);
    // The notice's text while it is shown; empty otherwise.
    QString unreadableLayerNotice() const;

    static QString getOperateTypeText(int operateType);
    static QSize pageSize(const QString &model);
    // Keys that keep their function whatever the user picks.
    static bool isFixedKey(const QString &model, int keyDec);

    ArrowWidget *keyToolWidget() const;

    QFont m_keyFont;
    bool m_isSpecialEnterKey = false;
    int m_specialEnterKeyShape = 0;
    QMap<int, QString> m_keyCharacterMap;
    // Key code to key button; every slot, fillers included, in layout order.
    QMap<int, SoftKeyboardButCustom *> m_keyButtonMap;
    QList<SoftKeyboardButCustom *> m_keyButtonList;
    SoftKeyboardButCustom *m_selectKeyButton = nullptr;
    QString m_deviceModel;
    QString m_selectColor = QStringLiteral("255,49,53");
    QString m_textColor = QStringLiteral("30,30,30");
    QString m_buttonColor = QStringLiteral("30,30,30");
    QString m_fontFamily;
    int m_languageNum = 31;

signals:
    void sigOnboardLayoutUIAlreadyLoad();
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    void sigKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter);

private slots:
    void onKeyButtonClicked();
    void onButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();

private:
    void removeKeys();

    QFrame *m_frameBg = nullptr;
    // The keys' captions are drawn at one size, whatever layer they show.
    KeyCaptionGroup *m_captionGroup = nullptr;
    QLabel *m_unreadableLabel = nullptr;
    // The pop-up has no parent (it floats over the page); the pointer lets
    // the page delete it on leave and with itself without a dangling copy.
    QPointer<ArrowWidget> m_keyToolWidget;
};

// The pop-up content over a hovered on-board key: legend, function type and
// function caption.
class onboardKeyboardKeyTool : public QWidget
{
    Q_OBJECT
public:
    explicit onboardKeyboardKeyTool(QWidget *parent = nullptr);

    void setKeyInfo(
        const QString &model, int keyDec, const QString &caption, const QString &typeName, const QString &keyCharacter);
    QString elideText(const QFont &font, const QString &text, int width);

    QLabel *m_labelKey = nullptr;
    QLabel *m_labelType = nullptr;
    QLabel *m_labelFunction = nullptr;
    bool m_isElided = false;
};
