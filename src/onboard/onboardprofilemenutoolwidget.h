// The pop-up menus of the on-board area: configurations and layer layouts.
#pragma once

#include <QWidget>

namespace Ui {
class onboardProfileMenuToolWidget;
}

// Two menus in one form, chosen with setMenuType: the configuration entries
// (Create New, Export, Import, Delete, Restore, Modify Name) and the layer
// entries (QWERTY, Mac, Dvorak, FN, Clean layer). A mouse release on an
// entry first asks the owner to close the pop-up the menu sits in, then
// names the entry, so the pop-up is gone before the entry's work (and any
// dialog it opens) starts.
class onboardProfileMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    // kind 0 hides Delete and Modify Name.
    explicit onboardProfileMenuToolWidget(int kind, QWidget *parent = nullptr);
    ~onboardProfileMenuToolWidget() override;

    // 0 the layer entries; 1 the configuration entries without Restore; 2 the
    // layer entries without Mac and Dvorak; any other the configuration
    // entries.
    void setMenuType(int type);
    // The FN entry is there for keyboards of device kind 3 only.
    void setFnVisible(int deviceKind);

signals:
    void sigCloseMenuWidow();
    void sigProfileCreateNew();
    void sigProfileExport();
    void sigProfileImport();
    void sigProfileDelete();
    void sigProfileRestore();
    void sigProfileModifyName();
    void sigConfigQWERTY();
    void sigConfigMac();
    void sigConfigDvorak();
    void sigConfigFN();
    void sigConfigCleanLayer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::onboardProfileMenuToolWidget *ui;
};
