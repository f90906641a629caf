// The keyboard's own functions for an on-board key.
#include "dkeyconfigfunctionpage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include "app/ddatamanager.h"
#include "keys/keyslog.h"

namespace {
// The enum values are turned into ints so they can be compared with m_eventType.
constexpr int kConnectMode = static_cast<int>(KeyConfigFunction::ConnectMode);
constexpr int kPressingTime = static_cast<int>(KeyConfigFunction::PressingTime);

// Frames 3, 4 and 5 (and the pressing time, frame 2) are functions the keyboards do not offer yet: they stay
// hidden, and their options are exclusive only among themselves, as are the Bluetooth patterns.
const QVector<keyEventOption> kConfigFunctionOptions {
    { "radioButton_LockKeyboard", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Lock keyboard"), 0, 0, kKeepSubValue,
        1 },
    { "radioButton_SwitchLoopKey", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Switch loop"), 1, 0, kKeepSubValue, 2,
        "frame_3", false },
    { "radioButton_SixKey", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Six key"), 1, 1, kKeepSubValue, 2, "frame_3",
        false },
    { "radioButton_FullKey", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Full key"), 1, 2, kKeepSubValue, 2, "frame_3",
        false },
    { "radioButton_SwitchLoopWin", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Switch loop"), 2, 0, kKeepSubValue, 3 },
    { "radioButton_LockWin", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Lock win"), 2, 1, kKeepSubValue, 3 },
    { "radioButton_UnlockWin", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Unlock win"), 2, 2, kKeepSubValue, 3 },
    { "radioButton_MacroKeyEnable", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Macro key enable"), 7, 0,
        kKeepSubValue, 5, "frame_5", false },
    { "radioButton_DefaultLayer", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Default layer"), 8, 0, kKeepSubValue,
        6 },
    { "radioButton_FNLayer", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "FN layer"), 8, 1, kKeepSubValue, 6 },
    { "radioButton_FN1Layer", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "FN1 layer"), 8, 2, kKeepSubValue, 6 },
    { "radioButton_Windows", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Windows"), 9, 0, kKeepSubValue, 7, "frame_4",
        false },
    { "radioButton_MacOS", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Mac OS"), 9, 1, kKeepSubValue, 7, "frame_4",
        false },
    { "radioButton_IOS", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "IOS"), 9, 2, kKeepSubValue, 7, "frame_4", false },
    { "radioButton_Android", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Android"), 9, 3, kKeepSubValue, 7, "frame_4",
        false },
    { "radioButton_PowerQuery", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Power query"), 10, 0, kKeepSubValue, 8 },
    { "radioButton_USB", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "USB switching"), 11, 2, 0, 9 },
    { "radioButton_24G", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "2.4G switching"), 11, 1, 0, 9 },
    { "radioButton_Bluetooth", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Bluetooth switching"), 11, 0, 0, 9 },
    { "radioButton_Pattern1", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Pattern 1"), 11, 0, 0, 9, "frame_Bluetooth",
        false },
    { "radioButton_Pattern2", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Pattern 2"), 11, 0, 1, 9, "frame_Bluetooth",
        false },
    { "radioButton_Pattern3", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Pattern 3"), 11, 0, 2, 9, "frame_Bluetooth",
        false },
    { "radioButton_LockF1toF12", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Lock F1~F12"), 12, 0, kKeepSubValue, 10,
        "frame_6" },
    { "radioButton_Lcd_OpenOrClose", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Lcd Open/Close"), 13, 0,
        kKeepSubValue, 11, "frame_7" },
    { "radioButton_Lcd_HomeOrView", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Lcd Home/View"), 13, 1, kKeepSubValue,
        11, "frame_7" },
    // Shown as "Logo " and the translated "Overall light".
    { "radioButton_LogoAllLight", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Overall light"), 14, 2, kKeepSubValue,
        12, "frame_8" },
};

// The heading label's object name, its text and the OK and Cancel captions. All are translated in
// the page's context.
const keyEventTexts kConfigFunctionTexts { "label", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Key config"),
    QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "OK"), QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Cancel") };
// The entries are, in order, the pressing-time label, the edit's placeholder and the save button
// text, used by index in retranslate().
const char *const kPressingTimeTexts[] = { QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Reset function"),
    QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Pressing time (MS)"),
    QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Save") };

// The LCD functions exist on the models with a screen, the logo light on the model with a lit logo.
bool hasLcd(const QString &model)
{
    return model == QLatin1String("BX326") || model == QLatin1String("BX415");
}
} // namespace

DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget *parent)
    : DKeyEventPage(KeyOperateType::KeyConfigFunction, "DKeyConfigFunctionPage", parent)
{
    // The form is only recorded here and is built with a scroll area the first time it is needed.
    setForm(kConfigFunctionTexts, kConfigFunctionOptions, true);
}

