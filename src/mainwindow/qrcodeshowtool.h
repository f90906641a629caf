// The content of a QR pop-up.
#pragma once

#include <QString>
#include <QWidget>

class QFrame;

// The content of a QR pop-up: one 145 x 145 picture.
class QRcodeShowTool : public QWidget
{
    Q_OBJECT
public:
    explicit QRcodeShowTool(QWidget *parent = nullptr);

    void setImagePath(QString path);
    QString imagePath() const { return m_imagePath; }

private:
    QFrame *m_frame = nullptr;
    QString m_imagePath;
};
