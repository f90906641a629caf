// Reads a theme file into a ThemeColor record.
#include "themecolor.h"

namespace {
using FieldPtr = QString ThemeColor::*;

// Member pointers built from the same key list as the fields, so index i here and in keys() name
// the same member.
constexpr std::array<FieldPtr, ThemeColor::fieldCount> fieldPointers = {
#define ZEVRIN_THEME_MEMBER(name) &ThemeColor::name,
    ZEVRIN_THEME_COLOR_KEYS(ZEVRIN_THEME_MEMBER)
#undef ZEVRIN_THEME_MEMBER
};
} // namespace

const std::array<const char *, ThemeColor::fieldCount> &ThemeColor::keys()
{
    static const std::array<const char *, fieldCount> names = {
#define ZEVRIN_THEME_NAME(name) #name,
        ZEVRIN_THEME_COLOR_KEYS(ZEVRIN_THEME_NAME)
#undef ZEVRIN_THEME_NAME
    };
    return names;
}

QString &ThemeColor::field(int i)
{
    // at() throws std::out_of_range outside 0..67; a negative i becomes a huge size_t and throws
    // too.
    return this->*fieldPointers.at(static_cast<size_t>(i));
}

const QString &ThemeColor::field(int i) const
{
    return this->*fieldPointers.at(static_cast<size_t>(i));
}

#define ZEVRIN_THEME_COUNT(name) +1
// Expands to 0 +1 +1 ..., one per key; unless the 68 keys sum to fieldCount the build fails.
static_assert(0 ZEVRIN_THEME_COLOR_KEYS(ZEVRIN_THEME_COUNT) == ThemeColor::fieldCount,
              "the theme key list and the record size disagree");
#undef ZEVRIN_THEME_COUNT
