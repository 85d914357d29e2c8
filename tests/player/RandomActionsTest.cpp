/*
 * Plays a long run of random actions against a game whose saves live in memory, and checks after
 * each that the books still balance. Monkey::Act picks an action; Priced and Twice wrap it and
 * compare State before and after, and Play checks that every number stays finite and not negative.
 * Now and then Interrupt restores a copy or moves the clock. The dice have a fixed seed, so a
 * failing step can be found again by its number.
 */
#include "PlayerFixture.h"
#include "data/serializers/SerializerLib.h"
#include "player/economy/ShopManager.h"
#include "player/ports/SaveEntry.h"
#include "player/stats/PlayerUnitInfo.h"

using namespace CorvaneDataManager;

namespace {

/// Loads from the bytes it is given. Saves are left out: most actions make one, and that would take minutes.
struct ChosenSave : SaveEntry {
    std::unique_ptr<GameData> LoadPlayerGameInfo() override {
        // With no bytes the record stays as Init left it, which is a new game.
        auto record = std::make_unique<GameData>();
        record->Init();
        EXPECT_TRUE(bytes.empty() || SerializerLib::LoadToBinaryJson(bytes, *record));
        return record;
    }
    bool SavePlayerGameInfo(GameData&) override { return true; }

    engine::Bytes bytes;
};

/// A player who taps at random, often twice, on whatever the tables offer.
class Monkey {
public:
    explicit Monkey(engine::Driver& driver) : m_driver(driver) {}

    void Play(int actions) {
        // Interrupt may restore m_cloud before it has ever renewed it, so there has to be a copy
        // from the start.
        m_cloud = Copy();
        for (int i = 0; i < actions && !testing::Test::HasFailure(); ++i) {
            SCOPED_TRACE(i);
            Act();
            if (Below(300) == 0) Interrupt();
            for (const double number : State()) ASSERT_TRUE(number >= 0 && std::isfinite(number)) << number;
        }
        // Guards against a run that proves little: of 100,000 actions, more than 5,000 must go
        // through and more than 5,000 be turned down.
        EXPECT_GT(m_accepted, actions / 20);
        EXPECT_GT(m_refused, actions / 20);
    }

private:
    using Numbers = std::vector<double>;
    struct SavedCopy {
        engine::Bytes bytes;
        Numbers state;
    };

    int Below(size_t count) { return m_dice.Int(0, static_cast<int>(count)); }
    template <class T>
    T AnyOf(const std::vector<T>& list) {
        // An empty list gives T{}, a null for the pointers used here. AnyRow has no such way out,
        // so its table needs at least one row.
        return list.empty() ? T{} : list[Below(list.size())];
    }
    template <class T>
    const T* AnyRow() {
        return Rows<T>().At(Below(Rows<T>().size()));
    }

    /// All that an action may change, as numbers.
    Numbers State() const {
        // A part of the record that actions change belongs here, or Priced and Twice cannot see it
        // move. Several lists count by their size alone.
        Numbers state;
        const auto add = [&state](auto... numbers) { (state.push_back(static_cast<double>(numbers)), ...); };
        const GameData& data = *m_player.GetGameData();
        for (const auto& item : m_player.m_listItems)
            add(item->GetItemCount(), item->GetItemLevel(), item->GetEquiped());
        for (const auto& quest : data.m_listAchievement)
            add(quest->m_nIndex, quest->m_dCurConditionCount, quest->m_bGetedReward);
        for (const auto& skill : data.m_listLearnSkill)
            add(skill->m_nSelectRuneIndex, skill->m_listLearnRuneIndex.size());
        for (const auto& offer : data.m_listArtifactBuyList) add(offer->m_nDataIndex);
        for (const stMainAbilityInfo& enchant : *m_player.m_listUnitEnchant) add(enchant.m_nLevel);
        add(data.m_listShopBuyItemInfo.size(), data.m_listRebrithUpgrade.size(), data.m_listUsedCouponNumber.size(),
            data.m_BossRumbleInfo.m_listOpenCoolTimeRewardItem.size(), data.m_nSurvivalStageLiveDay,
            data.m_dAccrueGold);
        return state;
    }

    SavedCopy Copy() const { return {SerializerLib::GetBinaryDataJson(*m_player.GetGameData()), State()}; }

    void Load(const SavedCopy& copy) {
        m_save.bytes = copy.bytes;
        ReloadPlayer();
        EXPECT_EQ(State(), copy.state);
    }

