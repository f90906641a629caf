// The device page's operations on whole on-board layers: the fast
// configurations that fill a layer from a model's built-in layout.
#include "ddevicepage.h"

#include "keyitems.h"
#include "store/recordtext.h"
#include "store/xmlinterface.h"

#include <QDebug>
#include <QFile>
#include <QTemporaryDir>

namespace {
const char *const kFastConfigFolder = ":/images/configDir/onboardDeviceConfig/";

QString fastConfigSuffix(int type)
{
    switch (type) {
    case 2:
        return QStringLiteral("_DefMac.xml");
    case 3:
        return QStringLiteral("_DefDvorak.xml");
    case 100:
        return QStringLiteral("_DefFN_MacOS.xml");
    default:
        return QStringLiteral("_DefQWERTY.xml");
    }
}
} // namespace

void DDevicePage::onConfigQWERTY()
{
    setOnboardFastConfig(1);
}

void DDevicePage::onConfigMac()
{
    setOnboardFastConfig(2);
}

void DDevicePage::onConfigDvorak()
{
    setOnboardFastConfig(3);
}

void DDevicePage::onConfigFN()
{
    setOnboardFastConfig(100);
}

// The store reads files by path, so the layout is copied out of the
// resources first. The new configuration goes in before the old one leaves:
// a write that fails leaves the layer as it was.
bool DDevicePage::setOnboardFastConfig(int type)
{
    const QString model = recordText(m_currentHidStructInfo.hidName);
    const QString fileName = model + fastConfigSuffix(type);
    const QByteArray current = onboardLayerPath(m_onboardLayer);
    const QByteArray config = QByteArray::number(m_onboardConfigIndex);
    QTemporaryDir folder;
    indexNameList layouts;
    QByteArray source;
    if (folder.isValid() && QFile::copy(kFastConfigFolder + fileName, folder.filePath(fileName))) {
        source = QFile::encodeName(folder.filePath(fileName));
        m_xmlInterface->getProfileList(source.constData(), layouts);
    }
    for (const auto &layout : qAsConst(layouts))
        qDebug() << " key:" << layout.first << " Value:" << layout.second;
    bool replaced = false;
    if (current.isEmpty() || layouts.isEmpty()) {
        qWarning() << "no fast configuration" << fileName << "for layer" << m_onboardLayer << ": layer kept";
    } else {
        const bool hadConfig = m_xmlInterface->findElement(current.constData(), config.constData()) != nullptr;
        replaced = m_xmlInterface->copyElementWithIndex(
            current.constData(), m_onboardConfigIndex, source.constData(), layouts.first().first.constData());
        // The old configuration comes first in the file, so it is the one removed.
        if (replaced && hadConfig && !m_xmlInterface->deleteElement(current.constData(), config.constData()))
            qWarning() << "old configuration" << config << "kept ahead of its fast configuration in" << current;
    }
    if (replaced) {
        removeStrandedFn1Keys(config);
        // BX352's FN1 key and Esc stay in the default and FN1 layers.
        const QByteArray fn1Layer = m_onboardLayer == 1 ? onboardLayerPath(0) : onboardLayerPath(1);
        if (model == QLatin1String("BX352") && m_onboardLayer != 2) {
            const char *p = fn1Layer.constData();
            if (!m_xmlInterface->hasCustomKeyInfo(p, config.constData(), "251"))
                m_xmlInterface->addCustomKeyInfo(p, config.constData(), "251", "FN1", "0", "1", "1", "-20");
            if (!m_xmlInterface->hasCustomKeyInfo(p, config.constData(), "41"))
                m_xmlInterface->addCustomKeyInfo(p, config.constData(), "41", "Esc", "0", "1", "1", "41");
        }
    }
    updateOnboardKeyboard();
    if (m_onboardNoticeEnabled)
        showPageNotice(replaced ? tr("Fast config successful") : tr("Fast config failed"));
    return replaced;
}

// An FN1 key sits in all three layers. Once the current layer has a new
// layout, the FN1 keys the reference layer names leave the other two layers
// (BX352's own FN1 key stays).
void DDevicePage::removeStrandedFn1Keys(const QByteArray &config)
{
    static const int reference[] = { 1, 0, 1 };
    static const int others[][2] = { { 1, 2 }, { 0, 2 }, { 0, 1 } };
    if (m_onboardLayer < 0 || m_onboardLayer > 2)
        return;
    const QByteArray referencePath = onboardLayerPath(reference[m_onboardLayer]);
    const bool fn1Model = recordText(m_currentHidStructInfo.hidName) == QLatin1String("BX352");
    QList<QByteArray> codes;
    m_xmlInterface->getCustomKeyList(referencePath.constData(), config.constData(), codes);
    for (const QByteArray &code : qAsConst(codes)) {
        if (!keyItems::isFn1Key(keyItemOf(referencePath, config, code.toInt())) || (fn1Model && code == "251"))
            continue;
        for (const int layer : others[m_onboardLayer])
            m_xmlInterface->deleteCustomKeyInfo(
                onboardLayerPath(layer).constData(), config.constData(), code.constData());
    }
}
