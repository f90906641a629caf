// The keyboard picture layer of the device page.
#include "keyboardimagepage.h"
#include "ui_keyboardimagepage.h"

#include "app/ddatamanager.h"

keyboardImagePage::keyboardImagePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyboardImagePage)
{
    ui->setupUi(this);
}

keyboardImagePage::~keyboardImagePage()
{
    delete ui;
}

// The resources path is joined with a fixed pattern, so model "K1" gives
// <resources>/images/hidImages/Keyboard_K1.png.
QString keyboardImagePage::imagePath(const QString &model)
{
    return DDataManager::getResourcesPath() + "/images/hidImages/Keyboard_" + model + ".png";
}

void keyboardImagePage::setKeyboardImage(QString model)
{
    // The border-image stretches the picture over the frame's whole area.
    ui->frame->setStyleSheet(QString("QFrame#frame{border-image: url(%1);}").arg(imagePath(model)));
}