void DKeyConfigFunctionPage::buildExtras()
{
    // Runs from ensureForm() after the options exist and before the texts and theme are applied,
    // so the pressing-time widgets get both.
    buildPressingTimeFrame();
    // Hiding frame_3, frame_4 and frame_5, each named by its group's first entry, hides those
    // groups whole.
    for (const char *hidden : { "frame_2", "frame_3", "frame_4", "frame_5", "frame_Bluetooth" })
        findChild<QFrame *>(QLatin1String(hidden))->hide();
    connect(m_pressingTimeSave, &QPushButton::clicked, this, &DKeyConfigFunctionPage::savePressingTime);
    // A model or connection setting given before the form existed is applied now.
    if (m_hasDeviceModel)
        showModelOptions();
    if (m_usbAnd24GHiddenSet)
        showConnectionOptions();
}

// The pressing time of the reset function stands between the Win-key and the macro-key groups.
void DKeyConfigFunctionPage::buildPressingTimeFrame()
{
    // m_content is the scroll area's content widget, because the form scrolls.
    m_pressingTimeFrame = new QFrame(m_content);
    m_pressingTimeFrame->setObjectName(QStringLiteral("frame_2"));
    auto *layout = new QHBoxLayout(m_pressingTimeFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(m_pressingTimeFrame);
    label->setObjectName(QStringLiteral("label_3"));
    m_pressingTime = new QLineEdit(m_pressingTimeFrame);
    m_pressingTime->setObjectName(QStringLiteral("lineEdit_PressingTimeNum"));
    // The value is limited to 0 through 65535.
    m_pressingTime->setValidator(new QIntValidator(0, 65535, m_pressingTime));
    m_pressingTimeSave = new QPushButton(m_pressingTimeFrame);
    m_pressingTimeSave->setObjectName(QStringLiteral("pushButton_PressingTimeSave"));
    m_pressingTimeSave->setMinimumSize(50, 25);
    m_pressingTimeSave->setMaximumWidth(60);
    layout->addWidget(label);
    layout->addWidget(m_pressingTime);
    layout->addWidget(m_pressingTimeSave);
    // The Win-key options' parent is their group frame, so inserting one place after it puts this
    // row directly below that group. option() does not rebuild here, because the form is already
    // marked built.
    const int afterWinKeys = m_contentLayout->indexOf(option("radioButton_UnlockWin")->parentWidget()) + 1;
    m_contentLayout->insertWidget(afterWinKeys, m_pressingTimeFrame);
}

// Both kept for a form not made yet, which shows them when made.
void DKeyConfigFunctionPage::setDeviceModel(const QString &model)
{
    m_deviceModel = model;
    m_hasDeviceModel = true;
    // Before the form exists the model is only stored, and buildExtras() shows it later.
    if (isFormBuilt())
        showModelOptions();
}

void DKeyConfigFunctionPage::setUsbAnd24GHidden(bool hidden)
{
    m_usbAnd24GHidden = hidden;
    m_usbAnd24GHiddenSet = true;
    if (isFormBuilt())
        showConnectionOptions();
}

void DKeyConfigFunctionPage::showModelOptions()
{
    // frame_7 holds the LCD options and frame_8 the logo light; each model check sets their
    // visibility.
    findChild<QFrame *>(QStringLiteral("frame_7"))->setVisible(hasLcd(m_deviceModel));
    findChild<QFrame *>(QStringLiteral("frame_8"))->setVisible(m_deviceModel == QLatin1String("BX413"));
}

void DKeyConfigFunctionPage::showConnectionOptions()
{
    // Only the USB and 2.4G buttons hide; Bluetooth stays visible.
    option("radioButton_USB")->setHidden(m_usbAnd24GHidden);
    option("radioButton_24G")->setHidden(m_usbAnd24GHidden);
}

void DKeyConfigFunctionPage::resetSelect()
{
    // The base checks the first option, Lock keyboard. The pattern row is also closed, and the
    // time field is emptied.
    DKeyEventPage::resetSelect();
    findChild<QFrame *>(QStringLiteral("frame_Bluetooth"))->hide();
    m_pressingTime->clear();
}

void DKeyConfigFunctionPage::optionClicked(const keyEventOption &option)
{
    // Bluetooth records its choice but never saves, even in on-board mode; a pattern click does
    // the saving.
    if (qstrcmp(option.objectName, "radioButton_Bluetooth") == 0) {
        m_eventType = option.type;
        m_eventValue = option.value;
        m_eventSubValue = option.subValue;
        openBluetoothPatterns();
        return;
    }
    DKeyEventPage::optionClicked(option);
}

// The patterns open under the option and are scrolled into view; the pattern click saves.
void DKeyConfigFunctionPage::openBluetoothPatterns()
{
    findChild<QFrame *>(QStringLiteral("frame_Bluetooth"))->show();
    // Programmatic checking emits no clicked signal, so nothing is saved here. The sub-value is
    // already 0 from the Bluetooth entry, which matches Pattern 1.
    option("radioButton_Pattern1")->setChecked(true);
    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    // The maximum is raised first because setValue clamps to the range; without it the bar could
    // not move past its old end.
    bar->setMaximum(bar->value() + 90);
    bar->setValue(bar->value() + 90);
}

void DKeyConfigFunctionPage::savePressingTime()
{
    // The pressing time becomes the value and its function the type. Outside on-board mode the
    // choice is only kept until a later save.
    m_eventValue = m_pressingTime->text().toInt(); // 0 when empty
    m_eventType = kPressingTime;
    if (isOnboardMode())
        saveEvent();
}

bool DKeyConfigFunctionPage::saveEvent()
{
    if (m_eventType == -1 || m_eventValue == -1)
        return false;
    // The pattern row stays open only while Bluetooth is the checked main option; any other saved
    // choice closes it.
    if (!option("radioButton_Bluetooth")->isChecked())
        findChild<QFrame *>(QStringLiteral("frame_Bluetooth"))->hide();
    QByteArray value = QByteArray::number(m_eventValue);
    // Connection switching appends the sub-value. For example, Pattern 2 has value 0 and sub-value
    // 1, which gives "0,1".
    if (m_eventType == kConnectMode)
        value += ',' + QByteArray::number(m_eventSubValue);
    // The item is always stored under the config-function page type, with the chosen function's
    // type passed last.
    return saveKeyItem(KeyOperateType::KeyConfigFunction, value, "1", QByteArray::number(m_eventType));
}

void DKeyConfigFunctionPage::retranslate()
{
    DKeyEventPage::retranslate();
    // Before the form exists there is nothing to translate beyond what the base skips.
    if (!m_pressingTimeFrame)
        return;
    // The "Logo " prefix stays untranslated; only "Overall light" is translated.
    option("radioButton_LogoAllLight")
        ->setText(QStringLiteral("Logo ") + QCoreApplication::translate(m_context, "Overall light"));
    // label_3 is the only label inside the pressing-time frame, so findChild finds it.
    m_pressingTimeFrame->findChild<QLabel *>()->setText(QCoreApplication::translate(m_context, kPressingTimeTexts[0]));
    m_pressingTime->setPlaceholderText(QCoreApplication::translate(m_context, kPressingTimeTexts[1]));
    m_pressingTimeSave->setText(QCoreApplication::translate(m_context, kPressingTimeTexts[2]));
}

void DKeyConfigFunctionPage::changAppTheme()
{
    DKeyEventPage::changAppTheme();
    // ensureForm() calls this again once the form exists, so skipping it earlier loses nothing.
    if (!isFormBuilt())
        return;
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    qCDebug(lcKeys).noquote() << "-------------------------- ABC colorInfoStu.strTextCheckedColor:"
                              << theme.TextCheckedColor;
    m_pressingTime->setStyleSheet(
        QStringLiteral("QLineEdit{color:rgb(%1); border:1px solid rgb(%1); background-color:rgb(%2);"
                       " font: bold 10pt \"%4\";}"
                       "QLineEdit:hover, QLineEdit:focus{border:1px solid rgb(%3);}")
            .arg(theme.TextDefaultColor, theme.DeviceRightBgColor, theme.TextCheckedColor, theme.TextFont));
    m_pressingTimeSave->setStyleSheet(buttonStyleSheet(8));
    // These two stay hidden every time a theme is applied. Their frame_4 is already hidden by
    // buildExtras().
    option("radioButton_IOS")->hide();
    option("radioButton_Android")->hide();
}
