// The special-key mode dialog of the keyboard picture.
#include "dsetingspecialkeymodedia.h"
#include "ui_dsetingspecialkeymodedia.h"

DSetingSpecialKeyModeDia::DSetingSpecialKeyModeDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DSetingSpecialKeyModeDia)
{
    ui->setupUi(this);
    // Named as its heading says, not by the form's class name.
    setWindowTitle(ui->label_Title->text());
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(440, 210);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->radioButton_Voice->setChecked(true);
    ui->radioButton_Brightness->setChecked(false);
}

DSetingSpecialKeyModeDia::~DSetingSpecialKeyModeDia()
{
    delete ui;
}

void DSetingSpecialKeyModeDia::on_pushButton_Close_clicked()
{
    close();
}

// The user may submit several times (to try both modes on the keyboard),
// so the dialog stays open until closed.
void DSetingSpecialKeyModeDia::on_pushButton_Submit_clicked()
{
    emit sigModeSelection(ui->radioButton_Brightness->isChecked() ? 2 : 1);
}
