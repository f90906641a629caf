// The shared form and choice of the on-board key-event pages.
#include "dkeyeventpage.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/ddatamanager.h"
#include "widgets/themecolorparse.h"

DKeyEventPage::DKeyEventPage(KeyOperateType pageType, const char *context, QWidget *parent)
    : DKeyFunctionPage(pageType, parent)
    , m_context(context)
    , m_mainGroup(new QButtonGroup(this))
{
    // The context string serves both as the object name and as the translation context used by
    // retranslate().
    setObjectName(QLatin1String(context));
    setWindowTitle(QLatin1String(context));
}

void DKeyEventPage::setForm(const keyEventTexts &texts, const QVector<keyEventOption> &options, bool scroll)
{
    // Only stores the description. The widgets are built lazily by ensureForm().
    m_options = options;
    m_texts = texts;
    m_scroll = scroll;
}

void DKeyEventPage::ensureForm()
{
    if (m_formBuilt)
        return;
    // The form is marked built before the steps run, so that option() calls inside buildExtras()
    // do not rebuild it, and changAppTheme() no longer returns early.
    m_formBuilt = true;
    buildForm();
    buildExtras();
    retranslate();
    changAppTheme();
    // The stored on-board mode is applied to the widgets that were just made.
    applyOnboardMode(m_onboardMode);
    emit sigFormBuilt();
}

// Made before the page is shown, so that it shows whole on its first paint.
void DKeyEventPage::setVisible(bool visible)
{
    // The form is built before the base shows the page.
    if (visible)
        ensureForm();
    DKeyFunctionPage::setVisible(visible);
}

