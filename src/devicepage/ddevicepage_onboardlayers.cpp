// The device page's operations on whole on-board layers: the fast
// configurations that fill a layer from a model's built-in layout, layer
// clearing, the FN1 key and the factory restore.
#include "ddevicepage.h"

#include "keyitems.h"
#include "ui_ddevicepage.h"

#include "app/logcategories.h"
#include "keys/dkeyfunctionpage.h"
#include "keys/softkeyboardbutcustom.h"
#include "onboard/donboardpage.h"
#include "widgets/userprompt.h"
#include "store/filetransaction.h"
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
// resources first. The new configuration, the FN1 keys it strands in the
// other layers and BX352's own keys are written together, or none of them.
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
        qCDebug(lcDevicePage) << " key:" << layout.first << " Value:" << layout.second;
    fileTransaction change;
    bool replaced = false;
    if (current.isEmpty() || layouts.isEmpty()) {
        qWarning() << "no fast configuration" << fileName << "for layer" << m_onboardLayer << ": layer kept";
    } else {
        const bool hadConfig = m_xmlInterface->findElement(current.constData(), config.constData()) != nullptr;
        replaced = m_xmlInterface->copyElementWithIndex(
            current.constData(), m_onboardConfigIndex, source.constData(), layouts.first().first.constData());
        // The old configuration comes first in the file, so it is the one removed.
        replaced = replaced && (!hadConfig || m_xmlInterface->deleteElement(current.constData(), config.constData()));
    }
    if (replaced) {
        replaced = removeStrandedFn1Keys(config);
        // BX352's FN1 key and Esc stay in the default and FN1 layers.
        const QByteArray fn1Layer = m_onboardLayer == 1 ? onboardLayerPath(0) : onboardLayerPath(1);
        if (replaced && isFn1Model() && m_onboardLayer != 2)
            replaced = addKeyItemIfAbsent(fn1Layer, config, "251", "FN1", "-20")
                && addKeyItemIfAbsent(fn1Layer, config, "41", "Esc", "41");
        replaced = replaced && change.commit();
    }
    if (!replaced)
        change.rollback();
    updateOnboardKeyboard();
    if (replaced && m_onboardNoticeEnabled)
        showPageNotice(tr("Fast config successful"));
    else if (!replaced && (m_onboardNoticeEnabled || change.failed()))
        showPageNotice(withSaveReason(tr("Fast config failed"), change.reason()));
    return replaced;
}

// An FN1 key sits in all three layers. Once the current layer has a new
// layout, the FN1 keys the reference layer names leave the other two layers
// (BX352's own FN1 key stays).
bool DDevicePage::removeStrandedFn1Keys(const QByteArray &config)
{
    static const int reference[] = { 1, 0, 1 };
    static const int others[][2] = { { 1, 2 }, { 0, 2 }, { 0, 1 } };
    if (m_onboardLayer < 0 || m_onboardLayer > 2)
        return true;
    const QByteArray referencePath = onboardLayerPath(reference[m_onboardLayer]);
    const bool fn1Model = recordText(m_currentHidStructInfo.hidName) == QLatin1String("BX352");
    QList<QByteArray> codes;
    m_xmlInterface->getCustomKeyList(referencePath.constData(), config.constData(), codes);
    for (const QByteArray &code : qAsConst(codes)) {
        if (!keyItems::isFn1Key(keyItemOf(referencePath, config, code.toInt())) || (fn1Model && code == "251"))
            continue;
        for (const int layer : others[m_onboardLayer])
            if (!deleteKeyItemIfPresent(onboardLayerPath(layer), config, code))
                return false;
    }
    return true;
}

// --- Layer clearing, the FN1 key and the factory restore ----------------------

bool DDevicePage::isFn1Model() const
{
    return recordText(m_currentHidStructInfo.hidName) == QLatin1String("BX352");
}

bool DDevicePage::addKeyItemIfAbsent(const QByteArray &path, const QByteArray &config, const QByteArray &code,
    const QByteArray &keyChar, const char *value)
{
    const char *p = path.constData();
    const char *c = config.constData();
    if (!m_xmlInterface->findElement(p, c) || m_xmlInterface->hasCustomKeyInfo(p, c, code.constData()))
        return true;
    return m_xmlInterface->addCustomKeyInfo(p, c, code.constData(), keyChar.constData(), "0", "1", "1", value);
}

