// Page switching, and theme and language changes passed on to the pages.
#include "dmainwidget.h"

#include "ui_dmainwidget.h"

#include "app/ddatamanager.h"
#include "app/plainini.h"
#include "app/logcategories.h"
#include "devicepage/ddevicepage.h"
#include "macro/dmacropage.h"
#include "mainwindow/builtindefaults.h"
#include "mainwindow/dhomepage.h"
#include "widgets/seethrough.h"
#include "widgets/themecolorparse.h"

#include <QDateTime>
#include <QDebug>
#include <QPropertyAnimation>

// Page indices are 10 home, 11 device, 12 macro and 13 linkage, and reselecting the current page
// does nothing.
void DMainWidget::onCurIndexChanged(int selIndex)
{
    if (selIndex == m_curPageIndex)
        return;
    // Unsaved light-mode changes are asked about first. Answer 1 saves them and stays on the
    // device page, answer 2 discards them and switches, and any other answer stays without saving.
    if (m_devicePage && m_devicePage->m_isLightModeChanged) {
        const int answer = m_devicePage->showTipInfoDia();
        if (answer == 1) {
            // Re-checking the device button undoes the click on the other page button, since the
            // view has not moved.
            ui->pushButton_Device->setChecked(true);
            m_devicePage->saveCurrentLightMode();
            m_devicePage->m_isLightModeChanged = false;
            return;
        }
        if (answer != 2) {
            ui->pushButton_Device->setChecked(true);
            return;
        }
        m_devicePage->m_isLightModeChanged = false;
    }
    // The flag is cleared before the switch; case 12 sets it again when the macro page is the
    // target.
    if (m_macroPage)
        m_macroPage->m_isMacroPageCurrent = false;
    // Called on every actual page change, including a change into the macro page.
    stopRecording();
    switch (selIndex) {
    case 10:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Home);
        break;
    case 11:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
        devicePage()->showFirstDevice();
        break;
    case 12:
        macroPage()->m_isMacroPageCurrent = true;
        m_macroPage->loadKeyboardInfo();
        m_macroPage->loadMacroList();
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Macro);
        break;
    case 13:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Linkage);
        break;
    // An unknown index leaves the stack as it is, but the slide still runs and m_curPageIndex
    // still takes the new value.
    default:
        break;
    }
    // The slide needs the old index to pick a direction, so it must run before m_curPageIndex is
    // overwritten.
    slidePage(m_curPageIndex, selIndex);
    m_curPageIndex = selIndex;
}

