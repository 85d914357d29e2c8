/*
 * Checks the game's own content against itself: battle maps against their spawn points and the
 * camera, names in the code against the effects and sounds that exist, and attack animations
 * against the moments set for their hits. Levels walks through the level files and hands the
 * battle maps to the tests that need them. Tests that gather their subjects by searching also
 * demand a minimum number, so that a search which finds nothing fails instead of passing.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "foundation/resources/ResourceManager.h"
#include "player/levels/LevelInfoManager.h"
#include "presentation/animation/CharacterModelInfo.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class WorldArt : public testing::Test {
protected:
    /// Those of all battle maps.
    std::vector<std::shared_ptr<StageLevelInfo>> Levels() {
        std::vector<std::shared_ptr<StageLevelInfo>> levels;
        for (const std::string& path : m_resources.List("Info/LevelDesign", RawFile::kExtension)) {
            // The manager holds one current level, so each wanted one is kept by its own shared
            // pointer before the next is loaded. The last level read stays current when this
            // returns.
            LevelInfoManager::Instance()->ChangeLevelInfo(BareName(path));
            const auto& level = LevelInfoManager::Instance()->GetLevelInfo();
            if (level->m_strSceneName.starts_with("Map_") && level->m_strSceneName != "Map_Campsite")
                levels.push_back(level);
        }
        EXPECT_GE(levels.size(), 13);
        return levels;
    }

    Driver m_driver{TestSettings()};
    Resources& m_resources = TheWorld().GetResources();
};

TEST_F(WorldArt, EverySpawnPointCanReachEveryOther) {
    for (const auto& level : Levels()) {
        const auto mesh = m_resources.Load<NavigationMesh>("Maps/" + level->m_strSceneName);
        ASSERT_TRUE(mesh) << level->m_strSceneName;
        std::vector<std::shared_ptr<Spawn>> points;
        for (const auto& group : level->m_listSpawnGroup)
            std::ranges::copy(group->m_listSpawn, std::back_inserter(points));
        std::vector<Vec3> corners;
        for (const auto& from : points) {
            for (const auto& to : points) {
                // Success alone is not enough: the last corner must also lie within 0.25 of the
                // goal. The order matters, as corners is read only once FindPath has succeeded.
                ASSERT_TRUE(mesh->FindPath(from->m_vPos, to->m_vPos, corners) &&
                            glm::distance(corners.back(), to->m_vPos) < 0.25f)
                    << level->m_strSceneName << ": " << from->m_nIndex << " to " << to->m_nIndex;
            }
        }
    }
}

TEST_F(WorldArt, BattleCameraNeverSeesPastTheLand) {
    const Camera& camera = *Instantiate(*m_resources.LoadTemplate("Other/CameraRig")).GetBelow<Camera>();
    const float distance = 18 - camera.GetNode().Position().z;
    // The upper corners of a 9 by 16 view.
    const float top = std::tan(glm::radians(camera.m_fieldOfView / 2)), side = top * 9 / 16;
    // The view is pitched down by 40 degrees below, so the upper corners are the ones that reach
    // farthest over the land.
    const Vec3 corners[] = {Normalized(Vec3(-side, top, 1)), Normalized(Vec3(side, top, 1))};
    for (const auto& level : Levels()) {
        const std::string path = "Maps/" + level->m_strSceneName;
        const Mesh& mesh = *m_resources.Load<Model>(path)->nodes.back().mesh;
        std::vector<Triangle> triangles(mesh.Indices().size() / 3);
        for (size_t i = 0; i < mesh.Indices().size(); ++i)
            triangles[i / 3][i % 3] = mesh.Vertices()[mesh.Indices()[i]].position;
        const TriangleTree land(std::move(triangles));

        int misses = 0;
        for (const Triangle& walkable : m_resources.Load<NavigationMesh>(path)->Triangles()) {
            // A boss's entrance turns the camera to any heading.
            for (float heading = -140; heading < 220; heading += 45) {
                const Quat view = FromEuler({40, heading, 0});
                const Vec3 eye = walkable[0] + kUp * 0.5f - view * kForward * distance;
                for (const Vec3& corner : corners) misses += land.Intersect({eye, view * corner}, 80) ? 0 : 1;
            }
        }
        EXPECT_EQ(misses, 0) << path;
    }
}

TEST_F(WorldArt, EveryEffectAndSoundThatTheCodeNamesExists) {
    ResourceManager& resources = *ResourceManager::Instance();
    int names = 0;
    // The path is relative, so the test has to run from the directory that holds src.
    for (const auto& file : std::filesystem::recursive_directory_iterator("src")) {
        std::ifstream code(file.path());
        for (std::string line; file.is_regular_file() && std::getline(code, line);) {
            // On a line that mentions Sound the name must be an audio clip; elsewhere an effect,
            // another template or a clip will do.
            const bool wantsSound = line.find("Sound") != line.npos;
            for (const char* start : {"\"FX_", "\"BGM_", "\"hero_", "\"outgame_"}) {
                for (size_t at = 0; (at = line.find(start, at)) != line.npos;) {
                    // Steps past the opening quote, so "FX_Hit" yields FX_Hit, and the next find
                    // does not meet the same literal again.
                    ++at;
                    const std::string name = line.substr(at, line.find('"', at) - at);
                    // A literal that ends in an underscore is taken as the beginning of a name,
                    // which cannot be looked up by itself.
                    if (name.ends_with('_')) continue;
                    ++names;
                    const bool isShown = resources.GetEffectTemplate(name) || resources.GetOtherTemplate(name);
                    EXPECT_TRUE(resources.IsThereAudioClip(name) || (isShown && !wantsSound))
                        << name << " in " << file.path();
                }
            }
        }
    }
    EXPECT_GT(names, 60);
}

TEST_F(WorldArt, HeroWeaponIsOutInFrontAtEachHitAndNotJustBefore) {
    Node& hero = SpawnTemplate("Character/00_Hero/Hero_Knight");
    Animator& animator = *hero.Get<Animator>();
    const auto reachAt = [&](const char* state, float time) {
        // The time is a share of the clip, not seconds. Advancing by 0 then applies the pose
        // without moving past it.
        animator.Play(state, time);
        animator.Advance(0);
        return hero.FindDescendant("Weapon")->ToWorld(kUp).z;
    };
    const auto info = CharacterModelInfoManager().GetClientCharacter("Hero_Knight");
    for (const char* state : {"Attack01", "Attack02", "Attack03", "Skill_Leap", "Skill_Wave", "Skill_Flurry"}) {
        int hits = 0;
        for (const auto& event : info->GetAniInfo(state)->m_listAniEvent) {
            if (event->m_strEventName != "OnEvent_AttackHit") continue;
            ++hits;
            const float reach = reachAt(state, event->m_fEventTimeScale);
            EXPECT_GT(reach, 1.4f) << state;
            // A tenth of the clip earlier the weapon must be more than 0.5 farther back, so a pose
            // that is merely held out in front does not pass as a strike.
            EXPECT_LT(reachAt(state, event->m_fEventTimeScale - 0.1f), reach - 0.5f) << state;
        }
        EXPECT_GT(hits, 0) << state;
    }
}

// A blow lands as a fast movement ends, so the moment of each hit must close such a stretch, for every unit and not
// just the hero. A shout has no weapon: its hit goes with the voice while the pose is held.
TEST_F(WorldArt, EveryUnitsHitsEndAFastMovement) {
    constexpr std::string_view kEnding = "_ModelInfo";
    constexpr float kFrame = 1.0f / 60, kLead = 0.05f;
    CharacterModelInfoManager infos;
    int hits = 0;
    for (const std::string& path : m_resources.List("Info/Character", RawFile::kExtension)) {
        const std::string_view file = BareName(path);
        if (!file.ends_with(kEnding)) continue;
        const std::string name(file.substr(0, file.size() - kEnding.size()));
        Node& unit = Instantiate(*ResourceManager::Instance()->GetUnitTemplate(name));
        Animator& animator = *unit.Get<Animator>();
        std::vector<const Node*> parts;
        // This is a std::function because a lambda held in auto could not call itself by name.
        const std::function<void(const Node&)> gather = [&](const Node& node) {
            parts.push_back(&node);
            for (const Node* child : node.Children()) gather(*child);
        };
        gather(unit);

        for (const auto& animation : infos.InfoLoad(name)->m_listAniInfo) {
            const std::string& state = animation->m_strAniPlayName;
            // These states are left out entirely, so their hits do not count towards the total
            // either.
            if (state == "Skill_Roar" || state == "Skill03") continue;
            const float length = animator.Graph()->clips[*animator.Graph()->FindState(state)]->length;
            const auto pose = [&](float seconds) {
                animator.Play(state, seconds / length);
                animator.Advance(0);
                std::vector<Vec3> points;
                // Positions are taken in the unit's own space, so that moving the unit as a whole
                // does not count as speed.
                for (const Node* part : parts) points.push_back(unit.ToLocal(part->Position()));
                return points;
            };
            // Metres a second, summed over the parts.
            const auto speed = [&](float from, float to) {
                const auto start = pose(from), end = pose(to);
                float moved = 0;
                for (size_t i = 0; i < start.size(); ++i) moved += glm::distance(start[i], end[i]);
                return moved / (to - from);
            };
            float fastest = 0;
            // Both samples have to lie within the clip, so a remainder shorter than a frame is not
            // measured.
            for (float time = 0; time + kFrame <= length; time += kFrame)
                fastest = std::max(fastest, speed(time, time + kFrame));

            for (const auto& event : animation->m_listAniEvent) {
                if (event->m_strEventName != "OnEvent_AttackHit") continue;
                ++hits;
                const float at = event->m_fEventTimeScale * length;
                // The mean speed over the 0.05 s before the hit, three frames, is held against the
                // fastest single frame: if that was 10, the hit needs more than 4. A hit set after
                // the blow has come to rest falls short.
                EXPECT_GT(speed(at - kLead, at), 0.4f * fastest) << name << " " << state << " hits at " << at << " s";
            }
        }
        // The pointers in parts lead into this unit and must not be used after this; the next unit
        // gathers its own.
        unit.DestroyNow();
    }
    EXPECT_GT(hits, 80);
}

}  // namespace
