// The device page's on-board configuration list: its two pop-up menus and the
// operations on configurations (export, import, delete, restore, rename).
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "onboard/onboardprofilemenutoolwidget.h"
#include "widgets/arrowwidget.h"

namespace {
bool hasFastMenuWithoutLayouts(const QString &model)
{
    return model == QLatin1String("BX352") || model == QLatin1String("BX372");
}
} // namespace

void DDevicePage::onCloseMenuWidow()
{
    if (m_arrowWidget)
        m_arrowWidget->hide();
}

// Each click builds a new menu in a new pop-up; the previous pop-up goes
// once control is back in the event loop (its menu may still be on the
// stack when a dialog of its entry let this click through).
void DDevicePage::showOnboardMenu(QWidget *button, onboardProfileMenuToolWidget *menu, int height)
{
    menu->setWindowOpacity(1.0);
    if (m_onboardMenuArrow) {
        if (m_arrowWidget == m_onboardMenuArrow)
            m_arrowWidget = nullptr;
        m_onboardMenuArrow->hide();
        m_onboardMenuArrow->deleteLater();
    }
    m_onboardMenuArrow = new ArrowWidget(0, this);
    m_arrowWidget = m_onboardMenuArrow;
    m_onboardMenuArrow->setSize(200, height);
    m_onboardMenuArrow->setStartPos(93);
    m_onboardMenuArrow->setCenterWidget(menu);
    const QPoint tip = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    m_onboardMenuArrow->move(tip - QPoint(100, 13));
    m_onboardMenuArrow->show();
    m_onboardMenuArrow->activateWindow();
}

void DDevicePage::on_pushButton_OnboardMoreOperate_clicked()
{
    auto *menu = new onboardProfileMenuToolWidget(1, this);
    menu->setMenuType(1);
    connect(menu, &onboardProfileMenuToolWidget::sigCloseMenuWidow, this, &DDevicePage::onCloseMenuWidow);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileCreateNew, this, &DDevicePage::onProfileCreateNew);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileExport, this, &DDevicePage::onProfileExport);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileImport, this, &DDevicePage::onProfileImport);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileDelete, this, &DDevicePage::onProfileDelete);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileRestore, this, &DDevicePage::onProfileRestore);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileModifyName, this, &DDevicePage::onProfileModifyName);
    showOnboardMenu(ui->pushButton_OnboardMoreOperate, menu, 210);
}

void DDevicePage::on_pushButton_OnboardConfigMoreOperate_clicked()
{
    const bool shortMenu = hasFastMenuWithoutLayouts(QString::fromLatin1(m_currentHidStructInfo.hidName));
    auto *menu = new onboardProfileMenuToolWidget(2, this);
    menu->setMenuType(shortMenu ? 2 : 0);
    menu->setFnVisible(m_hidDeviceType);
    connect(menu, &onboardProfileMenuToolWidget::sigCloseMenuWidow, this, &DDevicePage::onCloseMenuWidow);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigQWERTY, this, &DDevicePage::onConfigQWERTY);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigMac, this, &DDevicePage::onConfigMac);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigDvorak, this, &DDevicePage::onConfigDvorak);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigFN, this, &DDevicePage::onConfigFN);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigCleanLayer, this, &DDevicePage::onConfigCleanLayer);
    const int height = m_hidDeviceType == 3 ? 210 : shortMenu ? 110 : 180;
    showOnboardMenu(ui->pushButton_OnboardConfigMoreOperate, menu, height);
}
