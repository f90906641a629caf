// One key of the on-screen keyboards: the soft keyboard's keys and the keys of the on-board layout picture.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QToolButton>

class KeyCaptionGroup;

// A tool button that shows a key's caption and marks its state by style sheets. Type 0 is a soft-keyboard
// key; type 1 a key of the on-board layout, which also reports hovering and right presses. The owner gives
// the theme colours and connects clicked().
class SoftKeyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit SoftKeyboardButCustom(int type, QWidget *parent = nullptr);
    ~SoftKeyboardButCustom() override;

    // The keys of one picture draw their captions at one size (see
    // KeyCaptionGroup); a key of no group sizes its caption on its own.
    void setCaptionGroup(KeyCaptionGroup *group);

    // Colours are theme texts "r,g,b"; the current state keeps its look in the new colours.
    void setThemeColor(const QString &textColor, const QString &highlightColor, const QString &keyColor);
    // The theme's caption colour, or black or white where it would not stand out from the key.
    static QString readableCaptionColour(const QString &textColor, const QString &keyColor);
    void setButtonSize(int width, int height);
    // Stores the caption unchanged; what the button shows may be shorter or escaped.
    void setKeyInfo(int keyDec, const QString &caption);
    void setCustomKeyInfo(int operateType, int mode, const QString &caption);
    // 0 normal, 1 selected; other values change nothing.
    void setKeyStatus(int status);
    void setRestoreOnLeave(bool restore) { m_restoreOnLeave = restore; }
    void setSpecialEnterKeySize(int notchX, int notchY);

    bool isSelected() const { return m_type == 0 ? m_isSelected : m_isOnboardSelected; }

    const int m_type;
    int m_width = 0;
    int m_height = 0;
    int m_keyDec = 0;
    QString m_keyCharacter;
    QString m_customKeyText;
    int m_operateType = -1;
    int m_mode = -1;
    bool m_restoreOnLeave = true;
    bool m_isSelected = false;
    bool m_isOnboardSelected = false;
    QString m_textColor;
    QString m_highlightColor;
    QString m_keyColor;
    int m_isSpecialEnterKey = 0;
    int m_enterNotchX = 0;
    int m_enterNotchY = 0;
    int m_enterRestWidth = 0;
    int m_enterRestHeight = 0;

signals:
    void sigButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildPieces(const QString &text, const QString &highlight, const QString &background);
    void showLook(bool selected);
    void showCaption(const QString &caption);
    // Draws the caption at the size of step firstStep of the caption sizes,
    // or smaller when it does not fit there.
    void drawCaption(int firstStep);

    QString m_normalText;
    QString m_onboardNormalText;
    QString m_selectedText;
    QString m_onboardSelectedText;
    QString m_background;
    QString m_onboardBackground;
    QString m_shownCaption;
    int m_captionPoints = 7;
    // The largest caption size at which the caption fits on its own; -1 for
    // none (or no caption).
    int m_captionStep = -1;
    KeyCaptionGroup *m_captionGroup = nullptr;

    friend class KeyCaptionGroup;
};

// The keys of one keyboard picture. Their captions are drawn at one size:
// the largest at which each of them fits its key (whole in one or two lines,
// or in its short form); only a caption that fits at no size is drawn
// smaller, at the smallest a user can read, cut. A key bigger or emptier than
// the others is not drawn larger, and one hard caption makes the neighbours
// smaller with it rather than stand out small among them. Owned by the page
// of the keys, GUI thread only.
class KeyCaptionGroup : public QObject
{
    Q_OBJECT
public:
    explicit KeyCaptionGroup(QObject *parent = nullptr);
    ~KeyCaptionGroup() override;

    // Keys join through SoftKeyboardButCustom::setCaptionGroup and leave
    // when they go.
    void remove(SoftKeyboardButCustom *key);
    // Drops every key at once, drawing none again: the page replaces them.
    void clear();

private:
    friend class SoftKeyboardButCustom;
    void captionChanged(SoftKeyboardButCustom *key);
    void resize(SoftKeyboardButCustom *changed);

    QList<SoftKeyboardButCustom *> m_keys;
    int m_step = 0;
};
