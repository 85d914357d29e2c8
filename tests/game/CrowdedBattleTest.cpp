#include "PlayedGame.h"
#include "battle/units/Monster.h"
#include "engine/widgets/Inspection.h"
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

TEST_F(CrowdedBattle, FloatingTextsNeitherCoverOneAnotherNorLeaveTheField) {
    StartCrowdedDay();
    const engine::Node& display = *game->Find("AdventureModeUI");
    size_t numbers = 0, names = 0;
    for (int frame = 0; frame < 90; ++frame) {
        game->Step();
        ASSERT_THAT(FloatingFaults(display), testing::IsEmpty()) << "frame " << frame;
        for (const FloatingText& shown : ShownFloatingTexts(display)) {
            numbers += !shown.gauge && std::isdigit(static_cast<unsigned char>(shown.text.back()));
            names += !shown.gauge && std::isalpha(static_cast<unsigned char>(shown.text.back()));
        }
        if (frame % 15 == 0) Picture("Crowded");
    }
    // Not by hiding all: the fight goes on with numbers and names in view.
    EXPECT_GT(numbers, 90u);
    EXPECT_GT(names, 90u);
}

}  // namespace
