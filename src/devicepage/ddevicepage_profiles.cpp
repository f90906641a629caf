// The device page's profiles: the effects a device supports, the defaults
// of a new profile, applying a profile to the device and the page, and the
// profile panel with its operations.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "app/ddatamanager.h"
#include "app/logcategories.h"
#include "app/settledsave.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/dperformancepage.h"
#include "devicepage/keyboardimagepage.h"
#include "devicepage/profilelistitem.h"
#include "hid/ddevicekeyboardlink.h"
#include "keys/dcustomeventlistpage.h"
#include "keys/dkeyfunctionpages.h"
#include "keys/keyassignment.h"
#include "keys/keyboardpage.h"
#include "keys/mousekeyreport.h"
#include "lighting/colorwheeltool.h"
#include "lighting/lightdealmain.h"
#include "mouse/dmouseviews.h"
#include "mouse/mouselightdealmain.h"
#include "onboard/onboarddownload.h"
#include "store/filetransaction.h"
#include "store/fixedtext.h"
#include "store/importsource.h"
#include "store/recordtext.h"
#include "store/xmlinterface.h"
#include "widgets/custombutton.h"
#include "widgets/userprompt.h"

#include <cerrno>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int kCustomEffect = 10;
constexpr int kMusicalRhythmEffect = 100;
constexpr int kMusicalRhythmButton = 14;

bool hasBreathSideLight(const QString &model)
{
    return model == QLatin1String("BX345") || model == QLatin1String("BX404");
}

// A fresh name beside an export's target, taken by creating it: a name that
// is there already (left by an earlier run with the same process number, or
// a link put there by someone else in a shared folder) is never written
// through. Empty, with errno, when none can be made.
QString reservePartFile(const QString &folder, const QString &fileName)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        // In one pass: a name holding "%1" or the like is kept as it is.
        const QString digits
            = QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
        const QString path = QDir(folder).filePath(QStringLiteral(".%1.%2.part").arg(fileName, digits));
        // Created as any new file of the user's: the export takes its permissions.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
            0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}

void showButtons(const QList<int> &ids, const QMap<int, QWidget *> &buttons)
{
    for (const int id : ids) {
        if (QWidget *button = buttons.value(id))
            button->show();
    }
}
} // namespace

colorInfoData DDevicePage::defaultLightItem(int zone, int ledType)
{
    colorInfoData color;
    color.ledKeyboardOrSide = zone;
    color.ledType = ledType;
    color.ledBrightness = 3;
    color.ledSpeed = 3;
    color.ledModeR = 255;
    color.ledModeType = 1;
    return color;
}

// ---- supported effects ----

void DDevicePage::loadKeyboardLightModeList()
{
    const lightModeList list = m_currentKeyboardLink->m_lightTypeList;
    const QMap<int, QWidget *> byId = { { 0, ui->toolButton_Static }, { 1, ui->toolButton_Breath },
        { 2, ui->toolButton_Wave }, { 3, ui->toolButton_Neon }, { 4, ui->toolButton_Radar },
        { 5, ui->toolButton_Snack }, { 6, ui->toolButton_Reactive }, { 7, ui->toolButton_Aurora },
        { 8, ui->toolButton_Ripple }, { 9, ui->toolButton_Twinkle }, { 10, ui->toolButton_CustomLed },
        { 11, ui->toolButton_Cross }, { 12, ui->toolButton_SpeedRespond }, { 14, ui->toolButton_AutoRipple },
        { 15, ui->toolButton_Striation }, { 16, ui->toolButton_Fireworks } };
    for (QWidget *button : { ui->toolButton_Static, ui->toolButton_Neon, ui->toolButton_Breath, ui->toolButton_Wave,
             ui->toolButton_Twinkle, ui->toolButton_Snack, ui->toolButton_Radar, ui->toolButton_Aurora,
             ui->toolButton_Ripple, ui->toolButton_SpeedRespond, ui->toolButton_Cross, ui->toolButton_MouseDPI,
             ui->toolButton_Reactive, ui->toolButton_MusicalRhythm, ui->toolButton_AutoRipple, ui->toolButton_Striation,
             ui->toolButton_Fireworks })
        button->hide();
    ui->toolButton_CustomLed->show();
    showButtons(list.modes, byId);
    m_colorWheelTool->setSpeedAndBrightnessMaxNum(list.speedMax, list.brightnessMax);
}

void DDevicePage::loadSideLightModeList()
{
    const lightModeList list = m_currentKeyboardLink->m_sideLightTypeList;
    ui->frame_19->hide();
    for (QWidget *button : { ui->toolButton_SideStatic, ui->toolButton_SideNeon, ui->toolButton_SideBreath,
             ui->toolButton_SideWave, ui->toolButton_SideCollision, ui->toolButton_SideClose })
        button->hide();
    if (!list.modes.isEmpty()) {
        ui->frame_19->show();
        showButtons(list.modes,
            { { 0, ui->toolButton_SideStatic }, { 1, ui->toolButton_SideBreath }, { 2, ui->toolButton_SideWave },
                { 3, ui->toolButton_SideCollision }, { 4, ui->toolButton_SideNeon }, { 5, ui->toolButton_SideClose } });
    }
    m_colorWheelTool->setSideLightSpeedAndBrightnessMaxNum(list.speedMax, list.brightnessMax);
}

