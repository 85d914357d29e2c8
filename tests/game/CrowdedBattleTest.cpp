#include <map>

#include "PlayedGame.h"
#include "battle/units/Monster.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/Label.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/hud/HUDText.h"
#include "support/FloatingTexts.h"

namespace {

class CrowdedBattle : public PlayedGame {
protected:
    static constexpr int kMonsters = 30;

    /// A day where the hero stands among 30 monsters of four kinds, and fells them as they come.
    void StartCrowdedDay() {
        StartDay(3, Strengthen);
        UnitManager& units = Mode()->GetUnitManager();
        for (int i = static_cast<int>(units.GetMonsters().size()); i < kMonsters; ++i)
            Mode()->CreateSpawnBuffMonster(&Hero(), 1011 + i % 4 * 10);
        game->Wait(2);
    }
};

/// For three seconds of the fight every bar stands over its own monster and over the bars of those behind it, the
/// hero's mark is seen at his feet, and each number can be read the moment that it first shows.
TEST_F(CrowdedBattle, EachBarIsToldAsItsMonstersTheHeroIsFoundAndEachNumberReads) {
    StartCrowdedDay();
    const engine::Node& display = *game->Find("AdventureModeUI");
    const engine::Node& mark = *display.FindDescendant("HeroMark");
    const engine::Camera& camera = *CameraManager::Instance()->m_InGameCamera;
    // The numbers that were judged when they first showed, until they retire and are used again.
    std::map<const HUDTextDamage*, bool> judged;
    size_t numbers = 0, names = 0;
    for (int frame = 0; frame < 90; ++frame) {
        game->Step();
        ASSERT_THAT(FloatingFaults(display), testing::IsEmpty()) << "frame " << frame;
        EXPECT_GT(UncoveredShare(mark).value_or(0), 0.75f) << "frame " << frame;
        const std::optional<engine::Vec2> ring = engine::PixelOf(*mark.FindChild("Ring"));
        ASSERT_TRUE(ring) << "frame " << frame;
        // A whole UI unit may lie between them, and a pixel of rounding.
        EXPECT_LT(glm::length(*ring - engine::Vec2(camera.WorldToScreen(Hero().GetPosition()))), 3.0f)
            << "frame " << frame;
        for (const HUDTextDamage* number : display.GetAllBelow<HUDTextDamage>(engine::Search::IncludeHidden)) {
            if (!number->IsActive()) {
                judged.erase(number);
                continue;
            }
            const std::optional<float> share = UncoveredShare(number->GetNode());
            // Those that showed before the test looked are not judged.
            if (!share || std::exchange(judged[number], true) || frame == 0) continue;
            ++numbers;
            // Three quarters of it seen is enough to read it, as when a neighbour's number crosses its edge; the coins
            // that fly from the fallen pass under it.
            EXPECT_GE(*share, 0.75f) << "frame " << frame << ": "
                                     << number->GetNode().GetBelow<engine::Label>()->PlainText();
        }
        for (const FloatingText& shown : ShownFloatingTexts(display))
            names += !shown.gauge && std::isalpha(static_cast<unsigned char>(shown.text.back()));
        if (frame % 15 == 0) Picture("Crowded");
    }
    // The fight goes on with numbers and names in view.
    EXPECT_GT(numbers, 20u);
    EXPECT_GT(names, 90u * 5);
}

}  // namespace
