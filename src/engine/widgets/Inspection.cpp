#include "engine/widgets/Inspection.h"

#include <algorithm>
#include <array>
#include <functional>
#include <typeinfo>

#include "engine/collision/Collider.h"
#include "engine/core/Format.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localizer.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchDispatcher.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/text/TextLayout.h"

namespace engine {

namespace {

/// In design units, the 720 x 1280 of a portrait screen: the smallest text that reads at arm's length, and the
/// smallest target that a thumb hits.
constexpr float kSmallestReadableFont = 20;
constexpr float kSmallestTouchTarget = 64;
/// Two things that share no more than this much, in design units, only touch.
constexpr float kTouching = 2;
/// A picture or block over this share of the screen is a sheet: a panel, a shade or a backdrop.
constexpr float kSheetShare = 0.25f;
constexpr float kSolidSheet = 0.3f, kVisible = 0.1f, kSolid = 0.9f;
/// Of the smaller of two rectangles, the share that they must have in common to be seen to overlap: less for two texts,
/// more where a picture, whose corners are often clear, is one of them.
constexpr float kSeenShareOfTexts = 0.05f, kSeenShareWithAPicture = 0.15f;
/// A cut by the screen's edge of less than this is not seen; one is looked for this far inside it.
constexpr float kUnseenCut = 1, kCutDepth = 4;
/// Text keeps this far from the screen's edges, in design units, where a thumb or a rounded corner would cover it.
constexpr float kEdgeMargin = 8;
/// The paths of an effect's particles that are followed, and the even steps of each life at which they are looked
/// at; an effect covers a text that so many of those places fall on.
constexpr int kEffectPaths = 48, kEffectAges = 12, kCoveringPlaces = 3;

/// Pairs that a line must not break between, since a player reads what they enclose as one.
constexpr std::pair<char32_t, char32_t> kBrackets[] = {
    {U'(', U')'},           {U'[', U']'},           {U'{', U'}'},           {U'\u00AB', U'\u00BB'},
    {U'\u2039', U'\u203A'}, {U'\uFF08', U'\uFF09'}, {U'\uFF3B', U'\uFF3D'}, {U'\u3010', U'\u3011'},
    {U'\u300C', U'\u300D'}, {U'\u300E', U'\u300F'}, {U'\u300A', U'\u300B'}, {U'\u3008', U'\u3009'}};

/// A character of Chinese, Japanese or Korean, which stands for a word or a syllable on its own.
bool IsIdeographic(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF);
}

/// A character of a language written without spaces, where a line may break between any two.
bool IsWrittenWithoutSpaces(char32_t c) {
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF60);
}

/// Blanks, and marks that ride with the character before them.
bool IsPunctuation(char32_t c) {
    constexpr std::string_view kMarks = ".,:;!?'\"-)]}";
    return c <= U' ' || (c < 0x80 && kMarks.find(static_cast<char>(c)) != std::string_view::npos) ||
           (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) ||
           c == 0x2026 || c == 0x00BB;
}

/// A letter or a digit of a language that parts its words by spaces.
bool IsPartOfAWord(char32_t c) {
    if (c < 0x80) return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    return !IsPunctuation(c) && !IsWrittenWithoutSpaces(c) && !(c >= 0x2000 && c <= 0x2BFF);
}

/// Where in a target a touch is tried, as shares of its size.
const Vec2 kTouchPoints[] = {{0.5f, 0.5f},   {0.2f, 0.5f},   {0.8f, 0.5f},   {0.5f, 0.2f},  {0.5f, 0.8f},
                             {0.04f, 0.04f}, {0.96f, 0.04f}, {0.04f, 0.96f}, {0.96f, 0.96f}};

const std::vector<Camera*>& Cameras() { return TheWorld().Get<RenderSystem>().Cameras(); }
TouchDispatcher::Hit HitAt(const Vec2& pixel) { return TheWorld().Get<TouchDispatcher>().HitAt(pixel); }

Vec2 PixelIn(const Rect& world, const Vec2& share, const Camera& camera) {
    return Vec2(camera.WorldToScreen({PointIn(world, share), 0}));
}

/// The deepest camera that shows some of the entry.
const Camera* CameraOf(const Stack::Entry& entry) {
    const std::vector<Camera*>& cameras = Cameras();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera)
        if (!IsEmpty(Stack::SeenPart(entry, **camera))) return *camera;
    return nullptr;
}