bool DDevicePage::deleteKeyItemIfPresent(const QByteArray &path, const QByteArray &config, const QByteArray &code)
{
    const char *p = path.constData();
    return !m_xmlInterface->hasCustomKeyInfo(p, config.constData(), code.constData())
        || m_xmlInterface->deleteCustomKeyInfo(p, config.constData(), code.constData());
}

void DDevicePage::onConfigCleanLayer()
{
    qCDebug(lcDevicePage) << "------------ *** On-board [CleanLayer] *** -------------";
    bool keepFn1 = false;
    if (m_onboardNoticeEnabled) {
        // Yes and No both clear the layer; backing out of the question (Escape, the window's close button)
        // leaves it as it is.
        const userPrompt::Reply reply = userPrompt::ask(this, tr("Tip"),
            isFn1Model() ? tr("Do you want to keep the FN key setting?") : tr("Do you want to keep the FN1 key setting?"),
            tr("Yes"), tr("No"));
        if (reply == userPrompt::Reply::Cancel)
            return;
        keepFn1 = reply == userPrompt::Reply::Yes;
    }
    const saveFailureWatch watch;
    const bool cleared = clearOnboardLayer(keepFn1);
    updateOnboardKeyboard();
    if (!cleared)
        showSaveFailed(watch.reason());
    else if (m_onboardNoticeEnabled)
        showPageNotice(tr("Clean layer successful"));
}

// The current layer of the current configuration becomes an empty
// configuration with the model's own keys. The FN1 keys the reference layer
// holds either come back onto it or leave the other layers; BX352's own FN1
// key stays where it is fixed. The new configuration goes in before the old
// one leaves. Items are written only where absent, so no key is listed
// twice. All the layers it touches change, or none.
bool DDevicePage::clearOnboardLayer(bool keepFn1)
{
    fileTransaction change;
    if (clearOnboardLayerFiles(keepFn1) && change.commit())
        return true;
    change.rollback();
    return false;
}

bool DDevicePage::clearOnboardLayerFiles(bool keepFn1)
{
    static const int reference[] = { 1, 0, 1 };
    static const int others[][2] = { { 1, 2 }, { 0, 2 }, { 0, 1 } };
    const QByteArray layerPath = onboardLayerPath(m_onboardLayer);
    if (layerPath.isEmpty() || !m_xmlInterface)
        return false;
    const char *path = layerPath.constData();
    const QByteArray config = QByteArray::number(m_onboardConfigIndex);
    const bool hadConfig = m_xmlInterface->findElement(path, config.constData()) != nullptr;
    if (!m_xmlInterface->createProfile(path, config.constData(), ("Profile" + config).constData(), "", "", 0))
        return false;
    bool ok = !hadConfig || m_xmlInterface->deleteElement(path, config.constData());
    if (isFn1Model()) {
        for (const int layer : { 0, 1 })
            ok = (!keepFn1 || addKeyItemIfAbsent(onboardLayerPath(layer), config, "251", "FN1", "-20")) && ok;
        for (const int layer : { 0, 1 })
            ok = addKeyItemIfAbsent(onboardLayerPath(layer), config, "41", "Esc", "41") && ok;
    } else {
        ok = addKeyItemIfAbsent(layerPath, config, "-10", "Fn", "-10") && ok;
    }
    const QByteArray referencePath = onboardLayerPath(reference[m_onboardLayer]);
    QList<QByteArray> codes;
    m_xmlInterface->getCustomKeyList(referencePath.constData(), config.constData(), codes);
    for (const QByteArray &code : qAsConst(codes)) {
        const customKeyInfo item = keyItemOf(referencePath, config, code.toInt());
        if (!keyItems::isFn1Key(item) || QByteArray(item.operateType).trimmed().toInt() != 0)
            continue;
        if (keepFn1) {
            ok = addKeyItemIfAbsent(layerPath, config, code, item.keyChar, "-20") && ok;
        } else if (!isFn1Model() || code != "251") {
            for (const int layer : others[m_onboardLayer])
                ok = deleteKeyItemIfPresent(onboardLayerPath(layer), config, code) && ok;
        }
    }
    return ok;
}

