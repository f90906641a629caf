// The panel that explains application mode, on-board mode and the layers.
#include "onboardexplaindia.h"
#include "ui_onboardexplaindia.h"

#include "app/ddatamanager.h"

onboardExplainDia::onboardExplainDia(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::onboardExplainDia)
{
    ui->setupUi(this);
    // The first page holds an older step-by-step FN1 explanation that no
    // longer matches the keyboards; only the layers page is ever shown.
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    applyTheme();
}

onboardExplainDia::~onboardExplainDia()
{
    delete ui;
}

void onboardExplainDia::applyTheme()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    const QString labels = QStringLiteral("\t\t\tQLabel\t\t\t{\t\t\t\tcolor: rgb(%1);\t\t\t\tfont: 75 %3pt \"%2\";\t\t\t}\t\t");
    ui->frame_Bg->setStyleSheet(labels.arg(theme.TextCheckedColor, theme.TextFont, QStringLiteral("10")));
    for (QWidget *title : { ui->label_Title01, ui->label_Title02, ui->label_Title03 })
        title->setStyleSheet(labels.arg(theme.TextCheckedColor, theme.TextFont, QStringLiteral("13")));
    const QString rule = QStringLiteral(
        "\t\t\tQFrame#%2\t\t\t{\t\t\t\tborder: none; \t\t\t\tborder-bottom: 1px solid rgb(%1);\t\t\t}\t\t");
    ui->frame->setStyleSheet(rule.arg(theme.DeviceBorderColor, QStringLiteral("frame")));
    ui->frame_13->setStyleSheet(rule.arg(theme.DeviceBorderColor, QStringLiteral("frame_13")));
}