/// A pixel within `area` at which a touch reaches the node, given all touch targets as they are now.
std::optional<Vec2> PixelReaching(const Node* node, const Stack::Entry& area,
                                  const std::vector<Stack::Entry>& targets) {
    for (const Camera* camera : Cameras()) {
        const Rect seen = Stack::SeenPart(area, *camera);
        if (IsEmpty(seen)) continue;
        for (const Vec2& share : kTouchPoints) {
            const Vec2 pixel = PixelIn(seen, share, *camera);
            if (const TouchDispatcher::Hit hit = TouchDispatcher::HitAmong(targets, pixel);
                hit.node == node && !hit.guarded)
                return pixel;
        }
    }
    return std::nullopt;
}

const Stack::Entry* EntryOf(const std::vector<Stack::Entry>& entries, const Node* node) {
    const auto found = std::ranges::find(entries, node, &Stack::Entry::node);
    return found == entries.end() ? nullptr : &*found;
}

bool IsWithin(const Rect& inner, const Rect& outer) {
    const Vec2 beyond = glm::max(Lowest(outer) - Lowest(inner), Highest(inner) - Highest(outer));
    return std::max(beyond.x, beyond.y) < 1e-3f;
}

/// What a camera makes of design units.
struct Scale {
    float unitsPerWorld = 1, unitsPerPixel = 1;
    /// The 720 x 1280 of the design around the middle of the view, less what the window's shape takes off it.
    Rect safeArea;

    explicit Scale(const Camera& camera) {
        const Rect view = Stack::ViewOf(camera);
        unitsPerWorld = WidgetRoot::kDesignHeight / view.height;
        unitsPerPixel = WidgetRoot::kDesignHeight / camera.PixelRect().height;
        const Vec2 design = Vec2(WidgetRoot::kDesignWidth, WidgetRoot::kDesignHeight) / unitsPerWorld;
        safeArea = Intersection(view, Between(Middle(view) - design * 0.5f, Middle(view) + design * 0.5f));
    }
};

/// Whether the widget puts anything but text on the screen.
bool IsPicture(const Widget& widget) {
    if (dynamic_cast<const Label*>(&widget)) return false;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&widget)) return sprite->IsKnown();
    if (const auto* picture = dynamic_cast<const Picture*>(&widget)) return static_cast<bool>(picture->GetTexture());
    return typeid(widget) != typeid(Widget);
}

/// The control that a text is part of, if any: the nearest node above it that takes touches.
const Node* ControlOf(const Node& node) {
    for (const Node* each = &node; each; each = each->Parent())
        if (each->Get<BoxCollider>()) return each;
    return nullptr;
}

class LayoutCheck {
public:
    LayoutCheck(const Node* under, const LayoutRules& rules) : m_under(under), m_rules(rules) {}

    std::vector<std::string> Run() {
        for (const Stack::Entry& entry : m_widgets) {
            const Camera* camera = m_under && !entry.node->IsInside(*m_under) ? nullptr : CameraOf(entry);
            if (!camera) continue;
            const Scale scale(*camera);
            if (auto* label = dynamic_cast<const Label*>(entry.widget)) CheckLabel(*label, entry, *camera, scale);
            if (auto* sprite = dynamic_cast<const Sprite*>(entry.widget)) CheckSprite(*sprite);
            if (auto* button = entry.node->Get<Button>(); button && button->IsUsable()) CheckButton(entry, *camera);
            if (IsPicture(*entry.widget) && entry.alpha >= kVisible) CheckPicture(entry, *camera, scale);
            if (IsPicture(*entry.widget) && entry.alpha >= kVisible) CheckCard(entry, scale);
        }
        CheckTouchTargets();
        CheckRefusedLooks();
        std::ranges::stable_sort(m_shown, {}, [](const Shown& shown) { return shown.camera->m_depth; });
        ReportCuts();
        CheckOverlaps();
        CheckFigures();
        CheckEffects();
        return m_faults;
    }

private:
    /// A label's text or a picture as the player sees it, in pixels.
    struct Shown {
        const Stack::Entry* entry;
        const Camera* camera;
        Rect pixels;
        float unitsPerPixel;
        const Label* label = nullptr;
        bool sheet = false;
    };
    struct Cut {
        const Stack::Entry* entry;
        std::string fault;
        std::array<Vec2, 3> pixels{};
    };

    void Report(const Node& node, std::string_view fault) {
        m_faults.push_back(Format("{0}: {1}", node.Path(), fault));
    }

