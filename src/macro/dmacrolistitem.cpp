// One macro of the MACRO page's macro list.
#include "dmacrolistitem.h"

#include "app/ddatamanager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

DMacroListItem::DMacroListItem(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(46);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame_5"));
    m_name = new QLabel(m_frame);
    m_name->setObjectName(QStringLiteral("label_MacroName"));
    auto *inner = new QHBoxLayout(m_frame);
    inner->setContentsMargins(20, 0, 10, 0);
    inner->addWidget(m_name);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_frame);
    setSelected(false);
}

void DMacroListItem::setMacroInfo(QString macroIndex, QString macroName)
{
    m_macroIndex = std::move(macroIndex);
    m_macroName = std::move(macroName);
    m_name->setText(m_macroName);
}

void DMacroListItem::setSelected(bool selected)
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    m_frame->setStyleSheet(
        QStringLiteral("QFrame#frame_5{border: none; border-bottom: 1px solid rgb(%1); "
                       "background-color: rgb(%2);} QLabel{color: rgb(%3);}")
            .arg(theme.MacroBorderColor, selected ? theme.MacroListItemSelectedColor : theme.MacroLeftBgColor,
                selected ? theme.TextCheckedColor : theme.MacroListItemTextColor));
}

void DMacroListItem::mousePressEvent(QMouseEvent *event)
{
    emit sigMacroItemMouseClicked(m_macroIndex, m_macroName);
    QWidget::mousePressEvent(event);
}
