// The key and mouse reports the program holds for the host, per owner.
#pragma once

#include <array>
#include <vector>

// The three payloads a link sends back to its device for the keys it
// answers: the six-key report (0x04: modifier bits, 0, six usages), the
// consumer report (0x06: four bytes) and the mouse report (0x13, and the
// override of a mouse's echoed 0x40: button bits, wheel).
//
// Every entry remembers its owner: the key press or macro player that put it
// there. A release takes out exactly what its own press put in, so two keys
// that share a usage, a modifier or a mouse button keep it held until both
// are released, and a key that never stored anything (a seventh key) takes
// nothing out. Owner 0 is the anonymous owner of setSixKey.
//
// Thread: as the key-function engine that owns it (one thread at a time).
class keyOutputBuffers
{
public:
    static constexpr int kSixKeySize = 8;
    static constexpr int kFirstKeyPosition = 2;

    // --- six-key payload ----------------------------------------------------
    // A modifier usage (224 to 231) sets its bit; any other usage 1 to 255
    // takes the next free key position. False when nothing was stored (usage
    // 0 or out of range, or all six positions taken).
    bool putKey(int owner, int usage);
    // Takes out what owner put of that usage: its modifier bit or every
    // position it holds with that usage.
    void takeKey(int owner, int usage);
    // Win Lock filters: every position holding the usage, whoever put it.
    void removeUsage(int usage);
    // Win Lock filters: the modifier bits, whoever set them.
    void clearModifiers(unsigned char bits);
    bool hasUsage(int usage) const;
    const unsigned char *sixKey() const { return m_sixKey.data(); }
    // Next free position: 2 when no key is held, 8 when full.
    int sixKeyLength() const { return m_sixKeyLength; }

    // --- consumer payload ---------------------------------------------------
    // Byte 0..3 takes the value while owner holds it; the latest holder's
    // value shows, and when it lets go the byte falls back to the previous
    // holder's value, or 0.
    void putConsumer(int owner, int byteIndex, unsigned char value);
    const unsigned char *consumer() const { return m_consumer.data(); }

    // --- mouse payload ------------------------------------------------------
    void putMouseButtons(int owner, unsigned char bits);
    void takeMouseButtons(int owner, unsigned char bits);
    // +1 up, -1 down; the wheel byte is the sum of the held steps.
    void putWheel(int owner, int step);
    // Forgets every held wheel step: a macro's mouse event sends the wheel
    // at rest.
    void clearWheel();
    const unsigned char *mouse() const { return m_mouse.data(); }
    bool mouseIsEmpty() const { return m_mouse[0] == 0 && m_mouse[1] == 0; }

    // --- whole owners ---------------------------------------------------------
    // Everything owner holds in any of the three payloads.
    void release(int owner);
    void clearSixKey();
    void clearMouse();

private:
    struct held
    {
        int owner;
        int value;
    };

    void updateModifiers();
    void removePosition(int position);
    void updateConsumer(int byteIndex);
    void updateMouse();

    std::array<unsigned char, kSixKeySize> m_sixKey {};
    std::array<int, kSixKeySize> m_sixKeyOwner {};
    int m_sixKeyLength = kFirstKeyPosition;
    std::array<std::vector<int>, 8> m_modifierOwners; // by modifier bit
    std::array<unsigned char, 4> m_consumer {};
    std::array<std::vector<held>, 4> m_consumerHolders; // by byte, in press order
    std::array<unsigned char, 2> m_mouse {};
    std::array<std::vector<int>, 8> m_buttonOwners; // by button bit
    std::vector<held> m_wheelSteps;
};