    static std::string Quote(const Label& label) { return Format("\"{0}\"", Characters(label.PlainText(), 0, 80)); }

    void AddShown(const Stack::Entry& entry, const Camera& camera, const Rect& world, const Label* label) {
        const Rect seen = Intersection(world, entry.clip);
        if (IsEmpty(seen)) return;
        const Rect pixels = Around(seen, [&](const Vec3& corner) { return camera.WorldToScreen(corner); });
        const Scale scale(camera);
        const Vec2 extent = Extent(pixels) * scale.unitsPerPixel;
        const Vec2 screen = Extent(scale.safeArea) * scale.unitsPerWorld;
        const bool sheet =
            !label && entry.alpha >= kSolidSheet && extent.x * extent.y >= screen.x * screen.y * kSheetShare;
        m_shown.push_back({&entry, &camera, pixels, scale.unitsPerPixel, label, sheet});
    }

    void CheckLabel(const Label& label, const Stack::Entry& entry, const Camera& camera, const Scale& scale) {
        const TextLayout& layout = label.Layout();
        const auto report = [&](std::string_view fault) {
            Report(*entry.node, Format("{0} {1}", Quote(label), fault));
        };
        const auto isMissing = [&layout](const TextLayout::Glyph& glyph) {
            return glyph.id == 0 && layout.Text().characters[glyph.character] > U' ';
        };
        if (Contains(label.Text(), Localizer::kKeyPrefix)) return report("is a raw text key");
        if (std::ranges::any_of(layout.Glyphs(), isMissing)) report("has a missing glyph");
        if (layout.IsCut()) return report("is cut off");
        if (layout.Lines().empty() || label.FontSize() == 0) return;
        const Node& node = *entry.node;
        const float worldPerLocal = glm::length(Vec2(node.ToWorld({0, 1, 0}) - node.ToWorld({0, 0, 0})));
        const float size = layout.FontSize() * worldPerLocal * scale.unitsPerWorld;
        if (size < kSmallestReadableFont - 0.5f)
            report(Format("is {0} to size {1}, under {2}", layout.FontSize() < label.FontSize() ? "shrunk" : "set",
                          std::lround(size), kSmallestReadableFont));
        CheckBreaks(layout, report);

        const Rect rows = label.TextRect();
        const Vec2 leading(0, layout.FontSize() * (TextLayout::kRowHeight - 1));
        const Rect ink = Around(Between(Lowest(rows) + leading, Highest(rows) - leading),
                                [&](const Vec3& corner) { return node.ToWorld(corner); });
        AddShown(entry, camera, ink, &label);
        // In a list it is meant to pass out of sight.
        if (entry.clip != kEverywhere) return;
        if (!IsWithin(ink, scale.safeArea)) return report("leaves the screen");
        CheckMargin(ink, scale, report);
        // A text that starts on a button belongs on it. Captions under an icon start elsewhere.
        const Button* button = node.GetAbove<Button>();
        const Stack::Entry* box = button ? EntryOf(m_widgets, &button->GetNode()) : nullptr;
        if (!box || box == &entry) return;
        const Rect face = Stack::WorldRect(*box);
        if (IsWithin({face.x, ink.y, 0, ink.height}, face) && face.Contains(Middle(ink)) && ink.width > face.width)
            report("leaves its button");
    }

    /// Text that keeps less than the margin from the screen's edge, on the side where it comes nearest.
    static void CheckMargin(const Rect& ink, const Scale& scale, const std::function<void(std::string_view)>& report) {
        const Vec2 below = (Lowest(ink) - Lowest(scale.safeArea)) * scale.unitsPerWorld;
        const Vec2 beyond = (Highest(scale.safeArea) - Highest(ink)) * scale.unitsPerWorld;
        const std::pair<float, std::string_view> sides[] = {
            {below.x, "left"}, {beyond.x, "right"}, {below.y, "bottom"}, {beyond.y, "top"}};
        const auto& [room, side] = *std::ranges::min_element(sides, {}, &std::pair<float, std::string_view>::first);
        if (room < kEdgeMargin - 0.5f)
            report(Format("lies {0} from the screen's {1} edge, under {2}", std::lround(room), side, kEdgeMargin));
    }

