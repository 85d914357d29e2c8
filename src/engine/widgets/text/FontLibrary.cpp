/*
 * Finds font files through Fontconfig and shapes text from them with HarfBuzz. A caller takes one
 * face for a whole text, then asks character by character where that face falls short; both ways
 * go through one map, which is filled as families are needed. A face stays in that map at the same
 * address until the library goes, so its pointer can serve as a key elsewhere.
 */
#include "engine/widgets/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Chinese, Japanese and Korean share many code points, and the face decides whose forms are drawn.
// A language not named here gets the simplified Chinese face. Order matters: callers take the
// first face that serves.
std::array<std::string_view, 3> FamiliesFor(std::string_view language) {
    const std::string_view eastAsian = language == "Korean"               ? "Noto Sans CJK KR"
                                       : language == "ChineseTraditional" ? "Noto Sans CJK TC"
                                       : language == "Japanese"           ? "Noto Sans CJK JP"
                                                                          : "Noto Sans CJK SC";
    // Not every release of the slab face has all Vietnamese letters.
    return {language == "Vietnamese" ? "Roboto" : "Roboto Slab", "Roboto", eastAsian};
}

/// Blanks, punctuation and symbols such as stars and arrows may come from another face than the words around them.
bool DecidesFace(char32_t c) { return c > U' ' && (c < 0x2000 || c > 0x2BFF) && c != 0xFFFD; }

}  // namespace

struct Face::Shaper {
    Owned<hb_font_t> font{nullptr, hb_font_destroy};
    Owned<hb_buffer_t> buffer{hb_buffer_create(), hb_buffer_destroy};
    float emsPerUnit = 0;
};

Face::Face(std::string file, int index) : m_file(std::move(file)), m_index(index), m_shaper(new Shaper) {
    const Owned<hb_blob_t> blob(hb_blob_create_from_file(m_file.c_str()), hb_blob_destroy);
    const Owned<hb_face_t> face(hb_face_create(blob.get(), index & 0xFFFF), hb_face_destroy);
    // The font holds its own reference to the face, and the face to the blob, so both locals may
    // let go.
    m_shaper->font.reset(hb_font_create(face.get()));
    m_shaper->emsPerUnit = 1.0f / hb_face_get_upem(face.get());
}

Face::~Face() = default;

bool Face::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_shaper->font.get(), character, &glyph);
}

const std::vector<ShapedGlyph>& Face::Shape(std::u32string_view text) {
    hb_buffer_t* buffer = m_shaper->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // The face stands for the language; the machine's locale must not pick other forms.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Fills in only what is unset, here the script, so direction and language must be set before
    // it. Clearing the buffer dropped those of the last call.
    hb_buffer_guess_segment_properties(buffer);
    // Joined letters would break spacing, colour runs and the caret.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(m_shaper->font.get(), buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
    const float scale = m_shaper->emsPerUnit;
    m_glyphs.clear();
    // Positions come in font units: at 1000 to the em, an advance of 600 becomes 0.6. Clusters
    // count from the start of the given text, so whoever shapes a part adds the part's start.
    for (unsigned i = 0; i < count; ++i)
        m_glyphs.push_back({glyphs[i].codepoint, glyphs[i].cluster, places[i].x_advance * scale,
                            Vec2(places[i].x_offset, places[i].y_offset) * scale});
    return m_glyphs;
}

struct FontLibrary::Catalogue {
    Owned<FcConfig> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
};

FontLibrary::FontLibrary() : m_catalogue(new Catalogue) {}
FontLibrary::~FontLibrary() = default;

// The family alone is the key, so nothing about the text may enter the pattern. Fontconfig answers
// with the nearest font, perhaps of another family, hence the callers' checks for characters. A
// failed search is kept too, and so is logged once per name.
Face& FontLibrary::FaceOf(std::string_view family) {
    if (const auto found = m_faces.find(family); found != m_faces.end()) return *found->second;

    const std::string name(family);
    const Owned<FcPattern> wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddString(wanted.get(), FC_LANG, reinterpret_cast<const FcChar8*>("en"));
    FcConfigSubstitute(m_catalogue->config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Owned<FcPattern> match(FcFontMatch(m_catalogue->config.get(), wanted.get(), &result), FcPatternDestroy);

    FcChar8* file = nullptr;
    int index = 0;
    if (match) {
        FcPatternGetString(match.get(), FC_FILE, 0, &file);
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    }
    if (!file) LogError("No font is installed that could stand for \"{0}\"", name);
    // The file name belongs to the match; Face copies it before the pattern is destroyed.
    return *(m_faces[name] = std::make_unique<Face>(file ? reinterpret_cast<const char*>(file) : "", index));
}

Face& FontLibrary::FaceForText(std::u32string_view text, std::string_view language, std::string_view family) {
    const auto covers = [text](const Face& face) {
        return std::ranges::all_of(text, [&face](char32_t c) { return !DecidesFace(c) || face.Has(c); });
    };
    if (!family.empty() && covers(FaceOf(family))) return FaceOf(family);
    const auto families = FamiliesFor(language);
    for (const std::string_view candidate : families)
        if (Face& face = FaceOf(candidate); covers(face)) return face;
    // No face has every letter: the first stands in, and FaceForCharacter fills its gaps.
    return FaceOf(families.front());
}

Face& FontLibrary::FaceForCharacter(char32_t character, Face& usual, std::string_view language) {
    // Line breaks, tabs and spaces stay with the usual face even if it lacks them.
    if (character <= U' ' || usual.Has(character)) return usual;
    for (const std::string_view family : FamiliesFor(language))
        if (Face& face = FaceOf(family); face.Has(character)) return face;
    return usual;
}

}  // namespace engine
