// The macro-binding page.
#include "dmacrocmdpage.h"
#include "ui_dmacrocmdpage.h"

#include <algorithm>

#include <QDebug>
#include <QIntValidator>
#include <QSignalBlocker>

#include "app/ddatamanager.h"
#include "keys/keyoptiongroup.h"
#include "keys/keyslog.h"
#include "store/macrorecords.h"
#include "store/profilerecords.h"
#include "store/xmlinterface.h"

namespace {
constexpr int kPlayOne = static_cast<int>(MacroPlayMode::PlayOne);
constexpr int kPlayMany = static_cast<int>(MacroPlayMode::PlayMany);
// This is the repeat count's range, shared by the field's validator and the clamp in repeatCount.
constexpr int kFewestRepeats = 1;
constexpr int kMostRepeats = 255;
} // namespace

DMacroCmdPage::DMacroCmdPage(QWidget *parent)
    : DKeyFunctionPage(KeyOperateType::Macro, parent)
    , ui(new Ui::DMacroCmdPage)
    , m_playTypes(new keyOptionGroup(this))
{
    ui->setupUi(this);
    setOkCancelRow(ui->frame);
    // Each radio carries its MacroPlayMode value; checkedValue returns that value, or a negative
    // one when none is checked.
    m_playTypes->addOption(ui->radioButton_playOne, kPlayOne);
    m_playTypes->addOption(ui->radioButton_playMany, kPlayMany);
    m_playTypes->addOption(ui->radioButton_playKeyPressRelStop, static_cast<int>(MacroPlayMode::PlayKeyPressRelStop));
    m_playTypes->addOption(ui->radioButton_playWhellKeyPress, static_cast<int>(MacroPlayMode::PlayWhileKeyPress));
    connect(m_playTypes, &keyOptionGroup::optionClicked, this, &DMacroCmdPage::onPlayTypeClicked);
    // QIntValidator still accepts intermediate text while typing, such as an empty field, which
    // repeatCount maps to 1.
    ui->lineEdit_playMany->setValidator(new QIntValidator(kFewestRepeats, kMostRepeats, this));
    connect(ui->lineEdit_playMany, &QLineEdit::textEdited, this, &DMacroCmdPage::onRepeatEdited);
    connect(
        ui->comboBox_Macro, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DMacroCmdPage::onMacroChosen);
    setTooltips();
    // Until a load, the page shows play once with the repeat field hidden.
    m_playTypes->show(kPlayOne);
    showRepeatField(false);
    changAppTheme();
}

DMacroCmdPage::~DMacroCmdPage()
{
    delete ui;
}

void DMacroCmdPage::loadCustomKeyInfo()
{
    // The blockers keep the resets below from reaching onMacroChosen, which would save in on-board
    // mode while a key is only being shown.
    const QSignalBlocker comboBlocker(ui->comboBox_Macro);
    const QSignalBlocker repeatBlocker(ui->lineEdit_playMany);
    // Defaults come first: a key with no macro item shows play once, a count of 1 and the first
    // macro, or no entry when the list is empty.
    m_macroIndex = 0;
    m_playTypes->show(kPlayOne);
    ui->lineEdit_playMany->setText(QStringLiteral("1"));
    loadMacroList();
    ui->comboBox_Macro->setCurrentIndex(ui->comboBox_Macro->count() > 0 ? 0 : -1);

    customKeyInfo info;
    if (!readKeyItem(info)) {
        showRepeatField(false);
        return;
    }
    const int mode = keyAssignment::modeNumber(info);
    // A stored mode that no option carries is shown as play once.
    if (!m_playTypes->show(mode))
        m_playTypes->show(kPlayOne);
    // Only the counted mode shows the stored repeat number; other modes keep the 1 set above.
    if (mode == kPlayMany)
        ui->lineEdit_playMany->setText(QString::fromLatin1(info.repeatNum));
    showRepeatField(mode == kPlayMany);

    // Two macros may share a name: the entry shown is the first of that name, the index stays the stored one.
    m_macroIndex = keyAssignment::valueNumber(info);
    // findText gives -1 when no entry has the name, and max turns that into the first entry. An
    // index missing from the map leaves the first entry shown while m_macroIndex keeps the stored
    // index.
    if (m_macroNameMap.contains(m_macroIndex))
        ui->comboBox_Macro->setCurrentIndex(
            std::max(0, ui->comboBox_Macro->findText(m_macroNameMap.value(m_macroIndex), Qt::MatchExactly)));
}

void DMacroCmdPage::loadMacroList()
{
    const QSignalBlocker blocker(ui->comboBox_Macro);
    // Each entry's data is the macro's index read as a decimal number, which onMacroChosen and
    // okClicked use; the text is its UTF-8 name.
    ui->comboBox_Macro->clear();
    indexNameList macros;
    if (m_xmlInterface)
        m_xmlInterface->getMacroList(m_macroXmlPath.constData(), macros);
    for (const auto &macro : macros) {
        const QString name = QString::fromUtf8(macro.second);
        const int index = keyAssignment::decimalNumber(macro.first);
        ui->comboBox_Macro->addItem(name, index);
        m_macroNameMap.insert(index, name);
    }
}

void DMacroCmdPage::onPlayTypeClicked(int playType)
{
    // In on-board mode every option click saves at once.
    showRepeatField(playType == kPlayMany);
    if (isOnboardMode())
        okClicked();
}

void DMacroCmdPage::onRepeatEdited(const QString &text)
{
    qCDebug(lcKeys).noquote() << "--------------- lineEdit_playMany ----------------- textChanged:" << text;
    if (isOnboardMode())
        okClicked();
}

