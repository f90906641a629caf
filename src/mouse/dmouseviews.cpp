// The mouse views of the device page.
#include "dmouseviews.h"

#include "store/xmlinterface.h"

DmouseConfigView::DmouseConfigView(QWidget *parent)
    : QWidget(parent)
{
}

void DmouseConfigView::setXmlPath(const char *profilePath, xmlInterface *store)
{
    m_profileXmlPath = profilePath ? QByteArray(profilePath) : QByteArray();
    m_xmlInterface = store;
}

void DmouseConfigView::loadDpiConfig()
{
    if (!m_xmlInterface || m_profileXmlPath.isEmpty())
        return;
    const QByteArray index = QByteArray::number(m_profileIndex);
    const int usingIndex = m_xmlInterface->getDpiUsingIndex(m_profileXmlPath.constData(), index.constData());
    QList<dpiConfigInfo> levels;
    m_xmlInterface->getDpiConfigList(m_profileXmlPath.constData(), index.constData(), levels);
    for (const dpiConfigInfo &level : qAsConst(levels)) {
        if (level.index != usingIndex)
            continue;
        m_xmlInterface->setDpiUsingIndex(m_profileXmlPath.constData(), index.constData(), usingIndex);
        emit sigDpiConfigChanged();
        return;
    }
}

DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : QWidget(parent)
{
}

void DMousePerformanceView::setMouseRateNumIndex(int index)
{
    if (index == m_rateIndex)
        return;
    m_rateIndex = index;
    emit sigCurIndexChanged_MouseRateNumIndex(index);
}

DMousePage::DMousePage(QString model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
}

void DMousePage::loadMouseInfo(QString model)
{
    m_model = model;
}

void DMousePage::setKeyInfo(int keyCode, customKeyInfo info)
{
    m_keyInfo.insert(keyCode, info);
}

DMouseLightPage::DMouseLightPage(QString model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
}

void DMouseLightPage::loadMouseInfo(QString model)
{
    m_model = model;
}

void DMouseLightPage::setXmlPath(const char *profilePath, xmlInterface *store)
{
    m_profileXmlPath = profilePath ? QByteArray(profilePath) : QByteArray();
    m_xmlInterface = store;
}
