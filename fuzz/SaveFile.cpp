// The save files, as the game reads them at start or from the cloud: the cipher first, then the record in a new
// game's place. Each input is read both as the game and as the rest bonus that older versions kept beside it.

#include "data/serializers/SerializerLib.h"
#include "player/records/GameData.h"
#include "player/records/ProgressRecords.h"
#include "support/FuzzInput.h"

namespace {

template <class Record>
Record Fresh() {
    Record record;
    if constexpr (requires { record.Init(); }) record.Init();
    return record;
}

/// What was read is written as the next save, and must read back as the same record.
template <class Record>
void Read(std::string_view bytes) {
    Record plain = Fresh<Record>();
    if (SerializerLib::LoadToBinaryJson(bytes, plain, false)) {
        const engine::Bytes saved = SerializerLib::GetBinaryDataJson(plain, false);
        Record again = Fresh<Record>();
        fuzz::Expect(SerializerLib::LoadToBinaryJson(saved, again, false), "a written save can be read");
        fuzz::Expect(SerializerLib::GetBinaryDataJson(again, false) == saved, "a save reads back as it was written");
    }
    Record sealed = Fresh<Record>();
    SerializerLib::LoadToBinaryJson(bytes, sealed, true);
}

}  // namespace

std::vector<engine::Bytes> fuzz::MadeSeeds() {
    const fuzz::Input world(nullptr, 0);
    GameData game = Fresh<GameData>();
    CRestBonusRewardInfo bonus;
    bonus.SetLastPlayInfo(12, engine::DateTime::ParseIso("2026-03-02T12:00:00Z").value());
    return {SerializerLib::GetBinaryDataJson(game, false), SerializerLib::GetBinaryDataJson(bonus, false)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    Read<GameData>(input.Bytes());
    Read<CRestBonusRewardInfo>(input.Bytes());
    return 0;
}
