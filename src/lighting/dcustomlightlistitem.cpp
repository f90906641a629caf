// One row of the custom light lists.
#include "dcustomlightlistitem.h"
#include "ui_dcustomlightlistitem.h"

#include "app/ddatamanager.h"
#include "store/recordtext.h"
#include "store/safefile.h"
#include "store/xmlinterface.h"
#include "widgets/elidedtext.h"
#include "widgets/renamekeys.h"

#include <QMouseEvent>

DCustomLightListItem::DCustomLightListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomLightListItem)
{
    ui->setupUi(this);
    // The row starts on the name label page with the operate button hidden.
    ui->pushButton_CustomOperate->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    // textEdited only: the row's own fitting and the page's fill of the
    // edit must not run back through the check.
    connect(ui->lineEdit_CustomItemName, &QLineEdit::textEdited, this, &DCustomLightListItem::onNameEdited);
    // The helper's two callbacks tie its keys on the name edit to save and cancel.
    new RenameKeys(
        ui->lineEdit_CustomItemName, [this] { on_pushButton_Save_clicked(); }, [this] { on_pushButton_Cancel_clicked(); });
    // Applying the theme here gives the row its colours before the page calls changAppTheme.
    changAppTheme();
}

DCustomLightListItem::~DCustomLightListItem()
{
    delete ui;
}

void DCustomLightListItem::setXmlPath(const QByteArray &path, xmlInterface *store)
{
    m_xmlPath = path;
    m_xmlInterface = store;
}

void DCustomLightListItem::setCustomLightInfo(
    QString profileIndex, QString index, QString name, QString isUsing, int usingFlagIndex)
{
    m_profileIndex = profileIndex;
    m_customLightIndex = index;
    m_customLightName = name;
    m_isUsing = isUsing;
    m_usingFlagIndex = usingFlagIndex;
    // The box is checked only when isUsing is exactly "Using".
    ui->checkBox->setChecked(isUsing == QLatin1String("Using"));
    ElidedText::setText(ui->label_CustomItemName, name);
}

void DCustomLightListItem::setUsingChecked(bool checked)
{
    ui->checkBox->setChecked(checked);
}

void DCustomLightListItem::setSelectStatus(int selected)
{
    // Any non-zero value counts as selected.
    m_isSelected = selected != 0;
    applyStyles();
}

void DCustomLightListItem::changAppTheme()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    m_borderColor = theme.DeviceBorderColor;
    m_hoverColor = theme.DeviceLeftAreaItemHoverColor;
    m_textColor = theme.DeviceLeftAreaItemTextDefaultColor;
    m_selectedTextColor = theme.DeviceLeftAreaItemTextSelectedColor;
    m_textFont = theme.TextFont;
    applyStyles();
    ui->lineEdit_CustomItemName->setStyleSheet(
        QStringLiteral("QLineEdit { color: rgb(%1); font-weight: 75; font-size: 9pt; font-family: \"%2\";"
                       " background: rgb(%3); border: 1px solid rgb(%4); }"
                       "QLineEdit:hover, QLineEdit:pressed { border: 1px solid rgb(%5); }")
            .arg(theme.TextDefaultColor, m_textFont, theme.DeviceCenterBgColor, m_borderColor, theme.TextCheckedColor));
}

void DCustomLightListItem::applyStyles()
{
    // A selected row keeps the hover colour as a fixed background and has no hover rule. An
    // unselected row uses m_backgroundColor inside rgba() and shows the hover colour only on
    // hover. The label switches to the selected text colour to match.
    const QString frame = m_isSelected
        ? QStringLiteral("QFrame#frame_5 { border: none; border-bottom: 1px solid rgb(%1); background: rgb(%2); }")
              .arg(m_borderColor, m_hoverColor)
        : QStringLiteral("QFrame#frame_5 { border: none; border-bottom: 1px solid rgb(%1); background: rgba(%2); }"
                         "QFrame#frame_5:hover { background: rgb(%3); }")
              .arg(m_borderColor, m_backgroundColor, m_hoverColor);
    ui->frame_5->setStyleSheet(frame);
    ui->label_CustomItemName->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(%1); font-weight: 75; font-size: 9pt; font-family: \"%2\"; }")
            .arg(m_isSelected ? m_selectedTextColor : m_textColor, m_textFont));
}

void DCustomLightListItem::mousePressEvent(QMouseEvent *event)
{
    // Any press emits the row's index and name.
    Q_UNUSED(event)
    emit sigCustomLightItemMouseClicked(m_customLightIndex, m_customLightName);
}

void DCustomLightListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    ui->lineEdit_CustomItemName->setText(m_customLightName);
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
    ui->lineEdit_CustomItemName->setFocus();
}

void DCustomLightListItem::on_checkBox_clicked()
{
    emit sigCustomLightUsingStatus(ui->checkBox->isChecked());
    ui->checkBox->clearFocus();
}

// A name longer than the store keeps is cut between characters as it is
// typed or pasted, so what the user sees is what will be saved.
void DCustomLightListItem::onNameEdited(const QString &text)
{
    const QByteArray fitted = utf8Fitting(text, kNameBytes + 1);
    // When the fitted bytes are as many as the text's UTF-8 bytes, nothing was cut and the edit is
    // left as it is.
    if (fitted.size() == text.toUtf8().size())
        return;
    ui->lineEdit_CustomItemName->setText(QString::fromUtf8(fitted));
}

void DCustomLightListItem::on_pushButton_Save_clicked()
{
    // The name is fitted again because text set without textEdited, such as the double-click fill,
    // was never checked. An empty name keeps the edit page open.
    const QString name = QString::fromUtf8(utf8Fitting(ui->lineEdit_CustomItemName->text(), kNameBytes + 1));
    if (name.isEmpty()) {
        emit sigModifyCustomLightItemNameIsEmpty();
        return;
    }
    // The page tells the failure, so the row hands it the reason: only the
    // row sees the save.
    const saveFailureWatch watch;
    // Stored is false when there is no store, when the call returns false, or when the watch saw a
    // failure.
    const bool stored = m_xmlInterface
        && m_xmlInterface->setCustomLightName(m_xmlPath.constData(), m_profileIndex.toLatin1().constData(),
            m_customLightIndex.toLatin1().constData(), name.toUtf8().constData())
        && !watch.failed();
    // Both outcomes leave the edit page. On failure the label and the cached name keep their old
    // values.
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    if (!stored) {
        emit sigModifyCustomLightItemNameFailed(watch.reason());
        return;
    }
    ElidedText::setText(ui->label_CustomItemName, name);
    m_customLightName = name;
    emit sigModifyCustomLightItemNameSuccess();
}

void DCustomLightListItem::on_pushButton_Cancel_clicked()
{
    // Cancel drops the typed text; the next double click refills the edit from m_customLightName.
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}
