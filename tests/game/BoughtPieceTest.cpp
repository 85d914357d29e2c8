/*
 * Follows one weapon from the shop into battle by touch: a cart is bought, the weapon is worn and
 * enchanted, the campsite is reached a second time and a day is begun. The helpers drive the
 * screen through game, while the results are read back from Record() and from the models on show.
 * The order matters: the bare damage and the first weapon's model are taken before the purchase,
 * because the last checks compare against them.
 */
#include <map>

#include "PlayedGame.h"
#include "battle/hits/HitDamage.h"
#include "battle/hits/HitInfo.h"
#include "battle/units/Monster.h"
#include "engine/widgets/Label.h"
#include "player/items/EquipItemInfo.h"
#include "player/items/ItemInfo.h"
#include "player/records/ItemRecords.h"
#include "presentation/models/ModelControl.h"
#include "support/TestTables.h"

namespace {

constexpr int kCart = 9201, kSlime = 1011;

class BoughtPiece : public PlayedGame {
protected:
    /// A monster of one kind, so that two battles can be compared.
    double DamageOfOneHit() {
        // Without the spread every hit of the same strength does the same damage.
        SetTuning("DamageMinMaxRateValue", 0);
        // The measured monster is the last in the list after two steps, so nothing else may spawn
        // behind it in that time.
        Mode()->CreateSpawnBuffMonster(&Hero(), kSlime);
        game->Step(2);
        // Built by hand with the same rate for both measurements, so that a difference comes from
        // the hero's strength and not from the kind of attack.
        HitInfo hit;
        hit.unitAttacker = &Hero();
        hit.dDamageRate = 1;
        return HitDamage::CalHitDamage(hit, *Mode()->GetUnitManager().GetMonsters().back());
    }

    // A model without a weapon part gives an empty string, so callers can compare names without a
    // null check.
    static std::string WornWeapon(const ModelControl& model) {
        const auto* parts = const_cast<ModelControl&>(model).GetParts(EDT_WEAPON);
        return parts ? parts->m_strPartsPrefabsName : "";
    }

    /// Taps the target, scrolling the list under it until it shows.
    void TapInList(std::string_view target, engine::Vec2 from, engine::Vec2 to) {
        // A target that can already be tapped causes no drag. The pause lets the list come to rest
        // before it is looked at again, and after ten drags the tap is made regardless.
        for (int i = 0; i < 10 && !game->CanTap(target); ++i) {
            game->Drag(from, to, 1);
            game->Wait(1.5f);
        }
        game->Tap(target);
    }

    /// The weapons that the player owns, and how many copies of each.
    static std::map<int, double> Weapons() {
        std::map<int, double> owned;
        // A weapon without an item in the record gets no entry, so contains() on the result
        // answers whether it is owned.
        for (const rtDataEquip* piece : CorvaneDataManager::Rows<rtDataEquip>())
            if (piece->m_equipDetailType == EDT_WEAPON && Record().GetItem(piece->Index))
                owned[piece->Index] = Record().GetItemCount(piece->Index);
        return owned;
    }