    /// A break inside brackets parts what belongs together, a break inside a word of a language that parts its words
    /// by spaces cuts it in two, and a Chinese, Japanese or Korean character alone on the last line reads as a slip.
    static void CheckBreaks(const TextLayout& layout, const std::function<void(std::string_view)>& report) {
        const std::u32string& characters = layout.Text().characters;
        const std::vector<TextLayout::Line>& lines = layout.Lines();
        const auto firstCharacter = [&](const TextLayout::Line& line) {
            return line.first < line.end ? layout.Glyphs()[line.first].character : characters.size();
        };
        for (size_t line = 1; line < lines.size(); ++line) {
            const size_t breakAt = firstCharacter(lines[line]);
            for (const auto& [open, close] : kBrackets) {
                int depth = 0;
                for (size_t c = 0; c < breakAt && c < characters.size(); ++c)
                    depth += characters[c] == open ? 1 : characters[c] == close && depth > 0 ? -1 : 0;
                if (depth > 0)
                    return report(Format("breaks a line inside a pair of brackets, before line {0}", line + 1));
            }
            if (breakAt == 0 || breakAt >= characters.size()) continue;
            const char32_t before = characters[breakAt - 1], after = characters[breakAt];
            if (IsPartOfAWord(before) && IsPartOfAWord(after))
                return report(Format("breaks a word inside, before line {0}", line + 1));
        }
        if (lines.size() < 2) return;
        const TextLayout::Line& last = lines.back();
        std::u32string words;
        for (size_t glyph = last.first; glyph < last.end; ++glyph)
            if (const char32_t c = characters[layout.Glyphs()[glyph].character]; !IsPunctuation(c)) words += c;
        if (words.size() == 1 && IsIdeographic(words[0])) report("leaves one character alone on its last line");
    }

    void CheckSprite(const Sprite& sprite) {
        if (!sprite.IsKnown() && !sprite.GetSpriteName().empty())
            Report(sprite.GetNode(), Format("\"{0}\" is an unknown sprite", sprite.GetSpriteName()));
    }

    /// A picture that the screen's edge cuts on one side only, unless what lies over it hides the cut. One that passes
    /// both sides is a band or a backdrop.
    void CheckPicture(const Stack::Entry& entry, const Camera& camera, const Scale& scale) {
        const Rect rect = Stack::WorldRect(entry);
        AddShown(entry, camera, rect, nullptr);
        if (entry.clip != kEverywhere || IsBackdrop(*entry.widget)) return;
        const Rect& area = scale.safeArea;
        const Rect seen = Intersection(rect, area);
        if (IsEmpty(seen)) return;
        const Vec2 below = (Lowest(area) - Lowest(rect)) * scale.unitsPerWorld;
        const Vec2 beyond = (Highest(rect) - Highest(area)) * scale.unitsPerWorld;
        constexpr std::string_view kSides[2][2] = {{"left", "right"}, {"bottom", "top"}};
        for (int axis = 0; axis < 2; ++axis) {
            const bool low = below[axis] > kUnseenCut, high = beyond[axis] > kUnseenCut;
            if (low == high) continue;
            // Three points just inside the cut edge, from one end of it to the other.
            Cut cut{&entry, Format("is cut by the screen's {0} edge, {1} beyond it", kSides[axis][low ? 0 : 1],
                                   std::lround(low ? below[axis] : beyond[axis]))};
            const float inside = kCutDepth / scale.unitsPerWorld;
            for (int point = 0; point < 3; ++point) {
                Vec2 world = PointIn(seen, Vec2(0.1f + 0.4f * static_cast<float>(point)));
                world[axis] = low ? Lowest(seen)[axis] + inside : Highest(seen)[axis] - inside;
                cut.pixels[point] = Vec2(camera.WorldToScreen({world, 0}));
            }
            m_cuts.push_back(std::move(cut));
            return;
        }
    }

    /// A card or panel, a picture that holds text, which runs past the screen's edge on one side is cut square there,
    /// even where a clip or a control over it hides the cut. A list's cards are on their way.
    void CheckCard(const Stack::Entry& entry, const Scale& scale) {
        if (entry.clip == kEverywhere || IsBackdrop(*entry.widget) || entry.node->GetAbove<ScrollView>()) return;
        const Label* text = entry.node->GetBelow<Label>();
        if (!text || text->Text().empty()) return;
        const Rect rect = Stack::WorldRect(entry);
        const Rect& area = scale.safeArea;
        if (IsEmpty(Intersection(Intersection(rect, area), entry.clip))) return;
        const Vec2 below = (Lowest(area) - Lowest(rect)) * scale.unitsPerWorld;
        const Vec2 beyond = (Highest(rect) - Highest(area)) * scale.unitsPerWorld;
        constexpr std::string_view kSides[2][2] = {{"left", "right"}, {"bottom", "top"}};
        for (int axis = 0; axis < 2; ++axis) {
            const bool low = below[axis] > kUnseenCut, high = beyond[axis] > kUnseenCut;
            if (low == high) continue;
            return Report(*entry.node,
                          Format("is a card cut by the screen's {0} edge, {1} beyond it", kSides[axis][low ? 0 : 1],
                                 std::lround(low ? below[axis] : beyond[axis])));
        }
    }

