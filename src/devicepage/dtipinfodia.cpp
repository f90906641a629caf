// The unsaved-light question of the device page.
#include "dtipinfodia.h"
#include "ui_dtipinfodia.h"

#include "app/ddatamanager.h"
#include "widgets/seethrough.h"

DTipInfoDia::DTipInfoDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DTipInfoDia)
{
    ui->setupUi(this);
    // The window title follows the heading label; changAppTheme sets it again after retranslating,
    // because retranslateUi resets the title.
    setWindowTitle(ui->label_Title->text());
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(450, 180);
    seeThrough::apply(this);
}

DTipInfoDia::~DTipInfoDia()
{
    delete ui;
}

// The signal is emitted before m_result is assigned, so a slot connected directly to
// sigTipInfoDiaClose still reads the earlier value (Closed on the first answer). The new answer
// can be read only once the dialog has closed.
void DTipInfoDia::answer(int result)
{
    emit sigTipInfoDiaClose();
    m_result = result;
    close();
}

// Each button maps to one Answer value: Close gives 0, Save Changed gives 1 and Discard gives 2.
void DTipInfoDia::on_pushButton_Close_clicked()
{
    answer(Closed);
}

void DTipInfoDia::on_pushButton_SaveChanged_clicked()
{
    answer(Save);
}

void DTipInfoDia::on_pushButton_Discard_clicked()
{
    answer(Discard);
}

// Retranslation comes first so that the title copied from label_Title is in the new language.
// Every colour is a component list inserted into rgb() or rgba().
void DTipInfoDia::changAppTheme()
{
    ui->retranslateUi(this);
    // Named as its heading says, not by the form's class name.
    setWindowTitle(ui->label_Title->text());
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    const QString font = theme.TextFont;
    // Object-name selectors keep each rule on its own widget instead of cascading into the
    // children.
    setStyleSheet(QString("QDialog#DTipInfoDia{background-color:rgb(%1);}").arg(theme.MainWidgetBgColor));
    ui->frame_Title->setStyleSheet(
        QString("QFrame#frame_Title{background-color:rgb(%1); border:none; border-bottom:3px solid rgb(%2);"
                " border-top-left-radius:12px; border-top-right-radius:12px;}")
            .arg(theme.MainWidgetBgColor, theme.DeviceBorderColor));
    ui->label_Title->setStyleSheet(QString("QLabel#label_Title{color:rgb(%1); font-weight:75; font-size:13pt;"
                                           " font-family:'%2';}")
                                       .arg(theme.TextCheckedColor, font));
    ui->frame_Bottom->setStyleSheet(QString("QFrame#frame_Bottom{background-color:rgb(%1);"
                                            " border-bottom-left-radius:12px; border-bottom-right-radius:12px;}")
                                        .arg(theme.MainWidgetBgColor));
    ui->label_TipMessage->setStyleSheet(QString("QLabel#label_TipMessage{color:rgb(%1); font-weight:75;"
                                                " font-size:10pt; font-family:'%2';}")
                                            .arg(theme.TextCheckedColor, font));
    // This one sheet styles every QPushButton inside frame_3. Hover uses the hover colour at alpha
    // 130, and pressed uses it opaque with the checked text colour. %5 and %6 each appear twice,
    // and the six arg values fill them.
    ui->frame_3->setStyleSheet(
        QString("QPushButton{border-radius:8px; border:1px solid rgb(%1); background-color:rgb(%2); color:rgb(%3);"
                " font-weight:75; font-size:10pt; font-family:'%4';}"
                "QPushButton:hover{background-color:rgba(%5, 130); border:1px solid rgb(%6);}"
                "QPushButton:pressed{color:rgb(%6); background-color:rgb(%5); border:1px solid rgb(%6);}")
            .arg(theme.DeviceBorderColor, theme.DeviceControlDefaultColor, theme.TextDefaultColor, font,
                theme.DeviceControlHoverColor, theme.TextCheckedColor));
}
