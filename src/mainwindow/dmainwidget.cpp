#include "dmainwidget.h"

#include "app/ddatamanager.h"

#include <QEvent>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

DMainWidget::DMainWidget(QWidget *parent)
    : QWidget(parent)
{
    DDataManager *data = DDataManager::instance();
    data->writeLog("DMainWidget construction started");

    const QSettings defaults(DDataManager::defaultConfigResource(), QSettings::IniFormat);
    setWindowTitle(defaults.value("CompanyName/ComName").toString());
    resize(1200, 760);

    const ThemeColor theme = data->m_themeColor;
    setStyleSheet(QString("DMainWidget {background-color: rgb(%1);} QLabel {color: rgb(%2);}")
                      .arg(theme.MainWidgetBgColor, theme.TextDefaultColor));

    m_caption = new QLabel(this);
    m_caption->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    retranslateUi();

    data->writeLog("DMainWidget construction finished");
}

void DMainWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void DMainWidget::retranslateUi()
{
    m_caption->setText(tr("No device page yet"));
}
