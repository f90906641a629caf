// The key-function page that makes a key launch an application.
#pragma once

#include <QFileInfo>

#include "keys/dkeyfunctionpage.h"

namespace Ui {
class DKeyWithAppPage;
}

class DKeyWithAppPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DKeyWithAppPage(QWidget *parent = nullptr);
    ~DKeyWithAppPage() override;

    void loadCustomKeyInfo() override;
    void changAppTheme() override;
    void updataAllUI() override;

    // The application of the key shown: the stored one after a load, the picked one after a pick.
    QString m_appPath;
    QFileInfo m_appFileInfo;

protected:
    void okClicked() override;

private slots:
    void on_pushButton_selectAppPath_clicked();

private:
    void showAppPath(const QString &path);

    Ui::DKeyWithAppPage *ui;
};