void DKeyEventPage::buildForm()
{
    const bool scroll = m_scroll;
    const keyEventTexts &texts = m_texts;
    auto *pageLayout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setObjectName(QLatin1String(texts.headingName));
    m_heading->setMaximumHeight(20);
    pageLayout->addWidget(m_heading);
    if (scroll) {
        auto *holder = new QWidget(this);
        holder->setObjectName(QStringLiteral("widget_4"));
        holder->setMinimumHeight(50);
        auto *holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        m_scrollArea = new QScrollArea(holder);
        m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
        m_scrollArea->setFrameShape(QFrame::NoFrame);
        m_scrollArea->setWidgetResizable(true);
        m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_content = new QWidget;
        m_content->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        m_scrollArea->setWidget(m_content);
        holderLayout->addWidget(m_scrollArea);
        pageLayout->addWidget(holder);
    } else {
        // Without scrolling, the options go straight onto the page under the heading.
        m_content = this;
    }
    m_contentLayout = scroll ? new QVBoxLayout(m_content) : pageLayout;
    m_contentLayout->setSpacing(14);

    QFrame *groupFrame = nullptr;
    QFrame *innerFrame = nullptr;
    // Starting at -1, which is never a group, makes the first entry always open a group frame.
    int group = -1;
    for (int i = 0; i < m_options.size(); ++i) {
        const keyEventOption &entry = m_options.at(i);
        // A new group opens a frame named after the entry's frame. For example, Switch loop of
        // group 2 names it frame_3, so hiding frame_3 hides the group.
        if (entry.group != group) {
            group = entry.group;
            groupFrame = new QFrame(m_content);
            if (entry.frame)
                groupFrame->setObjectName(QLatin1String(entry.frame));
            auto *groupLayout = new QVBoxLayout(groupFrame);
            groupLayout->setContentsMargins(0, 0, 0, 0);
            groupLayout->setSpacing(10);
            m_contentLayout->addWidget(groupFrame);
            innerFrame = groupFrame;
        } else if (entry.frame && innerFrame->objectName() != QLatin1String(entry.frame)) {
            // An option frame inside a group stands indented under the option that opens it.
            innerFrame = new QFrame(groupFrame);
            innerFrame->setObjectName(QLatin1String(entry.frame));
            auto *innerLayout = new QVBoxLayout(innerFrame);
            innerLayout->setContentsMargins(15, 0, 0, 0);
            innerLayout->setSpacing(10);
            groupFrame->layout()->addWidget(innerFrame);
        } else if (!entry.frame) {
            // An entry without a frame goes back into the group frame itself.
            innerFrame = groupFrame;
        }
        auto *button = new QRadioButton(innerFrame);
        button->setObjectName(QLatin1String(entry.objectName));
        innerFrame->layout()->addWidget(button);
        // Buttons kept out of the main group fall back on the radio button's own exclusivity among
        // the siblings in their frame.
        if (entry.mainGroup)
            m_mainGroup->addButton(button);
        // The index is captured, so a click reads the entry from m_options. m_buttons is appended
        // in the same order, and retranslate() relies on that.
        connect(button, &QRadioButton::clicked, this, [this, i] { optionClicked(m_options.at(i)); });
        m_buttons << button;
    }

    auto *row = new QFrame(m_content);
    row->setObjectName(QStringLiteral("frame"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    m_okButton = new QPushButton(row);
    m_okButton->setObjectName(QStringLiteral("pushButton_OK"));
    m_cancelButton = new QPushButton(row);
    m_cancelButton->setObjectName(QStringLiteral("pushButton_Cancel"));
    for (QPushButton *button : { m_okButton, m_cancelButton }) {
        button->setMinimumHeight(30);
        button->setMaximumSize(73, 30);
        rowLayout->addWidget(button);
    }
    rowLayout->addStretch();
    connect(m_okButton, &QPushButton::clicked, this, &DKeyEventPage::on_pushButton_OK_clicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &DKeyEventPage::on_pushButton_Cancel_clicked);
    m_contentLayout->addWidget(row);
    m_contentLayout->addStretch();
    setOkCancelRow(row);
}

QRadioButton *DKeyEventPage::option(const char *objectName) const
{
    // Reaching for an option is needing the form; it changes no state a caller sees.
    const_cast<DKeyEventPage *>(this)->ensureForm();
    // The search is linear by object name and returns nullptr for a name the form does not have.
    for (QRadioButton *button : m_buttons)
        if (button->objectName() == QLatin1String(objectName))
            return button;
    return nullptr;
}

void DKeyEventPage::setEventType(int id)
{
    m_eventType = id;
    // Clearing the value and sub-value makes saveEvent() refuse until an option is picked.
    m_eventValue = -1;
    m_eventSubValue = -1;
}

void DKeyEventPage::resetSelect()
{
    ensureForm();
    // Checking the first button unchecks the rest of the main group. The recorded choice is left
    // as it was.
    if (!m_buttons.isEmpty())
        m_buttons.first()->setChecked(true);
}

void DKeyEventPage::optionClicked(const keyEventOption &option)
{
    m_eventType = option.type;
    m_eventValue = option.value;
    // A kKeep sub-value leaves the previous one in place. For example, a Pattern click sets it,
    // and other options keep it.
    if (option.subValue != keyEventOption::kKeep)
        m_eventSubValue = option.subValue;
    if (isOnboardMode())
        saveEvent();
}

bool DKeyEventPage::saveEvent()
{
    if (m_eventType == -1 || m_eventValue == -1)
        return false;
    // Only the close item's type takes the sub-value as its mode, such as close 0 or stop 1. Every
    // other item is saved with mode 1.
    const int mode = m_eventType == m_closeType ? m_eventSubValue : 1;
    return saveKeyItem(
        static_cast<KeyOperateType>(m_eventType), QByteArray::number(m_eventValue), "1", QByteArray::number(mode));
}

// Read again from the current theme when the form is made.
void DKeyEventPage::changAppTheme()
{
    // Before the form exists there are no widgets to style, and ensureForm() calls this again.
    if (!m_formBuilt)
        return;
    DKeyFunctionPage::changAppTheme();
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    setStyleSheet(optionsStyleSheet());
    // The remaining sheets are for the scroll area, its holder and its content, which exist only
    // on scrolling forms.
    if (!m_scrollArea)
        return;
    findChild<QWidget *>(QStringLiteral("widget_4"))
        ->setStyleSheet(themecolor::thinScrollBarSheet(theme.HomeScrollBarBgColor));
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea{background-color:rgb(%1);}").arg(theme.HomeBgColor));
    m_content->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents{background-color:rgb(%1);}")
                                 .arg(theme.DeviceLeftAreaItemSelectedColor));
}

void DKeyEventPage::updataAllUI()
{
    retranslate();
}

void DKeyEventPage::retranslate()
{
    // m_heading is null until the form is built.
    if (!m_heading)
        return;
    m_heading->setText(QCoreApplication::translate(m_context, m_texts.heading));
    m_okButton->setText(QCoreApplication::translate(m_context, m_texts.ok));
    m_cancelButton->setText(QCoreApplication::translate(m_context, m_texts.cancel));
    // Each button's text is looked up at the same index in m_options, which relies on both lists
    // being in the same order.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setText(QCoreApplication::translate(m_context, m_options.at(i).text));
}
