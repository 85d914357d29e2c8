/*
 * Checks how a device's save and the account's copy in the cloud are reconciled. A temporary
 * folder serves as the cloud: PlayElsewhere fills it from a second game, SignIn connects this one,
 * and InCloud and SaveEntry tell what each side holds afterwards. One rule runs through the tests:
 * while a conflict is open or the slot's content is unknown, nothing may be uploaded, which
 * ExpectNoUpload checks.
 */
#include <filesystem>

#include "app/Game.h"
#include "data/CorvaneDataManager.h"
#include "data/serializers/SerializerLib.h"
#include "engine/scene/Scenes.h"
#include "foundation/helpers/GlobalFuntion.h"
#include "online/TroubledService.h"
#include "online/cloud/CloudDataManager.h"
#include "online/cloud/UICloudData.h"
#include "online/social/GoogleSocialSystem.h"
#include "online/social/SocialManager.h"
#include "player/ports/SaveEntry.h"
#include "support/TestPlayer.h"
#include "support/TestScreens.h"

namespace {

constexpr auto& kSlot = GoogleSocialSystem::kSlotName;

SocialManager& Social() { return *SocialManager::Instance(); }
CloudDataManager& Cloud() { return *CloudDataManager::Instance(); }

/// As the title does it.
void SignIn(engine::Driver& driver) {
    const CorvaneEventListener check{&Cloud(), &CloudDataManager::OnTitleSocialLoginComplete};
    Social().SocialInitialization(check);
    driver.Step(2);
    Social().SocialLogin(check);
    driver.Wait(1);
}

class CloudSave : public ScreenTest {
protected:
    /// Plays on a second device, with a data folder of its own, and answers that player's id.
    std::string PlayElsewhere(int nDay) {
        // The second game ends with this call, but its upload stays in the shared cloud folder.
        // The wait after the new day gives that upload time to arrive.
        engine::DriverSettings settings = TestSettings();
        settings.world.seed = 77;
        engine::Driver other(settings);
        PlugGame(other.GetWorld(), {.cloudFolder = cloud.Root()});
        PlayerGameInfo& otherPlayer = StartNewGame();
        SignIn(other);
        otherPlayer.SetSurvivalModeLiveDay(nDay);
        other.Wait(1);
        return otherPlayer.GetUniqueID();
    }
    // A failed load fails the test but still answers the record, so the caller's own checks run as
    // well.
    GameData InCloud() const {
        GameData record;
        record.Init();
        EXPECT_TRUE(SerializerLib::LoadToBinaryJson(cloud.Read(kSlot).value_or(""), record));
        return record;
    }
    // Checks the refusal and also the bytes five frames later, which would show an upload that
    // came late. A slot that was absent has to stay absent.
    void ExpectNoUpload() {
        const auto before = cloud.Read(kSlot);
        EXPECT_FALSE(player.SaveDataToSocial());
        driver.Step(5);
        EXPECT_EQ(cloud.Read(kSlot), before);
    }
    // The second wait gives what follows the message, such as the choice between the copies, time
    // to open.
    void Dismiss(std::string_view message) {
        driver.Wait(1);
        EXPECT_TRUE(driver.Shows(message)) << driver.DescribeScreen();
        driver.Tap("UI_MessageString/OK");
        driver.Wait(1);
    }
    void Apply(std::string_view choice) {
        driver.Tap(choice);
        driver.Tap("Apply");
        driver.Tap("Yes");
    }
    // Differs from SignIn in its listener: OnGoogleLoginComplete leads through the questions of
    // the options screen instead of those of the title.
    void SignInFromOptions() {
        Social().SocialInitialization(nullptr);
        driver.Step(2);
        Social().SocialLogin({&Cloud(), &CloudDataManager::OnGoogleLoginComplete});
        driver.Wait(1);
    }