    /// Reports each cut that some solid picture drawn later does not hide.
    void ReportCuts() {
        for (const Cut& cut : m_cuts) {
            const auto own = std::ranges::find(m_shown, cut.entry, &Shown::entry);
            const auto hides = [&](const Vec2& pixel) {
                return std::any_of(own + 1, m_shown.end(), [&](const Shown& cover) {
                    return !cover.label && cover.entry->alpha >= kSolid && cover.pixels.Contains(pixel);
                });
            };
            if (own == m_shown.end() || !std::ranges::all_of(cut.pixels, hides)) Report(*cut.entry->node, cut.fault);
        }
    }

    void CheckButton(const Stack::Entry& face, const Camera& camera) {
        // One that a list or the screen's edge has partly taken out of sight is on its way.
        const Rect seen = Stack::SeenPart(face, camera);
        if (!IsWithin(Stack::WorldRect(face), seen) || PixelReaching(face.node, face, m_targets)) return;
        const TouchDispatcher::Hit hit = HitAt(PixelIn(seen, Vec2(0.5f), camera));
        if (!hit.node) return Report(*face.node, "no touch reaches this button");
        if (hit.guarded || hit.camera->m_depth > camera.m_depth) return;

        const Stack::Entry* own = EntryOf(m_targets, face.node);
        const Rect view = Stack::ViewOf(camera);
        // The touch may go to the sheet itself, or to one of the sheet's own controls.
        const auto isSheetOverIt = [&](const Stack::Entry& cover) {
            const Rect covered = Stack::WorldRect(cover);
            return cover.order > own->order && covered.Contains(Middle(seen)) &&
                   covered.width * covered.height > view.width * view.height / 4;
        };
        if (!own || std::ranges::none_of(m_targets, isSheetOverIt))
            Report(*face.node, Format("a touch on this button goes to {0}", hit.node->Path()));
    }

    /// Whatever does something when touched must be big enough for a thumb. A touch area that only blocks is not.
    void CheckTouchTargets() {
        for (const Stack::Entry& target : m_targets) {
            if (!target.collider || (m_under && !target.node->IsInside(*m_under))) continue;
            const auto* area = target.node->Get<TouchArea>();
            if (!target.node->Get<TouchListener>() || (area && !area->IsBound() && !target.node->Get<Button>()))
                continue;
            const Camera* camera = CameraOf(target);
            if (!camera) continue;
            const Vec2 size = Extent(Stack::WorldRect(target)) * Scale(*camera).unitsPerWorld;
            if (std::min(size.x, size.y) < kSmallestTouchTarget - 0.5f)
                Report(*target.node, Format("is a touch target of {0} x {1}, under {2} x {2}", std::lround(size.x),
                                            std::lround(size.y), kSmallestTouchTarget));
        }
    }

    /// A control whose action would be refused must look so before it is touched: a button greys itself, and any other
    /// control that a screen says would refuse has to be drawn grey by one.
    void CheckRefusedLooks() {
        for (const Stack::Entry& entry : m_widgets) {
            if (entry.gray || (m_under && !entry.node->IsInside(*m_under))) continue;
            // The face of a control: what its button greys, or the first widget of a plain touch area.
            const Node* control = nullptr;
            if (Button* button = entry.node->GetAbove<Button>(); button && button->Target() == entry.widget) {
                control = &button->GetNode();
            } else if (!entry.node->Get<Button>() && entry.node->Get<TouchArea>() &&
                       entry.widget == entry.node->Get<Widget>()) {
                control = entry.node;
            }
            if (!control || !control->Get<TouchArea>()->WouldRefuse() || !PixelOf(*control)) continue;
            Report(*control, "would refuse a touch but is drawn like a control that would not");
        }
    }