void DDevicePage::loadMouseLightModeList()
{
    ui->frame_19->hide();
    const DDeviceKeyboardLink *link = m_currentKeyboardLink;
    const lightModeList around = link->m_aroundLightTypeList;
    const lightModeList scroll = link->m_scrollLightTypeList;
    const lightModeList logo = link->m_logoLightTypeList;
    m_mouseLightDealMain->setMouseSpeedAndBrightnessMaxNum(around.speedMax, around.brightnessMax, scroll.speedMax,
        scroll.brightnessMax, logo.speedMax, logo.brightnessMax);
    m_colorWheelTool->setMouseAroundSpeedAndBrightnessMaxNum(around.speedMax, around.brightnessMax);
    m_colorWheelTool->setMouseScrollSpeedAndBrightnessMaxNum(scroll.speedMax, scroll.brightnessMax);
    m_colorWheelTool->setMouseLogoSpeedAndBrightnessMaxNum(logo.speedMax, logo.brightnessMax);
    for (QWidget *button : { ui->toolButton_Static, ui->toolButton_Neon, ui->toolButton_Breath, ui->toolButton_Wave,
             ui->toolButton_Twinkle, ui->toolButton_Snack, ui->toolButton_Radar, ui->toolButton_Aurora,
             ui->toolButton_Ripple, ui->toolButton_SpeedRespond, ui->toolButton_CustomLed, ui->toolButton_Cross,
             ui->toolButton_MouseDPI, ui->toolButton_Reactive, ui->toolButton_MusicalRhythm, ui->toolButton_AutoRipple,
             ui->toolButton_Striation, ui->toolButton_Fireworks })
        button->hide();
    showButtons(around.modes,
        { { 0, ui->toolButton_Static }, { 1, ui->toolButton_Breath }, { 2, ui->toolButton_Wave },
            { 3, ui->toolButton_Neon }, { 4, ui->toolButton_Snack }, { 5, ui->toolButton_Reactive },
            { 6, ui->toolButton_Twinkle }, { 7, ui->toolButton_MouseDPI }, { 8, ui->toolButton_SpeedRespond } });
    for (CustomButton *button : { ui->toolButton_MouseScrollAndLogoStatic, ui->toolButton_MouseScrollAndLogoNeon,
             ui->toolButton_MouseScrollAndLogoBreath, ui->toolButton_MouseScrollAndLogoDPI })
        button->setSelected(false);
    showButtons(scroll.modes,
        { { 0, ui->toolButton_MouseScrollAndLogoStatic }, { 1, ui->toolButton_MouseScrollAndLogoNeon },
            { 2, ui->toolButton_MouseScrollAndLogoBreath }, { 3, ui->toolButton_MouseScrollAndLogoDPI } });
}

// ---- new-profile defaults ----

// Profile 1 "Profile1" with the defaults of the device's kind and model.
void DDevicePage::createProfileFile()
{
    const char *path = m_profileXmlPath.constData();
    const QString model = QString::fromLocal8Bit(m_currentHidStructInfo.hidName);
    const int kind = m_currentHidStructInfo.type;
    m_xmlInterface->createXmlFile(path);
    m_currentProfileIndex = 1;
    if (kind != 0 && kind != 1)
        return;
    m_xmlInterface->createProfile(path, "1", "Profile1", "", "", kind);
    if (kind == 1) {
        // The mouse defaults bring the zones' light items with them.
        addMouseDefaultConfig(1);
    } else {
        for (int zone = 0; zone < 3; ++zone) {
            int ledType = 2;
            if (zone == 1 && hasBreathSideLight(model))
                ledType = 1;
            else if (zone == 1 && model == QLatin1String("BX432"))
                ledType = 0;
            m_xmlInterface->addLightInfo(path, "1", defaultLightItem(zone, ledType));
        }
        addKeyboardCustomLightDefaultConfig(1);
        if (hasBreathSideLight(model)) {
            m_xmlInterface->setLightInfo(path, "1", 1, 1, defaultLightItem(1, 1));
            m_xmlInterface->setLightUsingIndex(path, "1", 1, 1);
        } else if (model == QLatin1String("BX432")) {
            m_xmlInterface->setLightInfo(path, "1", 1, 0, defaultLightItem(1, 0));
            m_xmlInterface->setLightUsingIndex(path, "1", 1, 0);
        }
    }
    if (DDataManager::instance()->m_isSynchronize)
        m_xmlInterface->setSynchronizeStatus(path, "1", 1);
}

void DDevicePage::addKeyboardLightDefaultConfig(int profileIndex)
{
    const QByteArray index = QByteArray::number(profileIndex);
    const char *path = m_profileXmlPath.constData();
    const bool breathSide = hasBreathSideLight(QString::fromLocal8Bit(m_currentHidStructInfo.hidName));
    for (int zone = 0; zone < 3; ++zone)
        m_xmlInterface->addLightInfo(path, index.constData(), defaultLightItem(zone, zone == 1 && breathSide ? 1 : 2));
    if (breathSide) {
        m_xmlInterface->setLightInfo(path, index.constData(), 1, 1, defaultLightItem(1, 1));
        m_xmlInterface->setLightUsingIndex(path, index.constData(), 1, 1);
    }
}

// The five schemes and the keys of the first two, in one save.
void DDevicePage::addKeyboardCustomLightDefaultConfig(int profileIndex)
{
    const QByteArray index = QByteArray::number(profileIndex);
    QList<xmlInterface::customLightScheme> schemes;
    const auto add = [&schemes](int list, const QString &name, const char *isUsing, int usingFlagIndex) {
        xmlInterface::customLightScheme scheme;
        copyFixedText(scheme.info.index, QByteArray::number(list).constData());
        copyFixedText(scheme.info.name, name.toUtf8().constData());
        copyFixedText(scheme.info.isUsing, isUsing);
        scheme.info.usingFlagIndex = usingFlagIndex;
        schemes.append(scheme);
    };
    add(0, QStringLiteral("Alphabets"), "Using", 0);
    add(1, QStringLiteral("WASD+Arrows"), "Using", 1);
    for (int list = 2; list < 5; ++list)
        add(list, QString("Custom %1").arg(list + 1), "UnUsing", -1);
    addCustomLightDefaultKeys(schemes[0].keys, 0);
    addCustomLightDefaultKeys(schemes[1].keys, 1);
    m_xmlInterface->addCustomLightSchemes(m_profileXmlPath.constData(), index.constData(), schemes);
}