// The selected key carries the FN1 function in all three layers, keyboards
// without an FN layer included; its caption is kept as UTF-8.
void DDevicePage::on_pushButton_Fn1Key_clicked()
{
    if (m_onboardKeyDec == -1) {
        showPageNotice(tr("Please select one Key first!"));
        return;
    }
    const QByteArray config = QByteArray::number(m_onboardConfigIndex);
    const QByteArray code = QByteArray::number(m_onboardKeyDec);
    const QByteArray caption = m_onboardKeyCharacter.toUtf8();
    fileTransaction change;
    bool written = true;
    for (int layer = 0; layer <= 2 && written; ++layer) {
        const QByteArray path = onboardLayerPath(layer);
        written = !path.isEmpty() && m_xmlInterface
            && m_xmlInterface->replaceCustomKeyInfo(path.constData(), config.constData(), code.constData(),
                caption.constData(), "0", "1", "1", "-20");
    }
    if (!written || !change.commit()) {
        change.rollback();
        showSaveFailed(change.reason());
        return;
    }
    if (SoftKeyboardButCustom *key = m_onboardPage ? m_onboardPage->m_keyButtonMap.value(m_onboardKeyDec) : nullptr)
        key->setCustomKeyInfo(0, 1, QStringLiteral("FN1"));
    showPageNotice(isFn1Model() ? tr("Set FN key successful") : tr("Set FN1 key successful"));
}

// BX352 shows the restore button in app mode: its files are then taken (or
// laid out) as on-board mode would, never those of another device.
bool DDevicePage::prepareOnboardFiles()
{
    if (m_selModeIndex == 1)
        return !m_onboardListXmlPath.isEmpty();
    const QString folder = shownDeviceFolder();
    if (folder.isEmpty())
        return false;
    useOnboardFiles(folder);
    return true;
}

// The keyboard forgets its on-board layers, so the layer files are brought
// back to what it then holds: QWERTY on the default layer, the FN1 and FN
// layers cleared. Without an open channel nothing changes: files reset for a
// keyboard that never heard of it would no longer match it.
void DDevicePage::on_toolButton_RestoreFactorySettings_clicked()
{
    if (!isChannelReady() || !m_xmlInterface) {
        showPageNotice(tr("Please open hid first!"));
        return;
    }
    if (!userPrompt::question(this, tr("Tip"), tr("Whether to restore the factory settings?"), tr("Yes"), tr("No")))
        return;
    if (!prepareOnboardFiles()) {
        showPageNotice(tr("Please open hid first!"));
        return;
    }
    fileTransaction change;
    m_onboardNoticeEnabled = false;
    m_onboardLayer = 0;
    bool restored = setOnboardFastConfig(1);
    for (const int layer : { 1, 2 }) {
        m_onboardLayer = layer;
        restored = restored && clearOnboardLayer(false);
    }
    m_onboardNoticeEnabled = true;
    if (restored && isFn1Model()) {
        const QByteArray config = QByteArray::number(m_onboardConfigIndex);
        for (const int layer : { 0, 1 })
            restored = restored && addKeyItemIfAbsent(onboardLayerPath(layer), config, "251", "FN1", "-20")
                && addKeyItemIfAbsent(onboardLayerPath(layer), config, "41", "Esc", "41");
    }
    // The files follow the keyboard: they change only when it forgot its
    // layers, and it is told only when they could change.
    const bool sent = restored && sendResetReport(0x00);
    if (!sent || !change.commit())
        change.rollback();
    m_onboardLayer = 0;
    onCurIndexChangedOn_board(0);
    ui->pushButton_Default->setChecked(true);
    // In app mode the key pages keep writing to the profile in use.
    if (m_selModeIndex == 1) {
        const QList<DKeyFunctionPage *> pages = keyFunctionPages();
        for (DKeyFunctionPage *page : pages)
            page->m_profileIndex = m_onboardConfigIndex;
    }
    if (!restored)
        showPageNotice(withSaveReason(tr("Restore the factory settings failed"), change.reason()));
    else if (!sent)
        showPageNotice(tr("Restore the factory settings failed"));
    else
        showPageNotice(tr("Restore the factory settings successful"));
}
