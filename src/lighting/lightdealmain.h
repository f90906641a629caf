// The keyboard lighting engine: computes the software effects of the keys
// and the side light and streams them to the keyboard. The device link tells
// it of key presses while a key-reactive effect runs; the calls are virtual
// so tests can record them.
#pragma once

#include <QObject>

#include "hid/linklightlisteners.h"

class MainHidInterFace;

// Thread: GUI thread only (the link calls it from its dispatchers).
class lightDealMain : public QObject, public KeyboardLightListener
{
    Q_OBJECT
public:
    explicit lightDealMain(QObject *parent = nullptr);

    // A key of the keyboard picture at that row and column was pressed (0, 0
    // for the whole-keyboard "Speed Respond" effect, which also hears every
    // release).
    void keyBoardPress(int /*row*/, int /*column*/) override { }

    void setKeyboardAndSideLightSpeedAndBrightness(
        int keyboardSpeedMax, int keyboardBrightnessMax, int sideSpeedMax, int sideBrightnessMax);
    void setLightSynchronize(bool on) { m_isLightSynchronize = on; }
    void setMusicalRhythmStatus(bool on) { m_isMusicalRhythm = on; }
    void stopAllLightThread() { }

    MainHidInterFace *m_mainHidInterFace = nullptr; // the channel frames go to
    bool m_isUpdateUi = true; // false: the display ticks leave the keys alone
    int m_keyboardSpeedMax = 0;
    int m_keyboardBrightnessMax = 0;
    int m_sideSpeedMax = 0;
    int m_sideBrightnessMax = 0;
    bool m_isLightSynchronize = false;
    bool m_isMusicalRhythm = false;
};
