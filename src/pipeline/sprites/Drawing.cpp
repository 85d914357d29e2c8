/*
 * Builds SVG text from the layers of a sprite or picture, and rasterises such text with librsvg
 * and cairo. Draftsman::Draw joins the layers: Layer sets place and look, Shape and Icon give the
 * outline, and Paint the colours. Gradients and blur filters collect in `m_definitions` along the
 * way, so the layers must be built before the document around them. A Draftsman changes its own
 * state as it draws, while Drawing::Render needs nothing but the finished Drawing.
 */
#include "pipeline/sprites/Drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

#include "engine/core/Format.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace pipeline {
namespace {

using engine::Format;
using engine::Value;
using engine::Vec2;

constexpr const char* kIconFile = "@iconify-json/game-icons/icons.json";
constexpr float kIconSide = 512;

std::string Css(const engine::Color& color) {
    // Red is in the lowest byte of the packed colour. The alpha comes from the colour itself,
    // because CSS wants it from 0 to 1.
    const uint32_t bytes = color.Packed();
    return Format("rgba({0},{1},{2},{3})", bytes & 255, bytes >> 8 & 255, bytes >> 16 & 255, engine::Clamp01(color.a));
}

/// [FFFFFF, 0.5] is one colour, and [FFFFFF, 203040] two.
bool IsGradient(const Value& colors) {
    // A last item that is a number up to 1 is the opacity of a single colour. 203040 is a number
    // too, but above 1, and so counts as a second colour.
    return colors.IsList() && !colors.AsList().empty() &&
           !(colors.AsList().back().IsNumber() && colors.AsList().back().AsFloat() <= 1);
}

/// Cairo's pixels are premultiplied words. Colours are also spread one pixel into what is clear, or filtering would
/// draw a dark fringe around everything light.
engine::Image Straighten(const uint8_t* data, int stride, int width, int height) {
    // The alpha is in the top byte. Outside the image everything counts as clear, so the edges
    // need no case of their own.
    const auto word = [&](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= height ? 0
                                                           : reinterpret_cast<const uint32_t*>(data + y * stride)[x];
    };
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t own = word(x, y);
            // With alpha in the top byte, the largest word is the most opaque of the four
            // neighbours. A clear pixel takes only its colour, as its own alpha of 0 is stored
            // below.
            const uint32_t lender =
                own >> 24 ? own : std::max({word(x - 1, y), word(x + 1, y), word(x, y - 1), word(x, y + 1)});
            const uint32_t alpha = lender >> 24;
            // Undoes the premultiplication with rounding: a part of 64 at alpha 128 gives (64 *
            // 255 + 64) / 128 = 128. The shifts 16, 8 and 0 pick red, green and blue. At alpha 0
            // the loop is skipped, which also avoids a division by zero.
            for (int part = 0; alpha && part < 3; ++part)
                image.At(x, y)[part] = ((lender >> (16 - 8 * part) & 255) * 255 + alpha / 2) / alpha;
            image.At(x, y)[3] = own >> 24;
        }
    }
    return image;
}

}  // namespace

engine::Image Drawing::Render(float pixelsPerUnit) const {
    // Must stay the same rounding as in ReadSprites, where the room on the atlas page is reserved.
    const engine::Size pixels(glm::round(size * pixelsPerUnit));
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y), &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), &cairo_destroy);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), &g_object_unref);
    const RsvgRectangle whole{0, 0, static_cast<double>(pixels.x), static_cast<double>(pixels.y)};
    if (!handle || !rsvg_handle_render_document(handle.get(), pen.get(), &whole, &error)) {
        // Takes over the error so that it is freed when the exception leaves. Its text is copied
        // into the exception first, and there may be no error object at all.
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, &g_error_free);
        throw engine::DataError(origin.Prefix() + (error ? error->message : "the SVG cannot be drawn"));
    }
    // Cairo may hold back drawing until a flush, so the pixels must not be read before it.
    cairo_surface_flush(surface.get());
    return Straighten(cairo_image_surface_get_data(surface.get()), cairo_image_surface_get_stride(surface.get()),
                      pixels.x, pixels.y);
}

