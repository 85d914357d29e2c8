/*
 * Builds a battle whose figures can be worked out in the head, and supplies the shorthand with
 * which tests make table rows, place units, start skills and deal hits. Construction fixes the
 * tuning values and empties the player's titles and equipment before the hero is created. After
 * that, a test typically makes a row, adjusts it through the returned reference, and hands it to a
 * unit or a skill start. All new rows draw their index from one shared counter.
 */
#include "battle/PlainBattle.h"

#include "player/items/TitleNameItemInfo.h"
#include "presentation/effects/EffectMemPoolManager.h"

// The members are initialised in the order of their declaration, and this relies on it: nextRow
// must hold its start value before SetUpRules makes the dummy's row, and the rules must stand
// before AddHero creates the hero.
PlainBattle::PlainBattle() : dummyRow(SetUpRules()), hero(AddHero()) {
    phase = GMP_BossSpawn;
    Step();
}

rtDataEnemy& PlainBattle::SetUpRules() {
    // A spread of 0 makes damage repeatable, and the critical value is an addition to 1, so 0.5
    // yields 1.5 times the damage.
    const std::pair<const char*, double> tuning[] = {{"BaseAbiliyAttackMinValue", 100},
                                                     {"BaseAbiliySkillAttackMinValue", 200},
                                                     {"BaseAbiliyDefenceMinValue", 10},
                                                     {"BaseAbiliyHpMinValue", 1000},
                                                     {"MonsterBaseAbiliyAttackMinValue", 30},
                                                     {"MonsterBaseAbiliySkillAttackMinValue", 50},
                                                     {"MonsterBaseAbiliyDefenceMinValue", 0},
                                                     {"MonsterBaseAbiliyHpMinValue", 10000},
                                                     {"DamageMinMaxRateValue", 0},
                                                     {"CriticalDamageRateValue", 0.5},
                                                     {"IngameHolyBulletMoveSpeed", 2},
                                                     {"IngameHolyBulletNormalAttackSpeed", 1.5},
                                                     {"IngamePlayerFollowDistance", 3},
                                                     {"IngamePetWarpDistance", 16},
                                                     {"MetalMonsterNormalDamage", 7}};
    for (const auto& [key, value] : tuning) SetTuning(key, value);
    // The player's data sits in a shared instance, where equipment or titles already present could
    // raise the hero above the round base values.
    PlayerGameInfo::Instance()->m_dicEquipedItemInfo->clear();
    PlayerGameInfo::Instance()->m_dicTitleName->clear();
    EditRow<rtDataPlayer>(PlayerGameInfo::Instance()->GetPlayerIndex()).m_moveSpeed = 5;
    return NewEnemy();
}

rtDataSkill& PlainBattle::NewSkill(SKILL_DETAIL_TYPE kind, std::string clip) {
    // The counter moves on with each row of whatever table, so a skill, a buff and an enemy made
    // in one test never share an index.
    auto& skill = AddRow<rtDataSkill>(nextRow++);
    skill.m_skillType = ST_ACTIVE;
    skill.m_skillDetailType = kind;
    skill.m_strAniName = std::move(clip);
    skill.m_skillAttackDamageType = SADT_NORMAL;
    skill.m_attackRange = 10;
    return skill;
}

rtDataSkill& PlainBattle::NewAreaSkill(SKILL_DETAIL_TYPE kind, std::string clip, float range) {
    rtDataSkill& skill = NewSkill(kind, std::move(clip));
    skill.m_skillAttackTargetRangeType = SATRT_ALL;
    skill.m_WideAttackRange = range;
    return skill;
}

rtDataBuff& PlainBattle::NewBuff(BUFF_TYPE type, float seconds, float value, int value2) {
    auto& buff = AddRow<rtDataBuff>(nextRow++);
    buff.m_buffType = type;
    buff.m_buffTime = seconds;
    buff.m_buffValue = value;
    buff.m_buffValue2 = value2;
    return buff;
}

rtDataEnemy& PlainBattle::NewEnemy() {
    auto& enemy = AddRow<rtDataEnemy>(nextRow++);
    enemy.m_strTemplate = "Mon_Goblin";
    enemy.m_moveSpeed = 3;
    enemy.m_findEnemyDistance = 10;
    enemy.m_attackDelay = 1;
    return enemy;
}

rtDataEnemy& PlainBattle::NewBrawler() {
    // The skill row is made first because the enemy links to it by index.
    rtDataSkill& punch = NewSkill(SDT_ATTACK, "Attack01");
    punch.m_skillType = ST_NORMAL;
    punch.m_attackRange = 1;
    rtDataEnemy& enemy = NewEnemy();
    LinkRows(enemy.linkSkillNormal, {punch.Index});
    return enemy;
}

Monster& PlainBattle::Place(const rtDataEnemy& row, const Vec3& position, bool boss) {
    Monster& monster = AddMonster(row.Index, position, boss);
    // The step makes the new monster ready to be hit. It also moves the whole battle on by a
    // frame, so placing a monster in the middle of a skill lets that skill advance too.
    Step();
    return monster;
}

void PlainBattle::Start(Unit& unit, const rtDataSkill& skill, Unit* target) {
    unit.GetStateManager()->StateAttack(target, SkillInfo::Create(&skill));
}

void PlainBattle::Cast(Unit& unit, const rtDataSkill& skill, Unit* target) {
    Start(unit, skill, target);
    // Leaving the attack state for whatever reason ends the wait, so a caster that is struck down
    // returns here as well.
    Until([&] { return StateOf(unit) != UST_ATTACK; });
}

HitInfo PlainBattle::HitBy(Unit& attacker, const rtDataSkill& skill) {
    // The fields not named keep their defaults, and a caller can change the returned hit before
    // using it, for instance to give it a delay.
    return {.unitAttacker = &attacker, .skill = SkillInfo::Create(&skill), .nHitCount = 1, .dDamageRate = 1};
}

void PlainBattle::Kill(Actor& victim, Unit& killer) {
    // Calls Damage directly with exactly the HP that is left, so neither the damage formula nor
    // the victim's defence has a say.
    victim.Damage(HitBy(killer, NewSkill(SDT_ATTACK)), victim.GetUnitInfo()->GetCurHp());
}

Buff* PlainBattle::Give(Unit& unit, const rtDataBuff& buff, Unit* attacker) {
    return unit.GetBuffManager()->AddBuff(&buff, nullptr, attacker);
}

void PlainBattle::RaiseHero(AbilityType type, float value) {
    auto& row = AddRow<rtDataTitleName>(nextRow++);
    row.m_AbilityType = {type};
    row.m_AbilityValue = {value};
    const auto title = std::make_shared<TitleNameItemInfo>();
    title->SetTitleNameData(&row, std::make_shared<CItemBaseInfo>());
    // Titles pile up in the dictionary and the hero is given the whole of it each time, so bonuses
    // from several calls hold together. The value is a share of the base: 0.25 means a quarter
    // more.
    PlayerGameInfo::Instance()->m_dicTitleName->Add(row.Index, title);
    hero.GetPlayerUnitInfo()->SetTitleItem(PlayerGameInfo::Instance()->m_dicTitleName);
    hero.SetEquipPassiveBuff();
}

int PlainBattle::Showing(std::string_view effect) {
    const PoolGroup* group = EffectMemPoolManager::Instance()->GetPoolGroup(effect);
    // An effect without a pool counts as 0, so a test may ask before the effect has ever been
    // shown.
    return group ? group->GetUseCount() : 0;
}