    /// Text must not lie over other text, nor over a picture that is not its background, nor under a picture that is
    /// not a sheet. What lies under a sheet is hidden, and is not compared with what lies on it.
    void CheckOverlaps() {
        for (size_t low = 0; low < m_shown.size(); ++low) {
            for (size_t high = low + 1; high < m_shown.size(); ++high) {
                const Shown& under = m_shown[low];
                const Shown& over = m_shown[high];
                if (!under.label && !over.label) continue;
                const Rect shared = Intersection(under.pixels, over.pixels);
                if (std::min(shared.width, shared.height) * over.unitsPerPixel <= kTouching) continue;
                // The rectangles hold more than the ink, so a corner that they share need not be seen.
                const auto area = [](const Rect& rect) { return rect.width * rect.height; };
                const float share = under.label && over.label ? kSeenShareOfTexts : kSeenShareWithAPicture;
                if (area(shared) < share * std::min(area(under.pixels), area(over.pixels))) continue;
                if (IsHiddenBetween(low, high, Middle(shared))) continue;
                if (const char* fault = OverlapFault(under, over))
                    Report(*(over.label ? over : under).entry->node,
                           Format("{0} {1} {2}", Quote(*(over.label ? over : under).label), fault,
                                  NameOf(over.label ? under : over)));
            }
        }
    }

    /// A figure, a picture drawn to an outline of its own such as an arrow, a portrait, a medal or a banner, hides no
    /// text that it lies over: the text shows round it and reads as cut. It covers text even when it spans it whole,
    /// and through a shade marked as a backdrop, which the screen under it is meant to be read through. A sheet or a
    /// solid panel between them parts the two.
    void CheckFigures() {
        for (size_t low = 0; low < m_shown.size(); ++low) {
            for (size_t high = low + 1; high < m_shown.size(); ++high) {
                const Shown& text = m_shown[low];
                const Shown& figure = m_shown[high];
                if (!text.label || !IsFigure(figure)) continue;
                const Rect shared = Intersection(text.pixels, figure.pixels);
                if (std::min(shared.width, shared.height) * figure.unitsPerPixel <= kTouching) continue;
                const auto area = [](const Rect& rect) { return rect.width * rect.height; };
                if (area(shared) < kSeenShareWithAPicture * std::min(area(text.pixels), area(figure.pixels))) continue;
                if (IsOwnBackground(*figure.entry->node, *text.entry->node)) continue;
                // What the rule of covered text finds, it has said already.
                if (!IsHiddenBetween(low, high, Middle(shared)) && OverlapFault(text, figure)) continue;
                if (IsHiddenFromFigure(low, high, Middle(shared))) continue;
                Report(*text.entry->node,
                       Format("{0} is covered by {1}, a figure over it", Quote(*text.label), NameOf(figure)));
            }
        }
    }

    /// An effect of the interface, such as confetti or stars, hides the words that its particles pass over when it is
    /// drawn over them. A popup's effects go under its texts and buttons: under a panel that lies above the one that
    /// holds the effect, or beneath its own panel's widgets. What a sheet covers is not compared.
    void CheckEffects() {
        std::vector<Effect> effects;
        for (Node* root : TheWorld().Roots()) GatherEffects(*root, effects);
        for (size_t low = 0; low < m_shown.size(); ++low) {
            const Shown& text = m_shown[low];
            if (!text.label) continue;
            const auto coversIt = [&](const Shown& cover) {
                return cover.sheet && cover.pixels.Contains(Middle(text.pixels));
            };
            if (std::any_of(m_shown.begin() + static_cast<std::ptrdiff_t>(low) + 1, m_shown.end(), coversIt)) continue;
            for (const Effect& effect : effects) {
                if (effect.camera != text.camera || !IsDrawnOver(effect.order, text.entry->order)) continue;
                const auto onIt = [&](const Vec2& pixel) { return text.pixels.Contains(pixel); };
                if (std::ranges::count_if(effect.pixels, onIt) < kCoveringPlaces) continue;
                Report(*text.entry->node,
                       Format("{0} is covered by {1}, an effect drawn over it", Quote(*text.label), effect.name));
                break;
            }
        }
    }

    /// Where a particle system of the interface that is alive now draws its particles, and in what order.
    struct Effect {
        std::string name;
        const Camera* camera;
        DrawOrder order;
        std::vector<Vec2> pixels;
    };

