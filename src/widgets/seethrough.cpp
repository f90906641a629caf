// Whether windows may be see-through: only where the desktop composites them.
#include "seethrough.h"

#include "app/ddatamanager.h"
#include "compositorprobe.h"
#include "themecolorparse.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace {
seeThrough::Force g_force = seeThrough::Force::Ask;

bool platformComposites()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return x11CompositingManagerRunning();
    return platform.startsWith(QLatin1String("wayland")) || platform == QLatin1String("cocoa")
        || platform == QLatin1String("windows");
}
} // namespace

bool seeThrough::isComposited()
{
    switch (g_force) {
    case Force::Opaque:
        return false;
    case Force::Composited:
        return true;
    case Force::Ask:
        break;
    }
    return platformComposites();
}

void seeThrough::force(Force answer)
{
    g_force = answer;
}

bool seeThrough::apply(QWidget *widget, const QColor &squareFill)
{
    if (!widget)
        return false;
    bool clear = !widget->isWindow() || isComposited();
    // A window that exists keeps what it was made with: the window system
    // fixes a window's pixel format when it creates it.
    if (widget->isWindow() && widget->testAttribute(Qt::WA_WState_Created))
        clear = widget->testAttribute(Qt::WA_TranslucentBackground);
    widget->setAttribute(Qt::WA_TranslucentBackground, clear);
    if (clear)
        return true;
    const QColor fill
        = squareFill.isValid() ? squareFill : themecolor::opaque(DDataManager::instance()->m_themeColor.AllBgColor);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, fill);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    return false;
}
