/*
 * Checks the loaded tables and texts, and collects findings instead of stopping at the first.
 * CheckTables loads the table data, runs the rules of RuleCheck and records row counts; CheckTexts
 * loads each language and then looks up the text keys that rows refer to. Both load the table data
 * themselves, so neither depends on the other having run. Broken rules are added to the mistakes,
 * while references without a target are reported through Dangling.
 */
#include <algorithm>
#include <utility>

#include "data/CorvaneDataManager.h"
#include "data/records/Records.h"
#include "data/text/LanguageCode.h"
#include "pipeline/build/Step.h"
#include "pipeline/tables/RowChecks.h"

namespace pipeline {
namespace {

using CorvaneDataManager::Row;
using CorvaneDataManager::Rows;
using rtDataEnum::TABLE;

/// Finds what the rules rely on and the file format cannot say: plain numbers that stand for rows, and parallel arrays.
class RuleCheck {
public:
    explicit RuleCheck(Findings& findings) : m_findings(findings) {}

    void Run() {
        CheckUnits();
        CheckSkills();
        CheckStages();
        CheckItems();
        CheckProgress();
    }

private:
    // The expectation completes the sentence, as in "Tables/Enemy, index 1011: expected a value
    // for each ability".
    void Require(bool holds, const rtData* row, std::string_view expectation) {
        if (!holds) m_findings.mistakes.push_back(engine::Format("{0}: expected {1}", PlaceOf(*row), expectation));
    }

    /// 0 stands for none.
    template <class T>
    void RequireRow(const rtData* row, std::string_view field, int index) {
        if (index != 0 && !Row<T>(index))
            m_findings.Dangling(
                DanglingName(*row, field, engine::ToText(index), engine::Format("a row of {0}", T::kTable)));
    }

    // A group is no row of its own but a number that reward rows share, so the table is searched
    // for at least one row that carries it. As with single rows, 0 stands for none.
    void RequireGroup(const rtData* row, std::string_view field, int group, TABLE table) {
        const auto isMember = [group](const rtDataReward* reward) { return reward->m_GroupIndex == group; };
        if (group != 0 && std::ranges::none_of(Rows<rtDataReward>(table).ToList(), isMember))
            m_findings.Dangling(
                DanglingName(*row, field, engine::ToText(group), engine::Format("a group of {0}", table)));
    }

    void CheckUnits() {
        // RowsOfKind also takes in the tables whose class derives from rtDataUnit, whereas Rows
        // below reads the rows of one class's table.
        for (const rtDataUnit* unit : RowsOfKind<rtDataUnit>())
            Require(unit->linkSkillNormal.GetData(), unit, "a linkSkillNormal");
        for (const rtDataEnemy* enemy : Rows<rtDataEnemy>())
            Require(enemy->m_AbilityTypeList.size() == enemy->m_AbilityValueList.size(), enemy,
                    "a value for each ability");
    }

    void CheckSkills() {
        for (const rtDataSkill* skill : Rows<rtDataSkill>()) {
            RequireRow<rtDataSkill>(skill, "m_SkillLearnConditionIndex", skill->m_SkillLearnConditionIndex);
            Require(skill->m_attackRange > 0.1f, skill, "an m_attackRange above 0.1");
            // Speed matters for projectiles only; a skill of another detail type passes with a
            // speed of 0.
            Require(skill->m_skillDetailType != SDT_PROJECTILE || skill->m_projectileSpeed > 0, skill,
                    "an m_projectileSpeed");
        }
        for (const rtDataBuff* buff : Rows<rtDataBuff>()) {
            // What m_buffValue2 refers to depends on the buff type: an enemy for BT_SPAWN, a skill
            // for BT_HOLLYBULLET. For other types it is not taken as a row index.
            if (buff->m_buffType == BT_SPAWN) RequireRow<rtDataEnemy>(buff, "m_buffValue2", buff->m_buffValue2);
            if (buff->m_buffType == BT_HOLLYBULLET) RequireRow<rtDataSkill>(buff, "m_buffValue2", buff->m_buffValue2);
        }
    }