// The store reads real files only, so the built-in key file is copied out
// first; without the copy the lists stay without keys.
void DDevicePage::addCustomLightDefaultKeys(QList<customLightKeyInfo> &keys, int listIndex)
{
    // The keys suit the board of the profile's own device.
    const QString model = QString::fromLocal8Bit(m_currentHidStructInfo.hidName);
    const QString fileName
        = xmlInterface::defaultCustomLightFileName(DDataManager::instance()->m_hidKeyNumMap.value(model), model);
    const QTemporaryDir folder;
    if (!folder.isValid())
        return;
    const QString copy = folder.path() + "/" + fileName;
    if (!QFile::copy(":/images/configDir/" + fileName, copy))
        return;
    const QByteArray list = QByteArray::number(listIndex);
    m_xmlInterface->getDefaultCustomLightKeys(copy.toLocal8Bit().constData(), list.constData(), keys);
}

void DDevicePage::addMouseDefaultConfig(int profileIndex)
{
    const QByteArray index = QByteArray::number(profileIndex);
    const char *path = m_profileXmlPath.constData();
    struct Level
    {
        int dpi, r, g, b;
    };
    static const Level levels[] = { { 800, 255, 0, 0 }, { 1500, 255, 255, 0 }, { 2200, 0, 255, 0 },
        { 2900, 0, 255, 255 }, { 3600, 0, 0, 255 }, { 600, 128, 0, 255 } };
    for (int zone = 0; zone < 3; ++zone)
        m_xmlInterface->addLightInfo(path, index.constData(), defaultLightItem(zone, 2));
    int levelIndex = 1;
    for (const Level &level : levels) {
        dpiConfigInfo info;
        info.selectStatus = 1;
        info.index = levelIndex++;
        info.dpiX = info.dpiY = level.dpi;
        info.dpiColorR = level.r;
        info.dpiColorG = level.g;
        info.dpiColorB = level.b;
        m_xmlInterface->addDpiConfig(path, index.constData(), info);
    }
    m_xmlInterface->setDpiUsingIndex(path, index.constData(), 3);
    m_xmlInterface->setSettingFeature(path, index.constData(), 0, 2);
}

// ---- applying a profile ----

void DDevicePage::orderKeyboardLayers(int ledType)
{
    const QString model = QString::fromLocal8Bit(m_currentHidStructInfo.hidName);
    const auto it = DDataManager::instance()->m_hidListInfoMap.constFind(model);
    const bool pictureOnTop = ledType != kCustomEffect && it != DDataManager::instance()->m_hidListInfoMap.constEnd()
        && it->transparentImg == 1;
    if (pictureOnTop)
        m_keyboardImagePage->raise();
    else
        m_keyboardPage->raise();
}

// Key assignments stay in the file (the link reads them per key report);
// the page shows them, and the keyboard gets its lights and sync state.
void DDevicePage::loadKeyboardProfile(int profileIndex)
{
    m_currentProfileIndex = profileIndex;
    if (!m_xmlInterface || !QFileInfo(QString::fromLocal8Bit(m_profileXmlPath)).isFile())
        return;
    const char *path = m_profileXmlPath.constData();
    const QByteArray index = QByteArray::number(profileIndex);
    for (const QString &code : qAsConst(m_customKeyCodeList)) {
        if (keyboardButCustom *button = m_keyboardPage->m_keyButtonMap.value(code.toInt()))
            button->setCustomKeyStatus(false);
    }
    QList<QByteArray> codes;
    m_xmlInterface->getCustomKeyList(path, index.constData(), codes);
    m_customKeyCodeList.clear();
    const bool marking = m_stopPageIndexp == 0 || m_stopPageIndexp == 2;
    for (const QByteArray &code : qAsConst(codes)) {
        m_customKeyCodeList.append(QString::fromLatin1(code));
        keyboardButCustom *button = m_keyboardPage->m_keyButtonMap.value(code.toInt());
        if (button && marking)
            button->setCustomKeyStatus(true);
    }
    proFileInfo header;
    m_xmlInterface->getProfileInfo(path, index.constData(), header);
    showHeaderProfileName(singleLine(QString::fromUtf8(header.name)));
    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList) {
        qCDebug(lcDevicePage) << "------------------------ *** Into CustomList *** ------------------------";
        m_customEventListPage->loadCustomEventList(m_xmlInterface, path, profileIndex, m_softKeyMap);
    }
    const QList<DKeyFunctionPage *> editors = { m_macroCmdPage, m_changeKeyPage, m_keyCombinationPage, m_multimediaPage,
        m_mouseKeyPage, m_keyDisablePage, m_keyWithTextPage, m_changProfilePage, m_keyWithAppPage, m_hotKeyPage };
    m_resetDefaultPage->m_profileIndex = profileIndex;
    for (DKeyFunctionPage *editor : editors)
        editor->m_profileIndex = profileIndex;
    m_performancePage->m_currentProfileIndex = profileIndex;
    for (DKeyFunctionPage *editor : editors)
        editor->loadCustomKeyInfo();
    m_performancePage->loadProfileSettings();

    // The light switch is the profile's own.
    showStoredLightOnOff();
    m_keyboardLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, index.constData(), 0);
    colorInfoData keys;
    if (m_xmlInterface->getLightInfo(path, index.constData(), 0, m_keyboardLightUsingIndex, keys)) {
        m_colorWheelTool->m_colorInfoData = keys;
        m_colorWheelTool->m_ledOpenOrClose = keys.ledOpenOrClose;
        if (keys.ledType == kMusicalRhythmEffect) {
            if (m_stopPageIndexp != 2) {
                onCurIndexChangedMainPage(1);
                onCurIndexChangedMainPage(0);
            }
            ui->checkBox_LightSynchronize->setChecked(true);
            if (m_stopPageIndexp == 1)
                m_isLightModeChanged = true;
            m_curLedIndex = kMusicalRhythmButton;
            resetLedButtons();
            if (m_currentHidStructInfo.type == 0 || m_currentHidStructInfo.type == 1) {
                keyBoardLedType(kMusicalRhythmEffect);
                ui->toolButton_MusicalRhythm->setSelected(true);
            }
            on_checkBox_LightSynchronize_clicked();
            ui->toolButton_MusicalRhythm->setSelected(true);
        } else {
            if (keys.ledType == kCustomEffect)
                loadCustomLightList();
            m_lightDealMain->setMusicalRhythmStatus(false);
            onSendSetKeyboardColorData();
            ui->checkBox_LightSynchronize->setChecked(
                m_xmlInterface->getSynchronizeStatus(path, index.constData()) == 1);
            on_checkBox_LightSynchronize_clicked();
        }
        orderKeyboardLayers(keys.ledType);
    }

    m_sideLightUsingIndex = m_xmlInterface->getLightUsingIndex(path, index.constData(), 1);
    colorInfoData side;
    if (m_xmlInterface->getLightInfo(path, index.constData(), 1, m_sideLightUsingIndex, side)) {
        m_colorWheelTool->m_colorInfoData = side;
        m_colorWheelTool->m_ledOpenOrClose = side.ledOpenOrClose;
        onSendSetSideColorData();
    }
    m_colorWheelTool->clearBasicColor();
}

