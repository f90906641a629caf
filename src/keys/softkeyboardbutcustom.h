// One key of the on-screen keyboards: the soft keyboard's keys and the keys of the on-board layout picture.
#pragma once

#include <QString>
#include <QToolButton>

// A tool button that shows a key's caption and marks its state by style sheets. Type 0 is a soft-keyboard
// key; type 1 a key of the on-board layout, which also reports hovering and right presses. The owner gives
// the theme colours and connects clicked().
class SoftKeyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit SoftKeyboardButCustom(int type, QWidget *parent = nullptr);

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

    QString m_normalText;
    QString m_onboardNormalText;
    QString m_selectedText;
    QString m_onboardSelectedText;
    QString m_background;
    QString m_onboardBackground;
    QString m_shownCaption;
    int m_captionPoints = 7;
};
