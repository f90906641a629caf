// The keyboard picture layer under (or over) the device page's key buttons.
#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class keyboardImagePage;
}

// The model's keyboard picture, drawn into its frame from the picture file
// beside the program. A missing file leaves the frame empty.
class keyboardImagePage : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardImagePage(QWidget *parent = nullptr);
    ~keyboardImagePage() override;

    void setKeyboardImage(QString model);
    // Where the picture of a model is looked for.
    static QString imagePath(const QString &model);

    Ui::keyboardImagePage *ui;
};
