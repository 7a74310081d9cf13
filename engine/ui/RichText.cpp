/*
 * Turns tagged text into a flat list of entries in one forward pass. Parse steps to each '<' and
 * asks ReadTag whether a complete tag begins there; if so, it sends the plain stretch before it,
 * then the tag's own characters, through AppendCharacters. The open colours form a stack that
 * Parse pushes and pops, and AppendCharacters stamps the innermost one on what it appends. A
 * refused tag changes nothing, so its characters stay in the plain stretch.
 */
#include "engine/ui/RichText.h"

#include <array>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

struct NamedColour {
    std::string_view name;
    Colour colour;
};

// The byte value 128 as a fraction, about 0.502 and not exactly 0.5.
constexpr float kHalf = 128.0f / 255.0f;
constexpr std::array kNamedColours{
    NamedColour{"black", {0, 0, 0, 1}},        NamedColour{"white", {1, 1, 1, 1}},
    NamedColour{"red", {1, 0, 0, 1}},          NamedColour{"green", {0, kHalf, 0, 1}},
    NamedColour{"blue", {0, 0, 1, 1}},         NamedColour{"yellow", {1, 1, 0, 1}},
    NamedColour{"cyan", {0, 1, 1, 1}},         NamedColour{"magenta", {1, 0, 1, 1}},
    NamedColour{"grey", {kHalf, kHalf, kHalf, 1}}, NamedColour{"gray", {kHalf, kHalf, kHalf, 1}},
    NamedColour{"orange", {1, 165.0f / 255.0f, 0, 1}}, NamedColour{"purple", {kHalf, 0, kHalf, 1}},
};

// A tag found at the start of a text: how many bytes it spans and what it does.
struct Tag {
    enum class Kind { OpenColour, CloseColour, Quad } kind;
    // Counted from '<' through '>', so Parse can step over the tag by adding it.
    size_t bytes;
    // Carries a value only for OpenColour; the other kinds leave it default.
    Colour colour;
};

constexpr std::string_view kOpenColour = "<color=";
constexpr std::string_view kCloseColour = "</color>";
constexpr std::string_view kQuad = "<quad";

// Expects text to start at the '<'. For "<color=red>" the '>' is at 10, the value is the 3 bytes
// from 7, and the tag spans 11 bytes.
std::optional<Tag> ReadTag(std::string_view text, bool colourOpen) {
    if (text.starts_with(kCloseColour)) {
        // Refusing the tag here is what keeps Parse from popping an empty stack.
        if (!colourOpen) return std::nullopt;
        return Tag{Tag::Kind::CloseColour, kCloseColour.size(), {}};
    }
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    if (text.starts_with(kOpenColour)) {
        std::string_view value = text.substr(kOpenColour.size(), end - kOpenColour.size());
        // The size test keeps a lone quote mark, which is both front and back, from making size()
        // - 2 wrap round.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        const auto colour = RichText::ParseColour(value);
        if (!colour) return std::nullopt;
        return Tag{Tag::Kind::OpenColour, end + 1, *colour};
    }
    // <quad name=x size=... /> : the whole of it up to "/>".
    if (text.starts_with(kQuad) && text.size() > kQuad.size() && text[kQuad.size()] == ' ' && end > 0 &&
        text[end - 1] == '/') {
        return Tag{Tag::Kind::Quad, end + 1, {}};
    }
    return std::nullopt;
}

// Appends one entry per character of the bytes, of the kind given (the bytes of a tag are ASCII,
// so this only decodes for shown text).
void AppendCharacters(std::string_view bytes, RichKind kind, const std::vector<Colour>& colours,
                      std::vector<RichChar>& out) {
    while (!bytes.empty()) {
        RichChar entry;
        // TakeFirst also removes the bytes it decoded from the view, which is what ends the loop.
        entry.character = Utf8::TakeFirst(bytes);
        entry.kind = kind;
        if (!colours.empty()) {
            entry.coloured = true;
            entry.colour = colours.back();
        }
        out.push_back(entry);
    }
}

}  // namespace

std::optional<Colour> RichText::ParseColour(std::string_view text) {
    if (!text.empty() && text.front() == '#') return Colour::FromHex(text);
    for (const NamedColour& named : kNamedColours) {
        if (named.name == text) return named.colour;
    }
    return std::nullopt;
}

void RichText::Parse(std::string_view text, std::vector<RichChar>& out) {
    out.clear();
    // Few levels deep in practice; kept between calls so steady frames allocate nothing.
    thread_local std::vector<Colour> colours;
    // A text may end with a colour still open, which would otherwise tint the next text parsed on
    // this thread.
    colours.clear();
    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const auto tag = ReadTag(text.substr(i), !colours.empty());
        if (!tag) {
            ++i;
            continue;
        }
        // Must come before the stack changes, so the plain text keeps the colour in force ahead of
        // the tag.
        AppendCharacters(text.substr(plainStart, i - plainStart), RichKind::Shown, colours, out);
        const std::string_view tagText = text.substr(i, tag->bytes);
        switch (tag->kind) {
            case Tag::Kind::OpenColour:
                // Appended before the push, so an opening tag's own entries carry the outer
                // colour; a closing tag's carry the colour it closes.
                AppendCharacters(tagText, RichKind::Tag, colours, out);
                colours.push_back(tag->colour);
                break;
            case Tag::Kind::CloseColour:
                AppendCharacters(tagText, RichKind::Tag, colours, out);
                colours.pop_back();
                break;
            case Tag::Kind::Quad: {
                // An index, because appending may reallocate out and would leave a reference
                // dangling.
                const size_t first = out.size();
                AppendCharacters(tagText, RichKind::Tag, colours, out);
                out[first].kind = RichKind::Image;
                break;
            }
        }
        i += tag->bytes;
        plainStart = i;
    }
    // The rest after the last tag, or the whole text when it has none.
    AppendCharacters(text.substr(plainStart), RichKind::Shown, colours, out);
}

}  // namespace engine