Drawing Draftsman::Draw(const Value& description) {
    constexpr float kLongestSide = 2048;
    const Vec2 size = description.At("size").AsVec2();
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide)
        description.At("size").Refuse("sides from 1 to 2048");
    // The ids of gradients and filters are only unique within one drawing, so each drawing starts
    // with none.
    m_definitions.clear();
    std::string body;
    for (const Value& layer : description.At("layers").AsList()) body += Layer(layer, size);
    return {
        size,
        Format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" stroke-linejoin="round" stroke-linecap="round"><defs>{2}</defs>{3}</svg>)",
            size.x, size.y, m_definitions, body),
        description.GetOrigin()};
}

std::string Draftsman::Layer(const Value& layer, Vec2 canvas) {
    layer.AllowOnly({"box", "oval", "icon", "path", "text", "svg", "file", "at", "size", "inset", "turn", "flip",
                     "fill", "radial", "line", "lineWidth", "opacity", "blur"});
    // The inset runs left, top, right, bottom. On a canvas of 100 by 40, an inset of 10, 0, 0, 0
    // gives a size of 90 by 40 around the middle (55, 20). An explicit `size` replaces the size,
    // but the inset still moves the middle.
    const engine::Vec4 inset = layer.Get("inset", 0).AsVec4();
    const Vec2 size =
        layer.Find("size") ? layer.At("size").AsVec2() : canvas - Vec2(inset.x + inset.z, inset.y + inset.w);
    const Vec2 at = layer.Get("at", 0).AsVec2();
    // `at` counts upwards, while y grows downwards in SVG.
    const Vec2 middle = (canvas + Vec2(inset.x - inset.z, inset.y - inset.w)) * 0.5f + Vec2(at.x, -at.y);

    std::string look =
        Format(R"(fill="{0}" opacity="{1}")",
               layer.Find("fill") ? Paint(layer.At("fill"), layer.Get("radial", false).AsBool()) : "none",
               layer.Get("opacity", 1).AsFloat());
    if (layer.Find("line"))
        look += Format(R"( stroke="{0}" stroke-width="{1}")", Paint(layer.At("line"), false),
                       layer.Get("lineWidth", 2).AsFloat());
    if (layer.Find("blur")) {
        // The length of the definitions serves as the id. It grows with each addition, so filters
        // and gradients never share one; it must be read before the filter is appended. The
        // filter's region is three times the shape's box, which leaves room for the blur to
        // spread.
        look += Format(R"svg( filter="url(#d{0})")svg", m_definitions.size());
        m_definitions += Format(
            R"(<filter id="d{0}" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="{1}"/></filter>)",
            m_definitions.size(), layer.At("blur").AsFloat());
    }
    // The shape is drawn around the origin, then flipped, turned and moved to its middle. SVG
    // turns clockwise, so the minus makes a positive `turn` go counterclockwise.
    return Format(R"svg(<g transform="translate({0} {1}) rotate({2}) scale({3} 1)" {4}>{5}</g>)svg", middle.x, middle.y,
                  -layer.Get("turn", 0).AsFloat(), layer.Get("flip", false).AsBool() ? -1 : 1, look,
                  Shape(layer, size));
}

// Returns the shape centred on the origin, as Layer expects. What is described from its top left
// corner goes through `fromCorner`. When a layer names several kinds, the first one tested here
// wins.
std::string Draftsman::Shape(const Value& layer, Vec2 size) {
    const Vec2 half = size * 0.5f;
    const auto fromCorner = [&](const std::string& svg) {
        return Format(R"svg(<g transform="translate({0} {1})">{2}</g>)svg", -half.x, -half.y, svg);
    };
    if (layer.Find("icon")) return Icon(layer, size);
    if (layer.Find("oval")) return Format(R"(<ellipse rx="{0}" ry="{1}"/>)", half.x, half.y);
    // The radius is capped at half the shorter side: a box of 100 by 40 with a radius of 999 gets
    // 20, a full round end.
    if (const Value* radius = layer.Find("box"))
        return fromCorner(Format(R"(<rect width="{0}" height="{1}" rx="{2}"/>)", size.x, size.y,
                                 std::min({radius->AsFloat(), half.x, half.y})));
    if (const Value* path = layer.Find("path")) return fromCorner(Format(R"(<path d="{0}"/>)", path->AsText()));
    // The height of the layer is the font size. SVG places text by its baseline, so that lies 0.36
    // of the height below the middle: 18 for a height of 50.
    if (const Value* text = layer.Find("text"))
        return Format(
            R"(<text y="{0}" font-size="{1}" font-family="Roboto Slab" font-weight="bold" text-anchor="middle" paint-order="stroke">{2}</text>)",
            size.y * 0.36f, size.y, text->ToText());
    if (const Value* svg = layer.Find("svg")) return fromCorner(svg->AsText());
    if (!layer.Find("file")) layer.Refuse("a layer with box, oval, icon, path, text, svg or file");
    const std::string file = m_job.Read(layer.At("file").AsText());
    // Whatever comes before the `<svg` tag, such as an XML declaration, may not stand inside
    // another document and is cut off; a file without the tag gives an empty shape. The black fill
    // is SVG's own default, which the file would otherwise lose to the fill of the layer.
    return fromCorner(Format(R"(<svg width="{0}" height="{1}" fill="black">{2}</svg>)", size.x, size.y,
                             file.substr(std::min(file.find("<svg"), file.size()))));
}

std::string Draftsman::Icon(const Value& layer, Vec2 size) {
    // The set is parsed for the first icon and kept for all later ones of this Draftsman. A file
    // that cannot be read becomes an empty text, which ends in the error below.
    if (!m_icons) m_icons = engine::ParseJson(engine::ReadFile(m_job.PackageFile(kIconFile)).value_or(""));
    if (!m_icons) throw engine::DataError(Format("the icon set {0} is not installed", kIconFile));
    const Value* icon = m_icons->At("icons").Find(layer.At("icon").AsText());
    if (!icon) layer.At("icon").Refuse("the name of an icon of the set");

    // The line lies under the fill, so that it outlines the shape without eating into it.
    const float scale = std::min(size.x, size.y) / kIconSide;
    // The width is divided by the scale because the group shrinks it again, and doubled because
    // the fill hides the inner half. At 64 units the scale is 0.125, so a line of 2 becomes 32,
    // which is 4 on the canvas with 2 of them visible. Without its own `currentColor` the icon
    // inherits the layer's fill.
    return Format(
        R"svg(<g transform="scale({0}) translate({1} {1})" stroke-width="{2}" paint-order="stroke">{3}</g>)svg", scale,
        -kIconSide / 2, 2 * layer.Get("lineWidth", 2).AsFloat() / scale,
        engine::ReplaceAll(icon->At("body").AsText(), R"(fill="currentColor")", ""));
}

std::string Draftsman::Paint(const Value& colors, bool radial) {
    if (!IsGradient(colors)) return Css(colors.AsColor());
    const Value::List& list = colors.AsList();
    std::string stops;
    // The stops are spread evenly: three colours lie at 0, 0.5 and 1. The divisor is at least 1,
    // so a list of one colour does not divide by zero.
    for (size_t i = 0; i < list.size(); ++i)
        stops += Format(R"(<stop offset="{0}" stop-color="{1}"/>)", i / std::max(1.0f, list.size() - 1.0f),
                        Css(list[i].AsColor()));
    const size_t id = m_definitions.size();
    m_definitions += Format(radial ? R"(<radialGradient id="d{0}">{1}</radialGradient>)"
                                   : R"(<linearGradient id="d{0}" x2="0" y2="1">{1}</linearGradient>)",
                            id, stops);
    return Format("url(#d{0})", id);
}

}  // namespace pipeline