// Button assignments stay in the file; the mouse gets its DPI level,
// polling rate, zone lights and sync state.
void DDevicePage::loadMouseProfile(int profileIndex)
{
    m_currentProfileIndex = profileIndex;
    m_mouseKeyInfoMap.clear();
    if (m_mousePage)
        m_mousePage->resetAllButtonText();
    if (!m_xmlInterface || !QFileInfo(QString::fromLocal8Bit(m_profileXmlPath)).isFile())
        return;
    const char *path = m_profileXmlPath.constData();
    const QByteArray index = QByteArray::number(profileIndex);
    captionMouseButtons();
    proFileInfo header;
    m_xmlInterface->getProfileInfo(path, index.constData(), header);
    showHeaderProfileName(singleLine(QString::fromUtf8(header.name)));
    const QList<DKeyFunctionPage *> editors = { m_macroCmdPage, m_changeKeyPage, m_keyCombinationPage, m_multimediaPage,
        m_mouseKeyPage, m_keyDisablePage, m_keyWithTextPage, m_changProfilePage, m_keyWithAppPage, m_hotKeyPage };
    m_resetDefaultPage->m_profileIndex = profileIndex;
    for (DKeyFunctionPage *editor : editors)
        editor->m_profileIndex = profileIndex;
    m_mousePerformanceView->m_profileIndex = profileIndex;
    m_mouseConfigView->m_currentProfileIndex = profileIndex;
    m_mouseConfigView->loadDpiConfig();
    for (DKeyFunctionPage *editor : editors)
        editor->loadCustomKeyInfo();

    const int rate = qBound(0, m_xmlInterface->getSettingFeature(path, index.constData(), 0), 3);
    m_mousePerformanceView->setMouseRateNumIndex(rate);
    onCurIndexChanged_MouseRateNumIndex(rate);

    showStoredLightOnOff(); // the light switch is the profile's own
    int *usingIndexes[] = { &m_mouseAroundLightUsingIndex, &m_mouseScrollLightUsingIndex, &m_mouseLogoLightUsingIndex };
    for (int zone = 0; zone < 3; ++zone) {
        *usingIndexes[zone] = m_xmlInterface->getLightUsingIndex(path, index.constData(), zone);
        colorInfoData color;
        if (!m_xmlInterface->getLightInfo(path, index.constData(), zone, *usingIndexes[zone], color))
            continue;
        m_colorWheelTool->m_colorInfoData = color;
        m_colorWheelTool->m_ledOpenOrClose = color.ledOpenOrClose;
        setMouseLightConfig(zone);
    }
    m_colorWheelTool->clearBasicColor();
    ui->checkBox_LightSynchronize->setChecked(m_xmlInterface->getSynchronizeStatus(path, index.constData()) == 1);
    on_checkBox_LightSynchronize_clicked();
}

// ---- the profile panel ----

namespace {
constexpr int kMaxProfiles = 10;
// The profile list reads names back into 63 bytes; a longer name would come back cut, maybe mid-character.
constexpr int kMaxProfileNameBytes = 63;

// A profile name as an export file name: no folder separators, no "..", no control characters, so the file
// always lands in the folder the user chose.
QString exportFileName(const QString &profileName)
{
    QString name;
    for (const QChar c : profileName)
        name.append(c == '/' || c == '\\' || c.category() == QChar::Other_Control ? QChar('_') : c);
    name.replace(QLatin1String(".."), QLatin1String("_"));
    return name.isEmpty() ? QStringLiteral("Profile") : name;
}

// Replaces path only when the export into a file beside it succeeded: a failed export, or one the user did
// not agree to, leaves whatever file was there.
bool replaceFile(const QString &written, const QString &path)
{
    return std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) == 0;
}
} // namespace

bool DDevicePage::canWriteProfiles()
{
    if (hasLoadedProfile() && isChannelReady())
        return true;
    showPageNotice(tr("Please open hid first!"));
    return false;
}

int DDevicePage::profileCount() const
{
    indexNameList list;
    m_xmlInterface->getProfileList(m_profileXmlPath.constData(), list);
    return list.size();
}

