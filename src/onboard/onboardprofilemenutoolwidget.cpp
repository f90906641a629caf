// The pop-up menus of the on-board area: configurations and layer layouts.
#include "onboardprofilemenutoolwidget.h"
#include "ui_onboardprofilemenutoolwidget.h"

#include "app/ddatamanager.h"
#include "widgets/themestyles.h"

#include <QEvent>
#include <QPointer>

onboardProfileMenuToolWidget::onboardProfileMenuToolWidget(int kind, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::onboardProfileMenuToolWidget)
{
    ui->setupUi(this);
    // Restore is shown here explicitly; setMenuType may hide it afterwards. Kind 0 hides Delete
    // and Modify Name for good, since nothing here shows them again.
    if (kind == 0) {
        ui->label_Delete->hide();
        ui->label_ModifyNanme->hide();
    }
    ui->label_Restore->show();
    // Each entry label reports its events here, so clicks are handled in eventFilter rather than
    // by the labels themselves.
    for (QWidget *label : { ui->label_CreateNew, ui->label_Export, ui->label_Import, ui->label_Delete,
             ui->label_Restore, ui->label_ModifyNanme, ui->label_QWERTY, ui->label_Mac, ui->label_Dvorak, ui->label_FN,
             ui->label_CleanLayer })
        label->installEventFilter(this);
    // The theme is applied once, at construction.
    setStyleSheet(themeStyles::menuLabels(DDataManager::instance()->m_themeColor));
}

onboardProfileMenuToolWidget::~onboardProfileMenuToolWidget()
{
    delete ui;
}

void onboardProfileMenuToolWidget::setMenuType(int type)
{
    // Types 0 and 2 show the layer frame and every other type shows the configuration frame. The
    // hides that follow only narrow that frame's entries.
    const bool fast = type == 0 || type == 2;
    ui->frame_Fast->setVisible(fast);
    ui->frame_Normal->setVisible(!fast);
    if (type == 1)
        ui->label_Restore->hide();
    if (type == 2) {
        ui->label_Mac->hide();
        ui->label_Dvorak->hide();
    }
}

void onboardProfileMenuToolWidget::setFnVisible(int deviceKind)
{
    ui->label_FN->setVisible(deviceKind == 3);
}

bool onboardProfileMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Only a mouse release picks an entry; all other events pass to the base filter untouched.
    if (event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    // Each label is paired with the signal it names, and that signal is emitted through the member
    // pointer.
    const QList<QPair<QObject *, void (onboardProfileMenuToolWidget::*)()>> entries {
        { ui->label_CreateNew, &onboardProfileMenuToolWidget::sigProfileCreateNew },
        { ui->label_Export, &onboardProfileMenuToolWidget::sigProfileExport },
        { ui->label_Import, &onboardProfileMenuToolWidget::sigProfileImport },
        { ui->label_Delete, &onboardProfileMenuToolWidget::sigProfileDelete },
        { ui->label_Restore, &onboardProfileMenuToolWidget::sigProfileRestore },
        { ui->label_ModifyNanme, &onboardProfileMenuToolWidget::sigProfileModifyName },
        { ui->label_QWERTY, &onboardProfileMenuToolWidget::sigConfigQWERTY },
        { ui->label_Mac, &onboardProfileMenuToolWidget::sigConfigMac },
        { ui->label_Dvorak, &onboardProfileMenuToolWidget::sigConfigDvorak },
        { ui->label_FN, &onboardProfileMenuToolWidget::sigConfigFN },
        { ui->label_CleanLayer, &onboardProfileMenuToolWidget::sigConfigCleanLayer },
    };
    for (const auto &entry : entries) {
        if (watched != entry.first)
            continue;
        // The entry's work may open a modal dialog; the owner may build a new
        // menu meanwhile and let this one go.
        QPointer<onboardProfileMenuToolWidget> alive(this);
        // The close request can lead the owner to destroy this menu. The guard checks that it
        // still exists before naming the entry, and afterwards returns without touching a
        // destroyed object.
        emit sigCloseMenuWidow();
        if (alive)
            emit(this->*entry.second)();
        if (!alive)
            return false;
        break;
    }
    // The release is not consumed: after the signals, the base filter still sees it.
    return QWidget::eventFilter(watched, event);
}
