/*
 * Plays the part of an online game service with JSON files in one folder. Requests do their file
 * work at once, except for sign-in, and pass the answer to the listener on a later frame. Scores
 * and achievement progress share one scheme: a map from id to the highest value, which RaiseBests
 * merges into its file. Progress is first gathered in memory, and BeginFrame, a pause, the
 * destructor or a look at the achievements writes it out. m_user is set while signed in, and
 * scores, profiles and slot commits depend on it.
 */
#include "online/social/LocalGameService.h"

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataAssignment.h"
#include "data/serializers/SerializerLib.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Json.h"
#include "engine/platform/Preferences.h"
#include "foundation/helpers/ValueTexts.h"
#include "online/LaterFrame.h"
#include "online/social/UIGameService.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/popups/PopUpManager.h"

using engine::TheWorld;
using engine::Value;

namespace {

constexpr std::string_view kAccountFile = "account.json", kScoresFile = "scores.json",
                           kProgressFile = "achievements.json", kSignedInPreference = "GameServiceSignedIn";
// Longest time, apart from the length of a frame, that gathered progress stays only in memory
// while frames run.
constexpr float kProgressWriteSeconds = 30;

template <class Listener, class Answer>
void AnswerLater(Listener listener, Answer answer) {
    // Both are captured by value, since the caller's variables are gone when the later frame
    // comes.
    OnLaterFrame([listener, answer] { listener(answer); });
}

/// An empty map for a file that is missing or damaged.
Value ReadMap(const engine::Folder& folder, std::string_view strFile) {
    const std::optional<Value> value = engine::ParseJson(folder.Read(strFile).value_or(""));
    return value && value->IsMap() ? *value : Value(Value::Map{});
}

std::string TextOf(const Value& map, std::string_view strKey) {
    const Value* value = map.Find(strKey);
    return value && value->IsText() ? value->AsText() : std::string();
}

std::string InfoFile(const std::string& strSlot) { return strSlot + ".json"; }

const rtDataAchievement* RowOf(const std::string& strID) {
    for (const rtDataAchievement* row : CorvaneDataManager::Rows<rtDataAchievement>())
        if (row->m_GoogleAchievementID == strID) return row;
    return nullptr;
}

/// Levels report a percentage, and the other goals their count.
double FullProgress(const rtDataAchievement* row) {
    // An id without a row is also taken as a percentage. The floor of 1 keeps Achievements from
    // dividing by zero.
    return !row || row->m_QuestType == QT_UserLevel ? 100 : std::max(1.0, row->m_ConditionCount);
}

}  // namespace

LocalGameService::LocalGameService(const std::string& strFolder)
    : m_folder(strFolder.empty() ? TheWorld().DataFolder().Subfolder("Cloud") : engine::Folder(strFolder)) {
    // Its own folder lies in the locked data folder, where no other copy writes; one given by name may be shared.
    if (strFolder.empty()) m_folder.RemoveAllUnfinishedWrites();
}

void LocalGameService::Authenticate(bool bSilent, CorvaneEventListenerBoolParam done) {
    OnLaterFrame([this, bSilent, done] {
        engine::Preferences& preferences = TheWorld().GetPreferences();
        // A silent attempt without the preference opens nothing and creates no account; it just
        // reports whether a user is already there. One that is not silent may create the account.
        if (!bSilent || preferences.GetInt(kSignedInPreference)) m_user = OpenAccount();
        if (m_user) preferences.SetInt(kSignedInPreference, 1);
        done(m_user.has_value());
    });
}

void LocalGameService::SignOut() {
    // The account file stays, so the next sign-in finds the same id and name.
    m_user.reset();
    TheWorld().GetPreferences().Remove(kSignedInPreference);
}