// The new page slides in from the right when its button lies right of the
// old one, from the left otherwise.
void DMainWidget::slidePage(int fromIndex, int toIndex)
{
    // Without an animation object, or when animation is switched off in the data manager, the new
    // page just appears.
    if (!m_pageAnimation || !DDataManager::instance()->m_isSupportAnimation)
        return;
    const int w = ui->stackedWidget_Main->width();
    const int h = ui->stackedWidget_Main->height();
    // For a stack 900 wide, going from 10 to 12 starts at x=900 and going from 12 to 11 starts at
    // x=-900. Both end at x=10, y=1.
    const int startX = fromIndex < toIndex ? w : -w;
    // Stopping first makes a quick second switch restart from the edge rather than from mid-slide.
    m_pageAnimation->stop();
    m_pageAnimation->setStartValue(QRect(startX, 1, w, h));
    m_pageAnimation->setEndValue(QRect(10, 1, w, h));
    // KeepWhenStopped keeps the animation object alive so later switches can reuse it.
    m_pageAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

// Goes straight to the device page without the light-mode prompt, the macro flag, stopRecording or
// the slide, and hidPath is ignored.
void DMainWidget::onHomePageDeviceItemClick(QString hidPath)
{
    Q_UNUSED(hidPath)
    m_curPageIndex = 11;
    ui->pushButton_Device->setChecked(true);
    ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
}

void DMainWidget::onChangAppTheme(int themeIndex)
{
    // Each stamp logs the time in milliseconds, so the log shows how long each part of the theme
    // change took.
    const auto stamp = [](const char *label) {
        qCDebug(lcShell) << label << QDateTime::currentMSecsSinceEpoch();
    };
    qCDebug(lcShell) << "------------------------selThemeIndex:" << themeIndex;
    stamp("---------- Theme ----------BBB111:");
    // Order: the main window first, then home, the macro page if built, the m_themeApplied flag,
    // and the device page if built.
    changAppTheme(themeIndex);
    stamp("---------- Theme ----------BBB222:");
    m_homePage->changAppTheme();
    stamp("---------- Theme ----------BBB333:");
    // A page not built yet takes the theme when it is.
    if (m_macroPage)
        m_macroPage->changAppTheme();
    stamp("---------- Theme ----------BBB444:");
    m_themeApplied = true;
    if (m_devicePage)
        m_devicePage->changAppTheme();
    stamp("---------- Theme ----------BBB555:");
    qCDebug(lcShell) << "";
}

void DMainWidget::changAppTheme(int themeIndex)
{
    DDataManager *data = DDataManager::instance();
    const ThemeColor theme = data->m_themeColor;
    seeThrough::apply(this, themecolor::opaque(theme.MainWidgetBorderColor));
    // The built-in defaults file is read again on every theme change, and a missing key means
    // false. The flag is set before the fonts below are fetched.
    const QVariantMap defaults = plainIni::readFile(builtindefaults::path(), plainIni::rawBytes::Utf8);
    data->m_useLocalFont = defaults.value("UseLocalFont/useFontStatus", false).toBool();

    QFont titleFont = data->getFont(0);
    titleFont.setPointSize(16);
    ui->label_AppName->setFont(titleFont);
    ui->label_AppName->setStyleSheet(QString("QLabel#label_AppName{color: rgb(%1);}").arg(theme.TextCheckedColor));

    ui->frame_ChangPage->setStyleSheet(
        QString("QPushButton{background: transparent; border: none; color: rgb(%1);}"
                "QPushButton:!checked{color: rgb(%1);}"
                "QPushButton:hover{color: rgb(%2);}"
                "QPushButton:pressed{color: rgb(%3);}"
                "QPushButton:checked{color: rgb(%3); border-bottom: 3px solid rgb(%3);}")
            .arg(theme.TextDefaultColor, theme.TextHoverColor, theme.TextCheckedColor));
    QFont pageFont = data->getFont(0);
    pageFont.setPointSize(14);
    for (QPushButton *button : {ui->pushButton_Home, ui->pushButton_Device, ui->pushButton_Macro, ui->pushButton_Linkage})
        button->setFont(pageFont);

    static const char *const names[] = {"Black", "Light", "Blue", "Pink", "Other"};
    // Theme indices 0 to 4 pick a logo picture suffix. Any other index gives an empty suffix, so 7
    // asks for "leftTopLogo_.png".
    const QString name = themeIndex >= 0 && themeIndex <= 4 ? names[themeIndex] : "";
    ui->pushButton->setStyleSheet(
        QString("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}").arg(name));

    // With a background image, the title and main frames take pictures from the resources path,
    // and the early return leaves frame_Bg with its previous sheet.
    if (data->m_bgImageIsUsing) {
        const QString resources = DDataManager::getResourcesPath();
        ui->frame_Title->setStyleSheet(
            QString("QFrame#frame_Title{border-image:url(%1);}").arg(resources + "/images/bgImageTitle_" + name + ".png"));
        ui->frame_Main->setStyleSheet(
            QString("QFrame#frame_Main{border-image:url(%1);}").arg(resources + "/images/bgImageMain_" + name + ".png"));
        return;
    }
    // Without an image, the title gets a two-colour gradient with rounded top corners, and
    // frame_Main gets rounded bottom corners so the three frames form one rounded window.
    ui->frame_Title->setStyleSheet(
        QString("QFrame#frame_Title{background-color: qlineargradient(spread:pad, x1:0.388273, y1:1, x2:0.446909, "
                "y2:0, stop:0 rgba(%1, 255), stop:1 rgba(%2, 255)); border-top-left-radius:12px;"
                "border-top-right-radius:12px;}")
            .arg(theme.MainWidgetTitleColorStart, theme.MainWidgetTitleColorStop));
    ui->frame_Bg->setStyleSheet(QString("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);background-color: "
                                        "rgb(%2); border-radius:12px;}")
                                    .arg(theme.MainWidgetBorderColor, theme.MainWidgetBgColor));
    ui->frame_Main->setStyleSheet(QString("QFrame#frame_Main{\tbackground-color:rgb(%1); "
                                          "border-bottom-left-radius:12px;border-bottom-right-radius:12px;}")
                                      .arg(theme.MainWidgetBgColor));
}

void DMainWidget::omUpdataAllUI()
{
    // retranslateUi puts back the form's texts, so the title and app name are set from m_title
    // again afterwards.
    ui->retranslateUi(this);
    setWindowTitle(m_title);
    ui->label_AppName->setText(m_title);
    retranslateTray();
    // Pages not built yet are skipped; the home page is called without a null check.
    if (m_devicePage)
        m_devicePage->updataAllUI();
    if (m_macroPage)
        m_macroPage->updataAllUI();
    m_homePage->updataAllUI();
}
