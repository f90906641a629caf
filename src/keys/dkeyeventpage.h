// The shared form and choice of the on-board key-event pages: radio options, each of which makes one
// (type, Value) pending and, in on-board editing, saves it at once.
#pragma once

#include <QVector>

#include "keys/dkeyfunctionpage.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QVBoxLayout;

// One option of a key-event page and what a click on it makes pending.
struct keyEventOption
{
    static constexpr int kKeep = -2; // the click leaves the pending sub-value as it is

    const char *objectName;
    const char *text; // source text, translated in the page's context
    int type; // the pending event type
    int value; // the pending Value
    int subValue; // the pending sub-value, or kKeep
    int group; // options of one group stand together, groups apart
    // The frame holding the option: the group's frame when the option opens a group, else a frame indented
    // inside it. Null for an unnamed frame of the group.
    const char *frame = nullptr;
    // False for options exclusive only among those of their own frame.
    bool mainGroup = true;
};

// The sub-value a click leaves as it is, as the pages' option tables write it.
inline constexpr int kKeepSubValue = keyEventOption::kKeep;

// The page's own texts besides the options, marked for translation in the page's context.
struct keyEventTexts
{
    const char *headingName; // the heading label's object name
    const char *heading;
    const char *ok;
    const char *cancel;
};

// These pages read no stored item: the option checked is the one resetSelect checked or the user clicked
// last, and the choice waits in m_eventType, m_eventValue and m_eventSubValue, which keep their values after
// a save. A save with no pending choice writes nothing.
//
// The form's widgets are made when first needed: before the page is first shown, or when a caller reaches
// for an option or checks the first one. The device page makes these pages when it is built, yet they are
// only seen in on-board editing; until then they hold no widgets. Theme, language, on-board mode and what a
// page is told before then take effect when the form is made.
//
// The device page opens one with setEventType (the selector entry), setInterface, setKeyInfo, setXmlPath,
// resetSelect and setOnboardMode(1); picking another key while it is shown hands over only the key and the
// files, so the next click saves the same choice for the new key.
class DKeyEventPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    // context: the page's class name, its window title and the translation context of its texts.
    DKeyEventPage(KeyOperateType pageType, const char *context, QWidget *parent);

    // Starts a new choice: the entry id stands as the type and nothing is pending, so a save before the
    // first click cannot write the id with an option chosen for another key.
    virtual void setEventType(int id);
    // Checks the first option without saving.
    virtual void resetSelect();
    void changAppTheme() override;
    void updataAllUI() override;

    QRadioButton *option(const char *objectName) const;
    void ensureForm();
    bool isFormBuilt() const { return m_formBuilt; }
    void setVisible(bool visible) override;

    int m_eventType = -1;
    int m_eventValue = -1;
    int m_eventSubValue = -1;

signals:
    // The form now stands, texts and theme applied.
    void sigFormBuilt();

protected:
    // Keeps the form for ensureForm: the heading, the options in table order, the OK/Cancel row and a
    // spacer; with scroll the options stand in a scroll area (widget_4 > scrollArea > scrollAreaWidgetContents).
    void setForm(const keyEventTexts &texts, const QVector<keyEventOption> &options, bool scroll);
    // A page's own widgets, made right after the form's and before its texts and theme.
    virtual void buildExtras() { }
    // Makes the option pending, then saves at once in on-board editing.
    virtual void optionClicked(const keyEventOption &option);
    void okClicked() override { saveEvent(); }
    // Writes the pending choice as the key's item; false when nothing is pending or the store refused it.
    virtual bool saveEvent();
    virtual void retranslate();

    const char *m_context;
    // The type whose mode is the pending sub-value (close 0 or stop 1); every other type is written with
    // mode 1.
    int m_closeType = -1;
    QVector<keyEventOption> m_options;
    QVector<QRadioButton *> m_buttons; // in table order
    QWidget *m_content = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QButtonGroup *m_mainGroup = nullptr;
    QLabel *m_heading = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    keyEventTexts m_texts {};

private:
    void buildForm();

    bool m_scroll = false;
    bool m_formBuilt = false;
};