    // Of eight throws, one restores the kept copy, one renews it, one goes through bytes and back
    // at once, and five move the clock by -1000 to 1999 minutes, so time may also run backwards.
    void Interrupt() {
        switch (Below(8)) {
            case 0: return Load(m_cloud);
            case 1: m_cloud = Copy(); return;
            case 2: return Load(Copy());
            default: m_driver.ShiftWallClock(engine::Duration::FromMinutes(Below(3000) - 1000)); FetchNetworkTime();
        }
    }

    /// An action that answers whether it went through: then it cost exactly its price, else nothing changed.
    void Priced(GOODS_TYPE goods, double price, const std::function<bool()>& action) {
        const Numbers before = State();
        const double balance = m_player.GetGoodsCount(goods);
        if (action()) {
            ++m_accepted;
            EXPECT_GE(balance, price);
            // Only whole units are charged: a price of 12.75 needs a balance of at least 12.75 but
            // takes 12 off it.
            EXPECT_EQ(m_player.GetGoodsCount(goods), balance - std::trunc(price));
        } else {
            ++m_refused;
            EXPECT_EQ(State(), before);
        }
    }

    /// An action that must do nothing when it is repeated.
    void Twice(const std::function<void()>& action) {
        // Only State is compared, so a Priced call inside may count once as accepted and once as
        // refused.
        action();
        const Numbers once = State();
        action();
        EXPECT_EQ(State(), once);
    }

    void Act() {
        const auto ability = static_cast<MainAbilityType>(Below(4));
        const int price = Below(400);
        PlayerUnitInfo* hero = m_hero.get();
        switch (Below(16)) {
            // Amounts run from -300 to 1199, so goods are also taken away, and Play then checks
            // that no item count falls below zero.
            case 0: return m_player.AddGoods(static_cast<GOODS_TYPE>(1 + Below(10)), Below(1500) - 300);
            case 1: return Priced(GT_GOLD, price, [&] { return m_contents.OnUnitEnchantStart(hero, ability, price); });
            case 2:
                return Priced(GT_TOKEN, price,
                              [&] { return m_contents.OnFixedUnitEnchantStart(hero, ability, price); });
            case 3: return Priced(GT_GEM, price, [&] { return m_contents.OnBossRumblePointInit(price); });
            case 4: {
                const auto* upgrade = AnyRow<rtDataRebirthUpgrade>();
                return Priced(GT_GEM, upgrade->m_Cost, [&] { return m_contents.OnRebrithUpgrade(upgrade->Index); });
            }
            case 5: return Artifacts(price);
            case 6:
            // Two cases out of sixteen, so the shop, like the equipment below, comes up twice as
            // often as an action with one case.
            case 7: return Shop();
            case 8:
            case 9: return Equipment();
            case 10: return Skills();
            case 11: return Chests(price);
            case 12: return Quests();
            case 13: return Coupons();
            case 14: return Below(50) == 0 ? m_player.RebirthStart() : m_player.UpdateChargeItem();
            default: m_contents.OnAttendanceReward(AnyRow<rtDataRandomBox>(), 1);
        }
    }

    void Artifacts(int rerollPrice) {
        if (Below(4) == 0) return m_contents.OnRefreshArtifactBuyItem(rerollPrice);
        const auto offer = AnyOf(m_player.GetArtifactBuyItemList());
        if (!offer) return;
        const auto* artifact = Row<rtDataArtifact>(offer->m_nDataIndex);
        // The price list starts at zero: an offer at level 0 is bought as level 1 for the price in
        // entry 0. The level is read once, ahead of both tries, so the second asks for the very
        // same purchase.
        const int level = offer->m_nLevel + 1;
        Twice([&] {
            Priced(GT_TOKEN, artifact->m_BuyPrice.at(level - 1),
                   [&] { return m_contents.OnBuyArtifactItem(m_hero.get(), artifact, level); });
        });
    }

    void Shop() {
        const rtDataShop* row = AnyRow<rtDataShop>();
        const rtDataItem* payment = row->linkPaymentItem.GetData();
        if (payment->m_itemType == IT_ADS) return m_contents.AdsFinish(row, 1);
        // Worked out before the purchase, which changes the balance. As a bool it adds 1 or 0 to
        // the expected count.
        const bool affordable = m_player.GetItemCount(payment->Index) >= row->m_PaymentItemCount &&
                                m_player.GetPlayerLevel() >= row->m_NeedAcountLevel;
        const Numbers before = State();
        const int bought = ShopManager::Instance()->GetShopBuyItemTotalCount(row->Index);
        m_contents.OnShopItemBuy(row, 0);
        EXPECT_EQ(ShopManager::Instance()->GetShopBuyItemTotalCount(row->Index), bought + affordable);
        EXPECT_TRUE(affordable || State() == before);
    }

