// The launch-application page.
#include "dkeywithapppage.h"
#include "ui_dkeywithapppage.h"

#include <QDebug>

#include "keys/keyslog.h"
#include "store/profilerecords.h"
#include "widgets/userprompt.h"

DKeyWithAppPage::DKeyWithAppPage(QWidget *parent)
    : DKeyFunctionPage(KeyOperateType::KeyWithApp, parent)
    , ui(new Ui::DKeyWithAppPage)
{
    ui->setupUi(this);
    // The row is handed over before changAppTheme, so the base class styles it along with the
    // page.
    setOkCancelRow(ui->frame);
    changAppTheme();
}

DKeyWithAppPage::~DKeyWithAppPage()
{
    delete ui;
}

// Each key starts from its own stored application, so a file picked for one key never reaches another.
void DKeyWithAppPage::loadCustomKeyInfo()
{
    customKeyInfo info;
    // A key with no stored application, or with an item of another type, shows an empty path,
    // which also clears the previous key's pick.
    showAppPath(readKeyItem(info) ? QString::fromUtf8(info.Value) : QString());
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    qCDebug(lcKeys) << "--------------- selectAppPath -----------------";
#ifdef Q_OS_WIN
    const QString filter = tr("App(*.exe)");
#else
    // Programs here have no extension of their own to filter by.
    const QString filter;
#endif
    const QString path = userPrompt::openFile(this, tr("Select exe"), filter, userPrompt::desktopFolder());
    // A cancelled dialog returns an empty path and leaves the shown path alone; a path that no
    // longer exists is ignored too.
    if (!path.isEmpty() && QFileInfo::exists(path))
        showAppPath(path);
}

void DKeyWithAppPage::okClicked()
{
    // A file removed since it was picked also fails here; hasKey answers a missing key itself, so
    // only a held key gets the program message.
    if (m_appPath.isEmpty() || !m_appFileInfo.exists()) {
        if (hasKey())
            explainNothingSaved(tr("Please select a program first"));
        return;
    }
    saveKeyItem(m_appPath.toUtf8());
}

void DKeyWithAppPage::showAppPath(const QString &path)
{
    m_appPath = path;
    // An empty path keeps a default QFileInfo, whose exists() is false.
    m_appFileInfo = path.isEmpty() ? QFileInfo() : QFileInfo(path);
    ui->textEdit_appPath->setPlainText(path);
}

void DKeyWithAppPage::changAppTheme()
{
    DKeyFunctionPage::changAppTheme();
    setStyleSheet(textEditStyleSheet());
    ui->pushButton_selectAppPath->setStyleSheet(buttonStyleSheet(0));
}

void DKeyWithAppPage::updataAllUI()
{
    ui->retranslateUi(this);
}
