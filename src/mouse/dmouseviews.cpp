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
    m_currentDpiIndex = usingIndex;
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

void DmouseConfigView::selectNextDpi()
{
    if (!m_xmlInterface || m_profileXmlPath.isEmpty())
        return;
    const QByteArray index = QByteArray::number(m_profileIndex);
    QList<dpiConfigInfo> levels;
    m_xmlInterface->getDpiConfigList(m_profileXmlPath.constData(), index.constData(), levels);
    const auto enabled = [&levels](int level) {
        // A later level of the same index stands for it.
        bool on = false;
        for (const dpiConfigInfo &info : qAsConst(levels)) {
            if (info.index == level)
                on = info.selectStatus == 1;
        }
        return on;
    };
    // Level 6 is the sniper level: the key cycles 1 to 5 only, the level in
    // use itself last, so a single enabled level is sent again.
    int candidate = m_currentDpiIndex;
    for (int tries = 0; tries < 5; ++tries) {
        candidate = candidate >= 5 || candidate < 1 ? 1 : candidate + 1;
        if (!enabled(candidate))
            continue;
        m_currentDpiIndex = candidate;
        m_xmlInterface->setMouseDpiUsingIndex(m_profileXmlPath.constData(), index.constData(), candidate);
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
    m_buttonText.remove(keyCode);
    m_keyInfo.insert(keyCode, info);
}

void DMousePage::setButtonText(int keyCode, const QString &text)
{
    m_keyInfo.remove(keyCode);
    m_buttonText.insert(keyCode, text);
}

void DMousePage::resetButtonText(int keyCode)
{
    m_keyInfo.remove(keyCode);
    m_buttonText.remove(keyCode);
}