void DDevicePage::rebuildProfileList(int reason)
{
    m_profileListLayout = ui->verticalLayout_30;
    // The trailing spacer stays; rows may be in the middle of their own signal, so they go later.
    while (m_profileListLayout->count() > 1) {
        QLayoutItem *item = m_profileListLayout->takeAt(0);
        if (QWidget *row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    m_profileItemList.clear();
    m_currentProfileItem = nullptr;
    if (!hasLoadedProfile())
        return;
    const char *path = m_profileXmlPath.constData();
    indexNameList list;
    m_xmlInterface->getProfileList(path, list);
    if (list.isEmpty() || (m_currentHidStructInfo.type == 0 && !m_keyboardPage))
        return;
    for (const auto &entry : qAsConst(list)) {
        auto *row = new profileListItem(ui->scrollAreaWidgetContents_2);
        connect(row, &profileListItem::sigExportProfileChildList, this, &DDevicePage::onExportProfileChildList);
        connect(row, &profileListItem::sigDeleteProfile, this, &DDevicePage::onDeleteProfile);
        connect(row, &profileListItem::sigProfileItemMouseClicked, this, &DDevicePage::onProfileItemMouseClicked);
        row->setItemInfo(QString::fromUtf8(entry.first), QString::fromUtf8(entry.second));
        m_profileListLayout->insertWidget(m_profileListLayout->count() - 1, row);
        m_profileItemList.append(row);
        if (entry.first.toInt() != m_currentProfileIndex)
            continue;
        row->setSelectStatus(true);
        proFileInfo header;
        m_xmlInterface->getProfileInfo(path, entry.first.constData(), header);
        ui->textEdit_profileName->setText(singleLine(QString::fromUtf8(header.name)));
        ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(header.proFileAppName));
    }
    if (reason == 0)
        remarkCustomKeys();
}

void DDevicePage::onProfileItemMouseClicked(QString strProfileIndex, QString strProfileName)
{
    Q_UNUSED(strProfileName)
    profileListItem *row = nullptr;
    if (m_isSelectFirstProfile) {
        m_isSelectFirstProfile = false;
        row = m_profileItemList.value(0);
    } else {
        row = qobject_cast<profileListItem *>(sender());
    }
    if (!row || row == m_currentProfileItem || !canWriteProfiles())
        return;
    const int profileIndex = strProfileIndex.toInt();
    if (m_currentHidStructInfo.type == 1) {
        ui->pushButton_MouseDpiConfig->setChecked(true);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
    } else if (m_currentHidStructInfo.type == 0) {
        ui->pushButton_Performance->setChecked(true);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
    }
    applyProfile(profileIndex, row);
    if (m_currentHidStructInfo.type != 0)
        return;
    // A key picked under the old profile would be edited in the new one.
    m_keyboardPage->clearSelectKey();
    m_resetDefaultPage->setKeyInfo(-1, QStringLiteral("Default"));
    m_curKeyDec = -1;
    m_curKeyCharacter.clear();
    resetKeyButtons();
    m_selectPage = 10;
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    ui->toolButton_Default->setSelected(true);
}

void DDevicePage::applyProfile(int profileIndex, profileListItem *row)
{
    // This choice is newer than a switch key's press still waiting for the
    // presses to settle, which must not land over it; DPI key presses go
    // into the profile they were pressed in.
    dropProfileSwitchOf(m_currentKeyboardLink);
    m_dpiKeySave->flush();
    const char *path = m_profileXmlPath.constData();
    const QByteArray index = row ? row->m_profileIndex.toLatin1() : QByteArray::number(profileIndex);
    proFileInfo header;
    m_xmlInterface->getProfileInfo(path, index.constData(), header);
    m_currentProfileIndex = profileIndex;
    m_currentProfileIndexText = QString::fromLatin1(index);
    m_currentProfileName = singleLine(QString::fromUtf8(header.name));
    m_currentProfileItem = row;
    ui->textEdit_profileName->setText(m_currentProfileName);
    ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(header.proFileAppName));
    showHeaderProfileName(m_currentProfileName);
    for (profileListItem *item : qAsConst(m_profileItemList))
        item->setSelectStatus(row ? item == row : item->m_profileIndex.toInt() == profileIndex);

    // The device and the page follow the choice; a profile file that did
    // not keep it is told, and shows the old profile at the next start.
    const saveFailureWatch watch;
    if (!m_xmlInterface->setProfileIndex(path, profileIndex) && watch.failed())
        showSaveFailed(watch.reason());
    if (m_currentKeyboardLink)
        m_currentKeyboardLink->setProfileIndex(profileIndex);
    if (m_currentHidStructInfo.type == 1) {
        loadMouseProfile(profileIndex);
        if (m_mouseLightPage) {
            m_mouseLightPage->m_currentProfileIndex = profileIndex;
            m_mouseLightPage->loadLinkStatus();
        }
    } else if (m_currentHidStructInfo.type == 0) {
        if (m_keyboardPage)
            m_keyboardPage->setProfileIndex(profileIndex);
        loadKeyboardProfile(profileIndex);
    }
}

void DDevicePage::onExportProfileChildList(QString strProfileIndex, QString strProfileName)
{
    if (!canWriteProfiles())
        return;
    const QByteArray index = strProfileIndex.toLatin1();
    QString reason;
    const exportResult result = exportToFolder(
        strProfileName,
        [this, &index](const char *target) {
            return m_xmlInterface->exportElement(m_profileXmlPath.constData(), target, index.constData(), false, 0);
        },
        &reason);
    if (result == exportResult::Written)
        showPageNotice(tr("Export profile successful"));
    else if (result == exportResult::Failed)
        showPageNotice(withSaveReason(tr("Export profile failed"), reason));
}