    void CheckStages() {
        for (const rtDataStage* stage : RowsOfKind<rtDataStage>()) {
            RequireRow<rtDataEnemy>(stage, "m_nIndexBoss", stage->m_nIndexBoss);
            for (const int enemy : stage->m_nArrayIndexEnemyIndex)
                RequireRow<rtDataEnemy>(stage, "m_nArrayIndexEnemyIndex", enemy);
            for (const int enemy : stage->m_nArrayBossTroopEnemyIndex)
                RequireRow<rtDataEnemy>(stage, "m_nArrayBossTroopEnemyIndex", enemy);
            RequireGroup(stage, "m_UnitRewardGroupIndex", stage->m_UnitRewardGroupIndex, TABLE::UnitReward);
            RequireGroup(stage, "m_StageRewardGroupIndex", stage->m_StageRewardGroupIndex, TABLE::StageReward);
        }
        for (const rtDataBossDungeonStage* stage : Rows<rtDataBossDungeonStage>())
            RequireGroup(stage, "m_BossRewardGroupIndex", stage->m_BossRewardGroupIndex, TABLE::BossReward);

        const auto ranges = Rows<rtDataSurvivalStageMode>();
        // The ranges must follow each other from day 1 without gap or overlap. If the first row
        // runs from 1 to 10, nextDay becomes 11 and the second row must start there.
        int nextDay = 1;
        for (const rtDataSurvivalStageMode* range : ranges) {
            Require(range->m_StartLevel == nextDay, range, engine::Format("the m_StartLevel {0}", nextDay));
            // Both directions are tested: a 0 before the last row is reported, and so is a last
            // row with an end. The last row is recognised by its address, so the comparison must
            // use pointers from the same list.
            Require((range->m_EndLevel == 0) == (range == ranges.At(ranges.size() - 1)), range,
                    "an m_EndLevel of 0 on the last row only");
            Require(range->m_ClearPoint > 0, range, "an m_ClearPoint above 0");
            // The link's name serves as the expectation, so the message says which link is empty.
            for (const rtDataLink* link : range->Links) Require(link->GetCount() > 0, range, link->m_strLinkname);
            nextDay = range->m_EndLevel + 1;
        }
    }

    void CheckItems() {
        for (const rtDataEquip* equip : Rows<rtDataEquip>()) {
            Require(equip->m_SubAbilityCount.size() == equip->m_SubAbilityCountRate.size(), equip,
                    "a rate for each option count");
            const size_t weights = equip->m_SubAbilityGroupWeight.size();
            // Weights may be left out altogether; once there is one, each group number needs its
            // own.
            Require(weights == 0 || weights == equip->m_SubAbilityGroupNumber.size(), equip,
                    "a weight for each option group");
        }
        for (const rtDataArtifact* artifact : Rows<rtDataArtifact>()) {
            const size_t levels = artifact->m_AbilityValue.size();
            // Only weights above 0 count, so the list may be longer than the levels: with three
            // levels, the weights 5, 3, 1, 0, 0 pass. The count is signed and the level number
            // unsigned, hence std::cmp_equal.
            const auto weights = std::ranges::count_if(artifact->m_Weight, [](int weight) { return weight > 0; });
            Require(artifact->m_BuyPrice.size() == levels && std::cmp_equal(weights, levels), artifact,
                    "a price and a weight above 0 for each level");
        }
        for (const rtDataTitleName* title : Rows<rtDataTitleName>())
            Require(title->m_AbilityType.size() == title->m_AbilityValue.size(), title, "a value for each ability");
        for (const rtDataRandomBox* box : Rows<rtDataRandomBox>()) {
            // The rounds follow m_AccountInfoIndex if it is filled, otherwise the groups. A box
            // with three account entries and one group therefore needs three gacha counts.
            const auto& rounds = box->m_AccountInfoIndex.empty() ? box->m_RandomGroupID : box->m_AccountInfoIndex;
            Require(rounds.size() == box->m_GachaCount.size(), box, "an m_GachaCount for each round");
            // The limit is 24 * 60 = 1440, so the time is in minutes and 1439 is the highest value
            // that passes.
            Require(box->m_OpenCoolTime < 24 * 60, box, "an m_OpenCoolTime of less than a day");
            for (const int group : box->m_RandomGroupID)
                RequireGroup(box, "m_RandomGroupID", group, TABLE::RandomBoxItemList);
        }
        for (const rtDataEquipCompose* compose : Rows<rtDataEquipCompose>())
            RequireGroup(compose, "m_nRandomGroupID", compose->m_nRandomGroupID, TABLE::RandomBoxItemList);
    }

