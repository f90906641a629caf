// The text page.
#include "dkeywithtextpage.h"
#include "ui_dkeywithtextpage.h"

#include <QDebug>
#include <QEvent>

#include "keys/keyslog.h"
#include "store/profilerecords.h"
#include "widgets/shownwatch.h"

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent)
    : DKeyFunctionPage(KeyOperateType::KeyWithText, parent)
    , ui(new Ui::DKeyWithTextPage)
{
    ui->setupUi(this);
    setOkCancelRow(ui->frame);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    ui->textEdit_keyText->installEventFilter(this);
    changAppTheme();
}

DKeyWithTextPage::~DKeyWithTextPage()
{
    delete ui;
}

// The stored text is shown as typed: a text that looks like markup stays text.
void DKeyWithTextPage::loadCustomKeyInfo()
{
    ui->textEdit_keyText->clear();
    focusWhenShown(ui->textEdit_keyText);
    customKeyInfo info;
    if (readKeyItem(info))
        ui->textEdit_keyText->setPlainText(QString::fromUtf8(info.Value));
}

// What is saved is what is shown: text beyond the limits is cut from the end of the insertion at once.
void DKeyWithTextPage::on_textEdit_keyText_textChanged()
{
    const QString text = ui->textEdit_keyText->toPlainText();
    int cursor = ui->textEdit_keyText->textCursor().position();
    const QString fitted = keyAssignment::fitKeyText(text, &cursor);
    if (fitted.size() == text.size()) {
        m_keyText = text;
        return;
    }
    ui->textEdit_keyText->setPlainText(fitted); // runs this again, within the limits
    QTextCursor position = ui->textEdit_keyText->textCursor();
    position.setPosition(cursor);
    ui->textEdit_keyText->setTextCursor(position);
}

// Saves a non-empty text that differs from the key's own stored text; OK with an empty edit leaves the key's
// function alone (the default page removes it).
void DKeyWithTextPage::okClicked()
{
    if (m_keyText.isEmpty()) {
        if (hasKey())
            explainNothingSaved(tr("Please enter a text first"));
        return;
    }
    const QByteArray value = m_keyText.toUtf8();
    customKeyInfo info;
    if (readKeyItem(info) && value == info.Value)
        return;
    saveKeyItem(value);
}

bool DKeyWithTextPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->textEdit_keyText && event->type() == QEvent::FocusIn)
        qCDebug(lcKeys) << "------------------------------ KeyWithText [FocusIn] --------------------------";
    else if (watched == ui->textEdit_keyText && event->type() == QEvent::FocusOut)
        qCDebug(lcKeys) << "------------------------------ KeyWithText [FocusOut] --------------------------";
    return DKeyFunctionPage::eventFilter(watched, event);
}

void DKeyWithTextPage::changAppTheme()
{
    DKeyFunctionPage::changAppTheme();
    setStyleSheet(textEditStyleSheet());
}

void DKeyWithTextPage::updataAllUI()
{
    ui->retranslateUi(this);
}
