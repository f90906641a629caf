// Counts how deep TinyXML would nest a file, following its own parsers without its recursion.
#include "xmlreadlimits.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include <tinyxml.h>

namespace {

} // namespace

std::string xmlReadLimits::loadFileText(const std::string &bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
        if (bytes[i] == '\r') {
            text += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            text += bytes[i];
        }
    }
    return text;
}

namespace {

// Walks a text the way TiXmlDocument::Parse does. Every node but an element
// is identified and read by TinyXML itself (Identify, the node's own Parse,
// TiXmlAttribute::Parse, SkipWhiteSpace, ReadName), so each ends exactly
// where the parser ends it; only TiXmlElement::Parse and ReadValue, which
// recurse into children, are followed here with a stack of open elements.
// A document of its own, for TinyXML's protected helpers; the nodes it
// identifies are read and dropped, never linked into it.
class nestingWalk : public TiXmlDocument
{
public:
    int deepest(const char *p, int limit);

private:
    // One element and everything in it, from the '<' of its start tag; the
    // position after its end, or null where TinyXML would stop at an error
    // (or once more than limit elements are open).
    const char *element(const char *p, int limit);
    // A start tag up to its '>' or "/>" (the first part of
    // TiXmlElement::Parse); endTag gets "</name", hasContent whether the
    // tag opens content rather than closing itself.
    const char *startTag(const char *p, std::string *endTag, bool *hasContent);
    // The content of an open element (TiXmlElement::ReadValue) up to a
    // child element, whose '<' is returned with *child set, or up to an end
    // tag (or the end of the text), which is returned.
    const char *content(const char *p, bool *child);

    TiXmlEncoding m_encoding = TIXML_DEFAULT_ENCODING;
    int m_deepest = 0;
};

int nestingWalk::deepest(const char *p, int limit)
{
    m_encoding = TIXML_DEFAULT_ENCODING;
    m_deepest = 0;
    if (!p || !*p)
        return 0;
    // A UTF-8 byte-order mark makes the text UTF-8, as in TiXmlDocument::Parse.
    const auto *bytes = reinterpret_cast<const unsigned char *>(p);
    if (m_encoding == TIXML_ENCODING_UNKNOWN && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        m_encoding = TIXML_ENCODING_UTF8;
    p = SkipWhiteSpace(p, m_encoding);
    while (p && *p && m_deepest <= limit) {
        const std::unique_ptr<TiXmlNode> node(Identify(p, m_encoding));
        if (!node)
            break;
        p = node->ToElement() ? element(p, limit) : node->Parse(p, nullptr, m_encoding);
        // A declaration met while the encoding is still open sets it, as in
        // TiXmlDocument::Parse; it changes what counts as white space.
        const TiXmlDeclaration *declaration = node->ToDeclaration();
        if (m_encoding == TIXML_ENCODING_UNKNOWN && declaration) {
            const char *named = declaration->Encoding();
            if (!*named || StringEqual(named, "UTF-8", true, TIXML_ENCODING_UNKNOWN)
                || StringEqual(named, "UTF8", true, TIXML_ENCODING_UNKNOWN))
                m_encoding = TIXML_ENCODING_UTF8;
            else
                m_encoding = TIXML_ENCODING_LEGACY;
        }
        p = SkipWhiteSpace(p, m_encoding);
    }
    return std::min(m_deepest, limit + 1);
}

const char *nestingWalk::element(const char *p, int limit)
{
    std::vector<std::string> open; // the end tags awaited, outermost first
    for (;;) {
        std::string endTag;
        bool hasContent = false;
        p = startTag(p, &endTag, &hasContent);
        if (!p)
            return nullptr;
        if (hasContent) {
            open.push_back(std::move(endTag));
            m_deepest = std::max(m_deepest, static_cast<int>(open.size()));
            if (m_deepest > limit)
                return nullptr;
        } else if (open.empty()) {
            return p;
        }
        // The content of the innermost open element, up to a child element
        // (read by the next turn of the outer loop) or its end tag, after
        // which its parent's content goes on.
        for (;;) {
            bool child = false;
            p = content(p, &child);
            if (!p)
                return nullptr;
            if (child)
                break;
            const std::string &awaited = open.back();
            if (!*p || !StringEqual(p, awaited.c_str(), false, m_encoding))
                return nullptr;
            p = SkipWhiteSpace(p + awaited.size(), m_encoding);
            if (!p || *p != '>')
                return nullptr;
            ++p;
            open.pop_back();
            if (open.empty())
                return p;
        }
    }
}

const char *nestingWalk::startTag(const char *p, std::string *endTag, bool *hasContent)
{
    p = SkipWhiteSpace(p, m_encoding);
    if (!p || *p != '<')
        return nullptr;
    p = SkipWhiteSpace(p + 1, m_encoding);
    std::string name;
    p = ReadName(p, &name, m_encoding);
    if (!p || !*p)
        return nullptr;
    *endTag = "</" + name;
    // TinyXML refuses an element that names an attribute twice.
    std::unordered_set<std::string> attributes;
    while (p && *p) {
        p = SkipWhiteSpace(p, m_encoding);
        if (!p || !*p)
            return nullptr;
        if (*p == '/') {
            *hasContent = false;
            return p[1] == '>' ? p + 2 : nullptr;
        }
        if (*p == '>') {
            *hasContent = true;
            return p + 1;
        }
        TiXmlAttribute attribute;
        p = attribute.Parse(p, nullptr, m_encoding);
        if (!p || !*p || !attributes.insert(attribute.NameTStr()).second)
            return nullptr;
    }
    return nullptr;
}

const char *nestingWalk::content(const char *p, bool *child)
{
    const char *withWhiteSpace = p;
    p = SkipWhiteSpace(p, m_encoding);
    while (p && *p) {
        if (*p != '<') {
            TiXmlText text("");
            p = text.Parse(IsWhiteSpaceCondensed() ? p : withWhiteSpace, nullptr, m_encoding);
        } else if (StringEqual(p, "</", false, m_encoding)) {
            return p;
        } else {
            const std::unique_ptr<TiXmlNode> node(Identify(p, m_encoding));
            if (!node)
                return nullptr;
            if (node->ToElement()) {
                *child = true;
                return p;
            }
            p = node->Parse(p, nullptr, m_encoding);
        }
        withWhiteSpace = p;
        p = SkipWhiteSpace(p, m_encoding);
    }
    return p;
}

} // namespace

int xmlReadLimits::nestingDepth(const std::string &text, int limit)
{
    nestingWalk walk;
    return walk.deepest(text.c_str(), limit);
}