DDevicePage::exportResult DDevicePage::exportToFolder(
    const QString &name, const std::function<bool(const char *target)> &write, QString *reason)
{
    const QString folder = userPrompt::existingDirectory(this, tr("Save directory"), m_desktopPath);
    if (folder.isEmpty()) {
        showPageNotice(tr("Please select save directory first"));
        return exportResult::NoFolder;
    }
    const QString target = QDir(folder).filePath(exportFileName(name) + ".xml");
    if (QFileInfo::exists(target)
        && !userPrompt::question(
            this, tr("Tip"), tr("%1 already exists. Replace it?").arg(target), tr("Yes"), tr("No")))
        return exportResult::Declined;
    // The export goes into a fresh file beside the target, which replaces the target only when complete. The
    // store creates it, so it gets the permissions of any new file of the user's.
    const QString written = reservePartFile(folder, QFileInfo(target).fileName());
    if (written.isEmpty()) {
        *reason = qt_error_string(errno);
        return exportResult::Failed;
    }
    const QByteArray writtenPath = QFile::encodeName(written);
    const saveFailureWatch watch;
    bool exported = m_xmlInterface->createXmlFile(writtenPath.constData()) && write(writtenPath.constData());
    *reason = watch.reason();
    if (exported && !replaceFile(written, target)) {
        exported = false;
        *reason = qt_error_string(errno);
    }
    QFile::remove(written);
    return exported ? exportResult::Written : exportResult::Failed;
}

void DDevicePage::onDeleteProfile(QString strProfileIndex, QString strProfileName)
{
    Q_UNUSED(strProfileName)
    auto *row = qobject_cast<profileListItem *>(sender());
    if (!row || !canWriteProfiles())
        return;
    const char *path = m_profileXmlPath.constData();
    if (profileCount() < 2) {
        showPageNotice(tr("Need keep at least one profile"));
        return;
    }
    const saveFailureWatch watch;
    if (!m_xmlInterface->deleteElement(path, strProfileIndex.toLatin1().constData())) {
        showPageNotice(withSaveReason(tr("Delete profile failed"), watch.reason()));
        return;
    }
    m_profileListLayout->removeWidget(row);
    row->hide();
    row->deleteLater(); // its menu is still delivering the release that brought us here
    m_profileItemList.removeOne(row);
    showPageNotice(tr("Delete profile successful"));
    if (row != m_currentProfileItem && strProfileIndex.toInt() != m_currentProfileIndex)
        return;
    // The current profile is gone: the lowest one left takes its place.
    m_currentProfileItem = nullptr;
    indexNameList list;
    m_xmlInterface->getProfileList(path, list);
    if (list.isEmpty())
        return;
    m_isSelectFirstProfile = true;
    onProfileItemMouseClicked(QString::fromLatin1(list.first().first), QString::fromUtf8(list.first().second));
}

bool DDevicePage::readImportFile(importSource &doc, const QString &file, QString *error)
{
    QString why;
    switch (doc.load(file, &why)) {
    case importSource::Fault::None:
        return true;
    case importSource::Fault::NotUtf8:
        *error = tr("Import profile failed: the file is not UTF-8 text");
        break;
    case importSource::Fault::InvalidCharacter:
        *error = tr("Import profile failed: the file refers to a character that is not valid Unicode");
        break;
    case importSource::Fault::Unreadable:
    case importSource::Fault::NotXml:
        *error = tr("Import profile failed");
        break;
    }
    qWarning().noquote() << "import: refused" << file << "-" << why;
    return false;
}

// A profile (or on-board layer) is a `config` element under a profile file's root.
bool DDevicePage::checkImportedConfig(const importSource &doc, const QByteArray &key, QString *error)
{
    const QByteArray root = doc.rootName();
    const QByteArray element = key.isEmpty() ? QByteArray() : doc.elementName(key);
    if (root == "Parameters" && element == "config")
        return true;
    qWarning().noquote() << "import: refused - root" << root << "holding" << element << "is not a profile file";
    *error = tr("Import profile failed");
    return false;
}

bool DDevicePage::checkImportedKeys(
    const importSource &doc, const QByteArray &key, QString *error, QList<customKeyInfo> *items)
{
    const int count = doc.keyItemCount(key);
    if (count > DCustomEventListPage::kMaxKeyItems) {
        qWarning().noquote() << "import: refused -" << count << "key items";
        *error = tr("Import profile failed: the profile has more than %1 key items")
                     .arg(DCustomEventListPage::kMaxKeyItems);
        return false;
    }
    // Each item as the engine and the encoders will get it from the store, and read by their reader.
    customKeyInfo preset;
    keyAssignment::presetNoAssignment(preset);
    const QList<customKeyInfo> read = doc.keyItems(key, preset);
    for (int i = 0; i < read.size(); ++i) {
        QString why;
        if (!keyAssignment::isImportable(read.at(i), &why)) {
            qWarning().noquote() << "import: refused - key item" << i + 1 << "of" << key << ":" << why;
            *error = tr("Import profile failed: key item %1 does not hold a value as the program writes it").arg(i + 1);
            return false;
        }
    }
    if (items)
        *items = read;
    return true;
}

bool DDevicePage::checkImportedMacroLengths(
    const importSource &doc, const QByteArray &key, macroHolder holder, QString *error)
{
    for (const importSource::boundMacro &macro : doc.boundMacros(key)) {
        const int events = macro.events.size();
        const bool fits = holder == macroHolder::MouseButton
            ? mouseKeyReport::macroEventBytes(macro.events).size() <= mouseKeyReport::kMaxMacroEventBytes
            : events <= onboardDownload::kMaxMacroEvents;
        if (fits)
            continue;
        qWarning().noquote() << "import: refused - bound macro" << macro.index << "of" << key << "has" << events
                             << "events, more than the device holds";
        const QString index = QString::fromUtf8(macro.index);
        *error = holder == macroHolder::MouseButton
            ? tr("Import profile failed: macro %1 has %2 events, more than a mouse button holds (%3)")
                  .arg(index)
                  .arg(events)
                  .arg(mouseKeyReport::kMaxMacroEventBytes / 4) // four bytes an event
            : tr("Import profile failed: macro %1 has %2 events, more than an on-board slot holds (%3)")
                  .arg(index)
                  .arg(events)
                  .arg(onboardDownload::kMaxMacroEvents);
        return false;
    }
    return true;
}

