// The mouse lighting page and its LED cells.
#include "dmouselightpage.h"
#include "ui_dmouselightpage.h"

#include <QAbstractButton>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>

#include "app/ddatamanager.h"
#include "keys/keylayout.h"
#include "store/safefile.h"
#include "store/xmlinterface.h"

namespace {
constexpr int kScrollZone = 1;
constexpr int kLogoZone = 2;
} // namespace

// ---- mouseLightButtonCustom ----

mouseLightButtonCustom::mouseLightButtonCustom(QWidget *parent)
    : lightCellButton(QColor(0, 255, 0, 200), parent)
{
}

// The gradient's radius is the cell's width, the disc's half of it: the
// edge shows the colour half-way to transparent.
void mouseLightButtonCustom::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre(width() / 2, height() / 2);
    QRadialGradient gradient(centre, width(), centre);
    gradient.setColorAt(0, m_color);
    gradient.setColorAt(1, Qt::transparent);
    painter.setBrush(gradient);
    painter.drawEllipse(QRect(0, 0, width(), height()));
}

// ---- DMouseLightPage ----

DMouseLightPage::DMouseLightPage(QString model, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMouseLightPage)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(700, 280);
    // The model comes from the device: only a safe name becomes a file name.
    if (keylayout::isSafeModelName(model))
        ui->frame_Mouse->setStyleSheet(
            QStringLiteral("border-image: url(%1);")
                .arg(DDataManager::getResourcesPath() + "/images/hidImages/Keyboard_" + model + ".png"));
    for (QWidget *hidden : { static_cast<QWidget *>(ui->line_1), static_cast<QWidget *>(ui->line_2),
             static_cast<QWidget *>(ui->line_Around), static_cast<QWidget *>(ui->line_Scroll),
             static_cast<QWidget *>(ui->line_Logo), static_cast<QWidget *>(ui->checkBox_ScrollLink),
             static_cast<QWidget *>(ui->checkBox_LogoLink) })
        hidden->hide();
    updataAllUI();
}

DMouseLightPage::~DMouseLightPage()
{
    delete ui;
}

void DMouseLightPage::loadMouseInfo(QString model)
{
    QByteArray text;
    if (!mouselayout::loadMouseInfo(model, &text))
        return;
    // A second load replaces the cells: the old ones would stay on the page
    // unpainted, over the new ones.
    qDeleteAll(m_ledButtonList);
    m_ledButtonList.clear();
    m_ledInfoList.clear();
    mouseLayoutInfo layout;
    if (!mouselayout::parseMouseInfo(text, &layout))
        return;
    for (const mouseLedInfo &led : qAsConst(layout.leds)) {
        auto *cell = new mouseLightButtonCustom(this);
        cell->setButtonSize(led.Width, led.Height);
        cell->setGeometry(led.PosX, led.PosY, std::max(0, led.Width), std::max(0, led.Height));
        cell->setButtonPos(led.PosX, led.PosY);
        cell->m_index = led.Index;
        cell->m_validStatus = led.validStatus;
        cell->show();
        m_ledInfoList.append(led);
        m_ledButtonList.append(cell);
    }
}

void DMouseLightPage::setXmlPath(const char *profilePath, xmlInterface *store)
{
    m_profileXmlPath = profilePath ? QByteArray(profilePath) : QByteArray();
    m_xmlInterface = store;
}

int DMouseLightPage::readLinkStatus(int zone) const
{
    if (!m_xmlInterface || m_profileXmlPath.isEmpty())
        return 0;
    return m_xmlInterface->getLightLinkStatus(
        m_profileXmlPath.constData(), QByteArray::number(m_currentProfileIndex).constData(), zone);
}

// A link state that did not reach the disk is told, and once the click that
// made it has been handled the page shows the stored states again.
void DMouseLightPage::storeLinkStatus(int zone, int status)
{
    if (!m_xmlInterface || m_profileXmlPath.isEmpty())
        return;
    const saveFailureWatch watch;
    m_xmlInterface->setLightLinkStatus(
        m_profileXmlPath.constData(), QByteArray::number(m_currentProfileIndex).constData(), zone, status);
    if (!watch.failed())
        return;
    emit sigSaveFailed(watch.reason());
    QTimer::singleShot(0, this, &DMouseLightPage::loadLinkStatus);
}

void DMouseLightPage::loadLinkStatus()
{
    m_lineStyleUnlinked = QStringLiteral("QFrame{background-color: rgb(100, 100, 100);}");
    m_lineStyleLinked = QStringLiteral("QFrame{background-color: rgb(200, 10, 10);}");
    m_scrollLinkStatus = readLinkStatus(kScrollZone);
    const bool scroll = m_scrollLinkStatus == 1;
    ui->toolButton_AroundType->setChecked(scroll);
    ui->toolButton_ScrollType->setChecked(scroll);
    ui->pushButton_LinkScroll->setChecked(scroll);
    emit sigScrollLinkStatus(m_scrollLinkStatus);
    m_logoLinkStatus = readLinkStatus(kLogoZone);
    const bool logo = m_logoLinkStatus == 1;
    ui->toolButton_AroundType->setChecked(logo);
    ui->toolButton_LogoType->setChecked(logo);
    ui->pushButton_LinkLogo->setChecked(logo);
    emit sigLogoLinkStatus(m_logoLinkStatus);
    ui->toolButton_AroundType->setChecked(true);
}