    // Declared before the service, which is built from this folder's path.
    engine::TemporaryFolder cloud;
    TroubledService& service = driver.GetWorld().Provide<GameService>(std::make_unique<TroubledService>(cloud.Root()));
};

TEST_F(CloudSave, AnEmptySlotGivesAnIdAndLetsUploadsThrough) {
    SignIn(driver);
    // 2026 + 3 + 2 + 12 + 0 + 0.
    EXPECT_THAT(player.GetUniqueID(), testing::MatchesRegex("2043[A-Y]{12}"));
    EXPECT_FALSE(IsOpen(UI_CLOUDDATA));
    EXPECT_EQ(Cloud().GetCloundLastSaveDateTime(), "");

    player.SetSurvivalModeLiveDay(7);
    driver.Step(5);
    EXPECT_EQ(InCloud().m_nSurvivalStageLiveDay, 7);
    EXPECT_EQ(Cloud().GetCloundLastSaveDateTime(), "2026-03-02 12:00:01");
}

TEST_F(CloudSave, AGuestWhoKeepsThisDeviceTakesOverTheCloudCopy) {
    const std::string id = PlayElsewhere(1234);
    SignIn(driver);
    Dismiss("already has a saved game");
    InEveryLanguage([&] { Inspect("CloudData"); });
    EXPECT_TRUE(driver.Shows("1,234"));
    EXPECT_FALSE(driver.Find("UI_CloudData/Close"));
    EXPECT_TRUE(driver.Find("Download/Chosen"));
    // The back key must not get round the choice, which is still open for the taps below.
    PopUpManager::Instance()->UpdateAndroidKey(AKR_Back);
    ExpectNoUpload();

    driver.Tap("Apply");
    driver.Tap("No");
    Apply("Upload");
    Dismiss("saved to the cloud");
    EXPECT_FALSE(IsOpen(UI_CLOUDDATA));
    // The cloud now has this device's day 1 in place of 1,234, but keeps its id. A guest has no id
    // of its own, so the device takes over the one it found.
    EXPECT_EQ(InCloud().m_nSurvivalStageLiveDay, 1);
    EXPECT_EQ(InCloud().m_strUniqueID, id);
    EXPECT_EQ(SaveEntry::Get().LoadPlayerGameInfo()->m_strUniqueID, id);
    EXPECT_TRUE(Cloud().CheckUniqueID());
}

TEST_F(CloudSave, TheRowsAreNamedAndOnlyTheDeviceSaysThatItHasNoRecord) {
    GameData device, cloudCopy;
    device.Init();
    cloudCopy.Init();
    PopUpManager::Instance()->OpenPopUpUI<UICloudData>(UI_CLOUDDATA)->SetInfo(device, cloudCopy, CDS_ALL, true);
    driver.Wait(1);
    // The rows' names read the same in every language.
    InEveryLanguage([&] {
        for (const std::string_view text : {"Save\nTime", "Best\nLiveDay", "Current\nLiveDay", "User\nLevel"})
            EXPECT_TRUE(driver.Shows(text))
                << text << engine::Format(" in {0}", CorvaneDataManager::GetLanguage()) << "\n"
                << driver.DescribeScreen();
    });
    // Both records are blank, yet the two columns say so differently: one reads "No record", the
    // other shows the default date, broken over two lines as the row has it.
    const std::string neverSaved = engine::DateTime().ToText("yyyy-MM-dd\nHH:mm:ss");
    for (const std::string_view text : {"No record", neverSaved.c_str()})
        EXPECT_TRUE(driver.Shows(text)) << text << "\n" << driver.DescribeScreen();
}

TEST_F(CloudSave, AnotherPlayersCopyCanOnlyBeRestored) {
    const std::string id = PlayElsewhere(40);
    // An id that differs from the copy's makes it another player's, so Upload is not offered. Only
    // a guest may take a copy over.
    player.SetUniqueID("MINE");
    SignIn(driver);
    Dismiss("can only be downloaded");
    Inspect("CloudDataOtherPlayer");
    EXPECT_FALSE(driver.Find("Upload"));
    ExpectNoUpload();

    Apply("Download");
    EXPECT_EQ(player.GetSurvivalModeLiveDay(), 40);
    EXPECT_EQ(SaveEntry::Get().LoadPlayerGameInfo()->m_strUniqueID, id);
    driver.WaitForScene("01_Title");
}

TEST_F(CloudSave, AChoiceThatASceneChangeRemovesComesBackAndNothingIsDecidedMeanwhile) {
    PlayElsewhere(40);
    SignIn(driver);
    // Takes the open window away along with its manager, as a change of scene would.
    PopUpManager::Instance()->GetNode().DestroyNow();
    driver.Wait(1);
    ExpectNoUpload();
    player.SaveData();
    // Saving in the meantime must not adopt the cloud's id, since the player has not chosen yet.
    EXPECT_EQ(SaveEntry::Get().LoadPlayerGameInfo()->m_strUniqueID, "guest");

    engine::CreateNode("Popups").Add<PopUpManager>();
    driver.Wait(1);
    EXPECT_TRUE(IsOpen(UI_CLOUDDATA));
}

TEST_F(CloudSave, ASlotThatWasNeverSeenIsNotOverwritten) {
    PlayElsewhere(40);
    service.holdReads = true;
    SignIn(driver);
    EXPECT_FALSE(Cloud().GetCloudDataComplete());
    driver.Wait(30);
    // The wait for the cloud ends without an answer, so that the game can go on. Uploads stay
    // barred, as nobody knows what the slot holds.
    EXPECT_TRUE(Cloud().GetCloudDataComplete());
    ExpectNoUpload();

    service.release();
    // The late answer still counts and brings up the question that it would have raised at
    // sign-in.
    Dismiss("already has a saved game");
    ExpectNoUpload();
}

TEST_F(CloudSave, AFailedReadAfterASecondSignInForgetsTheFirst) {
    SignIn(driver);
    // The empty slot allowed uploads for the first sign-in. That permission must not outlive a
    // second one whose read fails.
    ASSERT_TRUE(Cloud().CheckUniqueID());
    Social().SocialLogOut();
    service.failReads = true;
    SignIn(driver);
    ExpectNoUpload();
}

TEST_F(CloudSave, AnEmptySlotOfAnotherAccountShowsNothingOfTheFirst) {
    PlayElsewhere(40);
    player.SetUniqueID("MINE");
    SignIn(driver);
    Dismiss("can only be downloaded");
    ASSERT_FALSE(Cloud().GetCloundLastSaveDateTime().empty());
    Social().SocialLogOut();

    // Emptying the folder makes the next sign-in meet an account without a save. The time and the
    // day 40 read before must not show up in its window.
    std::filesystem::remove_all(cloud.Root());
    SignIn(driver);
    EXPECT_EQ(Cloud().GetCloundLastSaveDateTime(), "");
    Cloud().OnCloudDataSyc();
    driver.Wait(1);
    EXPECT_FALSE(driver.Find("Download"));
    EXPECT_FALSE(driver.Shows("40"));
}

TEST_F(CloudSave, DamagedBytesAreAFailureAndAreNeverOffered) {
    // The first was never encrypted. The second is encrypted properly, but its JSON breaks off, so
    // it fails a stage later.
    for (const engine::Bytes& bytes : {engine::Bytes("noise"), SerializerLib::EncryptByte("{\"UniqueID\": ")}) {
        cloud.Write(kSlot, bytes);
        SignIn(driver);
        ExpectNoUpload();
        Cloud().OnCloudDataSyc();
        Dismiss("could not be loaded");
        EXPECT_FALSE(IsOpen(UI_CLOUDDATA) || IsOpen(UI_SCREEN_BLOCK));
    }
    driver.GetLog().Clear();
}

TEST_F(CloudSave, SigningInFromTheOptionsAsksBeforeADownloadAndUploadsToAnEmptyAccount) {
    PlayElsewhere(40);
    player.SetUniqueID("MINE");
    SignInFromOptions();
    ExpectNoUpload();
    // Refusing the download also signs the player out again, so the sign-in below starts afresh.
    driver.Tap("No");
    EXPECT_FALSE(Social().IsSocialAuthenticated());

    std::filesystem::remove_all(cloud.Root());
    SignInFromOptions();
    Dismiss("saved to the cloud");
    // An empty account gives the player a new id, which the device and the cloud then share.
    EXPECT_NE(player.GetUniqueID(), "MINE");
    EXPECT_EQ(InCloud().m_strUniqueID, player.GetUniqueID());
    EXPECT_TRUE(Cloud().CheckUniqueID());
}

TEST_F(CloudSave, TheManualCheckEndsWhenSignedOutAndWaitsForARunningUpload) {
    Cloud().OnCloudDataSyc();
    Dismiss("could not be loaded");
    EXPECT_FALSE(IsOpen(UI_SCREEN_BLOCK));

    SignIn(driver);
    Cloud().OnCloudDataSyc();
    driver.Wait(1);
    Inspect("CloudDataEmpty");
    EXPECT_FALSE(driver.Find("Download"));
    driver.Tap("UI_CloudData/Close");
    driver.Wait(1);

    ASSERT_TRUE(player.SaveDataToSocial());
    // Comes after the upload has begun, so the cloud's copy lacks these five gems and the two
    // sides differ in that row alone.
    player.AddGem(5);
    Cloud().OnCloudDataSyc();
    driver.Wait(1);
    EXPECT_FALSE(IsOpen(UI_SCREEN_BLOCK));
    EXPECT_TRUE(driver.Find("Download") && driver.Find("Upload/Chosen"));
    const auto rows = driver.Find("UI_CloudData")->GetAllBelow<UICloudDataItem>();
    ASSERT_EQ(rows.size(), 7u);
    for (const UICloudDataItem* row : rows) {
        // Only the gem row may mark the device as ahead, and no row the cloud. Rows lie 96 apart,
        // which puts index 2 at -192.
        EXPECT_EQ(row->GetNode().FindChild("Client/Up")->IsActive(), row->m_Index == CDLT_Gem) << row->m_Index;
        EXPECT_EQ(row->GetLocalPosition().y, -96 * row->m_Index);
        EXPECT_FALSE(row->GetNode().FindChild("Cloud/Up")->IsActive());
    }
}

TEST_F(CloudSave, ARestoreThatCannotBeWrittenKeepsTheGameAsItIs) {
    PlayElsewhere(40);
    SignIn(driver);
    Dismiss("already has a saved game");
    const std::string save = *driver.GetWorld().DataFolder().Locate(GlobalFuntion::strGameDataName);
    std::filesystem::remove(save);
    // A folder with something in it now has the save's name, so the restored game cannot be
    // written there.
    std::filesystem::create_directories(save + "/in the way");

    Apply("Download");
    Dismiss("could not be loaded");
    EXPECT_EQ(player.GetSurvivalModeLiveDay(), 1);
    // The window stays open, so the player can try again or choose the other copy.
    EXPECT_TRUE(driver.CanTap("Apply"));
    driver.GetLog().Clear();
}

}  // namespace
