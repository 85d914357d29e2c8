#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace engine {

/// A glyph as the shaper gives it. Lengths are in ems.
struct ShapedGlyph {
    uint32_t id;
    /// The index of its first character.
    uint32_t character;
    float advance;
    Vec2 offset;
};

/// One face of an installed font file.
class Face {
public:
    Face(std::string file, int index);
    ~Face();

    const std::string& File() const { return m_file; }
    int Index() const { return m_index; }
    bool Has(char32_t character) const;
    /// Good until the next call.
    const std::vector<ShapedGlyph>& Shape(std::u32string_view text);

private:
    struct Shaper;
    std::string m_file;
    int m_index;
    std::unique_ptr<Shaper> m_shaper;
    std::vector<ShapedGlyph> m_glyphs;
};

/// Finds the game's faces among the installed fonts, each when it is first needed.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();

    /// The first face, of `family` and then of those for the language, that has every letter of the text. Choosing
    /// one for the whole text keeps two faces out of one word.
    Face& FaceForText(std::u32string_view text, std::string_view language, std::string_view family);
    /// `usual` when it has the character or no face has.
    Face& FaceForCharacter(char32_t character, Face& usual, std::string_view language);

private:
    Face& FaceOf(std::string_view family);

    struct Catalogue;
    std::unique_ptr<Catalogue> m_catalogue;
    TextMap<std::unique_ptr<Face>> m_faces;
};

}  // namespace engine