    /// Buys carts in the shop by touch until one holds a weapon that is not worn, and answers it.
    int BuyAWeapon() {
        game->Tap("Hub/Store");
        game->Wait(0.5f);
        for (int bought = 0; bought < 5; ++bought) {
            // Taken anew for each cart, since a weapon from an earlier one is no longer new.
            const auto before = Weapons();
            const double gems = Record().GetGem();
            TapInList(engine::Format("Tiles/{0}", kCart), {0, 0}, {0, 300});
            EXPECT_EQ(game->WaitFor("UI_ShopDetailItemInfo/Amount").Get<engine::Label>()->PlainText(), "270");
            game->Tap("UI_ShopDetailItemInfo/Buy");
            game->Tap("OpenAll", 10);
            game->Tap("Again/Leave", 10);
            game->WaitUntilGone("UI_Gacha", 2);
            // The same 270 that the label showed must leave the record. Five carts cost 1350,
            // which the 5000 gems of the test cover.
            EXPECT_EQ(Record().GetGem(), gems - 270);
            for (const auto& [index, copies] : Weapons()) {
                const auto piece = Record().GetEquipItem(index);
                // Further copies of an owned weapon are passed over, and so is a new one that is
                // already worn, as wearing it would prove nothing. If no weapon qualifies, the
                // next cart is bought with the shop still open.
                if (!before.contains(index) && !piece->GetEquiped()) {
                    game->Tap("UI_Shop/Close");
                    game->WaitUntilGone("UI_Shop", 2);
                    return index;
                }
            }
        }
        // The failure does not end the test by itself; the caller stops on the 0.
        ADD_FAILURE() << "five carts without a new weapon";
        return 0;
    }
};

TEST_F(BoughtPiece, IsWornEnchantedSeenInBattleAndKeptAcrossARestart) {
    // Carts are sold from level 6 on.
    StartDay(1, [](PlayerGameInfo& record) {
        record.AddGem(5000);
        record.GetGameData()->m_PlayerInfo.m_nPlayerLevel = 10;
    });
    // Must come before the purchase, while the hero still has his first weapon.
    const double bare = DamageOfOneHit();
    const std::string firstWeapon = WornWeapon(*Hero().GetModelControl());

    ReachCampsite();
    const int index = BuyAWeapon();
    ASSERT_NE(index, 0);
    const std::string model = Record().GetEquipItem(index)->GetEquipTemplateName();
    // With equal models the later checks would pass even if the weapon had never changed.
    ASSERT_NE(model, firstWeapon);
    // A second copy is what an enchant takes.
    Record().GetItem(index)->m_ItemBaseInfo->m_dCount = 2;

    game->Tap("InventoryMenu");
    game->Wait(0.6f);
    TapInList(engine::Format("Bag/{0}", index), {0, -200}, {0, 100});
    game->Tap("Actions/Wear");
    game->Wait(0.6f);
    EXPECT_TRUE(Record().GetItem(index)->GetEquiped());
    EXPECT_EQ(WornWeapon(*game->Find("Stand/Model")->GetBelow<ModelControl>()), model);

    // The tile is tapped a second time because the details are opened from its actions.
    TapInList(engine::Format("Bag/{0}", index), {0, -200}, {0, 100});
    game->Tap("Actions/Details");
    game->Wait(0.6f);
    // Counted after the cart was paid for, so that the difference is the enchant's price alone.
    const double gems = Record().GetGem();
    const std::string price = game->WaitFor("UI_InventoryDetailInfo/Enchant/Amount").Get<engine::Label>()->PlainText();
    game->Tap("UI_InventoryDetailInfo/Enchant");
    game->Wait(1);
    EXPECT_EQ(Record().GetItem(index)->GetItemLevel(), 2);
    EXPECT_EQ(engine::Format("{0}", gems - Record().GetGem()), price);

    // Both the wearing and the level have to outlast a second arrival at the campsite.
    ReachCampsite();
    EXPECT_TRUE(Record().GetItem(index)->GetEquiped());
    EXPECT_EQ(Record().GetItem(index)->GetItemLevel(), 2);
    game->Tap("InventoryMenu");
    game->Wait(0.6f);
    EXPECT_EQ(WornWeapon(*game->Find("Stand/Model")->GetBelow<ModelControl>()), model);
    Picture("Viewer");

    game->TapAt({-29, -606});
    game->Wait(0.6f);
    game->TapAt({0, -389});
    game->WaitUntil([] { return IsIn(GMP_Play); }, "the day to begin");
    EXPECT_EQ(WornWeapon(*Hero().GetModelControl()), model);
    Picture("Battle");
    // Another monster of the same kind is hit at the same rate, still without the spread, so the
    // gain has to come from the hero.
    EXPECT_GT(DamageOfOneHit(), bare);
}

}  // namespace