    static void GatherEffects(const Node& node, std::vector<Effect>& effects) {
        if (!node.IsActive()) return;
        const auto* system = node.Get<ParticleSystem>();
        if (system && system->IsEnabled() && system->IsAlive()) AddEffect(*system, effects);
        for (const Node* child : node.Children()) GatherEffects(*child, effects);
    }

    static void AddEffect(const ParticleSystem& system, std::vector<Effect>& effects) {
        const Node& node = system.GetNode();
        const std::vector<Vec3> reach = system.Reach(kEffectPaths, kEffectAges);
        if (reach.empty()) return;
        const std::vector<Camera*>& cameras = Cameras();
        for (auto each = cameras.rbegin(); each != cameras.rend(); ++each) {
            const Camera& camera = **each;
            if (!camera.m_orthographic || !camera.m_layers.Has(node.GetLayer()) ||
                !Stack::ViewOf(camera).Contains(Vec2(node.Position())))
                continue;
            Effect effect{.camera = &camera, .order = {.order = system.m_order}};
            if (const auto* group = node.GetAbove<DrawGroup>()) {
                if (group->GroupOpacity() <= 0) return;
                effect.order.group = group->GroupDepth();
            }
            // An effect is named by its root: the highest system above it.
            const Node* root = &node;
            while (root->Parent() && root->Parent()->Get<ParticleSystem>()) root = root->Parent();
            effect.name = root->Path();
            for (const Vec3& point : reach) effect.pixels.emplace_back(camera.WorldToScreen(point));
            effects.push_back(std::move(effect));
            return;
        }
    }

    /// Under one camera, a renderer of no panel is drawn over all of them, and one under a panel over the panels
    /// below its own, and over its own panel's widgets unless its order is below theirs.
    static bool IsDrawnOver(const DrawOrder& effect, const Stack::Order& widget) {
        if (effect.group != widget.panelDepth) return effect.group > widget.panelDepth;
        return effect.order > 0;
    }

    bool IsFigure(const Shown& shown) const {
        const auto* sprite = dynamic_cast<const Sprite*>(shown.entry->widget);
        return sprite && !shown.label && !shown.sheet && !sprite->IsSliced() && !IsBackdrop(*sprite) &&
               shown.entry->alpha >= kVisible;
    }

    /// Whether a sheet, or a solid picture that is no figure itself, lies between the two there; a backdrop does not.
    bool IsHiddenFromFigure(size_t low, size_t high, const Vec2& pixel) const {
        for (size_t between = low + 1; between < high; ++between) {
            const Shown& cover = m_shown[between];
            if (cover.label || !cover.pixels.Contains(pixel) || IsBackdrop(*cover.entry->widget)) continue;
            const float opacity = cover.entry->alpha * cover.entry->widget->GetColor().a;
            if (cover.sheet || (opacity >= kSolid && !IsFigure(cover))) return true;
        }
        return false;
    }

    /// Whether a sheet, or a background of the upper text's own, lies between the two there.
    bool IsHiddenBetween(size_t low, size_t high, const Vec2& pixel) const {
        const Shown& over = m_shown[high];
        for (size_t between = low + 1; between < high; ++between) {
            const Shown& cover = m_shown[between];
            if (cover.label || !cover.pixels.Contains(pixel)) continue;
            if (cover.sheet || (over.label && IsOwnBackground(*cover.entry->node, *over.entry->node))) return true;
        }
        return false;
    }

    /// A picture above the text in the tree, beside it, or anywhere in the same control.
    static bool IsOwnBackground(const Node& picture, const Node& text) {
        const Node* control = ControlOf(text);
        return text.IsInside(picture) || picture.Parent() == text.Parent() || (control && picture.IsInside(*control));
    }

    static std::string NameOf(const Shown& shown) {
        const std::string path = shown.entry->node->Path();
        return shown.label ? Format("the text {0} of {1}", Quote(*shown.label), path) : path;
    }

    static bool Encloses(const Rect& outer, const Rect& inner) {
        constexpr float kSlack = 1;
        return IsWithin(Between(Lowest(inner) + kSlack, Highest(inner) - kSlack), outer);
    }

    bool IsBackdrop(const Widget& widget) const {
        const auto* sprite = dynamic_cast<const Sprite*>(&widget);
        return widget.IsBackdrop() || (sprite && std::ranges::count(m_rules.backdropSprites, sprite->GetSpriteName()));
    }