// The chosen file is read once; the checks, the question and the copy all work on that reading, so a file
// changed meanwhile cannot bring in what was not checked or shown. Checked: UTF-8 text, a profile file's root,
// no more key items than a profile has keys, every item as its readers read it. Key items that start a program
// are copied only when the user agrees, naming each program exactly as it would run: a profile from someone
// else must not bind a key to a program unasked.
void DDevicePage::on_pushButton_Import_clicked()
{
    if (!canWriteProfiles())
        return;
    const QString file = userPrompt::openFile(this, tr("Open profile file"), tr("Profile files(*.xml)"), m_desktopPath);
    if (file.isEmpty()) {
        showPageNotice(tr("Please select import file first"));
        return;
    }
    importSource doc;
    QString error;
    if (!readImportFile(doc, file, &error)) {
        showPageNotice(error);
        return;
    }
    const indexNameList chosen = doc.profileList();
    if (chosen.size() >= kMaxProfiles || profileCount() >= kMaxProfiles) {
        showPageNotice(tr("The number of profile has reached the maximum"));
        return;
    }
    for (const auto &entry : qAsConst(chosen))
        qCDebug(lcDevicePage) << " key:" << entry.first << " Value:" << entry.second;
    // The profile with the highest index is the one taken.
    const QByteArray key = chosen.isEmpty() ? QByteArray() : chosen.last().first;
    QList<customKeyInfo> items;
    if (!checkImportedConfig(doc, key, &error) || !checkImportedKeys(doc, key, &error, &items)) {
        qWarning().noquote() << "profile import: refused" << file;
        showPageNotice(error);
        return;
    }
    const QString macroFault = doc.macroFault(key);
    if (!macroFault.isEmpty()) {
        qWarning().noquote() << "profile import: refused" << file << "-" << macroFault;
        showPageNotice(tr("Import profile failed: a macro of the profile is not valid"));
        return;
    }
    // A mouse's buttons hold what its upload sends.
    if (m_currentHidStructInfo.type == 1 && !checkImportedMacroLengths(doc, key, macroHolder::MouseButton, &error)) {
        qWarning().noquote() << "profile import: refused" << file;
        showPageNotice(error);
        return;
    }
    QStringList programs;
    QList<int> programItems;
    for (int i = 0; i < items.size(); ++i) {
        if (keyAssignment::operateType(items.at(i)) != KeyOperateType::KeyWithApp)
            continue;
        programItems.append(i);
        const QString path = QString::fromUtf8(items.at(i).Value);
        if (!programs.contains(path))
            programs.append(path);
    }
    bool withoutPrograms = false;
    if (!programs.isEmpty()) {
        // No imports the profile too: backing out of the question (Escape, the window's close button) imports
        // nothing.
        const userPrompt::Reply reply = userPrompt::ask(this, tr("Tip"),
            tr("Keys of this profile start programs:\n%1\nImport these keys too? With No the profile is imported "
               "without them.")
                .arg(programs.join(QLatin1Char('\n'))),
            tr("Yes"), tr("No"));
        if (reply == userPrompt::Reply::Cancel)
            return;
        withoutPrograms = reply == userPrompt::Reply::No;
    }
    if (withoutPrograms)
        qCDebug(lcDevicePage).noquote() << "profile import: without the keys that start" << programs.join(QStringLiteral(", "));
    // A save the store refuses (a profile that would grow past what the
    // program reads back, once indented) says why.
    const saveFailureWatch watch;
    const bool imported = m_xmlInterface->importFrom(
        m_profileXmlPath.constData(), doc, key, -1, withoutPrograms ? programItems : QList<int>());
    rebuildProfileList(1);
    showPageNotice(imported ? tr("Import profile successful") : withSaveReason(tr("Import profile failed"), watch.reason()));
}

void DDevicePage::on_pushButton_Add_clicked()
{
    if (!canWriteProfiles())
        return;
    const char *path = m_profileXmlPath.constData();
    if (!QFileInfo(QFile::decodeName(m_profileXmlPath)).isFile()) {
        fileTransaction change;
        createProfileFile();
        if (!change.commit())
            showPageNotice(withSaveReason(tr("Add profile failed"), change.reason()));
        return;
    }
    indexNameList list;
    m_xmlInterface->getProfileList(path, list);
    if (list.size() >= kMaxProfiles) {
        showPageNotice(tr("The number of profile has reached the maximum"));
        return;
    }
    const QByteArray last = list.isEmpty() ? QByteArray("1") : list.last().first;
    if (!list.isEmpty())
        qCDebug(lcDevicePage) << " key:" << list.last().first << " Value:" << list.last().second;
    const int profileIndex = last.toInt() + 1; // toInt gives 0 for an index that is not a number
    const QByteArray index = QByteArray::number(profileIndex);
    const QByteArray name = QString("Profile%1").arg(profileIndex).toUtf8();
    const int kind = m_currentHidStructInfo.type;
    // The profile comes with all its defaults, or not at all.
    fileTransaction change;
    const bool added = (kind == 0 || kind == 1)
        && m_xmlInterface->createProfile(path, index.constData(), name.constData(), "", "", kind);
    if (added && kind == 1) {
        addMouseDefaultConfig(profileIndex);
    } else if (added) {
        addKeyboardCustomLightDefaultConfig(profileIndex);
        addKeyboardLightDefaultConfig(profileIndex);
    }
    if (added && DDataManager::instance()->m_isSynchronize)
        m_xmlInterface->setSynchronizeStatus(path, index.constData(), 1);
    if (!added || !change.commit()) {
        change.rollback();
        showPageNotice(withSaveReason(tr("Add profile failed"), change.reason()));
        return;
    }
    rebuildProfileList(2);
    showPageNotice(tr("Add profile successful"));
}

