// The on-board page that gives a key one of the keyboard's own functions: lock, Win key, layer, power query,
// connection switching, F1~F12 lock, the LCD and the logo.
#pragma once

#include "keys/dkeyeventpage.h"

class QLineEdit;

// Every item it writes has type 19; the mode names the function and Value its option, for connection
// switching Value and the Bluetooth pattern joined by a comma ("0,1"). "Bluetooth switching" saves nothing
// by itself: it opens the three patterns, and a pattern saves. The LCD options show for the models with a
// screen, the logo option for the model with a lit logo.
class DKeyConfigFunctionPage : public DKeyEventPage
{
    Q_OBJECT
public:
    explicit DKeyConfigFunctionPage(QWidget *parent = nullptr);

    // Shows the option groups of the model the channel serves; the device page hands it over with the
    // channel each time.
    void setDeviceModel(const QString &model);
    void resetSelect() override;
    void changAppTheme() override;
    // For models that switch only to Bluetooth.
    void setUsbAnd24GHidden(bool hidden);

protected:
    void buildExtras() override;
    void optionClicked(const keyEventOption &option) override;
    bool saveEvent() override;
    void retranslate() override;

private:
    void buildPressingTimeFrame();
    void showModelOptions();
    void showConnectionOptions();
    void openBluetoothPatterns();
    void savePressingTime();

    QFrame *m_pressingTimeFrame = nullptr;
    QLineEdit *m_pressingTime = nullptr;
    QPushButton *m_pressingTimeSave = nullptr;
    QString m_deviceModel;
    bool m_hasDeviceModel = false;
    bool m_usbAnd24GHidden = false;
    bool m_usbAnd24GHiddenSet = false;
};
