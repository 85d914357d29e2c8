#include <filesystem>

#include "PlayedGame.h"
#include "engine/platform/Preferences.h"
#include "support/FileKinds.h"

namespace {

using DataFileKinds = PlayedGame;

/// What the game makes of one of its files that it cannot read, as of one that is damaged.
enum class Fate {
    /// Renamed to "<name>.unreadable-<digest>", where nothing is written over it.
    KeptAsUnreadable,
    /// Renamed to "preferences.damaged".
    KeptAsDamaged,
    /// Its defaults are taken, and it is written anew when there is something to write.
    Defaults,
    /// Not read at all, as the older save is not while the save itself lies there, read or not.
    Unread,
};

struct DataFile {
    const char* path;
    Fate fate;
};

/// Whether anything, of whatever kind, lies in the folder under a path that begins so.
bool IsKeptAs(const engine::Folder& folder, const std::string& prefix) {
    const std::filesystem::path path = std::filesystem::path(folder.Root()) / prefix;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        if (entry.path().filename().native().starts_with(path.filename().native())) return true;
    return false;
}

/// Everything a start reads from the data folder, planted as each kind of thing that is no good file: the game goes on
/// into play, treats each as damaged, and leaves alone what lay outside.
TEST_F(DataFileKinds, EachIsTreatedAsDamagedAndTheGamePlaysOn) {
    const engine::TemporaryFolder elsewhere;
    const std::string outside = elsewhere.Root() + "/outside";
    elsewhere.Write("outside", "{}");
    // The save and the preferences first, which decide whether the others are read: without the preferences the
    // player is not signed in to the game service, and without a save the rest bonus is not read.
    const DataFile firstStart[] = {
        {"playergame.bytes", Fate::KeptAsUnreadable}, {"playergamet.bytes", Fate::Unread},
        {"preferences.json", Fate::KeptAsDamaged},    {"TempDataVer.bytes", Fate::Defaults},
        {"analytics.jsonl", Fate::Defaults},
    };
    const DataFile signedIn[] = {
        {"playrerest.bytes", Fate::KeptAsUnreadable}, {"Cloud/account.json", Fate::KeptAsUnreadable},
        {"Cloud/scores.json", Fate::Defaults},        {"Cloud/achievements.json", Fate::Defaults},
        {"Cloud/LastQuorviData", Fate::Defaults},     {"Cloud/LastQuorviData.json", Fate::Defaults},
        {"analytics.jsonl", Fate::Defaults},
    };
    for (const auto& [kind, name] : kPlantedKinds) {
        for (const bool withSave : {false, true}) {
            SCOPED_TRACE(std::string(name) + (withSave ? ", after a good save" : ", at the first start"));
            Close();
            for (const auto& entry : std::filesystem::directory_iterator(m_folder.Root()))
                std::filesystem::remove_all(entry.path());
            if (withSave) {
                WriteSave([](PlayerGameInfo& record) { record.GetGameData()->m_nSurvivalStageLiveDay = 12; });
                engine::Preferences preferences(m_folder);
                preferences.SetInt("GameServiceSignedIn", 1);
                preferences.Save();
            }
            const std::span<const DataFile> files = withSave ? std::span<const DataFile>(signedIn) : firstStart;
            for (const DataFile& file : files) PlantKind(m_folder, file.path, kind, outside);

            Launch();
            game->WaitFor("GameStart", 60);
            // Each file set aside is told of, the save at the title and the account once signed in.
            for (int told = 0; told < 2; ++told) {
                game->Wait(1);
                if (game->CanTap("UI_MessageBoxOK/Frame/OK")) game->Tap("UI_MessageBoxOK/Frame/OK");
            }
            TouchTitle();
            // A new game begins with its training; one that goes on, at the campsite.
            if (withSave) {
                game->WaitForScene("Map_Campsite", 60);
            } else {
                PlayUntil([this] { return game->Find("TrainingModeUI"); }, "the training");
            }
            game->Wait(2);
            EXPECT_EQ(Record().GetSurvivalModeLiveDay(), withSave ? 12 : 1);

            for (const DataFile& file : files) {
                SCOPED_TRACE(file.path);
                const bool empty = kind == FileKind::EmptyFile;
                if (file.fate == Fate::KeptAsUnreadable) {
                    // An empty record is taken for none.
                    EXPECT_EQ(IsKeptAs(m_folder, std::string(file.path) + ".unreadable-"), !empty);
                } else if (file.fate == Fate::KeptAsDamaged) {
                    EXPECT_TRUE(m_folder.Holds("preferences.damaged"));
                } else if (file.fate == Fate::Unread) {
                    EXPECT_FALSE(IsKeptAs(m_folder, std::string(file.path) + ".unreadable-"));
                }
                // What is set aside no longer stands in the way of the file that the game writes there.
                if (file.fate == Fate::KeptAsUnreadable || file.fate == Fate::KeptAsDamaged) {
                    EXPECT_TRUE(!m_folder.Holds(file.path) || m_folder.Exists(file.path));
                }
            }
            // The account is read as the player is signed in, and one that cannot be read is made anew once the
            // old one is set aside.
            if (withSave) {
                EXPECT_TRUE(m_folder.Exists("Cloud/account.json"));
            }
            EXPECT_EQ(engine::ReadFile(outside), "{}");
            // A folder in the place of a file that the game writes cannot be written over, and an empty version file
            // cannot be deciphered, which it says as it does of any damaged one.
            for (const std::string& error : game->GetLog().Errors()) {
                EXPECT_TRUE((kind == FileKind::Folder && error.starts_with("[Files] Cannot write")) ||
                            (kind == FileKind::EmptyFile && error == "The record cannot be decrypted."))
                    << error;
            }
            game->GetLog().Clear();
        }
    }
}

}  // namespace
