// The small menu of a macro row: Export, Delete and Modify Name.
#include "macromenutoolwidget.h"
#include "ui_macromenutoolwidget.h"

#include "app/ddatamanager.h"

#include <QEvent>

macroMenuToolWidget::macroMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::macroMenuToolWidget)
{
    // A default object name is set only when none was given, and before setupUi.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("macroMenuToolWidget"));
    ui->setupUi(this);
    // The filter lets releases on these three labels reach eventFilter below.
    for (QWidget *label : { ui->label_Export, ui->label_Delete, ui->label_ModifyNanme })
        label->installEventFilter(this);
    const ThemeColor t = DDataManager::instance()->m_themeColor;
    // Colours and font are read from the theme once, at construction.
    setStyleSheet(QStringLiteral("QLabel{color: rgb(%1); font: 75 12pt \"%2\"; background-color: rgb(%3);}"
                                 "QLabel:hover{background-color: rgb(%4);}"
                                 "QLabel:pressed{background-color: rgb(%5);}")
                      .arg(t.MacroListItemTextColor, t.TextFont, t.MacroLeftBgColor, t.MacroListItemHoverColor,
                          t.MacroListItemSelectedColor));
}

macroMenuToolWidget::~macroMenuToolWidget()
{
    delete ui;
}

bool macroMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Any mouse release on a watched label emits the close request first, then the entry's signal.
    // The base eventFilter does not consume the event, so the label still receives it.
    if (event->type() == QEvent::MouseButtonRelease) {
        emit sigCloseMenuWidow();
        if (watched == ui->label_Export)
            emit sigMacroExport();
        else if (watched == ui->label_Delete)
            emit sigMacroDelete();
        else if (watched == ui->label_ModifyNanme)
            emit sigMacroModifyNanme();
    }
    return QWidget::eventFilter(watched, event);
}

void macroMenuToolWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