std::optional<ServiceProfile> LocalGameService::OpenAccount() {
    Value account(Value::Map{});
    // An empty file is taken for none. One that cannot be read is set aside, as the save is, rather than written over
    // by a new account; one that cannot even be moved stays, and nothing is written over it.
    if (const std::optional<uint64_t> size = m_folder.Size(kAccountFile); m_folder.Holds(kAccountFile) && size != 0) {
        // A read that fails and text that is no JSON map end in the same branch below, where the
        // file is set aside.
        const std::optional<engine::Bytes> bytes = m_folder.Read(kAccountFile);
        std::optional<Value> read = bytes ? engine::ParseJson(*bytes) : std::nullopt;
        if (read && read->IsMap()) {
            account = std::move(*read);
        } else {
            const SerializerLib::FileLoad aside = SerializerLib::SetAside(m_folder, kAccountFile, bytes, size);
            // If the file could not be moved, sign-in fails here, before the code below can write
            // over it.
            if (aside.outcome != SerializerLib::FileLoad::Outcome::SetAside) return std::nullopt;
            // Kept for BeginFrame, which shows the player this path.
            m_strSetAsideAccount = m_folder.Locate(aside.keptAs).value_or(aside.keptAs);
        }
    }
    // Reached with an empty map when there was no usable file, and with a map that lacks an id,
    // whose other keys are kept.
    if (TextOf(account, "id").empty()) {
        const std::string digest = engine::Md5(m_folder.Root() + TheWorld().GetClock().UtcNow().ToIso());
        account.Set("id", engine::ToHex(digest));
        // The digest's first byte gives a number from 0 to 255, so a byte of 7 makes "Knight007".
        // Without the cast, a byte above 127 could come out negative where char is signed.
        account.Set("name", engine::Format("Knight{0:D3}", static_cast<uint8_t>(digest[0])));
        // An account that could not be stored is not used, because the next run would not find it
        // and would make up another id.
        if (!m_folder.Write(kAccountFile, engine::WriteJson(account))) return std::nullopt;
    }
    return ServiceProfile{TextOf(account, "id"), TextOf(account, "name")};
}

LocalGameService::Bests LocalGameService::ReadBests(std::string_view strFile) const {
    Bests bests;
    const Value stored = ReadMap(m_folder, strFile);
    // Values that are not numbers are skipped, and are gone from the file after the next write by
    // RaiseBests.
    for (const auto& [id, value] : stored.AsMap())
        if (value.IsNumber()) bests[id] = value.AsDouble();
    return bests;
}

void LocalGameService::RaiseBests(std::string_view strFile, const Bests& reported) const {
    const Bests before = ReadBests(strFile);
    Bests bests = before;
    // A new id starts from 0, so nothing below 0 is stored for it. With {a: 5} in the file,
    // reporting {a: 3, b: 2} gives {a: 5, b: 2}.
    for (const auto& [id, dValue] : reported) bests[id] = std::max(bests[id], dValue);
    // Spares the write when no value rose. The file is read anew each time because another game
    // may share the folder.
    if (bests == before) return;
    Value stored;
    for (const auto& [id, dValue] : bests) stored.Set(id, dValue);
    m_folder.Write(strFile, engine::WriteJson(stored));
}

void LocalGameService::ReportScore(int64_t nScore, const std::string& strLeaderBoardID) {
    RaiseBests(kScoresFile, {{strLeaderBoardID, static_cast<double>(nScore)}});
}

ServiceScores LocalGameService::Scores(const std::string& strLeaderBoardID) const {
    const Bests bests = ReadBests(kScoresFile);
    const auto best = bests.find(strLeaderBoardID);
    // Signed out or without a stored score there is neither an own score nor a row.
    if (!m_user || best == bests.end()) return {};
    // The folder holds a single account, so its place is always 1.
    const ServiceScore own{m_user->id, 1, VelmorFuntion::PositionalNumber(best->second)};
    return {own, {own}};
}

void LocalGameService::LoadScores(const std::string& strLeaderBoardID, int, Reply<ServiceScores> done) {
    AnswerLater(done, Scores(strLeaderBoardID));
}

void LocalGameService::LoadUsers(const std::vector<std::string>& userIDs,
                                 CorvaneEventListenerstIUserProfilesParam done) {
    std::vector<ServiceProfile> profiles;
    // Only the signed-in user is known here; other ids are left out of the answer.
    if (m_user && std::ranges::count(userIDs, m_user->id)) profiles.push_back(*m_user);
    AnswerLater(done, profiles);
}

void LocalGameService::ShowLeaderBoard(const std::string& strLeaderBoardID) {
    std::vector<ServiceEntry> entries;
    // Scores gives an own score only while m_user is set, so m_user can be read inside this block.
    if (const std::optional<ServiceScore> own = Scores(strLeaderBoardID).own) {
        entries.push_back({"Icon_Trophy", m_user->userName,
                           CorvaneDataManager::ToLocalize("$strKey_UI_GameService_BestDay"), own->formattedValue, 1});
    }
    UIGameService::Show("$strKey_UI_LeaderBoard_Name", std::move(entries));
}

void LocalGameService::ReportProgress(const std::string& strAchievementID, double dProgress) {
    // Creates the entry with 0 on the first report. Within the gathered map, too, only the highest
    // value counts.
    double& dBest = m_unwrittenProgress[strAchievementID];
    dBest = std::max(dBest, dProgress);
}

