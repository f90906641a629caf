// What the store's XML reader takes: a size bound, and a nesting bound counted as TinyXML parses.
#pragma once

#include <cstdint>
#include <string>

// TinyXML parses an element's children by recursion, one level of the C++
// stack per level of nesting, and the printer and the destructor recurse the
// same way: a file nested some ten thousand levels deep overflows the stack.
// Real files nest a handful of levels and stay well below a few megabytes,
// so the store refuses files past these bounds before TinyXML sees them, and
// never writes a file its own reader would refuse.
namespace xmlReadLimits {

constexpr int64_t kMaxFileBytes = 32 * 1024 * 1024;
constexpr int kMaxDepth = 256;

// The text TiXmlDocument::LoadFile would parse from the bytes of a file: a
// CR LF pair and a lone CR become LF, and the text ends at the first NUL.
// The store parses this text itself (TiXmlDocument::Parse), so that what is
// checked is what is parsed, even when the file changes meanwhile.
std::string loadFileText(const std::string &bytes);

// How many elements TinyXML would hold open at once while it parses text
// (as loadFileText gives it) with TiXmlDocument::Parse: its
// own node parsers read every comment, declaration, CDATA section, unknown
// `<?…>` or `<!…>` node, attribute and text, and only the element recursion
// is followed here, in a loop. Where TinyXML would stop at an error this
// stops too. Counting stops once limit is passed (the result is then
// limit + 1).
int nestingDepth(const std::string &text, int limit);

} // namespace xmlReadLimits