    /// Why the upper of two overlapping things may not lie there, or nothing when it may.
    const char* OverlapFault(const Shown& under, const Shown& over) {
        if (under.label && over.label) return "lies over";
        const Node& text = *(over.label ? over : under).entry->node;
        const Shown& picture = over.label ? under : over;
        const Node& node = *picture.entry->node;
        const Rect textPixels = (over.label ? over : under).pixels;
        if (IsBackdrop(*picture.entry->widget)) return nullptr;
        if (over.label) {
            // Its own background: a picture above it in the tree, or below it in the same control, or a box it sits in.
            const bool own = IsOwnBackground(node, text) || Encloses(picture.pixels, textPixels);
            return own ? nullptr : "lies over";
        }
        // A sheet may lie over it, and so may what hides it whole, such as a card's back or a frame.
        if (picture.sheet || Encloses(picture.pixels, textPixels)) return nullptr;
        return "is covered by";
    }

    const Node* m_under;
    const LayoutRules& m_rules;
    Stack m_widgetStack, m_targetStack;
    const std::vector<Stack::Entry>& m_widgets = m_widgetStack.GatherWidgets();
    const std::vector<Stack::Entry>& m_targets = m_targetStack.GatherTouchTargets();
    std::vector<Shown> m_shown;
    std::vector<Cut> m_cuts;
    std::vector<std::string> m_faults;
};

}  // namespace

std::vector<Label*> VisibleLabels() {
    Stack stack;
    std::vector<std::pair<float, Label*>> seen;
    for (const Stack::Entry& entry : stack.GatherWidgets()) {
        auto* label = dynamic_cast<Label*>(entry.widget);
        if (!label || label->Text().empty() || label->FontSize() == 0) continue;
        if (const Camera* camera = CameraOf(entry)) seen.emplace_back(camera->m_depth, label);
    }
    std::ranges::stable_sort(seen, {}, &std::pair<float, Label*>::first);
    std::vector<Label*> labels;
    labels.reserve(seen.size());
    for (const auto& [depth, label] : seen) labels.push_back(label);
    return labels;
}

Node* TouchedNodeAt(const Vec2& pixel) {
    const TouchDispatcher::Hit hit = HitAt(pixel);
    return hit.guarded ? nullptr : hit.node;
}

std::optional<Vec2> ReachablePixel(const Node& node) {
    Stack targetStack, widgetStack;
    const auto& targets = targetStack.GatherTouchTargets();
    if (const Stack::Entry* own = EntryOf(targets, &node)) return PixelReaching(&node, *own, targets);

    const BoxCollider* above = node.GetAbove<BoxCollider>();
    const Stack::Entry* target = above ? EntryOf(targets, &above->GetNode()) : nullptr;
    if (!target || !node.IsActiveInHierarchy()) return std::nullopt;
    const Stack::Entry* part = EntryOf(widgetStack.GatherWidgets(), &node);
    const auto pixel = part ? PixelReaching(target->node, *part, targets) : std::nullopt;
    // A caption may stand beside its button.
    return pixel || !target->node->Get<Button>() ? pixel : PixelReaching(target->node, *target, targets);
}

std::vector<Node*> ReachableNodes() {
    Stack stack;
    std::vector<Node*> nodes;
    const auto& targets = stack.GatherTouchTargets();
    for (const Stack::Entry& entry : targets)
        if (entry.collider && entry.node->Get<TouchListener>() && PixelReaching(entry.node, entry, targets))
            nodes.push_back(entry.node);
    return nodes;
}

std::optional<Vec2> PixelOf(const Node& node) {
    const auto* collider = node.Get<BoxCollider>();
    const auto* widget = node.Get<Widget>();
    const Vec3 point =
        node.ToWorld(collider ? collider->Center() : Vec3(widget ? Middle(widget->LocalRect()) : Vec2(), 0));
    const std::vector<Camera*>& cameras = Cameras();
    for (auto each = cameras.rbegin(); each != cameras.rend(); ++each) {
        const Camera* camera = *each;
        const Vec3 pixel = camera->WorldToScreen(point);
        if (camera->m_layers.Has(node.GetLayer()) && camera->PixelRect().Contains(Vec2(pixel)) &&
            (camera->m_orthographic || pixel.z > 0))
            return Vec2(pixel);
    }
    return std::nullopt;
}

std::vector<std::string> CheckLayout(const Node* under, const LayoutRules& rules) {
    return LayoutCheck(under, rules).Run();
}

}  // namespace engine
