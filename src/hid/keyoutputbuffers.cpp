// The key and mouse reports the program holds for the host, per owner.
#include "keyoutputbuffers.h"

#include <algorithm>

namespace {
// Usages 224 to 231 are the eight modifiers, each a bit of byte 0 of the six-key payload: 224 is
// bit 0, 227 bit 3 and 231 bit 7.
constexpr int kFirstModifierUsage = 224;
constexpr int kLastModifierUsage = 231;

bool isModifier(int usage)
{
    return usage >= kFirstModifierUsage && usage <= kLastModifierUsage;
}

// Removes every element equal to value, not just the first, so an owner that put the same modifier
// or button twice loses both entries with one take.
template <typename T> void eraseAll(std::vector<T> &list, const T &value)
{
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}
} // namespace

bool keyOutputBuffers::putKey(int owner, int usage)
{
    // Modifiers are tested before the range check. They never fail and never use a key position,
    // and each put adds one more owner entry for the bit.
    if (isModifier(usage)) {
        m_modifierOwners[usage - kFirstModifierUsage].push_back(owner);
        updateModifiers();
        return true;
    }
    // A length of 8 means positions 2 to 7 are all taken. A refused usage stores nothing, so its
    // later takeKey or release finds nothing to take out.
    if (usage <= 0 || usage > 255 || m_sixKeyLength >= kSixKeySize)
        return false;
    // There is no duplicate check. Two owners putting the same usage take two positions, so the
    // payload can name one usage twice.
    m_sixKey[m_sixKeyLength] = static_cast<unsigned char>(usage);
    m_sixKeyOwner[m_sixKeyLength] = owner;
    ++m_sixKeyLength;
    return true;
}

void keyOutputBuffers::takeKey(int owner, int usage)
{
    if (isModifier(usage)) {
        eraseAll(m_modifierOwners[usage - kFirstModifierUsage], owner);
        updateModifiers();
        return;
    }
    // The walk starts after byte 0 (modifier bits) and byte 1 (always 0). After a removal, i stays
    // put, because removePosition moves the next entry into position i.
    for (int i = kFirstKeyPosition; i < m_sixKeyLength;) {
        if (m_sixKey[i] == usage && m_sixKeyOwner[i] == owner)
            removePosition(i);
        else
            ++i;
    }
}

void keyOutputBuffers::removeUsage(int usage)
{
    // Matches on usage alone, so entries of every owner go, which is how Win Lock filters what
    // other presses put in.
    for (int i = kFirstKeyPosition; i < m_sixKeyLength;) {
        if (m_sixKey[i] == usage)
            removePosition(i);
        else
            ++i;
    }
}

void keyOutputBuffers::clearModifiers(unsigned char bits)
{
    // bits uses the modifier bit layout: 0x08 drops every owner of usage 227. Their later takeKey
    // then finds nothing to erase and leaves the bit off.
    for (int bit = 0; bit < 8; ++bit) {
        if (bits & (1 << bit))
            m_modifierOwners[bit].clear();
    }
    updateModifiers();
}

bool keyOutputBuffers::hasUsage(int usage) const
{
    // Only key positions 2 up to the length are searched, so a modifier usage, which lives in byte
    // 0, is never found here.
    return std::find(m_sixKey.begin() + kFirstKeyPosition, m_sixKey.begin() + m_sixKeyLength, usage)
        != m_sixKey.begin() + m_sixKeyLength;
}

void keyOutputBuffers::putConsumer(int owner, int byteIndex, unsigned char value)
{
    // An index outside 0 to 3 is ignored silently; nothing is held and nothing changes.
    if (byteIndex < 0 || byteIndex >= int(m_consumer.size()))
        return;
    // Holders stay in press order, and the same owner may appear more than once. Release removes
    // all of its entries at once.
    m_consumerHolders[byteIndex].push_back({ owner, value });
    updateConsumer(byteIndex);
}

void keyOutputBuffers::putMouseButtons(int owner, unsigned char bits)
{
    // Bit n of bits is button bit n of byte 0 of the mouse payload; each set bit gains one more
    // owner entry.
    for (int bit = 0; bit < 8; ++bit) {
        if (bits & (1 << bit))
            m_buttonOwners[bit].push_back(owner);
    }
    updateMouse();
}

