// The content of a QR pop-up.
#include "qrcodeshowtool.h"

#include <QFrame>
#include <QHBoxLayout>

QRcodeShowTool::QRcodeShowTool(QWidget *parent)
    : QWidget(parent)
{
    m_frame = new QFrame(this);
    // With zero margins the widget is exactly the frame's size.
    m_frame->setFixedSize(145, 145);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
}

void QRcodeShowTool::setImagePath(QString path)
{
    m_imagePath = path;
    // A border image is stretched over the whole frame.
    m_frame->setStyleSheet(QString("border-image: url(%1);").arg(path));
}