    void Equipment() {
        // Now and then the piece is one that a screen has kept from before a restore.
        if (!m_piece || Below(4) != 0) m_piece = m_player.GetEquipItem(AnyRow<rtDataEquip>()->Index);
        if (!m_piece) return;
        const int level = m_piece->GetItemLevel(), cost = m_piece->GetEquipEnchantData()->m_EnchantCost;
        switch (Below(4)) {
            case 0: return m_contents.OnItemEquipUnEquip(m_hero.get(), m_piece, Below(2));
            case 1: return m_contents.OnItemOptionChangeDone(m_hero.get(), m_piece);
            case 2: {
                const Numbers before = State();
                // The same piece stands in all three places; a refusal must leave State as it was.
                EXPECT_TRUE(m_contents.OnStartEquipCompose({m_piece, m_piece, m_piece}) || State() == before);
                return;
            }
            default:
                // The enchant call gives no answer, so success is read from the level. Without the
                // gems it is not tried, and a refusal counted here has another reason.
                if (m_player.GetGem() < cost) return;
                Priced(GT_GEM, cost, [&] {
                    m_contents.OnItemEnchantStart(m_hero.get(), m_piece);
                    return m_piece->GetItemLevel() == level + 1;
                });
        }
    }

    void Skills() {
        const rtDataPlayerSkill* skill = AnyRow<rtDataPlayerSkill>();
        const int rune = AnyOf(skill->m_linkSkillRune.ToList())->Index;
        Twice([&] { m_contents.OnLearnSkillRune(skill->Index, rune); });
        m_contents.OnChangeRune(m_hero.get(), skill->Index, rune);
        // Slots from -1 to 3 are tried, so also one before the first.
        m_contents.OnSkillEquip(m_hero.get(), skill->Index, Below(5) - 1);
        m_contents.OnSkillUnEquip(m_hero.get(), Below(5) - 1);
    }

    void Chests(int price) {
        m_player.AddBossRumblemOpenCoolTimeRewardItem(std::dynamic_pointer_cast<COpenCoolTimeItemInfo>(
            ItemManager::Instance()->CreateItem(AnyRow<rtDataRandomBox>(), 1)));
        const auto chest = AnyOf(m_player.GetBossRumbleOpenCoolTimeRewardItem());
        Twice([&] { m_contents.OnBossRumbleCoolTimeRewardOpenImmediately(chest, price); });
    }

    void Quests() {
        const auto quest = AnyOf(m_player.GetAchievemneInfo());
        QuestManager::Instance()->SetQuestFullFill(Below(20), 0, QT_SkillUse);
        const bool claimable = quest->IsDone() && !quest->IsGetedReward();
        // A claim either moves the chain to its next step or, on the last one, sets the flag; the
        // sum grows by one in both cases.
        const auto step = [&] { return quest->GetAchievementCurCount() + quest->IsGetedReward(); };
        const int stepBefore = step();
        const Numbers before = State();
        m_contents.OnChallengeReward(quest);
        EXPECT_EQ(step(), stepBefore + claimable);
        EXPECT_TRUE(claimable || State() == before);
    }

    void Coupons() {
        // There are only a hundred different numbers, so used ones keep coming back. Each call
        // makes its own manager, so it is the player's record that has to remember them.
        const stCouponData coupon{.nGoogle = 1,
                                  .strCouponNumber = std::to_string(Below(100)),
                                  .nItemIndex = AnyRow<rtDataGoods>()->Index,
                                  .dItemCount = 3};
        Twice([&] { CouponManager().OnCouponResult(coupon); });
    }

    engine::Random m_dice{2026};
    engine::Driver& m_driver;
    // Members are built in the order they are declared, and it matters: the world needs its
    // ChosenSave before the new game loads, and the hero needs the game. The world owns the save;
    // m_save only refers to it.
    ChosenSave& m_save = m_driver.GetWorld().Provide<SaveEntry>(std::make_unique<ChosenSave>());
    PlayerGameInfo& m_player = StartNewGame();
    ContentsManager& m_contents = *ContentsManager::Instance();
    std::shared_ptr<PlayerUnitInfo> m_hero = MakeHero();
    std::shared_ptr<EquipItemInfo> m_piece;
    SavedCopy m_cloud;
    int m_accepted = 0, m_refused = 0;
};

TEST(RandomActions, AHundredThousandKeepTheBooksStraight) {
    engine::Driver driver(TestSettings());
    Monkey(driver).Play(100'000);
    EXPECT_THAT(driver.GetLog().Errors(), IsEmpty());
}

}  // namespace