void LocalGameService::BeginFrame() {
    // Told once no other message is open, which it would take the place of.
    const PopUpManager* popups = PopUpManager::Instance();
    const UIPopUp* open = popups ? popups->GetPopUpUI(UI_MESSAGEBOX_YSE) : nullptr;
    // The exchange below clears the path, so the message is shown once. Until the popup manager
    // exists and its box is free, the path is kept for a later frame.
    if (!m_strSetAsideAccount.empty() && popups && !(open && open->IsOpened())) {
        UIMessageBox::Show(UI_MESSAGEBOX_YSE, CorvaneDataManager::ToLocalize("$strKey_UI_Warning"),
                           CorvaneDataManager::ToLocalize("$strKey_UI_Message_Account_SetAside",
                                                          std::exchange(m_strSetAsideAccount, {})),
                           CorvaneDataManager::ToLocalize("$strKey_UI_OK"));
    }
    // Unscaled time keeps the writes coming when the game's time is slowed or stopped.
    m_fUnwrittenTime += engine::UnscaledDeltaTime();
    if (m_fUnwrittenTime >= kProgressWriteSeconds) WriteProgress();
}

void LocalGameService::WriteProgress() {
    m_fUnwrittenTime = 0;
    // Emptied as it is handed over, so the same progress is not merged again.
    if (!m_unwrittenProgress.empty()) RaiseBests(kProgressFile, std::exchange(m_unwrittenProgress, {}));
}

std::vector<ServiceAchievement> LocalGameService::Achievements() {
    // The list comes from the file, so progress still in memory has to be written first.
    WriteProgress();
    std::vector<ServiceAchievement> achievements;
    for (const auto& [id, dProgress] : ReadBests(kProgressFile)) {
        // With a goal of 50, progress of 20 gives 40 percent, and 60 is clamped to 100. Only at
        // exactly 100 does the entry count as completed.
        const double dPercent = std::clamp(100 * dProgress / FullProgress(RowOf(id)), 0.0, 100.0);
        achievements.push_back({id, dPercent, dPercent == 100});
    }
    return achievements;
}

void LocalGameService::LoadAchievements(CorvaneEventListenerstIAchievementParam done) {
    AnswerLater(done, Achievements());
}

void LocalGameService::ShowAchievements() {
    std::vector<ServiceEntry> entries;
    for (const ServiceAchievement& achievement : Achievements()) {
        const rtDataAchievement* row = RowOf(achievement.id);
        // Progress under an id that has no row offers no name, text or icon to show.
        if (!row) continue;
        const std::string strTarget = VelmorFuntion::PositionalNumber(row->m_ConditionCount);
        entries.push_back({row->m_IconName, CorvaneDataManager::ToLocalize(row->m_strName, strTarget),
                           CorvaneDataManager::ToLocalize(row->m_strDescription, strTarget),
                           engine::Format("{0}%", static_cast<int>(achievement.percentCompleted)),
                           static_cast<float>(achievement.percentCompleted / 100)});
    }
    // Furthest progress first; stable, so equal entries keep the order of their ids.
    std::ranges::stable_sort(entries, std::greater(), &ServiceEntry::fProgress);
    UIGameService::Show("$strKey_UI_Achievement_Name", std::move(entries));
}

void LocalGameService::OpenSlot(const std::string& strName, Reply<ServiceSlot> done) {
    // The time is stored in UTC and handed out as local time. A slot without a readable info file
    // still opens, with a default time.
    const auto modified = engine::DateTime::ParseIso(TextOf(ReadMap(m_folder, InfoFile(strName)), "modified"));
    AnswerLater(done, ServiceSlot{strName, modified ? TheWorld().GetClock().ToLocal(*modified) : engine::DateTime()});
}

void LocalGameService::ReadSlot(const ServiceSlot& slot, Reply<engine::Bytes> done) {
    // No slot yet is an empty one; whatever lies there and cannot be read fails as a damaged slot does.
    AnswerLater(done, m_folder.Holds(slot.name) ? m_folder.Read(slot.name) : engine::Bytes());
}

void LocalGameService::CommitSlot(const ServiceSlot& slot, const std::string& strDescription,
                                  const engine::Bytes& bytes, CorvaneEventListenerBoolParam done) {
    const Value info(Value::Map{{"description", strDescription}, {"modified", TheWorld().GetClock().UtcNow().ToIso()}});
    // Signed out, nothing is written and the commit fails.
    const bool bWritten = m_user && m_folder.Write(slot.name, bytes);
    // The info follows only after the bytes are written, so a failed save does not give the old
    // bytes a new time. The answer depends on the bytes alone.
    if (bWritten) m_folder.Write(InfoFile(slot.name), engine::WriteJson(info));
    AnswerLater(done, bWritten);
}
