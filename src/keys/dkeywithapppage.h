// The key-function page that makes a key launch an application.
#pragma once

#include <functional>

#include <QFileInfo>

#include "keys/dkeyfunctionpage.h"

namespace Ui {
class DKeyWithAppPage;
}

class DKeyWithAppPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    // Asks the user for a file: (parent, title, start folder, filter) -> the path, empty when cancelled.
    using filePicker = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

    explicit DKeyWithAppPage(QWidget *parent = nullptr);
    ~DKeyWithAppPage() override;

    void loadCustomKeyInfo() override;
    void changAppTheme() override;
    void updataAllUI() override;
    // The open-file dialog by default; tests answer in its place.
    void setFilePicker(filePicker picker);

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
    filePicker m_pickFile;
};