void DMouseLightPage::changAppTheme()
{
    ui->frame_bg->setStyleSheet(QStringLiteral(
        "\t\t\t\tQFrame#frame_bg\t\t\t\t{ \t\t\t\t\tborder: 1px solid rgb(%1);\t\t\t\t\tbackground-color: "
        "rgb(%1);\t\t\t\t}\t\t\t")
                                    .arg(DDataManager::instance()->m_themeColor.DeviceMouseBgColor));
}

void DMouseLightPage::updataAllUI()
{
    ui->retranslateUi(this);
    ui->toolButton_AroundType->setToolTip(tr("Light Around"));
    ui->toolButton_ScrollType->setToolTip(tr("Scroll"));
    ui->toolButton_LogoType->setToolTip(tr("Logo"));
}

void DMouseLightPage::setMouseShowDisabled(int disabled)
{
    ui->frame_4->setEnabled(disabled != 1);
}

// ---- zone and link buttons ----

// The checked buttons show the selected zone with the zones that follow it.
void DMouseLightPage::selectZone(int zone)
{
    const bool scroll = m_scrollLinkStatus == 1, logo = m_logoLinkStatus == 1;
    ui->toolButton_AroundType->setChecked(zone == 0 || (zone == kScrollZone && scroll) || (zone == kLogoZone && logo));
    ui->toolButton_ScrollType->setChecked(
        zone == kScrollZone || (zone == 0 && scroll) || (zone == kLogoZone && scroll && logo));
    ui->toolButton_LogoType->setChecked(
        zone == kLogoZone || (zone == 0 && logo) || (zone == kScrollZone && scroll && logo));
    m_selectedZone = zone;
    emit sigSelectMouseLightType(zone);
}

void DMouseLightPage::on_toolButton_AroundType_clicked()
{
    selectZone(0);
}

void DMouseLightPage::on_toolButton_ScrollType_clicked()
{
    selectZone(kScrollZone);
}

void DMouseLightPage::on_toolButton_LogoType_clicked()
{
    selectZone(kLogoZone);
}

// A small zone's buttons and link state, so scroll and logo share one
// routine.
DMouseLightPage::smallZone DMouseLightPage::zoneParts(int zone)
{
    if (zone == kScrollZone)
        return { ui->toolButton_ScrollType, ui->pushButton_LinkScroll, ui->checkBox_ScrollLink, m_scrollLinkStatus };
    return { ui->toolButton_LogoType, ui->pushButton_LinkLogo, ui->checkBox_LogoLink, m_logoLinkStatus };
}

// Stores and announces a small zone's new link state.
void DMouseLightPage::setLinkStatus(int zone, int linked)
{
    storeLinkStatus(zone, linked);
    zoneParts(zone).linkStatus = linked;
    if (zone == kScrollZone)
        emit sigScrollLinkStatus(linked);
    else
        emit sigLogoLinkStatus(linked);
}

// Linking never leaves the linked zone selected: the selection stays on the
// other small zone when that one is selected, otherwise it moves to around.
// Unlinking takes the zone out of the selection; unless the other small
// zone still follows the around zone, the selection moves to whichever zone
// stays checked. Either way the device page and the panel hear the zone now
// selected, so they never go on editing the zone of before.
void DMouseLightPage::linkButtonClicked(int zone)
{
    const smallZone self = zoneParts(zone);
    const int otherZone = zone == kScrollZone ? kLogoZone : kScrollZone;
    const smallZone other = zoneParts(otherZone);
    const int linked = self.link->isChecked() ? 1 : 0;
    setLinkStatus(zone, linked);
    if (linked) {
        if (m_selectedZone == otherZone) {
            selectZone(otherZone);
        } else {
            ui->toolButton_AroundType->setChecked(true);
            self.button->setChecked(true);
            selectZone(0);
        }
        self.link->setChecked(true);
        if (other.linkStatus == 1)
            other.button->setChecked(true);
        return;
    }
    self.button->setChecked(false);
    self.link->setChecked(false);
    if (other.linkStatus != 1) {
        if (other.button->isChecked()) {
            m_selectedZone = otherZone;
        } else {
            m_selectedZone = 0;
            ui->toolButton_AroundType->setChecked(true);
        }
    }
    emit sigSelectMouseLightType(m_selectedZone);
}

void DMouseLightPage::on_pushButton_LinkScroll_clicked()
{
    linkButtonClicked(kScrollZone);
}

void DMouseLightPage::on_pushButton_LinkLogo_clicked()
{
    linkButtonClicked(kLogoZone);
}

// The check boxes are never shown; they keep the link state like the link
// buttons, for whoever shows them, and leave the link buttons alone.
void DMouseLightPage::linkBoxClicked(int zone)
{
    const smallZone self = zoneParts(zone);
    const int linked = self.box->isChecked() ? 1 : 0;
    setLinkStatus(zone, linked);
    if (linked)
        m_selectedZone = 0;
    const QString &style = linked ? m_lineStyleLinked : m_lineStyleUnlinked;
    (zone == kScrollZone ? ui->line_Scroll : ui->line_Logo)->setStyleSheet(style);
    ui->line_Around->setStyleSheet(style);
    self.button->setChecked(linked);
    if (linked)
        ui->toolButton_AroundType->setChecked(true);
}

void DMouseLightPage::on_checkBox_ScrollLink_clicked()
{
    linkBoxClicked(kScrollZone);
}

void DMouseLightPage::on_checkBox_LogoLink_clicked()
{
    linkBoxClicked(kLogoZone);
}