void keyOutputBuffers::takeMouseButtons(int owner, unsigned char bits)
{
    for (int bit = 0; bit < 8; ++bit) {
        if (bits & (1 << bit))
            eraseAll(m_buttonOwners[bit], owner);
    }
    updateMouse();
}

void keyOutputBuffers::putWheel(int owner, int step)
{
    // Steps add up while held: two +1 steps give a wheel byte of 2, and one +1 with one -1 gives
    // 0.
    m_wheelSteps.push_back({ owner, step });
    updateMouse();
}

void keyOutputBuffers::clearWheel()
{
    m_wheelSteps.clear();
    updateMouse();
}

void keyOutputBuffers::release(int owner)
{
    for (std::vector<int> &owners : m_modifierOwners)
        eraseAll(owners, owner);
    updateModifiers();
    // The same shifting walk as takeKey, matched on owner only, so every position of this owner
    // goes whatever its usage.
    for (int i = kFirstKeyPosition; i < m_sixKeyLength;) {
        if (m_sixKeyOwner[i] == owner)
            removePosition(i);
        else
            ++i;
    }
    const auto ownedBy = [owner](const held &h) { return h.owner == owner; };
    // Every consumer byte is recomputed, even one this owner never held. The byte then shows the
    // latest remaining holder's value.
    for (int byte = 0; byte < int(m_consumer.size()); ++byte) {
        std::vector<held> &holders = m_consumerHolders[byte];
        holders.erase(std::remove_if(holders.begin(), holders.end(), ownedBy), holders.end());
        updateConsumer(byte);
    }
    for (std::vector<int> &owners : m_buttonOwners)
        eraseAll(owners, owner);
    m_wheelSteps.erase(std::remove_if(m_wheelSteps.begin(), m_wheelSteps.end(), ownedBy), m_wheelSteps.end());
    updateMouse();
}

void keyOutputBuffers::clearSixKey()
{
    for (std::vector<int> &owners : m_modifierOwners)
        owners.clear();
    // fill(0) also zeroes byte 0, so the modifier bits need no updateModifiers call. Consumer
    // holders are left as they are.
    m_sixKey.fill(0);
    m_sixKeyOwner.fill(0);
    m_sixKeyLength = kFirstKeyPosition;
}

void keyOutputBuffers::clearMouse()
{
    for (std::vector<int> &owners : m_buttonOwners)
        owners.clear();
    m_wheelSteps.clear();
    // Writes both payload bytes directly instead of calling updateMouse, which would compute the
    // same zeros from the emptied lists.
    m_mouse.fill(0);
}

void keyOutputBuffers::updateModifiers()
{
    unsigned char bits = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (!m_modifierOwners[bit].empty())
            bits |= static_cast<unsigned char>(1 << bit);
    }
    // Rebuilt from scratch: a bit stays set while any owner remains, so two keys sharing Left
    // Shift keep it down until both let go.
    m_sixKey[0] = bits;
}

// Later positions move one down; the walk of the caller stays on the freed
// position, so an entry that moved into it is examined too.
void keyOutputBuffers::removePosition(int position)
{
    for (int i = position; i < kSixKeySize - 1; ++i) {
        m_sixKey[i] = m_sixKey[i + 1];
        m_sixKeyOwner[i] = m_sixKeyOwner[i + 1];
    }
    // The vacated last slot is zeroed, so unused positions always read 0 in the sent report.
    m_sixKey[kSixKeySize - 1] = 0;
    m_sixKeyOwner[kSixKeySize - 1] = 0;
    --m_sixKeyLength;
}

void keyOutputBuffers::updateConsumer(int byteIndex)
{
    const std::vector<held> &holders = m_consumerHolders[byteIndex];
    // Only the latest holder's value shows. If owner 1 puts 0x10 and owner 2 puts 0x20, the byte
    // reads 0x20, then 0x10 once owner 2 is released.
    m_consumer[byteIndex] = holders.empty() ? 0 : static_cast<unsigned char>(holders.back().value);
}

void keyOutputBuffers::updateMouse()
{
    unsigned char bits = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (!m_buttonOwners[bit].empty())
            bits |= static_cast<unsigned char>(1 << bit);
    }
    int wheel = 0;
    for (const held &step : m_wheelSteps)
        wheel += step.value;
    m_mouse[0] = bits;
    // The sum is cut to its low byte: one down step sends 0xFF, two send 0xFE.
    m_mouse[1] = static_cast<unsigned char>(wheel & 0xFF);
}
