// The list of the keys with a custom function.
#include "dcustomeventlistpage.h"
#include "ui_dcustomeventlistpage.h"

#include "app/ddatamanager.h"
#include "keys/dcustomeventwidget.h"
#include "widgets/themecolorparse.h"

DCustomEventListPage::DCustomEventListPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomEventListPage)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    changAppTheme();
}

DCustomEventListPage::~DCustomEventListPage()
{
    delete ui;
}

// The old rows go with deleteLater: a load can run inside a row's own press
// (a row click that reloads the list), and that row must outlive the press.
void DCustomEventListPage::loadCustomEventList(
    xmlInterface *store, const char *profilePath, int profileIndex, QMap<int, QString> keyNameMap)
{
    // A null store or an empty path returns before anything is touched, so the old rows stay.
    if (!store || !profilePath || !*profilePath)
        return;
    // The list page comes first; an empty profile turns it to page_NoHave through the signal sent
    // during the load below.
    ui->stackedWidget->setCurrentWidget(ui->page_CustomList);
    m_listLayout = ui->verticalLayout;
    // The layout's last item stays: everything before it is taken, and the new widget is put in
    // front of it below.
    while (m_listLayout->count() >= 2) {
        QLayoutItem *item = m_listLayout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->hide();
            // Taking the widget from its parent at once removes it from the scroll contents while
            // deleteLater waits for the event loop.
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        // This deletes only the layout item; its widget is left to deleteLater.
        delete item;
    }
    m_customEventWidget = new DCustomEventWidget(ui->scrollAreaWidgetContents);
    // count() - 1 puts the widget above the kept last item.
    m_listLayout->insertWidget(m_listLayout->count() - 1, m_customEventWidget);
    // Signal-to-signal: row clicks pass out unchanged.
    connect(m_customEventWidget, &DCustomEventWidget::sigCustomEventItemMouseClicked, this,
        &DCustomEventListPage::sigCustomEventItemMouseClicked);
    connect(m_customEventWidget, &DCustomEventWidget::sigCustomEventListIsEmpty, this,
        &DCustomEventListPage::onCustomEventListIsEmpty);
    // Both connections are made before the load, so an empty signal sent inside it already reaches
    // this page.
    m_customEventWidget->loadCustomEventList(store, profilePath, profileIndex, keyNameMap, kMaxKeyItems);
}

void DCustomEventListPage::onCustomEventListIsEmpty()
{
    // Only the next load turns the page back to the list.
    ui->stackedWidget->setCurrentWidget(ui->page_NoHave);
}

void DCustomEventListPage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DCustomEventListPage::changAppTheme()
{
    DDataManager *data = DDataManager::instance();
    const ThemeColor t = data->m_themeColor;
    ui->frame->setStyleSheet(
        QString("QFrame#frame{border-radius:8px; border:0px solid rgb(%1); background-color:rgb(%2);}")
            .arg(t.DeviceBorderColor, t.DeviceBottomBgColor));
    // One clear background is shared by the empty page, the scroll area and its contents.
    const QString clear = themecolor::clearBackground();
    ui->page_NoHave->setStyleSheet(QString("#page_NoHave{border-radius:8px; background-color:%1;}").arg(clear));
    ui->scrollArea->setStyleSheet(QString("#scrollArea{background-color:%1;}").arg(clear));
    ui->scrollAreaWidgetContents->setStyleSheet(QString("#scrollAreaWidgetContents{background-color:%1;}").arg(clear));
    ui->label_Tip->setStyleSheet(QString("color:rgb(%1);").arg(t.TextCheckedColor));
    QFont tipFont = data->getFont(0);
    tipFont.setPointSize(16);
    ui->label_Tip->setFont(tipFont);
    // widget_4 carries the thin scroll bar in the theme's scroll-bar colour.
    ui->widget_4->setStyleSheet(themecolor::thinScrollBarSheet(t.HomeScrollBarBgColor));
}