void DDevicePage::on_pushButton_selectAppPath_clicked()
{
    // Programs here have no extension of their own to filter by.
    const QByteArray file = m_profileXmlPath;
    const QByteArray profile = profileIndexText();
    const QString path = userPrompt::openFile(this, tr("Select exe"), QString(), userPrompt::desktopFolder());
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    // The dialog ran its own event loop: the program was picked for the
    // profile shown then, which a device switch or the device's profile key
    // may have replaced meanwhile.
    if (m_profileXmlPath != file || profileIndexText() != profile)
        return;
    ui->textEdit_profileLinkProgram->clear();
    ui->textEdit_profileLinkProgram->append(path);
}

void DDevicePage::on_pushButton_OK_clicked()
{
    if (!canWriteProfiles())
        return;
    // A line break pasted into the field does not reach the file.
    const QString name = singleLine(ui->textEdit_profileName->text());
    if (name.isEmpty()) {
        showPageNotice(tr("Profile name can't empty"));
        return;
    }
    if (name.toUtf8().size() > kMaxProfileNameBytes) {
        showPageNotice(tr("Profile name is too long"));
        return;
    }
    const QString app = ui->textEdit_profileLinkProgram->toPlainText();
    const saveFailureWatch watch;
    if (!m_xmlInterface->setProfileInfo(m_profileXmlPath.constData(), profileIndexText().constData(),
            name.toUtf8().constData(), app.toUtf8().constData(), "")) {
        showPageNotice(withSaveReason(tr("Modify profile info failed"), watch.reason()));
        return;
    }
    rebuildProfileList(3);
    showPageNotice(tr("Modify profile info successful"));
    m_currentProfileName = name;
    showHeaderProfileName(name);
}

// The limit is said as soon as the name passes it, not only on OK: a
// Chinese or Korean name reaches it at a third of the letters of a Latin one.
void DDevicePage::onProfileNameEdited(const QString &text)
{
    if (singleLine(text).toUtf8().size() > kMaxProfileNameBytes)
        showPageNotice(tr("A profile name holds at most %1 bytes: %1 Latin letters, or %2 Chinese or Korean "
                          "characters")
                           .arg(kMaxProfileNameBytes)
                           .arg(kMaxProfileNameBytes / 3));
}

void DDevicePage::cancelProfileEdit()
{
    if (hasLoadedProfile()) {
        proFileInfo header;
        m_xmlInterface->getProfileInfo(m_profileXmlPath.constData(), profileIndexText().constData(), header);
        ui->textEdit_profileName->setText(singleLine(QString::fromUtf8(header.name)));
        ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(header.proFileAppName));
    }
    on_pushButton_CloseProfile_clicked();
}

// Only an explicit Yes resets. The profile is rebuilt in its place and
// given the defaults addDefaults writes, all of it or nothing, so a failure
// leaves the old profile whole; false (with the failure notice and its
// reason where the store refused) when nothing was reset.
bool DDevicePage::resetCurrentProfileInStore(int deviceKind, const std::function<void()> &addDefaults)
{
    if (!canWriteProfiles())
        return false;
    const QByteArray path = m_profileXmlPath;
    const QByteArray profile = profileIndexText();
    if (!userPrompt::question(this, tr("Tip"), tr("Whether to reset the current profile?"), tr("Yes"), tr("No")))
        return false;
    // The question ran its own event loop: the device shown may have changed
    // meanwhile, or its profile key switched the profile; the Yes was for
    // the profile shown when it was asked.
    if (m_profileXmlPath != path || profileIndexText() != profile)
        return false;
    // What the device reported and still waits to be saved is older than
    // the reset: saved first, so that it cannot land over the defaults.
    m_dpiKeySave->flush();
    if (m_currentKeyboardLink)
        m_currentKeyboardLink->flushPendingSaves();
    qCDebug(lcDevicePage) << "--------------------------- Reset Profile ----------------------------";
    // Begun after the question: what its event loop saved is not part of it.
    fileTransaction change;
    if (!m_xmlInterface->resetProfile(path.constData(), profileIndexText().constData(), deviceKind)) {
        showPageNotice(withSaveReason(tr("Reset the current profile failed"), change.reason()));
        return false;
    }
    if (addDefaults)
        addDefaults();
    if (!change.commit()) {
        showPageNotice(withSaveReason(tr("Reset the current profile failed"), change.reason()));
        return false;
    }
    return true;
}

// Tells the device its profile was reset, after the reports of the new state.
void DDevicePage::sendProfileReset(unsigned char lengthByte)
{
    showPageNotice(sendResetReport(lengthByte) ? tr("Reset the current profile successful")
                                               : tr("Reset the current profile failed"));
}

// Byte 5 tells a profile reset (1) from the factory restore (0) of the
// keyboard's on-board layers.
bool DDevicePage::sendResetReport(unsigned char lengthByte)
{
    hidReport report {};
    report[0] = 0x01;
    report[1] = 0x14;
    report[5] = lengthByte;
    report[6] = 0x01;
    const bool sent = sendReport(report, "Reset") >= 0;
    qCDebug(lcDevicePage) << (sent ? "---------- *** [Reset] Successful *** ---------- "
                                   : "---------- *** [Reset] Failed *** ----------");
    return sent;
}

void DDevicePage::onResetoreCurrentProfile()
{
    const bool reset = resetCurrentProfileInStore(0, [this] {
        addKeyboardLightDefaultConfig(m_currentProfileIndex);
        addKeyboardCustomLightDefaultConfig(m_currentProfileIndex);
    });
    if (!reset)
        return;
    m_keyboardLightUsingIndex = 2;
    m_sideLightUsingIndex = 2;
    loadKeyboardProfile(m_currentProfileIndex);
    onCurIndexChanged_Key(0);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
    sendProfileReset(0x01);
}