void DMacroCmdPage::onMacroChosen(int entry)
{
    // For entry -1, itemData is invalid and toInt gives 0, the index okClicked treats as none
    // chosen.
    m_macroIndex = ui->comboBox_Macro->itemData(entry).toInt();
    qCDebug(lcKeys).noquote() << "--------------- Macro playWhellKeyPress ----------------- arg1:"
                              << ui->comboBox_Macro->itemText(entry) << "  macroIndex:" << m_macroIndex;
    if (isOnboardMode())
        okClicked();
}

void DMacroCmdPage::showRepeatField(bool shown)
{
    // The field is also disabled, so it takes no input while hidden.
    ui->frame_5->setVisible(shown);
    ui->lineEdit_playMany->setEnabled(shown);
}

// The field's validator keeps typed counts within 1 to 255; a field left empty plays once.
int DMacroCmdPage::repeatCount() const
{
    const QString text = ui->lineEdit_playMany->text().trimmed();
    if (text.isEmpty())
        return kFewestRepeats;
    // For example, "300" gives 255 and "0" gives 1.
    return std::clamp(keyAssignment::decimalNumber(text.toLatin1()), kFewestRepeats, kMostRepeats);
}

void DMacroCmdPage::okClicked()
{
    const int playType = m_playTypes->checkedValue();
    if (playType < 0) {
        if (hasKey())
            explainNothingSaved(tr("Please choose a function first"));
        return;
    }
    // A key without a binding takes the macro the page shows.
    int macroIndex = m_macroIndex;
    if (macroIndex == 0 && ui->comboBox_Macro->currentIndex() >= 0)
        macroIndex = ui->comboBox_Macro->currentData().toInt();
    // Only play-many passes the typed count; every other mode is saved with a repeat of 1.
    saveCustomKeyInfo(playType == kPlayMany ? repeatCount() : 1, playType, macroIndex);
}

bool DMacroCmdPage::saveCustomKeyInfo(int repeatNum, int playType, int macroIndex)
{
    // An index of 0 or less means no macro. With an empty list the user is sent to the MACRO page;
    // otherwise they are asked to pick one.
    if (macroIndex <= 0) {
        if (hasKey())
            explainNothingSaved(ui->comboBox_Macro->count() == 0 ? tr("Please add a macro on the MACRO page first")
                                                                 : tr("Please select a macro first"));
        return false;
    }
    // The index is kept before saving, so later on-board clicks reuse it even when this save
    // fails.
    m_macroIndex = macroIndex;
    const QByteArray index = QByteArray::number(macroIndex);
    const QByteArray profile = QByteArray::number(m_profileIndex);
    // Keys already playing the macro share the profile's copy; an imported profile may lack it, and the key
    // would then play nothing.
    const bool copied = m_xmlInterface
        && m_xmlInterface->getMacroBindCount(m_profileXmlPath.constData(), profile.constData(), index.constData()) > 0
        && m_xmlInterface->hasBindMacro(m_profileXmlPath.constData(), profile.constData(), index.constData());
    // Both checks must pass: a bind count above 0 with no copy in the profile still writes a fresh
    // copy.
    if (copied)
        return saveKeyItem(KeyOperateType::Macro, index, QByteArray::number(repeatNum), QByteArray::number(playType));
    // The copy and the key's item go in one save: a key never plays a copy that failed to be written.
    QList<macroEventInfo> events;
    // Without a store the event list stays empty, and the save below is announced as failed.
    if (m_xmlInterface)
        m_xmlInterface->getMacroEvents(m_macroXmlPath.constData(), index.constData(), events);
    return saveMacroKeyItem(
        index, QByteArray::number(repeatNum), QByteArray::number(playType), events, boundMacroName(macroIndex));
}

QByteArray DMacroCmdPage::boundMacroName(int macroIndex)
{
    // Macro 12 is bound under the name "Macro12".
    return QByteArrayLiteral("Macro") + QByteArray::number(macroIndex);
}

void DMacroCmdPage::setTooltips()
{
    // This also runs after retranslateUi in updataAllUI, so the tooltips follow the language.
    ui->radioButton_playMany->setToolTip(tr("Play multiple times"));
    ui->radioButton_playKeyPressRelStop->setToolTip(tr("Continous playback on/off"));
    ui->radioButton_playWhellKeyPress->setToolTip(tr("Play while assigned key is pressed"));
}

void DMacroCmdPage::changAppTheme()
{
    DKeyFunctionPage::changAppTheme();
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    setStyleSheet(optionsStyleSheet()
        + QStringLiteral("QLineEdit{background-color:rgb(%1); color:rgb(%2); border:1px solid rgb(%2);"
                         " font: bold 10pt \"%4\";}"
                         "QLineEdit:hover, QLineEdit:focus{border:1px solid rgb(%3);}")
              .arg(theme.MacroLeftBgColor, theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont));
    // The combo gets its own sheet, since the page sheet above styles only labels, radio options
    // and the line edit.
    ui->comboBox_Macro->setStyleSheet(comboStyleSheet());
    // The options stand on the page's own background in every theme.
    ui->frame_3->setStyleSheet(QStringLiteral("QFrame#frame_3{background-color: transparent;}"));
}

// Retranslating changes no choice and saves nothing, also in on-board mode.
void DMacroCmdPage::updataAllUI()
{
    const QSignalBlocker comboBlocker(ui->comboBox_Macro);
    const QSignalBlocker repeatBlocker(ui->lineEdit_playMany);
    ui->retranslateUi(this);
    setTooltips();
}
