// Key presses on an emulated keyboard reach the keyboard lighting engine:
// the device link finds the pressed key's cell through its key map, built
// from the model's key layout as the keyboard picture builds it, and
// Reactive lights that cell.
#include <QtTest>

#include "keylighttestsupport.h"
#include "keys/keylayout.h"
#include "linktestsupport.h"

using namespace keylighttest;
using namespace linktest;

class tst_KeyLightPress : public QObject
{
    Q_OBJECT
private slots:
    void reactiveLightsThePressedKey();
};

void tst_KeyLightPress::reactiveLightsThePressedKey()
{
    LinkRig link("BX427");
    QVERIFY(link.open());
    QByteArray text;
    QVERIFY(keylayout::loadKeyboardInfo("BX427", false, QString(), &text));
    keyLayoutInfo layout;
    QVERIFY(keylayout::parseKeyboardInfo(text, "BX427", 31, &layout));
    for (const keyLayoutKey &key : layout.keys)
        if (key.isVisible())
            link.link->m_keyButtonMap.insert(key.dec, keyButtonCell { key.row, key.column });
    const keyButtonCell one = link.link->m_keyButtonMap.value(30, keyButtonCell { -1, -1 }); // the "1" key
    QVERIFY(one.row >= 0);

    Rig light;
    light.engine.setKeyboardLightConfig(effect(6, true, 0));
    link.link->m_lightDealMain = &light.engine;
    link.link->m_keyboardLedType = 6;
    link.link->engineSettingsChanged();
    QVERIFY(link.inject({ "K 00 1e", "K 00" }));

    for (int r = 0; r < keyLightEngine::kRows; ++r) {
        for (int c = 0; c < keyLightEngine::kColumns; ++c) {
            const bool pressed = r == one.row && c == one.column;
            QCOMPARE(light.engine.keyCell(r, c).counter, pressed ? 9 : 0);
        }
    }
    light.keyTicks(1);
    QCOMPARE(light.engine.keyColor(one.row, one.column), QColor(254, 126, 0, 180)); // the head at its top
}

QTEST_MAIN(tst_KeyLightPress)
#include "tst_keylightpress.moc"