    void CheckProgress() {
        // Sums the m_TargetEXP of the rows already passed, which each row must repeat as its
        // m_AccrueEXP. Targets of 100, 150 and 0 call for 0, 100 and 250. The sum must therefore
        // grow only after the row has been checked, and the order of the rows matters.
        int64_t total = 0;
        const auto levels = Rows<rtDataAccountInfo>();
        for (const rtDataAccountInfo* level : levels) {
            Require(level->m_AccrueEXP == total, level, engine::Format("the m_AccrueEXP {0}", total));
            // As with the survival ranges, a 0 too early and a last row with a target are both
            // reported.
            Require((level->m_TargetEXP == 0) == (level == levels.At(levels.size() - 1)), level,
                    "an m_TargetEXP of 0 on the last row only");
            RequireGroup(level, "m_BossRewardGroupNumber", level->m_BossRewardGroupNumber, TABLE::BossReward);
            RequireGroup(level, "m_ShopRewardGroupNumber", level->m_ShopRewardGroupNumber, TABLE::RandomBoxItemList);
            total += level->m_TargetEXP;
        }
        for (const rtDataAttendance* day : Rows<rtDataAttendance>())
            Require(day->m_AttendanceItemCounts.size() == day->linkAttendanceItems.ToList().size(), day,
                    "a count for each item");
        for (const rtDataBossRumbleReward* reward : Rows<rtDataBossRumbleReward>())
            Require(reward->m_RewardWeights.size() == reward->m_linkRandomBox.ToList().size(), reward,
                    "a weight for each chest");
    }

    Findings& m_findings;
};

void CheckTables(Findings& findings) {
    if (!CorvaneDataManager::LoadTemplateData()) findings.mistakes.emplace_back("The table file cannot be read");
    RuleCheck(findings).Run();
    findings.figures["enemies"] = Rows<rtDataEnemy>().size();
    findings.figures["equipment"] = Rows<rtDataEquip>().size();
    findings.figures["skills"] = Rows<rtDataSkill>().size();
    findings.figures["artifacts"] = Rows<rtDataArtifact>().size();
}

/// Every language holds the same keys, so one stands for all.
void CheckTexts(Findings& findings) {
    CorvaneDataManager::LoadTemplateData();
    for (const TABLE language : LanguageCode::m_arrayLanguage) {
        CorvaneDataManager::LoadLanguageData(language, true);
        // Adds 1 only if the manager names this language as the current one after loading it.
        findings.figures["languages"] += CorvaneDataManager::GetLanguage() == language;
    }
    // Creates the figure, so that it is reported as 0 when no text is missing.
    findings.figures["missing_texts"] += 0;
    // Runs after the loop above, so FindText searches the language that was loaded last.
    ForEachName([&findings](const rtData& row, std::string_view field, const std::string& name) {
        // Only a text that begins with "$strKey_" is taken for a key; other texts are passed over.
        // A missing key is reported and counted for each field that names it.
        if (!name.starts_with("$strKey_") || CorvaneDataManager::GetMethod()->FindText(name)) return;
        findings.Dangling(DanglingName(row, field, name, "the key of a text"));
        ++findings.figures["missing_texts"];
    });
}

}  // namespace

QUORVI_CONTENT_CHECK(CheckTables);
QUORVI_CONTENT_CHECK(CheckTexts);

}  // namespace pipeline
